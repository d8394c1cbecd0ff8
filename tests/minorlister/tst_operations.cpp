// The minors window's operations without a window: a plain fake of the window's controls and of
// the answer panel, the listing and the reset run on them, the whole answer compared.

#include "operations.h"

#include "frame/core/base/errors.h"
#include "frame/core/base/names.h"
#include "frame/core/numbers/numbertext.h"
#include "support/fakeview.h"

#include "eightbyeight.h"
#include "roundingcases.h"

#include <QHash>
#include <QStringList>
#include <QTest>

using minorlister::ListerState;
using testsupport::FakePanel;
using testsupport::FakeView;

namespace {

// Gives view the minors window's edit boxes: the sizes bb (rows) and aa (columns), and every
// cell, "0" unless cells gives its text row by row (the texts of a row separated by blanks, "_"
// for an empty text, "-" for a cell the window lacks).
void typeWindow(FakeView &view, const QString &rows, const QString &columns,
                const QStringList &cells = {})
{
    // Parts are split with empty ones skipped, so extra blanks between texts do no harm, and an
    // empty text can't be written as nothing: it needs "_". Rows and columns count from 1, as in
    // the control names: the second text of the first entry goes to z12. A row shorter than the
    // window, or a missing row, simply leaves no entry here, and the loop below fills in "0".
    QHash<QString, QString> typed;
    for (int r = 1; r <= cells.size(); ++r) {
        const QStringList row = cells.at(r - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int c = 1; c <= row.size(); ++c) {
            typed.insert(frame::cellName(QStringLiteral("z"), r, c), row.at(c - 1));
        }
    }
    view.type(QStringLiteral("aa"), columns);
    view.type(QStringLiteral("bb"), rows);
    // The loop covers the whole grid, not just the size typed in aa and bb, so the tests can put
    // texts outside the size and check that they are ignored. Texts placed beyond capacity have no
    // box here and are dropped without notice.
    for (int r = 1; r <= minorlister::capacity; ++r) {
        for (int c = 1; c <= minorlister::capacity; ++c) {
            const QString name = frame::cellName(QStringLiteral("z"), r, c);
            const QString text = typed.value(name, QStringLiteral("0"));
            // A "-" cell is not typed at all, so the fake has no such control; that differs from
            // "_", which is a control holding an empty text. The failure rows expect both to end
            // in the same conversion error.
            if (text != QLatin1String("-")) {
                view.type(name, text == QLatin1String("_") ? QString() : text);
            }
        }
    }
}

// Turns the dynamic type of a caught error into a text, so a data row can name the expected type
// and a mismatch prints readably. The error must arrive by reference, since a copy as frame::Error
// would lose its type. A type derived from one of the three counts as that one, and anything else
// falls through to "Error".
QString kindOf(const frame::Error &error)
{
    if (dynamic_cast<const frame::EConvertError *>(&error)) {
        return QStringLiteral("EConvertError");
    }
    if (dynamic_cast<const frame::EOverflow *>(&error)) {
        return QStringLiteral("EOverflow");
    }
    if (dynamic_cast<const frame::EInvalidOp *>(&error)) {
        return QStringLiteral("EInvalidOp");
    }
    return QStringLiteral("Error");
}

} // namespace

// Qt Test runs the slots by name: each function with a _data partner is called once per row of it,
// and the column names there must match the QFETCH names exactly. The tests build their own view,
// panel and state, so the only setting they share is the decimal mark from initTestCase.
class TestOperations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void listing_data();
    void listing();
    void rounding_data();
    void rounding();
    void failures_data();
    void failures();
    void eightByEightListsEveryMinor();
    void listingReplacesTheState();
    void resetWritesEveryCellRowByRow();
    void answerLineCount_data();
    void answerLineCount();
};

void TestOperations::initTestCase()
{
    // The cells and the expected listings write fractions with a comma, as in "2,5". The mark has
    // to be set before the first listing is run, or those texts would not match.
    frame::setDecimalMark(QLatin1Char(','));
}

void TestOperations::listing_data()
{
    // clang-format off
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("expected");
    // Counts the rows of all minors together, not the minors: rows · columns minors with rows − 1
    // rows each. For 3 x 2 that is 6 · 2 = 12, for 4 x 4 it is 16 · 3 = 48.
    QTest::addColumn<int>("minorRows");

    // The minor that strikes row r and column c has the number (r − 1) · columns + c. Number 4
    // here strikes row 2 and column 1, which leaves 2,5 and 3. The format is fixed to the blank:
    // the first heading is a bare "1", later ones have two blanks after the number and an empty
    // line before them, and each value, the last of a row included, is followed by " | ".
    QTest::newRow("two rows, three columns")
        << "2" << "3" << QStringList{ "1 2,5 3", "4 5 6" }
        << QStringList{ "1", "5 | 6 | ", "", "2  ", "4 | 6 | ", "", "3  ", "4 | 5 | ", "", "4  ",
                        "2,5 | 3 | ", "", "5  ", "1 | 3 | ", "", "6  ", "1 | 2,5 | " }
        << 6;
    QTest::newRow("two by two")
        << "2" << "2" << QStringList{ "1 2", "3 4" }
        << QStringList{ "1", "4 | ", "", "2  ", "3 | ", "", "3  ", "2 | ", "", "4  ", "1 | " }
        << 4;
    // Striking the only column leaves a row without values, yet that row still takes a line. After
    // "1" the first empty text is this row and the second is the separator before heading 2.
    QTest::newRow("one column gives empty rows")
        << "2" << "1" << QStringList{ "7", "8" } << QStringList{ "1", "", "", "2  ", "" } << 2;
    QTest::newRow("three rows, two columns")
        << "3" << "2" << QStringList{ "1 2", "3 4", "5 6" }
        << QStringList{ "1", "4 | ", "6 | ",
                        "", "2  ", "3 | ", "5 | ",
                        "", "3  ", "2 | ", "6 | ",
                        "", "4  ", "1 | ", "5 | ",
                        "", "5  ", "2 | ", "4 | ",
                        "", "6  ", "1 | ", "3 | " }
        << 12;
    // Every place of the struck row and column: first, inside, last.
    QTest::newRow("four by four")
        << "4" << "4" << QStringList{ "11 12 13 14", "21 22 23 24", "31 32 33 34", "41 42 43 44" }
        << QStringList{
                        "1", "22 | 23 | 24 | ", "32 | 33 | 34 | ", "42 | 43 | 44 | ",
                        "", "2  ", "21 | 23 | 24 | ", "31 | 33 | 34 | ", "41 | 43 | 44 | ",
                        "", "3  ", "21 | 22 | 24 | ", "31 | 32 | 34 | ", "41 | 42 | 44 | ",
                        "", "4  ", "21 | 22 | 23 | ", "31 | 32 | 33 | ", "41 | 42 | 43 | ",
                        "", "5  ", "12 | 13 | 14 | ", "32 | 33 | 34 | ", "42 | 43 | 44 | ",
                        "", "6  ", "11 | 13 | 14 | ", "31 | 33 | 34 | ", "41 | 43 | 44 | ",
                        "", "7  ", "11 | 12 | 14 | ", "31 | 32 | 34 | ", "41 | 42 | 44 | ",
                        "", "8  ", "11 | 12 | 13 | ", "31 | 32 | 33 | ", "41 | 42 | 43 | ",
                        "", "9  ", "12 | 13 | 14 | ", "22 | 23 | 24 | ", "42 | 43 | 44 | ",
                        "", "10  ", "11 | 13 | 14 | ", "21 | 23 | 24 | ", "41 | 43 | 44 | ",
                        "", "11  ", "11 | 12 | 14 | ", "21 | 22 | 24 | ", "41 | 42 | 44 | ",
                        "", "12  ", "11 | 12 | 13 | ", "21 | 22 | 23 | ", "41 | 42 | 43 | ",
                        "", "13  ", "12 | 13 | 14 | ", "22 | 23 | 24 | ", "32 | 33 | 34 | ",
                        "", "14  ", "11 | 13 | 14 | ", "21 | 23 | 24 | ", "31 | 33 | 34 | ",
                        "", "15  ", "11 | 12 | 14 | ", "21 | 22 | 24 | ", "31 | 32 | 34 | ",
                        "", "16  ", "11 | 12 | 13 | ", "21 | 22 | 23 | ", "31 | 32 | 33 | " }
        << 48;
    QTest::newRow("start-up: the hidden one by one") << "1" << "1" << QStringList{}
        << QStringList{ "1" } << 0;
    // With one row there is nothing left after striking it, so no minor is listed and headings 2
    // to 5 don't appear either; only the opening "1" remains.
    QTest::newRow("a single row") << "1" << "5" << QStringList{ "1 2 3 4 5" }
        << QStringList{ "1" } << 0;
    QTest::newRow("no columns") << "4" << "0" << QStringList{} << QStringList{ "1" } << 0;
    QTest::newRow("no rows") << "0" << "3" << QStringList{} << QStringList{ "1" } << 0;
    // With no rows the columns are never converted.
    QTest::newRow("no rows, a letter for the columns") << "0" << "x" << QStringList{}
        << QStringList{ "1" } << 0;
    // Cells outside the size are never read, whatever they hold.
    QTest::newRow("bad texts outside the size")
        << "2" << "2" << QStringList{ "1 2 abc", "3 4 _", "x y" }
        << QStringList{ "1", "4 | ", "", "2  ", "3 | ", "", "3  ", "2 | ", "", "4  ", "1 | " }
        << 4;
    QTest::newRow("negative values")
        << "2" << "2" << QStringList{ "-1 0", "0 -2" }
        << QStringList{ "1", "-2 | ", "", "2  ", "0 | ", "", "3  ", "0 | ", "", "4  ", "-1 | " }
        << 4;
    // clang-format on
}

void TestOperations::listing()
{
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, expected);
    QFETCH(int, minorRows);

    FakeView view;
    typeWindow(view, rows, columns, cells);
    FakePanel answer;
    // The panel starts with old lines, so the comparison also proves that the listing replaces the
    // answer and does not append to it.
    answer.lines = QStringList{ QStringLiteral("an earlier answer"), QStringLiteral("1 | ") };
    ListerState state;
    minorlister::listMinors(view, answer, state);
    QCOMPARE(answer.lines, expected);
    QCOMPARE(int(state.minorValues.size()), minorRows);
    // Listing only reads the window. Texts put in with type() don't count as written, so a name
    // here would mean that listMinors itself changed a control.
    QCOMPARE(view.writtenNames(), QStringList());
    QCOMPARE(view.refreshes, 0);
}

void TestOperations::rounding_data()
{
    addRoundingRows();
}

void TestOperations::rounding()
{
    QFETCH(QString, cell);
    QFETCH(QString, listed);

    // In a 2 x 2 matrix the first minor is z22 alone, the last z11 alone.
    FakeView view;
    // The tested text stands on the diagonal and "0" elsewhere, so one listing rounds it twice, in
    // the first minor and in the last. It must not contain a blank, because typeWindow would split
    // it into two cells.
    typeWindow(view, QStringLiteral("2"), QStringLiteral("2"),
               { cell + QStringLiteral(" 0"), QStringLiteral("0 ") + cell });
    FakePanel answer;
    ListerState state;
    minorlister::listMinors(view, answer, state);
    QCOMPARE(answer.lineAt(1), listed + QStringLiteral(" | "));
    // Each 2 x 2 minor takes a heading, one value line and, except after the last, an empty line.
    // The fourth heading is therefore at index 3 · 3 = 9 and its value at index 10.
    QCOMPARE(answer.lineAt(10), listed + QStringLiteral(" | "));
}

void TestOperations::failures_data()
{
    // clang-format off
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    // The lines left in the panel after the error. A single empty text means that the old answer
    // was already cleared when the error came, but no heading had been written.
    QTest::addColumn<QStringList>("kept");

    QTest::newRow("letter for the rows")
        << "b" << "2" << QStringList{} << "EConvertError" << "'b' is not a valid integer value"
        << QStringList{ "" };
    QTest::newRow("letter for the columns")
        << "2" << "a" << QStringList{} << "EConvertError" << "'a' is not a valid integer value"
        << QStringList{ "" };
    QTest::newRow("empty cell")
        << "2" << "2" << QStringList{ "1 2", "_ 4" } << "EConvertError"
        << "'' is not a valid floating point value" << QStringList{ "" };
    QTest::newRow("a cell the window lacks reads empty")
        << "2" << "2" << QStringList{ "1 -", "3 4" } << "EConvertError"
        << "'' is not a valid floating point value" << QStringList{ "" };
    // Row by row, x in z13 is met before y in z21. Reading column by column would meet y first and
    // report the other text.
    QTest::newRow("first bad cell row by row")
        << "2" << "3" << QStringList{ "1 2 x", "y 5 6" } << "EConvertError"
        << "'x' is not a valid floating point value" << QStringList{ "" };
    // Every cell is checked before anything is written.
    QTest::newRow("bad last cell")
        << "2" << "2" << QStringList{ "1 2", "3 abc" } << "EConvertError"
        << "'abc' is not a valid floating point value" << QStringList{ "" };
    // 1e400 is a well-formed number but exceeds the largest double, about 1.8e308, so it has an
    // error kind of its own instead of a conversion error. z22 is not given and stays "0".
    QTest::newRow("beyond the range of a double")
        << "2" << "2" << QStringList{ "1 2", "1e400" } << "EOverflow"
        << "Floating point overflow" << QStringList{ "" };
    // The fourth minor's row is 2 and 1e16: its first value is kept.
    QTest::newRow("too large to round, part-way")
        << "2" << "3" << QStringList{ "1 2 1e16", "4 5 6" } << "EInvalidOp"
        << "Invalid floating point operation"
        << QStringList{ "1", "5 | 6 | ", "", "2  ", "4 | 6 | ", "", "3  ", "4 | 5 | ", "", "4  ",
                        "2 | " };
    // The first minor is z22 alone, so the error comes at its first value. The heading and the
    // line begun for the row stay, the latter still empty.
    QTest::newRow("too large to round, first value")
        << "2" << "2" << QStringList{ "1 2", "3 -1e16" } << "EInvalidOp"
        << "Invalid floating point operation" << QStringList{ "1", "" };
    // clang-format on
}

void TestOperations::failures()
{
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    QFETCH(QStringList, cells);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(QStringList, kept);

    FakeView view;
    typeWindow(view, rows, columns, cells);
    FakePanel answer;
    // An old answer is in place so that the rows expecting one empty line prove the clearing,
    // which an empty panel could not show.
    answer.lines = QStringList{ QStringLiteral("1") };
    ListerState state;
    try {
        minorlister::listMinors(view, answer, state);
        // QFAIL records the failure and returns, so a listing that succeeds by mistake ends the
        // test here and does not reach the comparison of the kept lines.
        QFAIL("the listing raised no error");
    } catch (const frame::Error &error) {
        QCOMPARE(kindOf(error), kind);
        QCOMPARE(error.message(), message);
    }
    QCOMPARE(answer.lines, kept);
}

void TestOperations::eightByEightListsEveryMinor()
{
    FakeView view;
    typeWindow(view, QStringLiteral("8"), QStringLiteral("8"), eightByEightCells());
    FakePanel answer;
    ListerState state;
    minorlister::listMinors(view, answer, state);
    // 64 minors of 7 rows give 448 value lines; with 64 headings and 63 empty lines between the
    // minors that makes 575. The length is compared before the text, so a missing or extra line
    // shows up as a plain number.
    QCOMPARE(answer.lines.size(), 575);
    QCOMPARE(answer.lines.join(u'\n'), eightByEightListing());
    QCOMPARE(int(state.minorValues.size()), 448);
    QCOMPARE(state.minorValues.at(0).size(), std::size_t(7));
}

void TestOperations::listingReplacesTheState()
{
    FakeView view;
    typeWindow(view, QStringLiteral("2"), QStringLiteral("2"), { "1 2", "3 4" });
    FakePanel answer;
    ListerState state;
    minorlister::listMinors(view, answer, state);
    const ListerState twoByTwo = state;
    QCOMPARE(twoByTwo, state);
    // One inner vector for each minor row, in listing order: striking z11 leaves 4, striking z22
    // leaves 1.
    QCOMPARE(state.minorValues, (std::vector<std::vector<double>>{ { 4 }, { 3 }, { 2 }, { 1 } }));

    // The same listing again gives the same state; another matrix replaces it.
    minorlister::listMinors(view, answer, state);
    QCOMPARE(state, twoByTwo);
    view.setText(QStringLiteral("bb"), QStringLiteral("1"));
    minorlister::listMinors(view, answer, state);
    QVERIFY(!(state == twoByTwo));
    // One row has no minors, so the state must equal a freshly made one. Rows left over from the 2
    // x 2 listing would make this fail.
    QCOMPARE(state, ListerState());
    QCOMPARE(answer.lines, QStringList{ QStringLiteral("1") });
}

void TestOperations::resetWritesEveryCellRowByRow()
{
    FakeView view;
    // The size is 3 x 3 but a fourth row and column are filled too, so the test shows that the
    // reset ignores the size and also clears cells outside it.
    typeWindow(view, QStringLiteral("3"), QStringLiteral("3"),
               { "1 2 3 4", "5 6 7 8", "9 1 2 3", "4 5 6 7" });
    minorlister::resetCells(view);

    QStringList cells;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            const QString name = frame::cellName(QStringLiteral("z"), r, c);
            cells << name;
            QCOMPARE(view.text(name), QStringLiteral("0"));
        }
    }
    // Comparing the whole list checks three things at once: each cell is written once, the order
    // is row by row, and aa and bb are not among the written controls.
    QCOMPARE(view.writtenNames(), cells);
    QCOMPARE(view.text(QStringLiteral("aa")), QStringLiteral("3"));
    QCOMPARE(view.text(QStringLiteral("bb")), QStringLiteral("3"));
    QCOMPARE(view.refreshes, 0);
}

void TestOperations::answerLineCount_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("message");

    // The expected counts equal rows · rows · columns: 3 · 3 · 2 = 18 and 8 · 8 · 8 = 512. That is
    // the value lines plus the headings, 448 + 64 for 8 x 8, without the empty lines between
    // minors.
    QTest::newRow("two columns, three rows") << "3"
                                             << "2" << 18 << QString();
    QTest::newRow("eight by eight") << "8"
                                    << "8" << 512 << QString();
    QTest::newRow("no rows") << "0"
                             << "5" << 0 << QString();
    // aa is converted first.
    QTest::newRow("letters in both") << "b"
                                     << "q" << 0 << "'q' is not a valid integer value";
    QTest::newRow("letter for the rows") << "b"
                                         << "2" << 0 << "'b' is not a valid integer value";
}

void TestOperations::answerLineCount()
{
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    QFETCH(int, count);
    QFETCH(QString, message);

    FakeView view;
    typeWindow(view, rows, columns);
    // An empty message marks a row that must succeed. In the rows with a message the count is only
    // a filler and is not compared.
    if (message.isEmpty()) {
        QCOMPARE(minorlister::answerLineCount(view), count);
        return;
    }
    try {
        (void)minorlister::answerLineCount(view);
        QFAIL("no error");
    } catch (const frame::EConvertError &error) {
        QCOMPARE(error.message(), message);
    }
}

// The fakes need no widgets, so the program runs without a GUI application. The moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestOperations)
#include "tst_operations.moc"
