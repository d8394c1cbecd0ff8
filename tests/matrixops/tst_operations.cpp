// The calculator's operations without a window: a fake View holding the control texts by name and
// a fake answer panel holding its lines; the whole answer text compared with the one expected.

#include "operations.h"

#include "frame/core/base/errors.h"
#include "frame/core/base/names.h"
#include "frame/core/numbers/numbertext.h"
#include "support/fakeview.h"

#include <QStringList>
#include <QTest>

using matrixops::CalculatorState;
using testsupport::FakePanel;
using testsupport::FakeView;

namespace {

// The window's texts as it starts: sizes "1", every cell "0".
FakeView startingWindow()
{
    // Filling all the cells matters because typeMatrices types only the cells a row of the table
    // gives. The others must still hold a readable number, as in the row on the starting texts.
    FakeView view;
    for (const QString &field : QStringList{ "aa", "bb", "aa2", "bb2" }) {
        view.type(field, QStringLiteral("1"));
    }
    for (const QString &prefix : QStringList{ "z", "q" }) {
        for (int r = 1; r <= matrixops::capacity; ++r) {
            for (int c = 1; c <= matrixops::capacity; ++c) {
                view.type(frame::cellName(prefix, r, c), QStringLiteral("0"));
            }
        }
    }
    return view;
}

// A matrix as typed: its rows (bb), its columns (aa) and its cell rows.
struct Matrix
{
    // The sizes are kept apart from the cell texts on purpose: a row can give more cells than its
    // sizes cover, to show that the surplus ones are not read, or none at all, to keep the
    // starting zeros.
    QString rows;
    QString columns;
    // One string for each row, its cells parted by blanks; "_" stands for an empty cell, since a
    // blank cannot.
    QStringList cells;
};

// Expects a view from startingWindow and overwrites only what the matrices give. The first matrix
// goes to the cells named z with bb and aa, the second to those named q with bb2 and aa2.
void typeMatrices(FakeView &view, const Matrix &first, const Matrix &second)
{
    view.type(QStringLiteral("bb"), first.rows);
    view.type(QStringLiteral("aa"), first.columns);
    view.type(QStringLiteral("bb2"), second.rows);
    view.type(QStringLiteral("aa2"), second.columns);
    view.typeCells(QStringLiteral("z"), first.cells);
    view.typeCells(QStringLiteral("q"), second.cells);
}

// Puts line breaks between the texts and none after the last, so three empty texts give two
// breaks. The leading "" of a sum therefore stands for a real empty first line.
QString lines(std::initializer_list<const char *> texts)
{
    QStringList all;
    for (const char *text : texts) {
        all << QString::fromUtf8(text);
    }
    return all.join(QLatin1Char('\n'));
}

// The error kind and message an operation raised, or empty texts when it returned.
struct Raised
{
    QString kind;
    QString message;
};

// Turns an exception into texts that a table row can hold. Catch clauses are tried from the top,
// so the general frame::Error stands last and reports only what the two above did not take. Other
// exceptions pass through and fail the test.
template <typename F> Raised raisedBy(F &&operation)
{
    try {
        operation();
    } catch (const frame::EConvertError &e) {
        return { QStringLiteral("EConvertError"), e.message() };
    } catch (const frame::EOverflow &e) {
        return { QStringLiteral("EOverflow"), e.message() };
    } catch (const frame::Error &e) {
        return { QStringLiteral("Error"), e.message() };
    }
    // Returning normally leaves both texts empty. Each row of the error table expects a kind, so
    // an operation that raises nothing fails there.
    return {};
}

} // namespace

// The test tables store their columns through Qt's meta-type system, which has to know Matrix
// before addColumn and QFETCH use it. The macro belongs at global scope, outside the unnamed
// namespace. Each _data function below fills a table, and the function of the same name runs once
// for each of its rows.
Q_DECLARE_METATYPE(Matrix)

class TestOperations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The tables use the comma both ways: cells such as ",5" are read with it and answers such as
    // "1,375" are written with it.
    void initTestCase() { frame::setDecimalMark(QLatin1Char(',')); }

    void answers_data();
    void answers();
    void errorsLeaveThePanelEmpty_data();
    void errorsLeaveThePanelEmpty();
    void eachClickReadsTheMatricesAfresh();
    void stateIsAValue();
    void copy_data();
    void copy();
    void resetWritesEveryCell();
    void answerLineCount_data();
    void answerLineCount();
};

void TestOperations::answers_data()
{
    QTest::addColumn<int>("operation"); // the selector's index, -1 for no item
    QTest::addColumn<Matrix>("first");
    QTest::addColumn<Matrix>("second");
    QTest::addColumn<QString>("expected");

    const Matrix a{ "2", "2", { "1 2", "3 4" } };
    const Matrix b{ "2", "2", { "5 6", "7 8" } };
    // Each entry has its own line with the terms, then row and column, then the value: 1*5 + 2*7 =
    // 19 is entry 11. A "+" opens the answer and an empty line parts the rows of C.
    QTest::newRow("worked product")
        << 0 << a << b
        << lines({ "+", "1*5+2*7 | 11 |     =19", "1*6+2*8 | 12 |     =22", "",
                   "3*5+4*7 | 21 |     =43", "3*6+4*8 | 22 |     =50" });
    // One line for each row after an empty first line, and " | " follows the last value as well.
    QTest::newRow("worked sum") << 1 << a << b << lines({ "", "6 | 8 | ", "10 | 12 | " });
    QTest::newRow("worked difference") << 2 << a << b << lines({ "", "-4 | -4 | ", "-4 | -4 | " });
    QTest::newRow("product of the starting texts")
        << 0 << Matrix{ "1", "1", {} } << Matrix{ "1", "1", {} }
        << lines({ "+", "0*0 | 11 |     =0" });
    // The result takes its rows from the first matrix and its columns from the second, here 2 and
    // 3, so each row has three entry lines.
    QTest::newRow("two rows, three result columns")
        << 0 << Matrix{ "2", "1", { "2", "3" } } << Matrix{ "1", "3", { "1 2 3" } }
        << lines({ "+", "2*1 | 11 |     =2", "2*2 | 12 |     =4", "2*3 | 13 |     =6", "",
                   "3*1 | 21 |     =3", "3*2 | 22 |     =6", "3*3 | 23 |     =9" });

    // Sizes that do not match: a cell outside its matrix's size reads 0 and is never read.
    QTest::newRow("product, second matrix has fewer rows than aa")
        << 0 << Matrix{ "1", "3", { "1 2 3" } } << Matrix{ "1", "1", { "4 x", "y" } }
        << lines({ "+", "1*4+2*0+3*0 | 11 |     =4" });
    // The terms run over the columns of the first matrix, so the 5 in the third row is left out:
    // 1*3 + 2*4 = 11.
    QTest::newRow("product, second matrix has more rows than aa")
        << 0 << Matrix{ "1", "2", { "1 2" } } << Matrix{ "3", "1", { "3", "4", "5" } }
        << lines({ "+", "1*3+2*4 | 11 |     =11" });
    // Only the 10 lies inside the second size. The other three entries add 0, and reading x, y or
    // z would raise a conversion error.
    QTest::newRow("sum with a smaller second matrix")
        << 1 << a << Matrix{ "1", "1", { "10 x", "y z" } }
        << lines({ "", "11 | 2 | ", "3 | 4 | " });
    QTest::newRow("difference with a smaller second matrix")
        << 2 << a << Matrix{ "1", "1", { "10" } } << lines({ "", "-9 | 2 | ", "3 | 4 | " });
    // The first matrix sets the shape of the result, so a single 1 + 1 = 2 remains. "abc" lies
    // beyond aa = 1 and must not be read.
    QTest::newRow("sum ignores the second matrix outside the first")
        << 1 << Matrix{ "1", "1", { "1 abc" } } << Matrix{ "2", "2", { "1 1", "1 1" } }
        << lines({ "", "2 | " });

    // An entry without terms shows neither working nor its row and column, only the value 0. The
    // "x" lies outside the sizes.
    QTest::newRow("product, no columns in the first matrix")
        << 0 << Matrix{ "2", "0", { "x" } } << Matrix{ "1", "2", {} }
        << lines({ "+", " |     =0", " |     =0", "", " |     =0", " |     =0" });
    QTest::newRow("product without rows") << 0 << Matrix{ "0", "2", {} } << b << "+";
    // A product without entries leaves just the "+", even with two rows and thus no line between
    // them. The sum without columns further down differs: it keeps an empty line for each row.
    QTest::newRow("product without result columns") << 0 << a << Matrix{ "2", "0", {} } << "+";
    QTest::newRow("sum without rows") << 1 << Matrix{ "0", "2", {} } << b << "";
    QTest::newRow("sum without columns")
        << 1 << Matrix{ "2", "0", {} } << b << lines({ "", "", "" });
    // ",5" comes back as "0,5", so the working shows the number read and not the text typed. A
    // negative factor gets no brackets: 0,5*3 + -1,25*0,1 = 1,5 - 0,125 = 1,375.
    QTest::newRow("fractions in the working")
        << 0 << Matrix{ "1", "2", { ",5 -1,25" } } << Matrix{ "2", "1", { "3", ",1" } }
        << lines({ "+", "0,5*3+-1,25*0,1 | 11 |     =1,375" });
    // Doubles near 1e16 lie 2 apart, so adding 1 leaves 1e16 and the last term brings the sum to
    // 0. A wider running sum would keep the 1 and show 1 instead.
    QTest::newRow("running sum stored as a double after each term")
        << 0 << Matrix{ "1", "3", { "1e16 1 -1e16" } } << Matrix{ "3", "1", { "1", "1", "1" } }
        << lines({ "+", "1E16*1+1*1+-1E16*1 | 11 |     =0" });

    // The matrices are read whatever is selected; with no item nothing is written.
    QTest::newRow("no item selected") << -1 << a << b << "";
    QTest::newRow("index past the items") << 3 << a << b << "";
}

void TestOperations::answers()
{
    QFETCH(int, operation);
    QFETCH(Matrix, first);
    QFETCH(Matrix, second);
    QFETCH(QString, expected);

    FakeView view = startingWindow();
    typeMatrices(view, first, second);
    FakePanel panel;
    // Old lines in the panel show that an answer replaces what was there, also when nothing new is
    // written.
    panel.lines = QStringList{ "an earlier answer", "" };
    CalculatorState state;
    matrixops::computeAnswer(view, panel, state, operation);
    QCOMPARE(panel.text(), expected);
    // Computing only reads the window. Texts put in with type do not count as writes, so the list
    // must still be empty.
    QCOMPARE(view.writes, QStringList());
}

void TestOperations::errorsLeaveThePanelEmpty_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<Matrix>("first");
    QTest::addColumn<Matrix>("second");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");

    // The second matrix is given no cells and keeps its zeros, so the only bad text is the empty
    // one, quoted as ''.
    QTest::newRow("empty cell in the first matrix")
        << 0 << Matrix{ "1", "2", { "1 _" } } << Matrix{ "2", "1", {} } << "EConvertError"
        << "'' is not a valid floating point value";
    // Both matrices hold a bad cell. The message must name "abc" from the last cell of the first,
    // not "x" from the first cell of the second.
    QTest::newRow("the first matrix is read before the second")
        << 1 << Matrix{ "2", "2", { "1 2", "3 abc" } } << Matrix{ "2", "2", { "x 2", "3 4" } }
        << "EConvertError"
        << "'abc' is not a valid floating point value";
    QTest::newRow("bad cell with no item selected")
        << -1 << Matrix{ "1", "1", { "1" } } << Matrix{ "1", "1", { "1,2,3" } } << "EConvertError"
        << "'1,2,3' is not a valid floating point value";
    // The text has the form of a number, so this is an overflow and not a conversion error: a
    // double ends near 1,8e308.
    QTest::newRow("cell beyond the range of a double")
        << 0 << Matrix{ "1", "1", { "1e999" } } << Matrix{ "1", "1", { "1" } } << "EOverflow"
        << "Floating point overflow";
    QTest::newRow("product beyond the range of a double")
        << 0 << Matrix{ "1", "1", { "1e300" } } << Matrix{ "1", "1", { "1e300" } } << "EOverflow"
        << "Floating point overflow";
    // The first entry fits; nothing of it is written before the last one overflows.
    QTest::newRow("overflow in the last product entry")
        << 0 << Matrix{ "2", "1", { "1", "1e300" } } << Matrix{ "1", "1", { "1e300" } }
        << "EOverflow"
        << "Floating point overflow";
    // The first sum, 1 + 1, fits, but 1e308 + 1e308 = 2e308 does not. The panel must stay empty
    // here too, so values are not shown as they are found.
    QTest::newRow("overflow in the last sum entry")
        << 1 << Matrix{ "1", "2", { "1 1e308" } } << Matrix{ "1", "2", { "1 1e308" } }
        << "EOverflow"
        << "Floating point overflow";
    QTest::newRow("difference beyond the range of a double")
        << 2 << Matrix{ "1", "1", { "1e308" } } << Matrix{ "1", "1", { "-1e308" } } << "EOverflow"
        << "Floating point overflow";
}

void TestOperations::errorsLeaveThePanelEmpty()
{
    QFETCH(int, operation);
    QFETCH(Matrix, first);
    QFETCH(Matrix, second);
    QFETCH(QString, kind);
    QFETCH(QString, message);

    FakeView view = startingWindow();
    typeMatrices(view, first, second);
    FakePanel panel;
    // The test ends with an empty panel, so the earlier answer has to be gone although the
    // operation raised an error.
    panel.lines = QStringList{ "an earlier answer" };
    CalculatorState state;
    const Raised raised
        = raisedBy([&] { matrixops::computeAnswer(view, panel, state, operation); });
    QCOMPARE(raised.kind, kind);
    QCOMPARE(raised.message, message);
    QCOMPARE(panel.text(), QString());
}

void TestOperations::eachClickReadsTheMatricesAfresh()
{
    FakeView view = startingWindow();
    typeMatrices(view, Matrix{ "2", "2", { "1 2", "3 4" } }, Matrix{ "2", "2", { "5 6", "7 8" } });
    FakePanel panel;
    CalculatorState state;
    matrixops::computeAnswer(view, panel, state, 0);
    // The arrays count from 1, and productValues is flat, row by row: index 4 is the entry in row
    // 2 and column 2, 3*6 + 4*8 = 50. workingLines uses the same index and stops before the value.
    QCOMPARE(state.secondValues[2][2], 8.0);
    QCOMPARE(state.productValues[4], 50.0);
    QCOMPARE(state.workingLines[4], QStringLiteral("3*6+4*8 | 22"));

    // Smaller sizes: the values of the first click outside them read 0 in the second.
    view.type(QStringLiteral("bb2"), QStringLiteral("1"));
    // The cells keep their texts; only the sizes shrink. What lies outside them must come from
    // clearing the state, not from new input.
    view.type(QStringLiteral("aa"), QStringLiteral("1"));
    view.type(QStringLiteral("aa2"), QStringLiteral("1"));
    matrixops::computeAnswer(view, panel, state, 0);
    QCOMPARE(panel.text(), lines({ "+", "1*5 | 11 |     =5", "", "3*5 | 21 |     =15" }));
    QCOMPARE(state.firstValues[2][1], 0.0);
    QCOMPARE(state.secondValues[2][2], 0.0);
    // Only two entries remain, so indexes 3 and 4 must lose the values of the first click.
    QCOMPARE(state.productValues[4], 0.0);
    QCOMPARE(state.workingLines[4], QString());

    // The sum keeps the product's values of this click and writes its own array.
    matrixops::computeAnswer(view, panel, state, 1);
    QCOMPARE(panel.text(), lines({ "", "6 | ", "3 | " }));
    // The click before left 5 here. A sum computes no product, so the entry reads 0 and not the
    // old value.
    QCOMPARE(state.productValues[1], 0.0);
    // Column first again: column 1, row 2 is 3 + 0, because the second matrix now has a single
    // row.
    QCOMPARE(state.entrywiseValues[1][2], 3.0);
}

void TestOperations::stateIsAValue()
{
    FakeView view = startingWindow();
    typeMatrices(view, Matrix{ "1", "1", { "2" } }, Matrix{ "1", "1", { "3" } });
    FakePanel panel;
    CalculatorState state;
    QCOMPARE(state, CalculatorState());
    matrixops::computeAnswer(view, panel, state, 0);
    QVERIFY(!(state == CalculatorState()));

    // The copy must not share its arrays with state: the sum computed next writes 2 + 3 = 5 into
    // state and has to leave the copy's entry at 0.
    const CalculatorState copy = state;
    QCOMPARE(copy, state);
    matrixops::computeAnswer(view, panel, state, 1);
    QVERIFY(!(copy == state));
    QCOMPARE(copy.entrywiseValues[1][1], 0.0);
    QCOMPARE(state.entrywiseValues[1][1], 5.0);
}

void TestOperations::copy_data()
{
    QTest::addColumn<Matrix>("first");
    // Each write is recorded as name=text in the order made, so the table fixes the order as well
    // as the texts. Texts are copied unread: "2,5" and "x" arrive as typed.
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<QString>("copied"); // the second grid's texts in its first 3 x 4 cells

    // bb2 first, so that its handler shows the second grid before the cells are written; then
    // the cells inside bb x aa row by row, the ones beyond the second grid's columns included.
    QTest::newRow("two rows, three columns")
        << Matrix{ "2", "3", { "1 2,5 x", "4 5 6" } }
        << QStringList{ "bb2=2", "q11=1", "q12=2,5", "q13=x", "q21=4", "q22=5", "q23=6" }
        << "1 2,5 x d/4 5 6 h/i j k l";
    // bb2 already holds 3 from the second matrix in copy(), yet the write is still expected. Only
    // the first column changes, since aa is 1.
    QTest::newRow("the same bb2 is written again")
        << Matrix{ "3", "1", { "7", "8", "9" } }
        << QStringList{ "bb2=3", "q11=7", "q21=8", "q31=9" } << "7 b c d/8 f g h/9 j k l";
    // With no rows to copy, bb2 is still written and the cells of the second grid keep their
    // texts.
    QTest::newRow("no rows") << Matrix{ "0", "3", {} } << QStringList{ "bb2=0" }
                             << "a b c d/e f g h/i j k l";
    QTest::newRow("no columns") << Matrix{ "2", "0", {} } << QStringList{ "bb2=2" }
                                << "a b c d/e f g h/i j k l";
}

void TestOperations::copy()
{
    QFETCH(Matrix, first);
    QFETCH(QStringList, writes);
    QFETCH(QString, copied);

    FakeView view = startingWindow();
    typeMatrices(view, first, Matrix{ "3", "4", { "a b c d", "e f g h", "i j k l" } });
    matrixops::copyFirstMatrix(view);
    QCOMPARE(view.writes, writes);
    QCOMPARE(view.cells(QStringLiteral("q"), 3, 4), copied);
    QCOMPARE(view.text(QStringLiteral("bb2")), first.rows);
    // Only the row count is taken over. aa2 keeps its 4 even when the first matrix has another
    // number of columns.
    QCOMPARE(view.text(QStringLiteral("aa2")), QStringLiteral("4"));
}

void TestOperations::resetWritesEveryCell()
{
    FakeView view = startingWindow();
    const QStringList texts{ "1 2 3 4 5 6", "a b c d e f" };
    typeMatrices(view, Matrix{ "2", "3", texts }, Matrix{ "1", "4", texts });
    matrixops::resetCells(view);
    // Two grids of 6 × 6 cells, all written whatever the sizes say and also where a cell already
    // holds "0".
    QCOMPARE(view.writes.size(), 2 * 36);
    QCOMPARE(view.writes.first(), QStringLiteral("z11=0"));
    QCOMPARE(view.writes.last(), QStringLiteral("q66=0"));
    // Together with the next check this covers both grids: they are equal, and the two rows that
    // held other texts are zeros in the first. The remaining rows started as "0".
    QCOMPARE(view.cells(QStringLiteral("z"), 6, 6), view.cells(QStringLiteral("q"), 6, 6));
    QCOMPARE(view.cells(QStringLiteral("z"), 2, 6), QStringLiteral("0 0 0 0 0 0/0 0 0 0 0 0"));
    // The four sizes are joined in the order bb, aa, bb2, aa2, so "2314" means the reset left 2 ×
    // 3 and 1 × 4 alone.
    QCOMPARE(view.text(QStringLiteral("bb")) + view.text(QStringLiteral("aa"))
                 + view.text(QStringLiteral("bb2")) + view.text(QStringLiteral("aa2")),
             QStringLiteral("2314"));
}

void TestOperations::answerLineCount_data()
{
    QTest::addColumn<QString>("bb");
    QTest::addColumn<QString>("aa2");
    QTest::addColumn<int>("count");

    // 15 entry lines, the "+" and the 2 empty lines between three rows make 18, which is bb * aa2
    // + bb.
    QTest::newRow("three rows, five result columns") << "3"
                                                     << "5" << 3 * 5 + 3;
    QTest::newRow("starting sizes") << "1"
                                    << "1" << 2;
    QTest::newRow("no rows") << "0"
                             << "4" << 0;
    // The count follows the same formula, 6 * 0 + 6 = 6, although the product's text without
    // result columns is only "+".
    QTest::newRow("no result columns") << "6"
                                       << "0" << 6;
}

void TestOperations::answerLineCount()
{
    QFETCH(QString, bb);
    QFETCH(QString, aa2);
    QFETCH(int, count);

    FakeView view = startingWindow();
    // Only bb and aa2 are set, since the count depends on the shape of the result. The other two
    // sizes stay at "1".
    view.type(QStringLiteral("bb"), bb);
    view.type(QStringLiteral("aa2"), aa2);
    QCOMPARE(matrixops::answerLineCount(view), count);
}

QTEST_GUILESS_MAIN(TestOperations)
#include "tst_operations.moc"
