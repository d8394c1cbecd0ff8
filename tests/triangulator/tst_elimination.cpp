// The elimination step and the answer transfer of the workbench, driven through the window:
// typed matrices, "Подобрать", "Вычислить", "Засунуть ответ в матрицу =>".

#include "workbench.h"

#include "frame/core/numbers/numbertext.h"
#include "frame/widgets/window/fonts.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <cmath>

using testsupport::lines;
using testsupport::Workbench;
namespace button = testsupport::button;

// Each test opens its own workbench window, enters sizes and cells, presses buttons or keys, and
// compares the cells, the sign, the panel text and the returned messages with expected values. The
// order of work matters: picking fills the multipliers from the current matrix, the step reads
// them and stores a result, and the transfer copies that stored result, less its first row and
// column, back into the cells. The reduction tests repeat this until the size is zero and check
// the product of the pivots against a determinant worked out independently. Error tests check what
// remains after a failed step.
Q_DECLARE_METATYPE(QList<QStringList>)

namespace {

// The determinant by expansion along the first row, in extended precision.
long double determinant(const QList<QList<long double>> &m)
{
    // The recursion works on the original numbers and shares nothing with the elimination, so it
    // can judge its result. For the rows 2 1 3, 4 2 1 and 1 3 5 it gives 2 * 7 - 1 * 19 + 3 * 10 =
    // 25.
    const auto n = m.size();
    if (n == 1) {
        return m[0][0];
    }
    long double sum = 0;
    for (qsizetype j = 0; j < n; ++j) {
        QList<QList<long double>> minor;
        for (qsizetype i = 1; i < n; ++i) {
            // A copy of the row, so that removing column j leaves m whole for the next j.
            QList<long double> row = m[i];
            row.removeAt(j);
            minor << row;
        }
        sum += (j % 2 == 0 ? 1 : -1) * m[0][j] * determinant(minor);
    }
    return sum;
}

// Turns the texts typed into the window into the numbers determinant() needs; the comma is passed
// as the decimal mark, so "0,5" becomes 0.5.
QList<QList<long double>> numbers(const QList<QStringList> &texts)
{
    QList<QList<long double>> m;
    for (const QStringList &row : texts) {
        QList<long double> values;
        for (const QString &text : row) {
            values << frame::parseReal(text, QLatin1Char(','));
        }
        m << values;
    }
    return m;
}

// Presses Tab until the control called name has the keyboard focus (at most once round).
bool tabTo(const QString &name)
{
    // The focus is tested before the key is pressed, so a control that already has it needs no
    // Tab. The bound turns an unreachable control into a false result, which fails the caller's
    // QVERIFY, instead of an endless loop.
    for (int i = 0; i < 120; ++i) {
        QWidget *focus = QApplication::focusWidget();
        if (focus && focus->objectName() == name) {
            return true;
        }
        QTest::keyClick(focus ? focus : QApplication::activeWindow(), Qt::Key_Tab);
    }
    return false;
}

// The target is looked up at each press, because an earlier key may have moved the focus, as Enter
// does from cell to cell.
void pressKey(QKeyCombination key)
{
    QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
}

// Every edit box's text and whether it is shown, the sign, the panel, and the stored state.
QStringList snapshot(Workbench &bench)
{
    QStringList texts;
    // Hidden boxes are listed too, so a leftover text in a cell outside the current size also
    // counts as a difference. A shown z11 holding 2 gives "z11=2+", a hidden one "z11=2-".
    for (const auto *edit : bench.window().client()->findChildren<QLineEdit *>()) {
        texts << edit->objectName() + u'=' + edit->text() + (edit->isHidden() ? u'-' : u'+');
    }
    texts << bench.sign() << bench.panel();
    return texts;
}

} // namespace

// Qt Test runs the slots in the order declared and calls a test once per row of the slot with the
// same name plus _data. As each run builds its own Workbench, no cell, sign or stored result
// passes from one to the next.
class TestElimination : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void workedExample();
    void reduction_data();
    void reduction();
    void reductionByKeys_data();
    void reductionByKeys();
    void stepShapes_data();
    void stepShapes();
    void stepErrors_data();
    void stepErrors();
    void failedStepKeepsTheStoredResult();
    void transferFromOneByOne();
    void transferFromSizeZero_data();
    void transferFromSizeZero();
    void transferWritesFullDigits();
};

// Runs once before the first test. The texts typed and expected below use the decimal comma, so
// the mark must be set before a window reads or writes a number.
void TestElimination::initTestCase()
{
    frame::installFontSubstitutions();
    frame::setDecimalMark(QLatin1Char(','));
}

void TestElimination::workedExample()
{
    Workbench bench;
    bench.typeMatrix({ { "2", "1", "3" }, { "4", "5", "6" }, { "-6", "0", "1" } });
    QCOMPARE(bench.shownCells(), QStringLiteral("3 x 3"));

    // Each multiplier is minus the row's first cell over the pivot: -4 / 2 = -2 and 6 / 2 = 3.
    QCOMPARE(bench.click(button::pick), QStringList());
    QCOMPARE(bench.text("y2"), QStringLiteral("-2"));
    QCOMPARE(bench.text("y3"), QStringLiteral("3"));

    // Row 2 becomes 4 - 4, 5 - 2, 6 - 6 and row 3 becomes -6 + 6, 0 + 3, 1 + 9; the first row
    // stays as it is.
    QCOMPARE(bench.click(button::step), QStringList());
    QCOMPARE(bench.panel(), lines({ "+", "2 | 1 | 3 | ", "0 | 3 | 0 | ", "0 | 3 | 10 | " }));
    QCOMPARE(bench.window().answerLineCount(), 3);

    QCOMPARE(bench.click(button::transfer), QStringList());
    QCOMPARE(bench.text("aa"), QStringLiteral("2"));
    QCOMPARE(bench.text("bb"), QStringLiteral("2"));
    QCOMPARE(bench.shownCells(), QStringLiteral("2 x 2"));
    QCOMPARE(bench.matrix(2, 2), (QList<QStringList>{ { "3", "0" }, { "3", "10" } }));
    // The multiplier boxes follow the row count: with two rows left y2 still has a row to act on,
    // y3 has none.
    QVERIFY(!bench.edit("y2")->isHidden());
    QVERIFY(bench.edit("y3")->isHidden());
    // The transfer leaves the panel, the multipliers and the sign alone.
    QCOMPARE(bench.panel(), lines({ "+", "2 | 1 | 3 | ", "0 | 3 | 0 | ", "0 | 3 | 10 | " }));
    QCOMPARE(bench.text("y2"), QStringLiteral("-2"));
    QCOMPARE(bench.sign(), QStringLiteral("+"));
}

void TestElimination::reduction_data()
{
    // The exchanges need as many entries as the matrix has rows, because reduction() looks one up
    // in each round, including the last on a single cell. Their row and column numbers refer to
    // the matrix as already shrunk in that round.
    QTest::addColumn<QList<QStringList>>("matrix");
    // Per round, the exchange made before the pick: "" for none, "rows a b" or "columns a b".
    QTest::addColumn<QStringList>("exchanges");

    // The second round's first column starts with a zero, so its rows are exchanged.
    QTest::newRow("3 x 3 with a zero pivot")
        << QList<QStringList>{ { "2", "1", "3" }, { "4", "2", "1" }, { "1", "3", "5" } }
        << QStringList{ "", "rows 1 2", "" };
    // Thirds from the first round on: the exchanged rows hold fifteen-digit fractions.
    QTest::newRow("4 x 4 with fractions") << QList<QStringList>{ { "3", "1", "2", "4" },
                                                                 { "1", "2", "0", "1" },
                                                                 { "2", "1", "3", "2" },
                                                                 { "1", "0", "1", "3" } }
                                          << QStringList{ "", "rows 1 3", "columns 1 2", "" };
    // The pivots are 1, 0.5, -4.5 and about 11.0833, with a product of -24.9375; the two row
    // exchanges bring the sign back to plus. The last exchange names the larger row first.
    QTest::newRow("4 x 4 with decimals") << QList<QStringList>{ { "0,5", "-1", "2", "0" },
                                                                { "1,5", "2", "-0,5", "1" },
                                                                { "-2", "0,25", "1", "3" },
                                                                { "1", "1", "1", "-1" } }
                                         << QStringList{ "rows 1 4", "", "rows 2 1", "" };
}

// Pick, step and transfer until no matrix is left: the product of the pivots and the sign is
// the determinant.
void TestElimination::reduction()
{
    QFETCH(QList<QStringList>, matrix);
    QFETCH(QStringList, exchanges);

    Workbench bench;
    bench.typeMatrix(matrix);
    // For the 3 x 3 row the pivots are 2, 2.5 and -5, a product of -25; its one exchange leaves
    // the sign at minus, which gives the determinant 25.
    long double product = 1;
    for (qsizetype round = 0; round < matrix.size(); ++round) {
        const int size = int(matrix.size() - round);
        QCOMPARE(bench.text("aa"), QString::number(size));
        QCOMPARE(bench.text("bb"), QString::number(size));
        QCOMPARE(bench.shownCells(), QStringLiteral("%1 x %1").arg(size));

        // Skipping empty parts makes "" an empty list, meaning no exchange; otherwise it would
        // hold one empty string and the lookups below would run past its end.
        const QStringList exchange
            = exchanges.at(round).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!exchange.isEmpty()) {
            const bool rows = exchange.at(0) == QLatin1String("rows");
            const QString sign = bench.sign();
            bench.type(rows ? "men1" : "menstolb1", exchange.at(1));
            bench.type(rows ? "men2" : "menstolb2", exchange.at(2));
            QCOMPARE(bench.click(rows ? button::swapRows : button::swapColumns), QStringList());
            QVERIFY(bench.sign() != sign);
        }

        // The pivot is read after the exchange, which may replace it, and before the transfer,
        // which overwrites z11 with the next matrix.
        product *= frame::parseReal(bench.text("z11"));
        QCOMPARE(bench.click(button::pick), QStringList());
        QCOMPARE(bench.click(button::step), QStringList());
        QCOMPARE(bench.window().panel()->lineAt(0), bench.sign());
        QCOMPARE(bench.window().panel()->lineCount(), size + 1);
        // The first column below the pivot is cleared, up to the last written digit.
        for (int r = 2; r <= size; ++r) {
            const QString first = bench.window().panel()->lineAt(r).section(QLatin1Char(' '), 0, 0);
            QVERIFY2(first == QLatin1String("0") || first == QLatin1String("-0"),
                     qPrintable(first));
        }
        QCOMPARE(bench.click(button::transfer), QStringList());
    }
    QCOMPARE(bench.text("aa"), QStringLiteral("0"));
    QCOMPARE(bench.text("bb"), QStringLiteral("0"));
    QCOMPARE(bench.shownCells(), QStringLiteral("none"));

    const long double expected = determinant(numbers(matrix));
    // Each exchange reverses the determinant's sign, and the window's sign keeps count of that.
    const long double got = (bench.sign() == QLatin1String("-") ? -1 : 1) * product;
    // The tolerance is relative above 1 and absolute below it: for 25 it is 2.5e-8. It leaves room
    // for the rounding of cells and multipliers to fifteen digits.
    QVERIFY2(std::fabs(got - expected) <= 1e-9L * std::max(1.0L, std::fabs(expected)),
             qPrintable(QStringLiteral("%1 against %2").arg(double(got)).arg(double(expected))));
}

// Qt Test finds data by the slot's name, so the rows of reduction() are passed on here and both
// tests cover the same matrices.
void TestElimination::reductionByKeys_data()
{
    reduction_data();
}

// The same reduction worked with the mouse and with the keys alone, from the window as it
// opens: Tab to the size fields, Enter from a size field into the grid and from cell to cell,
// F2 and F3 for the exchanges, F5 for "Подобрать", Ctrl+Enter for "Вычислить", F6 for the
// transfer. After every round both windows hold the same texts and the same state.
void TestElimination::reductionByKeys()
{
    QFETCH(QList<QStringList>, matrix);
    QFETCH(QStringList, exchanges);
    const QString size = QString::number(matrix.size());

    Workbench mouse;
    mouse.typeMatrix(matrix);
    Workbench keys;
    // The application has one focus widget, in its active window. Without this wait the first keys
    // could miss the second window.
    QVERIFY(QTest::qWaitForWindowActive(&keys.window()));
    QVERIFY(tabTo(QStringLiteral("aa")));
    testsupport::typeText(QApplication::focusWidget(), size);
    QVERIFY(tabTo(QStringLiteral("bb")));
    testsupport::typeText(QApplication::focusWidget(), size);
    pressKey(QKeyCombination(Qt::Key_Return));
    // No cell is named here: the numbers land correctly only if Enter visits the cells row by row.
    // A wrong order shows up in the comparison below.
    for (const QStringList &row : matrix) {
        for (const QString &text : row) {
            testsupport::typeText(QApplication::focusWidget(), text);
            pressKey(QKeyCombination(Qt::Key_Return));
        }
    }
    // Compared before the first round, so that a typing difference is not mistaken for one made by
    // the operations.
    QCOMPARE(snapshot(keys), snapshot(mouse));

    for (const QString &round : exchanges) {
        const QStringList exchange = round.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!exchange.isEmpty()) {
            const bool rows = exchange.at(0) == QLatin1String("rows");
            const QString first = rows ? QStringLiteral("men1") : QStringLiteral("menstolb1");
            const QString second = rows ? QStringLiteral("men2") : QStringLiteral("menstolb2");
            mouse.type(first, exchange.at(1));
            mouse.type(second, exchange.at(2));
            QCOMPARE(mouse.click(rows ? button::swapRows : button::swapColumns), QStringList());
            QVERIFY(tabTo(first));
            testsupport::typeText(QApplication::focusWidget(), exchange.at(1));
            QVERIFY(tabTo(second));
            testsupport::typeText(QApplication::focusWidget(), exchange.at(2));
            pressKey(QKeyCombination(rows ? Qt::Key_F2 : Qt::Key_F3));
        }
        // The order is fixed: the step uses the multipliers just picked, and the transfer moves
        // the result that step stored.
        for (const QString &name : { button::pick, button::step, button::transfer }) {
            QCOMPARE(mouse.click(name), QStringList());
        }
        for (QKeyCombination key :
             { QKeyCombination(Qt::Key_F5), Qt::ControlModifier | Qt::Key_Return,
               QKeyCombination(Qt::Key_F6) }) {
            pressKey(key);
        }
        QCOMPARE(snapshot(keys), snapshot(mouse));
        // The snapshot holds only what the window displays, so the state is compared by itself.
        QVERIFY(keys.window().state() == mouse.window().state());
    }
    // Equal windows could also have stopped at the same wrong place; the zero shows that the
    // reduction went through to its end.
    QCOMPARE(keys.text("bb"), QStringLiteral("0"));
}

void TestElimination::stepShapes_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("panel");

    QTest::newRow("no rows: the sign line alone") << QStringList{ "aa=3", "bb=0" } << "+";
    // y2 is beyond the rows and never read, so its letters do not matter.
    QTest::newRow("one row") << QStringList{ "bb=2", "aa=2", "y2=abc", "z11=1,5", "z12=-2", "bb=1" }
                             << lines({ "+", "1,5 | -2 | " });
    // Each row still gets its line, though an empty one, after the sign.
    QTest::newRow("no columns, two rows")
        << QStringList{ "aa=0", "bb=2" } << lines({ "+", "", "" });
    // With y2 at 0 the second row is unchanged. 0.0625 and 0.1875 are exact in binary, so these
    // ties go to the even digits 0,062 and 0,188; 0.0025 and 0.0005 are stored slightly above the
    // tie and go up.
    QTest::newRow("thousandths, ties to even and just above a tie")
        << QStringList{ "aa=2", "bb=2", "z11=,0625", "z12=,1875", "z21=,0025", "z22=,0005", "y2=0" }
        << lines({ "+", "0,062 | 0,188 | ", "0,003 | 0,001 | " });
    // The second row is 3 * -0.333 + 1 = 0.001 and 1 * -0.333 + 2 = 1.667.
    QTest::newRow("fractions rounded in the panel")
        << QStringList{ "aa=2", "bb=2", "z11=3", "z12=1", "z21=1", "z22=2", "y2=-,333" }
        << lines({ "+", "3 | 1 | ", "0,001 | 1,667 | " });
    // The exchange uses the row numbers the window opens with, 1 and 2, and y2 is still 1: after
    // it the cells are 2 and 1, and the second row becomes 2 + 1 = 3.
    QTest::newRow("a row exchange makes the sign line minus")
        << QStringList{ "aa=1", "bb=2", "z11=1", "z21=2", "click=Button2" }
        << lines({ "-", "2 | ", "3 | " });
}

void TestElimination::stepShapes()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, panel);
    Workbench bench;
    bench.perform(setup);
    QCOMPARE(bench.click(button::step), QStringList());
    QCOMPARE(bench.panel(), panel);
}

void TestElimination::stepErrors_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("panel");

    QTest::newRow("a cell that is not a number")
        << QStringList{ "aa=2", "bb=2", "z21=abc" } << "'abc' is not a valid floating point value."
        << "";
    QTest::newRow("a multiplier that is not a number")
        << QStringList{ "aa=2", "bb=3", "y3=1,2,3" }
        << "'1,2,3' is not a valid floating point value."
        << "";
    QTest::newRow("a column count that is a letter")
        << QStringList{ "aa=2", "bb=2", "aa=x" } << "'x' is not a valid integer value."
        << "";
    QTest::newRow("a cell beyond the range of a double")
        << QStringList{ "aa=1", "bb=1", "z11=1e400" } << "Floating point overflow."
        << "";
    // The sign line and the first row's line break are written before the rounding fails.
    QTest::newRow("a value too large to round")
        << QStringList{ "aa=2", "bb=2", "z11=1e16" } << "Invalid floating point operation."
        << lines({ "+", "" });
    // The first row still fits and is written; the second is 10 * 1e15 + 1, about 1e16, and fails
    // after its line break.
    QTest::newRow("a result too large to round")
        << QStringList{ "aa=1", "bb=2", "z11=1e15", "z21=1", "y2=10" }
        << "Invalid floating point operation." << lines({ "+", "1E15 | ", "" });
}

void TestElimination::stepErrors()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, message);
    QFETCH(QString, panel);
    Workbench bench;
    bench.perform(setup);
    // This line must be gone afterwards even where the expected panel is empty, which shows that a
    // failing step clears the old answer first.
    bench.window().panel()->append(QStringLiteral("earlier answer"));
    QCOMPARE(bench.click(button::step), QStringList{ message });
    QCOMPARE(bench.panel(), panel);
}

// A step that fails on reading a cell must leave the previous result in place: the transfer then
// still delivers 1 * 2 + 4 = 6, and its write replaces the "abc" in z11.
void TestElimination::failedStepKeepsTheStoredResult()
{
    Workbench bench;
    bench.typeMatrix({ { "1", "2" }, { "3", "4" } });
    QCOMPARE(bench.click(button::step), QStringList()); // y2 is 1: the second row becomes 4, 6
    bench.type("z11", "abc");
    QCOMPARE(bench.click(button::step),
             QStringList{ "'abc' is not a valid floating point value." });
    QCOMPARE(bench.click(button::transfer), QStringList());
    QCOMPARE(bench.matrix(1, 1), (QList<QStringList>{ { "6" } }));
}

// Without its first row and column a single cell leaves nothing to copy, so only the sizes change
// and z11 keeps its 5.
void TestElimination::transferFromOneByOne()
{
    Workbench bench;
    bench.typeMatrix({ { "5" } });
    QCOMPARE(bench.click(button::step), QStringList());
    QCOMPARE(bench.panel(), lines({ "+", "5 | " }));
    QCOMPARE(bench.click(button::transfer), QStringList());
    QCOMPARE(bench.text("aa"), QStringLiteral("0"));
    QCOMPARE(bench.text("bb"), QStringLiteral("0"));
    QCOMPARE(bench.shownCells(), QStringLiteral("none"));
    QCOMPARE(bench.text("z11"), QStringLiteral("5"));
}

void TestElimination::transferFromSizeZero_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QList<QStringList>>("cells");

    // A step on two full rows stores 1 and 2 * 1 + 1 = 3 in every column; aa at 0 then becomes
    // -1 and so 8, and column 8 would need the stored column 9, which does not exist.
    QStringList twoRows{ "aa=8", "bb=2" };
    // y2 stays at 1, so each cell of the second row becomes 1 + 2 = 3.
    for (int c = 1; c <= 8; ++c) {
        twoRows << QStringLiteral("z1%1=1").arg(c) << QStringLiteral("z2%1=2").arg(c);
    }
    // The zero is typed after the step, so the stored result still has all its columns. The rows
    // go from 2 to 1 as usual, and cell c takes stored column c + 1, which leaves 0 for the
    // eighth.
    QTest::newRow("no columns") << (twoRows + QStringList{ "click=Button1", "aa=0" })
                                << QList<QStringList>{ { "3", "3", "3", "3", "3", "3", "3", "0" } };

    QStringList oneColumn{ "aa=2", "bb=8" };
    for (int r = 1; r <= 8; ++r) {
        oneColumn << QStringLiteral("%1=%2").arg(Workbench::cell(r, 1)).arg(r)
                  << QStringLiteral("%1=%2").arg(Workbench::cell(r, 2)).arg(r);
    }
    // Zero multipliers make the step store the matrix unchanged. bb then goes from 0 to -1 and so
    // to 8, and row r takes stored row r + 1: 2 to 8, then 0 for the row that does not exist.
    QTest::newRow("no rows") << (oneColumn
                                 + QStringList{ "y2=0", "y3=0", "y4=0", "y5=0", "y6=0", "y7=0",
                                                "y8=0", "click=Button1", "bb=0" })
                             << QList<QStringList>{ { "2" }, { "3" }, { "4" }, { "5" },
                                                    { "6" }, { "7" }, { "8" }, { "0" } };
}

void TestElimination::transferFromSizeZero()
{
    QFETCH(QStringList, setup);
    QFETCH(QList<QStringList>, cells);
    Workbench bench;
    bench.perform(setup);
    QCOMPARE(bench.click(button::transfer), QStringList());
    const auto rows = int(cells.size());
    const auto columns = int(cells.first().size());
    QCOMPARE(bench.text("aa"), QString::number(columns));
    QCOMPARE(bench.text("bb"), QString::number(rows));
    QCOMPARE(bench.shownCells(), QStringLiteral("%1 x %2").arg(rows).arg(columns));
    QCOMPARE(bench.matrix(rows, columns), cells);
}

// The panel rounds to thousandths, but the transfer must use the stored value; copying 0,667 would
// spoil later rounds of a reduction.
void TestElimination::transferWritesFullDigits()
{
    Workbench bench;
    bench.typeMatrix({ { "3", "1" }, { "1", "1" } });
    QCOMPARE(bench.click(button::pick), QStringList());
    QCOMPARE(bench.text("y2"), QStringLiteral("-0,333333333333333"));
    QCOMPARE(bench.click(button::step), QStringList());
    QCOMPARE(bench.panel(), lines({ "+", "3 | 1 | ", "0 | 0,667 | " }));
    QCOMPARE(bench.click(button::transfer), QStringList());
    // The cell receives every digit of the stored value, longer than a cell lets the user type.
    QCOMPARE(bench.text("z11"), QStringLiteral("0,666666666666667"));
}

QTEST_MAIN(TestElimination)
#include "tst_elimination.moc"
