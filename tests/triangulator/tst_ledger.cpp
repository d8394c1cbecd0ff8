// The determinant ledger without a window: the workbench's operations run on plain fakes of its
// controls and panel, announced to the ledger as the window's steps announce them, and the
// ledger's account is checked against det A computed exactly.

#include "triangulator/answers.h"

#include "fakeworkbench.h"

#include "frame/core/base/errors.h"
#include "frame/core/base/names.h"
#include "frame/core/exact/exact.h"
#include "frame/core/exact/exactmatrix.h"
#include "frame/core/numbers/numbertext.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

using triangulator::capacity;
using triangulator::DeterminantLedger;
using triangulator::LedgerReport;
using triangulator::WorkbenchState;

namespace {

// Maps the handler name used in the action lists to the plain function that does the work.
// QHash::value returns a default-constructed Operation for a name that has no entry, and step()
// calls the result unchecked, so a handler used in a test row needs an entry both here and in
// stepNamed.
triangulator::Operation handlerOperation(const QString &step)
{
    static const QHash<QString, triangulator::Operation> operations{
        { QStringLiteral("Button1Click"), triangulator::eliminationStep },
        { QStringLiteral("Button3Click"), triangulator::transferAnswer },
        { QStringLiteral("Button2Click"), triangulator::exchangeRows },
        { QStringLiteral("Button5Click"), triangulator::exchangeColumns },
        { QStringLiteral("BitBtn2Click"), triangulator::scaleRows },
        { QStringLiteral("Button7Click"), triangulator::divideRows },
        { QStringLiteral("Button6Click"), triangulator::combineRows },
        { QStringLiteral("Button9Click"), triangulator::pickMultipliers },
        { QStringLiteral("Button8Click"), triangulator::resetScaling },
        { QStringLiteral("Button4Click"), triangulator::resetAll },
    };
    return operations.value(step);
}

// The step a handler of the window runs as.
triangulator::Step stepNamed(const QString &handler)
{
    using triangulator::Step;
    static const QHash<QString, Step> steps{
        { QStringLiteral("Button1Click"), Step::Button1Click },
        { QStringLiteral("Button3Click"), Step::Button3Click },
        { QStringLiteral("Button2Click"), Step::Button2Click },
        { QStringLiteral("Button5Click"), Step::Button5Click },
        { QStringLiteral("BitBtn2Click"), Step::BitBtn2Click },
        { QStringLiteral("Button7Click"), Step::Button7Click },
        { QStringLiteral("Button6Click"), Step::Button6Click },
        { QStringLiteral("Button9Click"), Step::Button9Click },
        { QStringLiteral("Button8Click"), Step::Button8Click },
        { QStringLiteral("Button4Click"), Step::Button4Click },
    };
    // An unlisted name gives the value-initialised Step instead of an error, so the ledger would
    // be told of the wrong step without any sign of it.
    return steps.value(handler);
}

// The workbench's fakes with the ledger following their steps, as the window's steps tell it.
struct Workbench : workbenchfake::FakeWorkbench
{
    // Passed to the operations and to the ledger alike, and it has to outlive single steps: a
    // transfer depends on what the elimination step before it left behind.
    WorkbenchState state;
    DeterminantLedger ledger;

    // Runs the step of that handler; returns the error it ended with, or an empty text.
    QString step(const QString &name)
    {
        // The ledger is called before the operation touches the controls, while the view still
        // holds the grid the step will read. Announcing it later would hide what the step started
        // from.
        ledger.aboutToRun(view, state);
        QString error;
        try {
            handlerOperation(name)(view, answer, state);
        } catch (const frame::Error &e) {
            // The error is kept as text and not rethrown, so finished() runs for a failed step
            // too. That is how a division by zero ends up as a mark in the account. Exceptions of
            // other types pass through and finished() is then not reached.
            error = e.message();
        }
        ledger.finished(stepNamed(name), error, view, state);
        return error;
    }

    // "name=text" types text into the control; "run=Handler" runs a step.
    void perform(const QStringList &actions)
    {
        // Typing goes to the view alone and is not announced to the ledger, which has to notice
        // the changed texts by itself. The error returned by step() is dropped here, so the
        // remaining actions still run after a failed one.
        for (const QString &action : actions) {
            // Only the first equals sign separates the two parts. With "z22=5" the control z22
            // gets "5"; with "run=Button1Click" the text after the sign names the handler.
            const qsizetype eq = action.indexOf(QLatin1Char('='));
            if (action.left(eq) == QLatin1String("run")) {
                step(action.mid(eq + 1));
            } else {
                view.setText(action.left(eq), action.mid(eq + 1));
            }
        }
    }

    // The view is handed over again because cells may have been typed since the last step. A list
    // that ends in "z11=7" is accounted for as the new matrix although no step follows the typing.
    LedgerReport report() const { return ledger.report(view); }
};

// Typing a matrix: the sizes, then the cells row by row.
QStringList typed(const QList<QStringList> &rows)
{
    // aa takes the number of columns and bb the number of rows. A matrix of two rows and three
    // columns becomes aa=3, bb=2, then z11, z12, z13, z21 and so on. The first row sets the width,
    // so the rows must be equally long.
    QStringList actions{ QStringLiteral("aa=%1").arg(rows.isEmpty() ? 0 : rows.first().size()),
                         QStringLiteral("bb=%1").arg(rows.size()) };
    for (int r = 1; r <= rows.size(); ++r) {
        for (int c = 1; c <= rows.at(r - 1).size(); ++c) {
            actions << frame::cellName(QStringLiteral("z"), r, c) + QLatin1Char('=')
                    + rows.at(r - 1).at(c - 1);
        }
    }
    return actions;
}

// One full reduction: pick the multipliers, run the elimination step, transfer its result back
// into the grid. The order matters, since the step uses the multipliers and the transfer moves
// what the step computed. Each round leaves a matrix one order smaller.
const QStringList reduce{ "run=Button9Click", "run=Button1Click", "run=Button3Click" };

// With times = 0 the result is an empty list, which adds nothing to a row's actions.
QStringList repeated(const QStringList &actions, int times)
{
    QStringList all;
    for (int i = 0; i < times; ++i) {
        all += actions;
    }
    return all;
}

// The determinant is 40. With rows 2 and 3 exchanged, elimination meets the whole pivots 1, 2, 4
// and −5; without the exchange the second pivot is 6 and thirds appear in the next matrix.
const QList<QStringList> fourByFour{ { "1", "2", "0", "1" },
                                     { "-1", "4", "7", "9" },
                                     { "2", "6", "1", "5" },
                                     { "0", "2", "-7", "-4" } };
// The determinant is 8 and the pivots are 3, 5/3 and 8/5. Since 5/3 has no finite decimal, a
// ledger that took its factors from the displayed cells would miss the exact product.
const QList<QStringList> withFractions{ { "3", "1", "1" }, { "1", "2", "1" }, { "1", "1", "2,2" } };
// Shared tail of the lines in which the ledger has given up following the steps. It starts with
// its own space because it is appended directly to the reason.
const QString stepsUnknown
    = QStringLiteral(" — до нового ввода матрицы значение по шагам неизвестно");

} // namespace

// Table rows pin down the wording of the account case by case, while the random test checks the
// arithmetic over long mixtures of operations that no row spells out.
class TestLedger : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void accounts_data();
    void accounts();
    void toolTip();
    void randomSequences();
};

void TestLedger::initTestCase()
{
    // Qt Test runs this before the other slots. The mark is global to the number functions, and
    // the inputs "2,2" and "0,5" as well as the expected cell text "1,6" depend on it.
    frame::setDecimalMark(QLatin1Char(','));
}

// A row holds the actions, the expected account by steps, and the expected direct line. The direct
// line ends in a match verdict where the ledger still has a value; where the steps are lost it
// gives the determinant alone.
void TestLedger::accounts_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("direct");

    // The exchange multiplies the determinant by −1, which the account shows as a leading minus
    // before the product.
    const QStringList swap23{ "men1=2", "men2=3", "run=Button2Click" };
    QTest::newRow("worked 4 x 4 with an exchange")
        << (typed(fourByFour) + swap23 + repeated(reduce, 3)) << "det A = −(1 · 2 · 4 · (−5)) = 40"
        << "Прямое вычисление: det A = 40 — совпадает";
    // After one reduction the factor 1 is split off and the remaining 3 × 3 matrix has determinant
    // −40, so the account reads −(1 · (−40)) = 40.
    QTest::newRow("worked 4 x 4 halfway")
        << (typed(fourByFour) + swap23 + reduce)
        << "det A = −(1 · Δ) = 40, где Δ = −40 — определитель текущей матрицы 3 × 3"
        << "Прямое вычисление: det A = 40 — совпадает";
    // Without a step there are no factors yet, so the whole determinant is still in Δ.
    QTest::newRow("worked 4 x 4 before any step")
        << typed(fourByFour) << "det A = Δ = 40, где Δ = 40 — определитель текущей матрицы 4 × 4"
        << "Прямое вычисление: det A = 40 — совпадает";
    // Two reductions are enough for order 3: the single cell left over is 28/15 − 4/15 = 8/5 and
    // is itself the last factor, so no Δ is printed.
    QTest::newRow("chain with fractions")
        << (typed(withFractions) + repeated(reduce, 2)) << "det A = 3 · 5/3 · 8/5 = 8"
        << "Прямое вычисление: det A = 8 — совпадает";
    // The third reduction removes the last cell. The line must equal that of the row above, so 8/5
    // may be neither lost nor counted twice when it moves from the grid into the factors.
    QTest::newRow("chain with fractions to the empty matrix")
        << (typed(withFractions) + repeated(reduce, 3)) << "det A = 3 · 5/3 · 8/5 = 8"
        << "Прямое вычисление: det A = 8 — совпадает";
    // Doubling row 1 turns the first pivot 3 into 6 and doubles the determinant, so the account
    // divides by 2 at the end. Resetting the scaling afterwards must leave that divisor in place.
    QTest::newRow("scaled first row")
        << (typed(withFractions) + QStringList{ "ym1=2", "run=BitBtn2Click", "run=Button8Click" }
            + repeated(reduce, 2))
        << "det A = 6 · 5/3 · 8/5 / 2 = 8"
        << "Прямое вычисление: det A = 8 — совпадает";
    // Dividing rows by 3 and −2 divides the determinant by −6, so the account multiplies by −6: 1
    // · 5/3 · (−4/5) · (−6) = 8.
    QTest::newRow("divided rows") << (typed(withFractions)
                                      + QStringList{ "ym1=3", "ym3=-2", "run=Button7Click" }
                                      + repeated(reduce, 2))
                                  << "det A = 1 · 5/3 · (−4/5) · (−6) = 8"
                                  << "Прямое вычисление: det A = 8 — совпадает";
    // Adding −3 times row 1 to row 2 gives 0 and −2 and keeps the determinant. With y2=0 the step
    // subtracts nothing, yet the column is clear already, so the ledger must judge by the column
    // and not by whether a pick took place.
    QTest::newRow("combination instead of the pick")
        << (typed({ { "1", "2" }, { "3", "4" } })
            + QStringList{ "ymn=-3", "run=Button6Click", "y2=0", "run=Button1Click",
                           "run=Button3Click" })
        << "det A = 1 · (−2) = −2"
        << "Прямое вычисление: det A = −2 — совпадает";
    // Adding twice a row to itself makes it three times as large. That is no neutral combination:
    // Δ becomes −6 and the account has to divide by 3.
    QTest::newRow("combination of a row with itself")
        << (typed({ { "1", "2" }, { "3", "4" } })
            + QStringList{ "sl2=1", "ymn=2", "run=Button6Click" })
        << "det A = Δ / 3 = −2, где Δ = −6 — определитель текущей матрицы 2 × 2"
        << "Прямое вычисление: det A = −2 — совпадает";
    // The column exchange changes the sign, whereas exchanging a row with itself does not.
    // Counting both would give +2 in place of −2.
    QTest::newRow("column exchange and a row with itself")
        << (typed({ { "1", "2" }, { "3", "4" } })
            + QStringList{ "run=Button5Click", "men2=1", "run=Button2Click" } + reduce)
        << "det A = −(2 · 1) = −2"
        << "Прямое вычисление: det A = −2 — совпадает";
    // The pick comes only after the transfer. By then the matrix was shrunk without a cleared
    // first column, and a late pick cannot bring the lost value back.
    QTest::newRow("forgotten pick")
        << (typed({ { "1", "2" }, { "3", "4" } })
            + QStringList{ "run=Button1Click", "run=Button3Click", "run=Button9Click" })
        << "det A по шагам: столбец не обнулён" + stepsUnknown << "Прямое вычисление: det A = −2";
    // The rows are exchanged between the elimination step and the transfer, so the transferred
    // result belongs to a grid that no longer exists.
    QTest::newRow("grid changed after the step")
        << (typed({ { "1", "2" }, { "3", "4" } })
            + QStringList{ "run=Button9Click", "run=Button1Click", "run=Button2Click",
                           "run=Button3Click" })
        << "det A по шагам: результат устарел" + stepsUnknown << "Прямое вычисление: det A = −2";
    // The typed 5 makes a new matrix with determinant 1 · 5 − 2 · 3 = −1, which the direct line
    // follows, while the transfer still moves the result computed for the old one.
    QTest::newRow("typed after the step")
        << (typed({ { "1", "2" }, { "3", "4" } })
            + QStringList{ "run=Button9Click", "run=Button1Click", "z22=5", "run=Button3Click" })
        << "det A по шагам: результат устарел" + stepsUnknown << "Прямое вычисление: det A = −1";
    // The pick's multipliers stay its exact quotients while the cells it read are unchanged:
    // 1/10007 has no 15-digit text that stands for it.
    const QList<QStringList> pickedMatrix{ { "10007", "1", "2" },
                                           { "1", "3", "4" },
                                           { "2", "5", "7" } };
    // Only z33 changes, and the multipliers 1/10007 and 2/10007 depend on the first column alone.
    // They must stay exact: a rounded quotient would leave a tiny remainder in the column and the
    // ledger would call it uncleared.
    QTest::newRow("pick kept over typing outside the first column")
        << (typed(pickedMatrix)
            + QStringList{ "run=Button9Click", "z33=8", "run=Button1Click", "run=Button3Click" })
        << "det A = 10007 · Δ = 40026, где Δ = 40026/10007 — определитель текущей матрицы 2 × 2"
        << "Прямое вычисление: det A = 40026 — совпадает";
    // With z21=2 the right multiplier would be 2/10007, but the picked one still stands for
    // 1/10007, so the column is not cleared.
    QTest::newRow("pick dropped when the first column is retyped")
        << (typed(pickedMatrix)
            + QStringList{ "run=Button9Click", "z21=2", "run=Button1Click", "run=Button3Click" })
        << "det A по шагам: столбец не обнулён" + stepsUnknown
        << "Прямое вычисление: det A = 10009";
    // An overflow stops the step's result at its entry (2, 2): the transfer moves a stale 0.
    QTest::newRow("elimination step stopped by an overflow")
        << (typed({ { "1E308", "1E308" }, { "-1E308", "1E308" } }) + reduce)
        << "det A по шагам: перенесён неполный результат шага, прерванного ошибкой" + stepsUnknown
        << "Прямое вычисление: det A = 2" + QString(616, QLatin1Char('0'));
    // The panel's thousandths of 1E16 do not fit: the error comes after the whole result.
    QTest::newRow("elimination step whose rounding failed after its result")
        << (typed({ { "1E16", "1" }, { "1", "1" } }) + reduce)
        << "det A = 10000000000000000 · 9999999999999999/10000000000000000 = 9999999999999999"
        << "Прямое вычисление: det A = 9999999999999999 — совпадает";
    // The transfer after an unpicked step loses the account, and typing into the 1 × 1 matrix that
    // remains starts afresh: det A is now that cell, 7, without any trace of the earlier mark.
    QTest::newRow("typing starts a new ledger")
        << (typed({ { "1", "2" }, { "3", "4" } })
            + QStringList{ "run=Button1Click", "run=Button3Click", "z11=7" })
        << "det A = 7"
        << "Прямое вычисление: det A = 7 — совпадает";
    // Row 5 lies outside the 2 × 2 matrix, so the exchange brings in cells that are not part of A
    // and no sign or factor can describe it.
    QTest::newRow("exchange with a hidden row")
        << (typed({ { "1", "2" }, { "3", "4" } })
            + QStringList{ "men1=2", "men2=5", "run=Button2Click" })
        << "det A по шагам: строка или столбец за пределами матрицы" + stepsUnknown
        << "Прямое вычисление: det A = −2";
    // A zero factor wipes out the row and cannot be divided out again, unlike the factor 2 in the
    // scaled row above.
    QTest::newRow("row scaled by zero")
        << (typed({ { "1", "2" }, { "3", "4" } }) + QStringList{ "ym2=0", "run=BitBtn2Click" })
        << "det A по шагам: строка умножена на 0" + stepsUnknown << "Прямое вычисление: det A = −2";
    // The zero divisor for row 2 ends the step with an error. The ledger does not try to work out
    // how far the division got; it drops the account, and the determinant of the typed matrix
    // remains.
    QTest::newRow("division ended by an error")
        << (typed({ { "1", "2" }, { "3", "4" } })
            + QStringList{ "ym1=2", "ym2=0", "run=Button7Click" })
        << "det A по шагам: шаг прерван ошибкой" + stepsUnknown << "Прямое вычисление: det A = −2";
    // The reset counts as new input: the mark left by the unpicked elimination disappears and both
    // lines describe the matrix after the reset.
    QTest::newRow("reset of everything")
        << (typed({ { "1", "2" }, { "3", "4" } })
            + QStringList{ "run=Button1Click", "run=Button3Click", "run=Button4Click" })
        << "det A = 0"
        << "Прямое вычисление: det A = 0 — совпадает";
    // There is no determinant to compute directly either, so the second line is empty.
    QTest::newRow("not square") << typed({ { "1", "2", "3" }, { "4", "5", "6" } })
                                << "det A не определён: матрица 2 × 3 не квадратная"
                                << "";
    // The message names the cell by row and column, here the x typed into z22.
    QTest::newRow("not a number") << (typed({ { "1", "2" }, { "3", "x" } }))
                                  << "det A не вычисляется: в ячейке a₂₂ не число"
                                  << "";
}

void TestLedger::accounts()
{
    QFETCH(QStringList, actions);
    QFETCH(QString, line);
    QFETCH(QString, direct);
    // A fresh bench for each row, so that no mark, multiplier or size carries over from the row
    // before.
    Workbench bench;
    bench.perform(actions);
    const LedgerReport report = bench.report();
    QCOMPARE(report.line, line);
    QCOMPARE(report.directLine, direct);
}

// The tool tip joins the two lines with a line break, and the LaTeX form carries the account
// alone, without the direct computation.
void TestLedger::toolTip()
{
    Workbench bench;
    bench.perform(typed(withFractions) + repeated(reduce, 2));
    const LedgerReport report = bench.report();
    QCOMPARE(report.toolTip(),
             QStringLiteral("det A = 3 · 5/3 · 8/5 = 8\n"
                            "Прямое вычисление: det A = 8 — совпадает"));
    QCOMPARE(report.latex,
             QStringLiteral("\\det A = 3 \\cdot \\frac{5}{3} \\cdot \\frac{8}{5} = 8"));
    // The report counts as complete here because no Δ is left: the account consists of plain
    // factors.
    QVERIFY(report.complete);
    QCOMPARE(*report.value, mpq_class(8));
    // The cells show the rounded decimals; the ledger holds the fraction.
    QCOMPARE(bench.view.text(QStringLiteral("z11")), QStringLiteral("1,6"));
}

// Random matrices of integers and of decimals and random sequences of the workbench's operations:
// while the ledger holds, its value is det A of the matrix last typed, exactly, and its current
// matrix is what the cells show, up to their rounding.
void TestLedger::randomSequences()
{
    // The fixed seed makes a run repeatable, so the trial and step printed by a failure can be
    // replayed. Adding or moving a draw shifts the later ones and with them the counts checked at
    // the end.
    QRandomGenerator random(20240716);
    // Zero has to stay last: the row factors leave it out by shortening the range by one.
    const QStringList factors{ "1", "2", "-1", "3", "0,5", "-2", "1,5", "4", "0" };
    const QStringList steps{ "Button2Click", "Button5Click", "Button9Click",
                             "Button1Click", "Button3Click", "BitBtn2Click",
                             "Button7Click", "Button6Click", "Button8Click" };
    // These count reports, not events. A mark persists over the following steps until new input,
    // and is counted again after each of them.
    int held = 0;
    int complete = 0;
    int notCleared = 0;
    int stale = 0;
    for (int trial = 0; trial < 1000; ++trial) {
        Workbench bench;
        const int n = 1 + int(random.bounded(6));
        const bool decimals = trial % 2 == 1;
        QList<QStringList> rows;
        for (int r = 0; r < n; ++r) {
            QStringList row;
            for (int c = 0; c < n; ++c) {
                // Whole numbers from −9 to 9. In odd trials they are divided by 4, so −9 becomes
                // −2,25, a finite decimal that the exact reading can take over without loss.
                const int v = int(random.bounded(19)) - 9;
                row << (decimals ? frame::formatReal(v / 4.0L) : QString::number(v));
            }
            rows << row;
        }
        bench.perform(typed(rows));
        // The test's own copy of the matrix last typed. It is renewed only on input, so it does
        // not follow the steps, and the ledger's idea of A is checked against it.
        frame::ExactMatrix a = *triangulator::exactGrid(bench.view);
        const int length = 4 + int(random.bounded(16));
        for (int s = 0; s < length; ++s) {
            const int kind = int(random.bounded(12));
            // Kinds 0 to 8 pick a step, 10 types into one cell, and 9 and 11 reset everything.
            if (kind >= int(steps.size())) {
                // Typing between steps: one cell, or a whole new matrix via the reset.
                const triangulator::GridTexts before = triangulator::gridTexts(bench.view);
                if (kind == 10) {
                    // The current row count and not n, since transfers shrink the matrix. At least
                    // 1 is used so that the draw below has a range even when no rows are left.
                    const int size = std::max(1, int(frame::parseInteger(bench.view.text("bb"))));
                    bench.view.setText(frame::cellName(QStringLiteral("z"),
                                                       1 + int(random.bounded(std::min(size, 8))),
                                                       1),
                                       QString::number(int(random.bounded(9)) - 4));
                } else {
                    bench.step(QStringLiteral("Button4Click"));
                }
                // Typing the text a cell already shows is not new input: the ledger keeps its
                // account, so the expected matrix must stay as well. A reset counts as input in
                // either case.
                if (kind != 10 || triangulator::gridTexts(bench.view) != before) {
                    a = *triangulator::exactGrid(bench.view);
                }
                continue;
            }
            const QString step = steps.at(kind);
            if (step == QLatin1String("Button2Click") || step == QLatin1String("Button5Click")) {
                const QString first = step == QLatin1String("Button2Click") ? "men1" : "menstolb1";
                const QString second = step == QLatin1String("Button2Click") ? "men2" : "menstolb2";
                // The range is the original order n. After transfers the number may point beyond
                // the smaller matrix, which brings the out-of-range case into the mix.
                bench.view.setText(first, QString::number(1 + random.bounded(n)));
                bench.view.setText(second, QString::number(1 + random.bounded(n)));
            } else if (step == QLatin1String("BitBtn2Click")
                       || step == QLatin1String("Button7Click")) {
                for (int r = 1; r <= capacity; ++r) {
                    bench.view.setText(
                        frame::cellName(QStringLiteral("ym"), r),
                        factors.at(random.bounded(factors.size() - (trial % 7 ? 1 : 0))));
                }
            } else if (step == QLatin1String("Button6Click")) {
                bench.view.setText("sl1", QString::number(1 + random.bounded(n)));
                bench.view.setText("sl2", QString::number(1 + random.bounded(n)));
                bench.view.setText("ymn", factors.at(random.bounded(factors.size())));
            } else if (step == QLatin1String("Button1Click") && random.bounded(4) == 0) {
                // The multipliers typed instead of picked: the column stays uncleared.
                bench.view.setText("y2", factors.at(random.bounded(factors.size())));
            }
            bench.step(step);

            const LedgerReport report = bench.report();
            // Compared first, because a wrong typed matrix would make the determinants below
            // differ too and hide the cause.
            if (!(report.typed == a)) {
                QFAIL(qPrintable(QStringLiteral("trial %1, step %2 %3: A is %4 x %5, typed %6 x %7")
                                     .arg(trial)
                                     .arg(s)
                                     .arg(step)
                                     .arg(report.typed.rows())
                                     .arg(report.typed.columns())
                                     .arg(a.rows())
                                     .arg(a.columns())));
            }
            QCOMPARE(*report.direct, *frame::determinant(a));
            if (!report.mark.isEmpty()) {
                notCleared += report.mark == QStringLiteral("столбец не обнулён");
                stale += report.mark == QStringLiteral("результат устарел");
                // With a mark the ledger claims no value, so there is nothing further to compare;
                // the direct determinant was checked already.
                continue;
            }
            QVERIFY(report.value);
            QCOMPARE(*report.value, *report.direct);
            ++held;
            complete += report.complete;
            const frame::ExactMatrix &m = report.current;
            // The tolerance follows the largest entry and is never below that for 1: with a
            // largest entry of 250 a cell may differ by 2.5e-7. A purely relative test of each
            // cell would fail on entries that should cancel to zero but show rounding noise.
            double scale = 1;
            for (int i = 1; i <= m.rows(); ++i) {
                for (int j = 1; j <= m.columns(); ++j) {
                    scale = std::max(scale, std::abs(m.at(i, j).get_d()));
                }
            }
            for (int i = 1; i <= m.rows(); ++i) {
                for (int j = 1; j <= m.columns(); ++j) {
                    const double shown = double(frame::parseReal(
                        bench.view.text(frame::cellName(QStringLiteral("z"), i, j))));
                    if (std::abs(shown - m.at(i, j).get_d()) > 1e-9 * scale) {
                        QFAIL(qPrintable(QStringLiteral("trial %1, step %2: cell %3 %4 shows %5, "
                                                        "the ledger holds %6")
                                             .arg(trial)
                                             .arg(s)
                                             .arg(i)
                                             .arg(j)
                                             .arg(shown)
                                             .arg(m.at(i, j).get_d())));
                    }
                }
            }
        }
    }
    qInfo("ledger held %d times (complete %d), column not cleared %d, result stale %d", held,
          complete, notCleared, stale);
    // The checks above pass trivially if the ledger gives up early, so these bounds demand that
    // enough reports held, were complete, or carried each of the two counted marks.
    QVERIFY(held > 4000);
    QVERIFY(complete > 800);
    QVERIFY(notCleared > 50);
    QVERIFY(stale > 500);
}

// Runs the tests with a core application only, so no display is needed. The class is declared in a
// source file, so its moc output is included after it.
QTEST_GUILESS_MAIN(TestLedger)
#include "tst_ledger.moc"
