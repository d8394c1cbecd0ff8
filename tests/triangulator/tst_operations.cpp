// The workbench's operations without a window: each runs on a plain fake of the window's controls
// and of the answer panel, so that a fault in an operation shows as a row of its table.

#include "triangulator/operations.h"

#include "fakeworkbench.h"

#include "frame/core/base/errors.h"
#include "frame/core/base/names.h"
#include "frame/core/numbers/numbertext.h"
#include "support/fakeview.h"

#include <QHash>
#include <QStringList>
#include <QTest>

#include <algorithm>

using triangulator::capacity;
using triangulator::WorkbenchState;

namespace {

// Looks up an operation by the short name the tables use. An unknown name gives a
// default-constructed Operation, which run() tests before calling, so a misspelt row ends in a
// readable message.
triangulator::Operation operationNamed(const QString &name)
{
    // Built on the first call and kept, so every later row reads the same table. A new operation
    // needs an entry here before a row can name it.
    static const QHash<QString, triangulator::Operation> operations{
        { QStringLiteral("step"), triangulator::eliminationStep },
        { QStringLiteral("transfer"), triangulator::transferAnswer },
        { QStringLiteral("swapRows"), triangulator::exchangeRows },
        { QStringLiteral("swapColumns"), triangulator::exchangeColumns },
        { QStringLiteral("scale"), triangulator::scaleRows },
        { QStringLiteral("divide"), triangulator::divideRows },
        { QStringLiteral("combine"), triangulator::combineRows },
        { QStringLiteral("pick"), triangulator::pickMultipliers },
        { QStringLiteral("resetFactors"), triangulator::resetScaling },
        { QStringLiteral("resetAll"), triangulator::resetAll },
    };
    return operations.value(name);
}

// The workbench's fake controls and panel (fakeworkbench.h) and the state, with the operations
// run on them.
struct Bench : workbenchfake::FakeWorkbench
{
    // Lives as long as the bench, so a "run=" action in the setup leaves its step result and sign
    // for the operation under test.
    WorkbenchState state;
    WorkbenchState before; // the state as the last run found it

    // Runs the operation; returns the messages of its nested runs and its own error.
    QStringList run(const QString &operation)
    {
        // Forgets the writes and messages of the setup and of earlier runs, so that "writes" and
        // the returned list speak of this run alone.
        view.writes.clear();
        messages.clear();
        // Copied before the operation starts, because "kept" and "changed" in observe() compare
        // against this snapshot.
        before = state;
        const triangulator::Operation op = operationNamed(operation);
        if (!op) {
            // Returned like an error message, so the mistake fails the comparison in runCase(), or
            // fails perform() when it stands in a setup.
            return { QStringLiteral("no operation ") + operation };
        }
        QStringList raised;
        try {
            // Whatever the operation wrote before throwing stays in the view, the panel and the
            // state; the error rows rely on this to check partial results. Only frame::Error is
            // caught, and other exceptions leave run().
            op(view, answer, state);
        } catch (const frame::Error &error) {
            raised << error.message();
        }
        // Messages of nested runs come first and the operation's own error last, so a row must
        // list them in that order.
        return messages + raised;
    }

    // "name=text" writes text into the control name; "run=operation" runs it, which must not
    // fail.
    void perform(const QStringList &actions)
    {
        // Actions run in list order and a control may be named twice. A setup can thus fill cells
        // at one size and then set a smaller one, as twoByThree does with "aa=3" and later "aa=2".
        for (const QString &action : actions) {
            // Splits at the first equals sign, so each action needs one; the text after it may be
            // empty or hold further equals signs.
            const qsizetype eq = action.indexOf(QLatin1Char('='));
            const QString name = action.left(eq);
            const QString value = action.mid(eq + 1);
            if (name == QLatin1String("run")) {
                const QStringList failures = run(value);
                if (!failures.isEmpty()) {
                    // qFail records the failure but does not leave the function, hence the return
                    // below and the currentTestFailed() test in runCase(). The message reads like
                    // "run=step: first|second".
                    QTest::qFail(qPrintable(action + QStringLiteral(": ") + failures.join(u'|')),
                                 __FILE__, __LINE__);
                    return;
                }
            } else {
                view.setText(name, value);
            }
        }
    }

    // What a check "name=text" reads: "panel" the answer's text, "shown" the shape of the cells
    // the last refresh showed, "writes" the names the last run wrote (comma-separated), "sign"
    // the state's sign flag, "state" and "stepResult" whether the last run changed the whole
    // state or the stored step result ("kept" or "changed"), "stepResult(r,c)" a stored entry in
    // formatReal's form; any other name a control's text.
    QString observe(const QString &name) const
    {
        if (name == QLatin1String("panel")) {
            return answer.text();
        }
        if (name == QLatin1String("shown")) {
            return shown;
        }
        if (name == QLatin1String("writes")) {
            return view.writtenNames().join(QLatin1Char(','));
        }
        if (name == QLatin1String("sign")) {
            return triangulator::signText(state.signPositive);
        }
        if (name == QLatin1String("state")) {
            return state == before ? QStringLiteral("kept") : QStringLiteral("changed");
        }
        if (name == QLatin1String("stepResult")) {
            // Reads the two-dimensional array as one run of entries from [0][0] through
            // [capacity][capacity], so index 0 is compared too. The comparison is exact, with no
            // tolerance.
            return std::equal(&state.stepResult[0][0], &state.stepResult[capacity][capacity] + 1,
                              &before.stepResult[0][0])
                ? QStringLiteral("kept")
                : QStringLiteral("changed");
        }
        if (name.startsWith(QLatin1String("stepResult("))) {
            // Drops the 11 characters of "stepResult(" and the closing bracket: "stepResult(3,3)"
            // leaves "3,3", which gives row 3 and column 3. The indices are used as they come, so
            // a row must name an entry that exists.
            const QStringList rc = name.mid(11).chopped(1).split(QLatin1Char(','));
            return frame::formatReal(state.stepResult[rc.at(0).toInt()][rc.at(1).toInt()]);
        }
        // A misspelt special name also ends here and is read as the name of a control.
        return view.text(name);
    }
};

// The order of the columns is the order in which each row streams its values, and the names must
// match those fetched in runCase(). A plain literal such as "step" is stored by Qt Test as a
// QString, so it fits the operation column.
void addCaseColumns()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("expected");
}

// The body shared by the table-driven tests: the setup is performed, the operation runs once, its
// messages are compared, and then each check is read back. A failed QCOMPARE returns from this
// function only, so callers should do nothing after it.
void runCase()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, operation);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, expected);
    // A fresh bench for each row, so no row depends on the controls or state another one left.
    Bench bench;
    bench.perform(setup);
    // A setup that failed has already been reported; going on would add misleading failures from a
    // half-prepared bench.
    if (QTest::currentTestFailed()) {
        return;
    }
    // The lists must be equal, so an empty list in a row asserts that nothing failed. This run is
    // also the one that "writes", "state" and "stepResult" refer to.
    QCOMPARE(bench.run(operation), messages);
    for (const QString &check : expected) {
        const qsizetype eq = check.indexOf(QLatin1Char('='));
        const QString name = check.left(eq);
        // Compares the whole "name=text" and not just the text, so that a failure shows which
        // check it was.
        QCOMPARE(name + QLatin1Char('=') + bench.observe(name), check);
    }
}

// Puts a line break between the entries and none after the last. A row that expects a trailing
// break adds an empty entry: { "+", "1E15 | ", "" } ends in a newline.
QString lines(const QStringList &list)
{
    return list.join(QLatin1Char('\n'));
}

// Three columns (aa) by three rows (bb): 2 1 3, 4 5 6 and -6 0 1. The multipliers y2=-2 and y3=3
// turn the first column below row 1 into zeros.
const QStringList workedExample{ "aa=3",  "bb=3",   "z11=2", "z12=1", "z13=3", "z21=4", "z22=5",
                                 "z23=6", "z31=-6", "z32=0", "z33=1", "y2=-2", "y3=3" };
// The sign line and then one line for each row, with " | " after each entry, the last included.
// Row 2 is 4-2*2, 5-2*1, 6-2*3 = 0, 3, 0; row 3 is -6+3*2, 0+3*1, 1+3*3 = 0, 3, 10.
const QString workedAnswer = lines({ "+", "2 | 1 | 3 | ", "0 | 3 | 0 | ", "0 | 3 | 10 | " });

const QStringList twoByTwo{ "aa=2", "bb=2", "z11=1", "z12=2", "z21=3", "z22=4" };
// Checks the sign twice, in the control Znak and in the state's flag, since an exchange has to
// change both together. The sizes are left out because several rows put bad texts there.
const QStringList twoByTwoKept{ "z11=1", "z12=2", "z21=3", "z22=4", "Znak=+", "sign=+" };

} // namespace

// Qt Test pairs each slot with the table of the same name plus "_data", so the two must be renamed
// together. The slots run in the order of declaration, after initTestCase().
class TestOperations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void stateIsAValue();
    void elimination_data();
    void elimination();
    void transfer_data();
    void transfer();
    void exchange_data();
    void exchange();
    void exchangeErrors_data();
    void exchangeErrors();
    void scaling_data();
    void scaling();
    void combination_data();
    void combination();
    void pick_data();
    void pick();
    void resets_data();
    void resets();
};

void TestOperations::initTestCase()
{
    // The tables write numbers with a comma, and some expected texts are built with formatReal
    // while a table is filled. Qt Test calls initTestCase() before those functions, so the mark is
    // already in force there.
    frame::setDecimalMark(QLatin1Char(','));
}

// A copy is a snapshot: running an operation on the original leaves the copy as it was, and
// putting the copy back restores what the operation changed.
void TestOperations::stateIsAValue()
{
    Bench bench;
    bench.perform(workedExample);
    // Taken before the first step, while the stored result is still all zeros in the entry checked
    // below.
    const WorkbenchState start = bench.state;
    QCOMPARE(bench.run(QStringLiteral("step")), QStringList());
    QVERIFY(!(bench.state == start));
    // Entry (3,3) becomes 1+3*3 = 10 in the original, while the copy still holds 0; the two share
    // no storage.
    QCOMPARE(bench.state.stepResult[3][3], 10.0);
    QCOMPARE(start.stepResult[3][3], 0.0);

    const WorkbenchState afterStep = bench.state;
    // The exchange turns the sign flag to minus, which gives the restore below something to undo.
    QCOMPARE(bench.run(QStringLiteral("swapRows")), QStringList());
    QVERIFY(!(bench.state == afterStep));
    // Only the state goes back. The cells in the fake view stay exchanged, as the state does not
    // hold them.
    bench.state = afterStep;
    QVERIFY(bench.state == afterStep);
    QCOMPARE(bench.state.signPositive, true);
}

void TestOperations::elimination_data()
{
    addCaseColumns();
    // The empty "writes=" asserts that a step touches no control: its result goes to the panel and
    // to the stored step result.
    QTest::newRow("worked example") << workedExample << "step" << QStringList()
                                    << QStringList{ "panel=" + workedAnswer, "stepResult(2,2)=3",
                                                    "stepResult(3,3)=10",    "writes=",
                                                    "state=changed",         "Znak=+" };
    // No line break follows the sign here, because a break belongs to the row that comes after it.
    QTest::newRow("no rows: the sign line alone")
        << QStringList{ "aa=3", "bb=0" } << "step" << QStringList() << QStringList{ "panel=+" };
    // y2 is beyond the rows and never read, so its letters do not matter.
    QTest::newRow("one row") << QStringList{ "bb=2", "aa=2", "y2=abc", "z11=1,5", "z12=-2", "bb=1" }
                             << "step" << QStringList()
                             << QStringList{ "panel=" + lines({ "+", "1,5 | -2 | " }) };
    // Each row brings its line break even without cells, so two rows leave the sign and two
    // breaks.
    QTest::newRow("no columns, two rows")
        << QStringList{ "aa=0", "bb=2" } << "step" << QStringList() << QStringList{ "panel=+\n\n" };
    // 0,0625 and 0,1875 are exact in binary, so 62,5 and 187,5 thousandths are true ties and go to
    // the even 62 and 188. The doubles nearest 0,0025 and 0,0005 lie slightly above the tie and
    // round up to 3 and 1. With y2 at 0 the second row passes through unchanged.
    QTest::newRow("thousandths, ties to even and just above a tie")
        << QStringList{ "aa=2", "bb=2", "z11=,0625", "z12=,1875", "z21=,0025", "z22=,0005", "y2=0" }
        << "step" << QStringList()
        << QStringList{ "panel=" + lines({ "+", "0,062 | 0,188 | ", "0,003 | 0,001 | " }) };
    // Row 2 is 1-0,333*3 = 0,001 and 2-0,333*1 = 1,667, so both results are short enough to show
    // in full with three decimals.
    QTest::newRow("fractions rounded in the panel")
        << QStringList{ "aa=2", "bb=2", "z11=3", "z12=1", "z21=1", "z22=2", "y2=-,333" } << "step"
        << QStringList()
        << QStringList{ "panel=" + lines({ "+", "3 | 1 | ", "0,001 | 1,667 | " }),
                        "stepResult(2,2)=1,667" };
    // After the exchange the column reads 2, 1. The multiplier field y2 was not set and starts at
    // 1, so the second line is 1+1*2 = 3.
    QTest::newRow("a row exchange makes the sign line minus")
        << QStringList{ "aa=1", "bb=2", "z11=1", "z21=2", "run=swapRows" } << "step"
        << QStringList() << QStringList{ "panel=" + lines({ "-", "2 | ", "3 | " }) };
    // Nothing is stored before every text has been read.
    QTest::newRow("a cell that is not a number")
        << (workedExample + QStringList{ "z32=abc" }) << "step"
        << QStringList{ "'abc' is not a valid floating point value" }
        << QStringList{ "panel=", "stepResult=kept" };
    // The multiplier belongs to the last row, yet the stored entry (1,1) must still be 0: reading
    // all the texts comes before storing.
    QTest::newRow("a multiplier that is not a number")
        << QStringList{ "aa=2", "bb=3", "y3=1,2,3" } << "step"
        << QStringList{ "'1,2,3' is not a valid floating point value" }
        << QStringList{ "panel=", "stepResult(1,1)=0" };
    QTest::newRow("a column count that is a letter")
        << QStringList{ "aa=2", "bb=2", "aa=x" } << "step"
        << QStringList{ "'x' is not a valid integer value" } << QStringList{ "panel=" };
    // The largest double is about 1,8e308. Here the whole state is checked and not just the step
    // result.
    QTest::newRow("a cell beyond the range of a double")
        << QStringList{ "aa=1", "bb=1", "z11=1e400" } << "step"
        << QStringList{ "Floating point overflow" } << QStringList{ "panel=", "state=kept" };
    // The sign line and the first row's line break are written before the rounding fails.
    QTest::newRow("a value too large to round")
        << QStringList{ "aa=2", "bb=2", "z11=1e16" } << "step"
        << QStringList{ "Invalid floating point operation" } << QStringList{ "panel=+\n" };
    // The second row becomes 1+10*1e15, just over 1e16. In thousandths 1e15 is 1e18, which fits a
    // signed 64-bit integer, while 1e16 is 1e19, which does not. The finished first row and the
    // next line break remain in the panel.
    QTest::newRow("a result too large to round")
        << QStringList{ "aa=1", "bb=2", "z11=1e15", "z21=1", "y2=10" } << "step"
        << QStringList{ "Invalid floating point operation" }
        << QStringList{ "panel=" + lines({ "+", "1E15 | ", "" }) };
}

void TestOperations::elimination()
{
    runCase();
}

void TestOperations::transfer_data()
{
    addCaseColumns();
    // Each cell takes the stored entry one row down and one column to the right: z11 gets (2,2) =
    // 3 and z22 gets (3,3) = 10. Both sizes drop by one, and z13, now outside the matrix, keeps
    // its text.
    QTest::newRow("worked example")
        << (workedExample + QStringList{ "run=step" }) << "transfer"
        << QStringList() << QStringList{ "aa=2",   "bb=2",   "shown=2 x 2",
                                         "z11=3",  "z12=0",  "z21=3",
                                         "z22=10", "z13=3",  "panel=" + workedAnswer,
                                         "y2=-2",  "sign=+", "state=kept" };
    // With no rows or columns left, no cell is written, so z11 keeps its 5 and only the two sizes
    // change.
    QTest::newRow("from 1 x 1 to no matrix")
        << QStringList{ "aa=1", "bb=1", "z11=5", "run=step" } << "transfer" << QStringList()
        << QStringList{ "aa=0", "bb=0", "shown=none", "z11=5", "writes=aa,bb" };
    // The stored result starts as zeros, and the transfer copies it without asking whether a step
    // has run, so the 5 and the 7 are overwritten.
    QTest::newRow("without a step the cells receive zeros")
        << QStringList{ "aa=3", "bb=3", "z11=5", "z22=7" } << "transfer" << QStringList()
        << QStringList{ "z11=0", "z22=0", "z33=0", "shown=2 x 2" };
    // The cell receives every digit of the stored value.
    QTest::newRow("full digits") << QStringList{ "aa=2",  "bb=2",  "z11=3",    "z12=1",
                                                 "z21=1", "z22=1", "run=pick", "run=step" }
                                 << "transfer" << QStringList()
                                 << QStringList{ "z11=0,666666666666667" };
    // aa at 0 becomes -1 and so 8; column 8 would need the stored column 9.
    QTest::newRow("no columns") << QStringList{ "aa=0", "bb=2" } << "transfer" << QStringList()
                                << QStringList{ "aa=8", "bb=1", "shown=1 x 8", "z17=0", "z18=0" };
    // aa is read first, so its bad text stops the transfer before anything is written.
    QTest::newRow("a column count that is a letter")
        << QStringList{ "aa=2", "bb=2", "aa=x" } << "transfer"
        << QStringList{ "'x' is not a valid integer value" }
        << QStringList{ "aa=x", "bb=2", "writes=" };
    // aa is written back as 2 before bb is read, and the later error does not undo it.
    QTest::newRow("a row count that is a letter after aa was decreased")
        << QStringList{ "aa=3", "bb=2", "bb=x" } << "transfer"
        << QStringList{ "'x' is not a valid integer value" }
        << QStringList{ "aa=2", "bb=x", "writes=aa" };
}

void TestOperations::transfer()
{
    runCase();
}

void TestOperations::exchange_data()
{
    addCaseColumns();
    QTest::newRow("two rows") << twoByTwo << "swapRows"
                              << QStringList() << QStringList{ "z11=3", "z12=4",  "z21=1",
                                                               "z22=2", "Znak=-", "sign=-" };
    // A column exchange flips the sign just as a row exchange does.
    QTest::newRow("two columns") << twoByTwo << "swapColumns" << QStringList()
                                 << QStringList{ "z11=2", "z12=1",  "z21=4",
                                                 "z22=3", "Znak=-", "sign=-" };
    // The first-named row comes back in formatReal's form, the second moves as it was written.
    QTest::newRow("first row rewritten, second moved as text")
        << QStringList{ "aa=2", "bb=2", "z11=007", "z12=2,50", "z21=0,50", "z22=-0" } << "swapRows"
        << QStringList() << QStringList{ "z11=0,50", "z12=-0", "z21=7", "z22=2,5", "Znak=-" };
    // The same rule for columns: "1,50" is read as a number and arrives in z12 as "1,5", while
    // "+3" and "04" arrive in the first column exactly as typed.
    QTest::newRow("first column rewritten, second moved as text")
        << QStringList{ "aa=2", "bb=2", "z11=1,50", "z12=+3", "z21=-,5", "z22=04" } << "swapColumns"
        << QStringList() << QStringList{ "z11=+3", "z12=1,5", "z21=04", "z22=-0,5", "Znak=-" };
    QTest::newRow("fractions in the first-named row")
        << QStringList{ "aa=2", "bb=2", "z11=,125", "z12=-1,75", "z21=1", "z22=2" } << "swapRows"
        << QStringList() << QStringList{ "z11=1", "z12=2", "z21=0,125", "z22=-1,75", "Znak=-" };
    // Both fields name row 1, so its cells are read and written back in formatReal's form ("007"
    // becomes "7"). Nothing changes places, so the sign stays.
    QTest::newRow("a row with itself keeps the sign")
        << QStringList{ "aa=2", "bb=2", "z11=007", "z12=1,0", "men2=1" } << "swapRows"
        << QStringList() << QStringList{ "z11=7", "z12=1", "Znak=+", "sign=+" };
    // The clamp from 9 to 8 comes before the two rows are compared; comparing the typed numbers
    // would see two different rows and flip the sign.
    QTest::newRow("row 9 is row 8, so 8 with 9 is one row")
        << QStringList{ "aa=1", "bb=1", "men1=8", "men2=9" } << "swapRows" << QStringList()
        << QStringList{ "men1=8", "men2=8", "Znak=+" };
    // Row 8 lies outside the 2 x 2 matrix but its cells exist and hold zeros, which arrive in row
    // 1. Only the columns up to aa move: z13 keeps 5 and z83 keeps 0.
    QTest::newRow("clamped to the hidden row 8")
        << QStringList{ "aa=2", "bb=2", "z11=1", "z12=2", "z13=5", "men2=9" } << "swapRows"
        << QStringList()
        << QStringList{ "men2=8", "z11=0", "z12=0", "z13=5", "z81=1", "z82=2", "z83=0", "Znak=-" };
    QTest::newRow("clamped to the hidden column 8")
        << QStringList{ "aa=2", "bb=2", "z11=1", "z21=2", "z31=5", "menstolb2=9" } << "swapColumns"
        << QStringList()
        << QStringList{ "menstolb2=8", "z11=0", "z21=0", "z31=5", "z18=1", "z28=2", "z38=0" };
    // With no column to walk, no cell is touched, yet the exchange still counts and flips the
    // sign. The order of the writes shows the clamp of men2 coming before the sign.
    QTest::newRow("no columns: only the sign")
        << QStringList{ "aa=0", "bb=2", "z11=1", "z21=2", "men2=9" } << "swapRows" << QStringList()
        << QStringList{ "men2=8", "z11=1", "z21=2", "Znak=-", "writes=men2,Znak" };
    // Both column fields are in range, so no clamp is written either and Znak is the single write.
    QTest::newRow("no rows: only the sign")
        << QStringList{ "aa=2", "bb=0", "z11=1", "z12=2" } << "swapColumns" << QStringList()
        << QStringList{ "z11=1", "z12=2", "Znak=-", "writes=Znak" };
    // The rows become 3 4 and 1 2, then the columns make them 4 3 and 2 1. Two flips bring the
    // sign back to plus.
    QTest::newRow("two exchanges restore the sign")
        << (twoByTwo + QStringList{ "run=swapRows" }) << "swapColumns" << QStringList()
        << QStringList{ "z11=4", "z12=3", "z21=2", "z22=1", "Znak=+", "sign=+" };
}

void TestOperations::exchange()
{
    runCase();
}

void TestOperations::exchangeErrors_data()
{
    addCaseColumns();
    // A failed exchange changes no cell and no sign.
    QTest::newRow("row 0") << (twoByTwo + QStringList{ "men1=0", "men2=9" }) << "swapRows"
                           << QStringList{ "Row '0' does not exist" }
                           << (twoByTwoKept + QStringList{ "men1=0", "men2=9" });
    QTest::newRow("column 0") << (twoByTwo + QStringList{ "menstolb2=0" }) << "swapColumns"
                              << QStringList{ "Column '0' does not exist" } << twoByTwoKept;
    // A row exchange walks the columns and so needs aa; the letter in bb raises no error. Column 9
    // is past the capacity, and the error comes before any cell has changed.
    QTest::newRow("nine columns while bb holds a letter")
        << (twoByTwo + QStringList{ "bb=x", "aa=9" }) << "swapRows"
        << QStringList{ "Column '9' does not exist" } << (twoByTwoKept + QStringList{ "aa=9" });
    QTest::newRow("nine rows while aa holds a letter")
        << (twoByTwo + QStringList{ "aa=x", "bb=9" }) << "swapColumns"
        << QStringList{ "Row '9' does not exist" } << (twoByTwoKept + QStringList{ "bb=9" });
    QTest::newRow("a row field that is a letter")
        << (twoByTwo + QStringList{ "men2=a" }) << "swapRows"
        << QStringList{ "'a' is not a valid integer value" } << twoByTwoKept;
    QTest::newRow("a column count that is a letter")
        << (twoByTwo + QStringList{ "aa=x" }) << "swapRows"
        << QStringList{ "'x' is not a valid integer value" } << twoByTwoKept;
    // z11 was readable but still holds its own text, so the first-named row is converted
    // completely before the first cell is written.
    QTest::newRow("a cell that is not a number")
        << (twoByTwo + QStringList{ "z12=abc" }) << "swapRows"
        << QStringList{ "'abc' is not a valid floating point value" }
        << QStringList{ "z11=1", "z12=abc", "z21=3", "z22=4", "Znak=+" };
    // The column version of the same order: z11 converts, z21 fails, and neither column has moved.
    QTest::newRow("a cell beyond the range of a double")
        << (twoByTwo + QStringList{ "z21=1e400" }) << "swapColumns"
        << QStringList{ "Floating point overflow" }
        << QStringList{ "z11=1", "z12=2", "z21=1e400", "z22=4", "Znak=+" };
    // The fields are taken in order, each clamped before the next text is converted, so a clamp
    // stays when a later text fails.
    QTest::newRow("men1 clamp lost when men2 is a comma")
        << (twoByTwo + QStringList{ "men1=9", "men2=," }) << "swapRows"
        << QStringList{ "',' is not a valid integer value" }
        << (twoByTwoKept + QStringList{ "men1=8", "men2=,", "writes=men1" });
    // aa is converted after the row fields, so men1 has already been written as 8 when the error
    // comes and must still read 8 afterwards.
    QTest::newRow("men1 clamp lost when aa is a letter")
        << (twoByTwo + QStringList{ "men1=9", "aa=x" }) << "swapRows"
        << QStringList{ "'x' is not a valid integer value" }
        << (twoByTwoKept + QStringList{ "men1=8", "writes=men1" });
    QTest::newRow("men2 clamp lost when aa is a letter")
        << (twoByTwo + QStringList{ "men2=9", "aa=x" }) << "swapRows"
        << QStringList{ "'x' is not a valid integer value" }
        << (twoByTwoKept + QStringList{ "men2=8" });
    // Row 0 is refused and not clamped upwards. men1 is handled first and keeps its 8.
    QTest::newRow("men1 clamp lost when men2 is 0")
        << (twoByTwo + QStringList{ "men1=9", "men2=0" }) << "swapRows"
        << QStringList{ "Row '0' does not exist" }
        << (twoByTwoKept + QStringList{ "men1=8", "men2=0" });
    QTest::newRow("menstolb1 clamp lost when menstolb2 is a comma")
        << (twoByTwo + QStringList{ "menstolb1=9", "menstolb2=," }) << "swapColumns"
        << QStringList{ "',' is not a valid integer value" }
        << (twoByTwoKept + QStringList{ "menstolb1=8", "menstolb2=," });
    QTest::newRow("menstolb1 clamp lost when bb is a letter")
        << (twoByTwo + QStringList{ "menstolb1=9", "bb=x" }) << "swapColumns"
        << QStringList{ "'x' is not a valid integer value" }
        << (twoByTwoKept + QStringList{ "menstolb1=8" });
    QTest::newRow("menstolb2 clamp lost when bb is a letter")
        << (twoByTwo + QStringList{ "menstolb2=9", "bb=x" }) << "swapColumns"
        << QStringList{ "'x' is not a valid integer value" }
        << (twoByTwoKept + QStringList{ "menstolb2=8" });
    // Both fields are clamped before bb is examined. The letter in aa does not matter here, since
    // a column exchange walks the rows.
    QTest::newRow("menstolb clamps lost when bb is nine")
        << (twoByTwo + QStringList{ "aa=x", "bb=9", "menstolb1=9", "menstolb2=9" }) << "swapColumns"
        << QStringList{ "Row '9' does not exist" }
        << (twoByTwoKept + QStringList{ "menstolb1=8", "menstolb2=8" });
}

void TestOperations::exchangeErrors()
{
    runCase();
}

void TestOperations::scaling_data()
{
    addCaseColumns();
    // Cells beyond the size keep their texts: z13 beyond aa, z31 beyond bb.
    const QStringList withOutside{ "aa=2",  "bb=2",  "z13=7", "z31=7",
                                   "z11=1", "z12=2", "z21=3", "z22=4" };

    // Row 1 is halved and row 2 doubled. The factor ym3=9 belongs to a row beyond bb, so z31 keeps
    // its 7.
    QTest::newRow("multiply by the row factors")
        << (withOutside + QStringList{ "ym1=,5", "ym2=2", "ym3=9" }) << "scale" << QStringList()
        << QStringList{ "z11=0,5", "z12=1", "z21=6", "z22=8", "z13=7", "z31=7" };
    // ym1 was not set and starts at 1, so row 1 keeps its values. 4/3 comes back with 15
    // significant digits.
    QTest::newRow("divide by the row factors")
        << (withOutside + QStringList{ "ym2=3" }) << "divide" << QStringList()
        << QStringList{ "z11=1", "z12=2", "z21=1", "z22=1,33333333333333", "z13=7", "z31=7" };
    // Even a factor of 1 writes the cells, which turns "007" into "7". The list of writes shows
    // that row 2, beyond bb, is left alone.
    QTest::newRow("factors of 1 rewrite in canonical form")
        << QStringList{ "aa=2", "bb=1", "z11=2,50", "z12=007" } << "divide" << QStringList()
        << QStringList{ "z11=2,5", "z12=7", "writes=z11,z12" };
    // Row 1 has already been divided by 2 when row 2 fails, and it stays divided: 1/2 = 0,5 and
    // 2/2 = 1.
    QTest::newRow("division by zero") << (withOutside + QStringList{ "ym1=2", "ym2=0" }) << "divide"
                                      << QStringList{ "Floating point division by zero" }
                                      << QStringList{ "z11=0,5", "z12=1", "z21=3", "z22=4" };
    // Zero over zero raises a different error from a nonzero number over zero, which is why z21 is
    // set to 0 here.
    QTest::newRow("zero divided by zero")
        << (withOutside + QStringList{ "z21=0", "ym2=0" }) << "divide"
        << QStringList{ "Invalid floating point operation" }
        << QStringList{ "z11=1", "z12=2", "z21=0", "z22=4" };
    // Cells are written one at a time: z21 is already 3*2 = 6 when z22 cannot be read.
    QTest::newRow("a cell that is not a number")
        << (withOutside + QStringList{ "ym2=2", "z22=abc" }) << "scale"
        << QStringList{ "'abc' is not a valid floating point value" }
        << QStringList{ "z11=1", "z12=2", "z21=6", "z22=abc" };
    QTest::newRow("a factor that is not a number")
        << (withOutside + QStringList{ "ym2=-" }) << "scale"
        << QStringList{ "'-' is not a valid floating point value" }
        << QStringList{ "z11=1", "z12=2", "z21=3" };
    // The product would be 1e8000, beyond even an 80-bit extended number, whose limit is about
    // 1,2e4932. The cell keeps its text.
    QTest::newRow("a product beyond the range")
        << QStringList{ "aa=1", "bb=1", "z11=1e4000", "ym1=1e4000" } << "scale"
        << QStringList{ "Floating point overflow" } << QStringList{ "z11=1e4000" };
    // The error is about aa and not about row 9, and it comes before any write.
    QTest::newRow("nine rows while aa holds a letter")
        << QStringList{ "aa=x", "bb=9" } << "scale"
        << QStringList{ "'x' is not a valid integer value" } << QStringList{ "writes=" };
}

void TestOperations::scaling()
{
    runCase();
}

void TestOperations::combination_data()
{
    addCaseColumns();
    // Fills three columns and then lowers aa to 2, so z13 and z23 hold numbers outside the matrix
    // that a combination must not touch.
    const QStringList twoByThree{ "aa=3",  "bb=2",  "z11=1", "z12=2", "z13=3",
                                  "z21=4", "z22=5", "z23=6", "aa=2" };
    const QStringList rowsUnchanged{ "z11=1", "z12=2", "z21=4", "z22=5" };

    // The fields start at sl1=1 and sl2=2. Row 2 becomes 4-4*1 = 0 and 5-4*2 = -3; z23 would turn
    // into -6 if the walk went past aa.
    QTest::newRow("row 1 times ymn added to row 2")
        << (twoByThree + QStringList{ "ymn=-4" }) << "combine" << QStringList()
        << QStringList{ "z11=1", "z12=2", "z21=0", "z22=-3", "z23=6", "writes=z21,z22" };
    // sl1 names the source and sl2 the row that changes: 1+0,5*4 = 3 and 2+0,5*5 = 4,5.
    QTest::newRow("row 2 added to row 1")
        << (twoByThree + QStringList{ "sl1=2", "sl2=1", "ymn=,5" }) << "combine" << QStringList()
        << QStringList{ "z11=3", "z12=4,5", "z21=4", "z22=5" };
    // The source and the target are the same cells: 1+2*1 = 3 and 2+2*2 = 6.
    QTest::newRow("a row with itself is multiplied by 1 + ymn")
        << (twoByThree + QStringList{ "sl2=1", "ymn=2" }) << "combine" << QStringList()
        << QStringList{ "z11=3", "z12=6", "z21=4", "z22=5" };
    QTest::newRow("sl1 beyond bb becomes 1")
        << (twoByThree + QStringList{ "sl1=7", "ymn=1" }) << "combine" << QStringList()
        << QStringList{ "sl1=1", "z21=5", "z22=7" };
    // The fallback for sl2 is always 2, even when bb is 1. Row 2 is then changed although it is
    // outside the matrix: 4+1 = 5 and 5+2 = 7, with ymn at its starting 1.
    QTest::newRow("sl2 beyond bb becomes 2, a hidden row")
        << QStringList{ "aa=2", "bb=2", "z11=1", "z12=2", "z21=4", "z22=5", "bb=1", "sl2=5" }
        << "combine" << QStringList() << QStringList{ "sl2=2", "z21=5", "z22=7" };
    QTest::newRow("row 0") << (twoByThree + QStringList{ "sl1=0" }) << "combine"
                           << QStringList{ "Row '0' does not exist" } << rowsUnchanged;
    // "01" converts to 1, but a row is named by its exact text, and the message quotes that text.
    // The next row shows the same for a plus sign.
    QTest::newRow("a leading zero names no row")
        << (twoByThree + QStringList{ "sl2=01" }) << "combine"
        << QStringList{ "Row '01' does not exist" } << rowsUnchanged;
    QTest::newRow("a sign names no row")
        << (twoByThree + QStringList{ "sl1=+1" }) << "combine"
        << QStringList{ "Row '+1' does not exist" } << rowsUnchanged;
    QTest::newRow("a negative row") << (twoByThree + QStringList{ "sl2=-1" }) << "combine"
                                    << QStringList{ "Row '-1' does not exist" } << rowsUnchanged;
    // A text that is no integer at all fails in the conversion, with a different message from an
    // integer that names no row.
    QTest::newRow("a row field that is a fraction")
        << (twoByThree + QStringList{ "sl1=1,5" }) << "combine"
        << QStringList{ "'1,5' is not a valid integer value" } << rowsUnchanged;
    QTest::newRow("a factor that is not a number")
        << (twoByThree + QStringList{ "ymn=x" }) << "combine"
        << QStringList{ "'x' is not a valid floating point value" } << rowsUnchanged;
    // z21 has already become 4+1 = 5 when z12 turns out unreadable, and it is not put back.
    QTest::newRow("a cell that is not a number")
        << (twoByThree + QStringList{ "z12=?" }) << "combine"
        << QStringList{ "'?' is not a valid floating point value" }
        << QStringList{ "z21=5", "z22=5" };
    // Unlike the row exchange, a combination needs bb to check its row fields, so the letter there
    // is reported and column 9 is never reached.
    QTest::newRow("nine columns while bb holds a letter")
        << (twoByThree + QStringList{ "sl2=1", "bb=x", "aa=9" }) << "combine"
        << QStringList{ "'x' is not a valid integer value" } << rowsUnchanged;
}

void TestOperations::combination()
{
    runCase();
}

void TestOperations::pick_data()
{
    addCaseColumns();
    // Each multiplier is minus the row's first cell over z11: -1/3 for row 2 and 6/3 = 2 for row
    // 3. A step with these values clears the first column below row 1, apart from rounding.
    QTest::newRow("minus the first column over z11")
        << QStringList{ "aa=1", "bb=3", "z11=3", "z21=1", "z31=-6" } << "pick" << QStringList()
        << QStringList{ "y2=-0,333333333333333", "y3=2", "writes=y2,y3" };
    // y3 keeps its starting 1, because row 3 is beyond bb even though z31 holds a number.
    QTest::newRow("fields beyond bb stay")
        << QStringList{ "aa=1", "bb=2", "z11=2", "z21=1", "z31=1" } << "pick" << QStringList()
        << QStringList{ "y2=-0,5", "y3=1" };
    // The test is on the value and not the text: ",0" reads as zero. The operation then ends
    // without an error, a division or a write.
    QTest::newRow("z11 at zero: nothing at all")
        << QStringList{ "aa=1", "bb=2", "z11=,0", "z21=5", "y2=7" } << "pick" << QStringList()
        << QStringList{ "y2=7", "writes=" };
    QTest::newRow("one row: no field") << QStringList{ "aa=1", "bb=1", "z11=2", "z21=5" } << "pick"
                                       << QStringList() << QStringList{ "y2=1", "writes=" };
    // y2 = -4/2 = -2 is written before z31 is read, and it stays after the error.
    QTest::newRow("a first-column cell that is not a number")
        << QStringList{ "aa=1", "bb=3", "z11=2", "z21=4", "z31=q" } << "pick"
        << QStringList{ "'q' is not a valid floating point value" }
        << QStringList{ "y2=-2", "y3=1" };
    QTest::newRow("z11 that is not a number")
        << QStringList{ "aa=1", "bb=2", "z11=q" } << "pick"
        << QStringList{ "'q' is not a valid floating point value" } << QStringList{ "writes=" };
    // Nine rows while aa holds a letter: rows 2 to 8 are written, then row 9 does not exist.
    QStringList nineRows{ "aa=1", "bb=8", "z11=4" };
    QStringList written;
    // With z11 at 4, row r holds r in its first cell and expects -r/4: row 2 gives "z21=2" and
    // "y2=-0,5", row 8 gives "y8=-2". The cell number r*10+1 works because r has a single digit.
    for (int r = 2; r <= capacity; ++r) {
        nineRows << QStringLiteral("z%1=%2").arg(r * 10 + 1).arg(r);
        written << QStringLiteral("y%1=%2").arg(r).arg(frame::formatReal(-r / 4.0L));
    }
    // Picking does not need aa, so its letter raises no error. The values for rows 2 to 8 must
    // remain in their fields after row 9 has failed.
    QTest::newRow("nine rows") << (nineRows + QStringList{ "aa=x", "bb=9" }) << "pick"
                               << QStringList{ "Row '9' does not exist" } << written;
}

void TestOperations::pick()
{
    runCase();
}

void TestOperations::resets_data()
{
    addCaseColumns();
    QStringList factorsReset;
    QStringList factorWrites;
    // Collects the expected texts and the expected order of writes together; the order is part of
    // the check in the row below.
    for (int r = 1; r <= capacity; ++r) {
        factorsReset << frame::cellName(QStringLiteral("ym"), r) + QStringLiteral("=1");
        factorWrites << frame::cellName(QStringLiteral("ym"), r);
    }
    // The list of writes names every factor, so those that already hold 1 are written as well. z11
    // shows that cells are left alone.
    QTest::newRow("the row factors, in order")
        << QStringList{ "ym1=2", "ym5=-3", "ym8=,5", "z11=7" } << "resetFactors" << QStringList()
        << (factorsReset + QStringList{ "z11=7", "writes=" + factorWrites.join(QLatin1Char(',')) });

    // Both row fields end at 1, although sl2 starts at 2 in a fresh bench. The sign is checked in
    // the control and in the state, since the setup's exchange has turned both to minus.
    QStringList everything{ "sl1=1", "sl2=1", "ymn=1", "panel=", "Znak=+", "sign=+" };
    // Covers the cells up to the capacity and not just those inside the current size, so hidden
    // cells must be cleared too.
    for (int r = 1; r <= capacity; ++r) {
        for (int c = 1; c <= capacity; ++c) {
            everything << frame::cellName(QStringLiteral("z"), r, c) + QStringLiteral("=0");
        }
        // The multiplier fields begin with y2, as row 1 is the one added to the others. They end
        // at 0, unlike the 1 they start with.
        if (r >= 2) {
            everything << frame::cellName(QStringLiteral("y"), r) + QStringLiteral("=0");
        }
    }
    everything += factorsReset;
    // The sizes, the exchange fields and the stored step result stay.
    QTest::newRow("everything") << (workedExample
                                    + QStringList{ "run=step", "men1=3", "men2=4", "menstolb2=3",
                                                   "run=swapRows", "ym2=5", "sl1=3", "sl2=3",
                                                   "ymn=9", "bb=2" })
                                << "resetAll" << QStringList()
                                << (everything
                                    + QStringList{ "aa=3", "bb=2", "men1=3", "men2=4",
                                                   "menstolb2=3", "stepResult(3,3)=10" });
}

void TestOperations::resets()
{
    runCase();
}

// Supplies main() with a QCoreApplication, so the tests need no display. The .moc include below is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestOperations)
#include "tst_operations.moc"
