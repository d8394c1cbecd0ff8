// The reference solution by the workbench's own steps, the comparison of the student's steps
// with it, and the next-step hint: worked texts compared whole, and the solution and the hints
// played on the workbench's real operations (over the plain fakes of its controls), whose
// determinant ledger must reach the same determinant.

#include "support/exactcases.h"
#include "triangulator/answers.h"
#include "triangulator/hints.h"
#include "triangulator/reference.h"

#include "fakeworkbench.h"

#include "frame/core/answers/answerformat.h"
#include "frame/core/exact/exact.h"
#include "frame/core/exact/linearsystem.h"
#include "frame/core/numbers/numbertext.h"
#include "support/systemcases.h"

#include <QTest>

#include <cmath>
#include <random>

using triangulator::Hint;
using triangulator::WorkbenchSituation;
using triangulator::WorkStep;

namespace {

using testsupport::lines;

// The values come row by row, and there must be at least rows * columns of them, because the index
// below is not checked. They are whole numbers; a fraction has to be written into the matrix
// afterwards.
frame::ExactMatrix matrixOf(int rows, int columns, const std::vector<long> &values)
{
    frame::ExactMatrix m(rows, columns);
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= columns; ++j) {
            // Turns the matrix's 1-based indices into the 0-based place in values: in a 2 x 3
            // matrix at(2, 1) takes values[(2 - 1) * 3 + 1 - 1], which is values[3].
            m.at(i, j) = values[std::size_t((i - 1) * columns + j - 1)];
        }
    }
    return m;
}

// The workbench's fakes with the ledger following their steps, as the window tells it.
struct Workbench : workbenchfake::FakeWorkbench
{
    // Handed to every operation and to the ledger as well, so both follow one and the same state
    // through the whole life of the bench.
    triangulator::WorkbenchState state;
    // Knows only the steps that pass through step(). Fields set directly on the view, as in type()
    // or in comparison(), are first seen by it at the next step or in the next report.
    triangulator::DeterminantLedger ledger;
    // What the last "Вычислить" read: the grid and the multipliers' texts.
    triangulator::GridTexts computedGrid;
    // Kept as texts and not as numbers, so that situation() notices even a change from "3" to
    // "3,0".
    QStringList computedMultipliers;
    // Set by an elimination and cleared by a transfer. The exchanges and the pick leave it alone,
    // so a result they have made out of date is found by comparing the texts and shows as
    // StaleStep.
    bool computed = false;

    // Reads the fields from y2 up to capacity whatever the size of the matrix is. The snapshot in
    // step() and the comparison in situation() both use this list, so the two have the same length
    // and order.
    QStringList multiplierTexts() const
    {
        QStringList texts;
        for (int r = 2; r <= triangulator::capacity; ++r) {
            texts << view.text(frame::cellName(QStringLiteral("y"), r));
        }
        return texts;
    }

    // Runs one operation between the two calls the ledger needs. The name serves the failure
    // message and the computed flag, the id tells the ledger which step it was; the two must name
    // the same button.
    void step(const QString &name, triangulator::Step id, triangulator::Operation operation)
    {
        // Has to come before the operation, which overwrites the very fields the ledger may need
        // to see in their old form.
        ledger.aboutToRun(view, state);
        QString error;
        // A frame::Error is turned into a text here, so the ledger is told about a failed step
        // before the check below ends the function.
        try {
            operation(view, answer, state);
        } catch (const frame::Error &e) {
            error = e.message();
        }
        ledger.finished(id, error, view, state);
        // A failed check returns from step() at this point, so the snapshot of the last
        // elimination stays as it was.
        QVERIFY2(error.isEmpty(), qPrintable(name + QStringLiteral(": ") + error));
        // Taken after the operation has run: when nothing is edited afterwards, situation() reads
        // the same texts again and reports CurrentStep.
        if (name == QLatin1String("Button1Click")) {
            computed = true;
            computedGrid = triangulator::gridTexts(view);
            computedMultipliers = multiplierTexts();
        } else if (name == QLatin1String("Button3Click")) {
            // The transfer uses the result up. Without this the next situation would be StaleStep
            // and the hint would speak of a changed matrix instead of starting the smaller one
            // afresh.
            computed = false;
        }
    }

    // aa takes the number of columns and bb the number of rows, the reverse of the order in which
    // a matrix size is spoken.
    void type(const frame::ExactMatrix &a)
    {
        view.setText(QStringLiteral("aa"), QString::number(a.columns()));
        view.setText(QStringLiteral("bb"), QString::number(a.rows()));
        for (int r = 1; r <= a.rows(); ++r) {
            for (int c = 1; c <= a.columns(); ++c) {
                // An entry reaches the bench as decimal text. Whole numbers survive this exactly,
                // while 1/3 would be rounded here and the ledger would then start from the rounded
                // value.
                view.setText(frame::cellName(QStringLiteral("z"), r, c),
                             frame::formatReal(frame::toExtended(a.at(r, c))));
            }
        }
    }

    // The step as the user takes it: the fields it reads, then its button.
    void play(const WorkStep &s)
    {
        // Reads only the kind, first and second of the step. Its other fields, among them the
        // matrix after it, are ignored, which is why follow() and the tests can leave them empty.
        switch (s.kind) {
        case WorkStep::ExchangeRows:
            view.setText(QStringLiteral("men1"), QString::number(s.first));
            view.setText(QStringLiteral("men2"), QString::number(s.second));
            step(QStringLiteral("Button2Click"), triangulator::Step::Button2Click,
                 triangulator::exchangeRows);
            return;
        case WorkStep::ExchangeColumns:
            view.setText(QStringLiteral("menstolb1"), QString::number(s.first));
            view.setText(QStringLiteral("menstolb2"), QString::number(s.second));
            step(QStringLiteral("Button5Click"), triangulator::Step::Button5Click,
                 triangulator::exchangeColumns);
            return;
        case WorkStep::Pick:
            step(QStringLiteral("Button9Click"), triangulator::Step::Button9Click,
                 triangulator::pickMultipliers);
            return;
        case WorkStep::Eliminate:
            step(QStringLiteral("Button1Click"), triangulator::Step::Button1Click,
                 triangulator::eliminationStep);
            return;
        case WorkStep::Transfer:
            step(QStringLiteral("Button3Click"), triangulator::Step::Button3Click,
                 triangulator::transferAnswer);
            return;
        // Other stands for a step with no single button, so nothing is played. A test that uses it
        // sets the fields and runs the operations itself, as the last case of comparison() does.
        case WorkStep::Other:
            return;
        }
    }

    // The state as the hint reads it.
    WorkbenchSituation situation(bool system) const
    {
        WorkbenchSituation s;
        s.system = system;
        // The ledger's exact matrix while it holds: the cells hold its values rounded, and a
        // pivot the rounding left as 1E-16 is 0 there.
        const triangulator::LedgerReport report = ledger.report(view);
        // An empty mark means the ledger still follows the grid. Otherwise the cells are read as
        // they stand; when they cannot be read, s.grid stays empty and s.problem, handed to
        // exactGrid, is there to carry the reason.
        if (report.mark.isEmpty() && report.value) {
            s.grid = report.current;
        } else if (const std::optional<frame::ExactMatrix> grid
                   = triangulator::exactGrid(view, &s.problem)) {
            s.grid = *grid;
        }
        s.multiplierTexts = multiplierTexts();
        s.pickTexts = triangulator::pickTexts(view);
        // Three outcomes: no elimination since the last transfer is NoStep; an elimination whose
        // grid and multiplier texts are both still in the fields is CurrentStep; an edit to either
        // of them makes it StaleStep.
        s.step = !computed ? WorkbenchSituation::NoStep
            : computedGrid == triangulator::gridTexts(view)
                && computedMultipliers == multiplierTexts()
            ? WorkbenchSituation::CurrentStep
            : WorkbenchSituation::StaleStep;
        s.ledgerLine = report.line;
        return s;
    }

    // Presses the key the hint names, with the fields its sentence asks for.
    bool follow(const Hint &hint)
    {
        const WorkbenchSituation s = situation(false);
        // Returns true after a key has been pressed and false when the hint names none, so that a
        // loop over it stops at the final hint.
        switch (hint.kind) {
        case Hint::ExchangeRows:
        case Hint::ExchangeColumns: {
            // "поставьте 1 и r в поля …": the second number of the sentence.
            static const QRegularExpression numbers(QStringLiteral("поставьте 1 и (\\d)"));
            // From "поставьте 1 и 3 в поля строк" it takes 3. One digit is enough for the sizes of
            // the grid. If the wording of the hint changes, nothing matches and the number becomes
            // 0, so the pattern must follow the sentence.
            const int other = numbers.match(hint.sentence).captured(1).toInt();
            // The first number is 1 for both kinds, because the hint brings a nonzero element into
            // the first row or the first column.
            play({ hint.kind == Hint::ExchangeRows ? WorkStep::ExchangeRows
                                                   : WorkStep::ExchangeColumns,
                   1,
                   other,
                   {},
                   {} });
            return true;
        }
        case Hint::Pick:
            play({ WorkStep::Pick, 0, 0, {}, {} });
            return true;
        case Hint::Compute:
            play({ WorkStep::Eliminate, 0, 0, {}, {} });
            return true;
        case Hint::Transfer:
            play({ WorkStep::Transfer, 0, 0, {}, {} });
            return true;
        // These kinds ask for an edit or announce an end, so there is no key to press and the
        // caller's loop finishes.
        case Hint::FixGrid:
        case Hint::EmptyGrid:
        case Hint::ZeroColumn:
        case Hint::ZeroCoefficients:
        case Hint::Done:
            return false;
        }
        Q_UNUSED(s);
        return false;
    }
};

// Square matrices of small integers with many zeros, so that zero pivots and zero columns occur.
frame::ExactMatrix randomSquare(std::mt19937 &random, int n)
{
    frame::ExactMatrix m(n, n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            // One draw in three gives 0 at once; the others give 0 to 6 less 3, so -3 to 3, with 0
            // among them again. Together about 3 entries in 7 are 0. The cast to long comes before
            // the subtraction because the generator's numbers are unsigned and 0 - 3 would wrap
            // round.
            m.at(i, j) = random() % 3 == 0 ? 0 : long(random() % 7) - 3;
        }
    }
    return m;
}

} // namespace

// The tests attack the same functions from two sides: fixed matrices pin the exact wording, and
// seeded random ones are replayed on a Workbench and checked against independent calculations.
// Each test builds its own matrices and benches; what they share is the decimal mark set once
// before them.
class TestReference : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The comma is needed by the cells that type() writes, by those read back with parseReal, and
    // by multiplier texts such as "3,0".
    void initTestCase() { frame::setDecimalMark(QLatin1Char(',')); }

    // The worked example of the elimination step, to the end.
    void workedExample()
    {
        // The numbers can be followed by hand: with y2 = -2 and y3 = 3 the second row becomes 4 -
        // 4, 5 - 2, 6 - 6 and the third -6 + 6, 0 + 3, 1 + 9. The remaining (3 0; 3 10) needs y2 =
        // -1, and 2 * 3 * 10 = 60.
        const triangulator::ReferenceSolution s
            = triangulator::referenceSolution(matrixOf(3, 3, { 2, 1, 3, 4, 5, 6, -6, 0, 1 }));
        QCOMPARE(*s.determinant, mpq_class(60));
        const QList<frame::AnswerSection> sections = triangulator::referenceSections(s);
        // A square matrix gives the steps alone. A system adds a second section with its solution,
        // as systemWithAZeroColumn() checks.
        QCOMPARE(sections.size(), 1);
        // The comparison is character by character: columns are aligned to the right, negative
        // factors stand in brackets, and the minus is the typographic one, not the hyphen used in
        // the cells.
        QCOMPARE(sections[0].text,
                 lines({ "Решение по шагам программы",
                         "A =",
                         " 2  1  3",
                         " 4  5  6",
                         "−6  0  1",
                         "1. «Подобрать» (F5): y₂ = −4 / 2 = −2, y₃ = −(−6) / 2 = 3",
                         "2. «Вычислить» (Ctrl+Enter): к строке 2 прибавлена строка 1, умноженная "
                         "на (−2); к строке 3 прибавлена строка 1, умноженная на 3",
                         "Результат =",
                         "2  1   3",
                         "0  3   0",
                         "0  3  10",
                         "3. «Засунуть ответ в матрицу =>» (F6): ведущий элемент 2 уходит в "
                         "произведение; остаётся матрица 2 × 2",
                         "M =",
                         "3   0",
                         "3  10",
                         "4. «Подобрать» (F5): y₂ = −3 / 3 = −1",
                         "5. «Вычислить» (Ctrl+Enter): к строке 2 прибавлена строка 1, умноженная "
                         "на (−1)",
                         "Результат =",
                         "3   0",
                         "0  10",
                         "6. «Засунуть ответ в матрицу =>» (F6): ведущий элемент 3 уходит в "
                         "произведение; остаётся матрица 1 × 1",
                         "M =",
                         "10",
                         "Осталась матрица 1 × 1: её элемент 10 — последний множитель",
                         "det A = 2 · 3 · 10 = 60" }));
        QCOMPARE(sections[0].latex.split(QLatin1Char('\n')).last(),
                 QStringLiteral("\\det A = 2 \\cdot 3 \\cdot 10 = 60"));
    }

    void zeroPivotAndEndings_data()
    {
        QTest::addColumn<frame::ExactMatrix>("a");
        QTest::addColumn<QString>("firstStep");
        QTest::addColumn<QString>("last");
        // The pivot is exchanged with row 2, the first row whose leading element is not 0, and not
        // with row 3, whose 4 is larger. Then y3 = -4 gives (1 2; -3 -4), y2 = 3 leaves 2, and the
        // one exchange makes the product -2.
        QTest::newRow("zero pivot: rows exchanged, the sign in the line")
            << matrixOf(3, 3, { 0, 1, 2, 1, 0, 3, 4, -3, 8 })
            << "1. a₁₁ = 0: поменять строки 1 и 2 — поставьте 1 и 2 в поля строк и нажмите F2; "
               "знак меняется"
            << "det A = −(1 · 1 · 2) = −2";
        // No exchange of rows can bring a nonzero pivot here, so the solution has no elimination
        // at all and its closing line serves for both expected texts.
        QTest::newRow("zero first column: det A = 0")
            << matrixOf(2, 2, { 0, 1, 0, 5 }) << "det A = 0"
            << "det A = 0";
        // Nothing has to be eliminated: the single element is already the determinant, and there
        // is no product to write out.
        QTest::newRow("1 x 1") << matrixOf(1, 1, { -7 })
                               << "Осталась матрица 1 × 1: её элемент −7 — последний множитель"
                               << "det A = −7";
        // matrixOf() takes whole numbers, so the fractions are put in afterwards, inside a lambda
        // called on the spot. The second row becomes 1 - 2 * 1/2 = 0 and -1/3 - 2 * 1 = -7/3, and
        // 1/2 * (-7/3) = -7/6.
        QTest::newRow("fractions") <<
            [] {
                frame::ExactMatrix m = matrixOf(2, 2, { 1, 1, 1, 1 });
                m.at(1, 1) = mpq_class(1, 2);
                m.at(2, 2) = mpq_class(-1, 3);
                return m;
            }() << "1. «Подобрать» (F5): y₂ = −1 / 1/2 = −2"
                                   << "det A = 1/2 · (−7/3) = −7/6";
        // A 2 x 4 matrix is neither n x n nor n x (n + 1), for which n = 2 would need 3 columns.
        // The refusal closes the text, so it is expected both as a line and as the last line.
        QTest::newRow("not square, not a system")
            << matrixOf(2, 4, { 1, 2, 3, 4, 5, 6, 7, 8 })
            << "Решения по шагам нет: матрица 2 × 4 не квадратная и не матрица системы n × (n + 1)"
            << "Решения по шагам нет: матрица 2 × 4 не квадратная и не матрица системы n × (n + 1)";
        QTest::newRow("empty") << frame::ExactMatrix(0, 0) << "Решения по шагам нет: матрица пуста"
                               << "Решения по шагам нет: матрица пуста";
        QTest::newRow("larger than the grid")
            << frame::ExactMatrix(9, 9) << "Решения по шагам нет: матрица больше 8 × 8"
            << "Решения по шагам нет: матрица больше 8 × 8";
    }

    void zeroPivotAndEndings()
    {
        QFETCH(frame::ExactMatrix, a);
        QFETCH(QString, firstStep);
        QFETCH(QString, last);
        const QList<frame::AnswerSection> sections
            = triangulator::referenceSections(triangulator::referenceSolution(a));
        // The text is split so that contains() compares whole lines: firstStep has to equal one
        // line completely, though the test does not ask that it be the first.
        const QStringList text = sections.last().text.split(QLatin1Char('\n'));
        QCOMPARE(text.last(), last);
        QVERIFY2(text.contains(firstStep), qPrintable(sections.last().text));
    }

    // The solution, played on the workbench's operations, reaches the determinant the ledger
    // finds and det A computed directly; every size, zero pivots and singular matrices among them.
    void solutionPlayedOnTheWorkbench()
    {
        // The fixed seed gives the same 400 matrices on every run, so a failure can be repeated
        // and the counts at the end are stable.
        std::mt19937 random(26);
        int exchanges = 0;
        int zeroColumns = 0;
        for (int round = 0; round < 400; ++round) {
            // The sizes go round from 1 to capacity, which gives each of them about the same
            // number of matrices.
            const int n = 1 + round % triangulator::capacity;
            const frame::ExactMatrix a = randomSquare(random, n);
            const triangulator::ReferenceSolution s = triangulator::referenceSolution(a);
            // Checks the solution against a separate exact calculation first. A failure here lies
            // in the solution and not in the replay that follows.
            QCOMPARE(*s.determinant, *frame::determinant(a));
            Workbench bench;
            bench.type(a);
            for (const WorkStep &step : s.steps) {
                bench.play(step);
                exchanges += step.kind == WorkStep::ExchangeRows;
            }
            const triangulator::LedgerReport report = bench.ledger.report(bench.view);
            QVERIFY2(report.mark.isEmpty(), qPrintable(report.mark));
            // With no steps, as for a 1 x 1 matrix or a zero first column at the start, the grid
            // must still hold the typed matrix. Otherwise it is what the last step left.
            QCOMPARE(report.current, s.steps.empty() ? a : s.steps.back().after);
            QCOMPARE(*report.value, *s.determinant);
            // A zero column ends the solution before the matrix is down to one element, so the
            // ledger has its value, 0, but has not come to the last factor.
            QCOMPARE(report.complete, !s.zeroColumn);
            zeroColumns += s.zeroColumn;
        }
        // These two counts guard the test itself: if the seed or randomSquare() changed so that
        // exchanges and zero columns became rare, the loop above could pass without having tried
        // them.
        QVERIFY(exchanges > 20);
        QVERIFY(zeroColumns > 5);
    }

    // Systems of every size: back substitution through the echelon rows the solution's transfers
    // left gives what the ranks and the reduced echelon form give.
    void systemsByTheWorkbenchSteps_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("n");
        // Indexed by the enumerators of systemcases::Kind, so the names must stay in the order of
        // their values, beginning with 0.
        const char *names[] = { "unique", "inconsistent", "underdetermined" };
        for (int kind = systemcases::Unique; kind <= systemcases::Underdetermined; ++kind) {
            // The largest n is one below capacity because the column b needs a place in the grid
            // too.
            for (int n = 1; n <= triangulator::capacity - 1; ++n) {
                QTest::addRow("%s %d x %d", names[kind], n, n + 1) << kind << n;
            }
        }
    }

    void systemsByTheWorkbenchSteps()
    {
        QFETCH(int, kind);
        QFETCH(int, n);
        for (unsigned seed = 1; seed <= 8; ++seed) {
            // As n stays below 31, seed * 31 + n differs for every pair of seed and size: seed 1
            // with n = 3 gives 34, seed 2 with n = 3 gives 65.
            const systemcases::Case c
                = systemcases::makeCase(systemcases::Kind(kind), n, seed * 31 + unsigned(n));
            const triangulator::ReferenceSolution s = triangulator::referenceSolution(c.augmented);
            QVERIFY(s.system);
            // A system's matrix is not square, so there is no determinant to report, not even 0.
            QVERIFY(!s.determinant);
            const frame::BackSubstitution back = frame::backSubstitute(s.echelonRows, n);
            QVERIFY(back.echelon);
            const frame::SystemSolution direct = *frame::solveSystem(c.augmented);
            QCOMPARE(back.consistent, direct.kind != frame::SystemSolution::Inconsistent);
            // An inconsistent system has no values to compare, so the round ends here and the
            // replay below is left out for it.
            if (!back.consistent) {
                continue;
            }
            QCOMPARE(back.freeUnknowns.size(), direct.freeUnknowns.size());
            // Value for value the two ways must agree only when the solution is unique. With free
            // unknowns, a column exchange may lead to another choice of them, so only their number
            // is compared and the values are checked by substitution.
            if (direct.kind == frame::SystemSolution::Unique) {
                QVERIFY(back.values == direct.values);
            }
            // Any values of the free unknowns solve the system.
            const std::vector<mpq_class> t(back.freeUnknowns.size(), mpq_class(5, 7));
            // Each equation of the original system is evaluated at the found values with every
            // parameter set to 5/7. The arithmetic is rational, so the sides must be exactly
            // equal. With a unique solution t is empty.
            for (int i = 1; i <= n; ++i) {
                mpq_class left;
                for (int j = 1; j <= n; ++j) {
                    left += c.augmented.at(i, j)
                        * frame::evaluate(back.values[std::size_t(j - 1)], t);
                }
                QCOMPARE(left, c.augmented.at(i, n + 1));
            }
            // Played on the workbench, the steps leave the last row in the grid (its cells hold
            // the values rounded to 15 digits, taken for their fractions).
            Workbench bench;
            bench.type(c.augmented);
            for (const WorkStep &step : s.steps) {
                bench.play(step);
            }
            const frame::ExactMatrix &last = s.steps.empty() ? c.augmented : s.steps.back().after;
            // bb holds the rows still left after the last transfer, so this also shows that the
            // replay made as many transfers as the solution did.
            QCOMPARE(bench.view.text(QStringLiteral("bb")), QString::number(last.rows()));
            // Only the first row of what remains is compared.
            for (int j = 1; j <= last.columns(); ++j) {
                const frame::Extended cell
                    = frame::parseReal(bench.view.text(frame::cellName(QStringLiteral("z"), 1, j)));
                const frame::Extended exact = frame::toExtended(last.at(1, j));
                // The bound is relative for large values and absolute below 1: an exact 250 allows
                // 2.5e-7, an exact 0.01 allows 1e-9. Equality cannot be asked, since each transfer
                // puts rounded values back into the cells.
                QVERIFY(std::fabs(double(cell - exact))
                        <= 1e-9 * std::max(1.0, std::fabs(double(exact))));
            }
        }
    }

    // A system whose first column is zero: the columns are exchanged and the unknowns with them.
    void systemWithAZeroColumn()
    {
        // 0x1 + x2 = 3, 0x1 + 2x2 = 6: x1 free, x2 = 3.
        const triangulator::ReferenceSolution s
            = triangulator::referenceSolution(matrixOf(2, 3, { 0, 1, 3, 0, 2, 6 }));
        // Rows cannot help when the whole first column is 0, and a system, unlike a determinant,
        // may go on with another unknown in front.
        QCOMPARE(s.steps.front().kind, WorkStep::ExchangeColumns);
        const QList<frame::AnswerSection> sections = triangulator::referenceSections(s);
        QCOMPARE(sections.size(), 2);
        // The exchange put x2 into the first column, yet the answer is written in the original
        // numbering: x₁ stays free and x₂ = 3.
        QCOMPARE(sections[1].text.split(QLatin1Char('\n')).last(),
                 QStringLiteral("Общее решение: x₁ = t₁, x₂ = 3"));
        QVERIFY(sections[0].text.contains(
            QStringLiteral("1. в первом столбце одни нули: поменять столбцы 1 и 2 — поставьте 1 и "
                           "2 в поля столбцов и нажмите F3")));
    }

    // The student's own echelon rows: the reference's steps give the reference's rows; another
    // way (the rows taken in another order, a column exchange) gives the same solution; a
    // transfer of an uncleared or stale result gives none.
    void studentEchelonRows()
    {
        // x1 + x2 + x3 = 6, 2x1 − x2 + x3 = 3, x1 + 2x2 − x3 = 2: (1, 2, 3).
        const frame::ExactMatrix a = matrixOf(3, 4, { 1, 1, 1, 6, 2, -1, 1, 3, 1, 2, -1, 2 });
        const triangulator::ReferenceSolution s = triangulator::referenceSolution(a);
        // Given the reference's own steps, the function must rebuild the reference's rows exactly,
        // including the unknown that belongs to each column.
        triangulator::StudentRows rows = triangulator::studentEchelonRows(a, s.steps);
        QVERIFY(rows.problem.isEmpty());
        QVERIFY(rows.rows == s.echelonRows);

        // Columns 1 and 3 exchanged first (x3 leads), then the reference's way from there.
        frame::ExactMatrix m = a;
        // The exchanged matrix is built by hand because a WorkStep carries the matrix that the
        // step left, and studentEchelonRows() is given that matrix with each step.
        for (int i = 1; i <= 3; ++i) {
            std::swap(m.at(i, 1), m.at(i, 3));
        }
        std::vector<WorkStep> student{ { WorkStep::ExchangeColumns, 1, 3, {}, m } };
        for (const WorkStep &step : triangulator::referenceSolution(m).steps) {
            student.push_back(step);
        }
        rows = triangulator::studentEchelonRows(a, student);
        QVERIFY(rows.problem.isEmpty());
        const frame::BackSubstitution back = frame::backSubstitute(rows.rows, 3);
        QVERIFY(back.echelon && back.consistent);
        // The values come back in the order x1, x2, x3 although x3 led the elimination; each is a
        // constant with no parameters.
        QCOMPARE(back.values, (std::vector<frame::AffineValue>{ { 1, {} }, { 2, {} }, { 3, {} } }));
        // The unknowns of a row follow its columns, so after the exchange of columns 1 and 3 the
        // first row names 3, 2, 1.
        QCOMPARE(rows.rows.front().unknowns, (std::vector<int>{ 3, 2, 1 }));

        // The first pivot is 1, so these steps are the pick, the elimination and the transfer. A 1
        // put under the pivot in the elimination's result makes the transfer carry an uncleared
        // column.
        std::vector<WorkStep> uncleared{ s.steps[0], s.steps[1], s.steps[2] };
        uncleared[1].after.at(2, 1) = 1;
        QCOMPARE(triangulator::studentEchelonRows(a, uncleared).problem,
                 QStringLiteral("в матрицу засунут результат с необнулённым первым столбцом"));
        // An exchange of rows between the elimination and the transfer: the result being
        // transferred belongs to the matrix before that exchange.
        const std::vector<WorkStep> stale{
            s.steps[0], s.steps[1], { WorkStep::ExchangeRows, 2, 3, {}, a }, s.steps[2]
        };
        QCOMPARE(triangulator::studentEchelonRows(a, stale).problem,
                 QStringLiteral("в матрицу засунут результат, вычисленный не для неё"));
        // Column 4 of this 3 x 4 matrix is b, which belongs to no unknown and so cannot change
        // places with one.
        const std::vector<WorkStep> movedB{ { WorkStep::ExchangeColumns, 4, 1, {}, a } };
        QCOMPARE(triangulator::studentEchelonRows(a, movedB).problem,
                 QStringLiteral("столбец b переставлен с другим столбцом"));
        // Stopped early: the rows left are not an echelon form yet.
        rows = triangulator::studentEchelonRows(a, { s.steps[0] });
        QVERIFY(rows.problem.isEmpty());
        QVERIFY(!frame::backSubstitute(rows.rows, 3).echelon);
    }

    void comparison_data()
    {
        // The number of the first step that differs, counted from 1; 0 means that the steps agree
        // as far as they go.
        QTest::addColumn<int>("departure");
        QTest::addColumn<bool>("same");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("the whole solution")
            << 0 << true << "Ваши шаги совпадают с решением: det A = −2";
        QTest::newRow("its beginning") << 0 << true
                                       << "Ваши шаги (2) совпадают с началом решения; следующий "
                                          "шаг решения: «Вычислить» (Ctrl+Enter)";
        QTest::newRow("another exchange, the same determinant")
            << 1 << true
            << "Шаг 1 отличается от решения: у вас поменять строки 1 и 3 (F2), в решении поменять "
               "строки 1 и 2 (F2). Ваш путь другой, но ведёт к тому же ответу: det A = −2";
        QTest::newRow("typed multipliers: the column not cleared")
            << 2 << false
            << "Шаг 2 отличается от решения: у вас шаг, которого нет в решении (умножение, деление "
               "или сложение строк, сброс, ввод), в решении «Подобрать» (F5). По вашим шагам "
               "определитель не следует (столбец не обнулён): вернитесь к шагу 2.";
    }

    void comparison()
    {
        QFETCH(int, departure);
        QFETCH(bool, same);
        QFETCH(QString, sentence);
        // This matrix starts with a zero pivot and offers two rows to exchange it with, 2 and 3,
        // so a student can rightly take a different first step. Its determinant is -2.
        const frame::ExactMatrix a = matrixOf(3, 3, { 0, 1, 2, 1, 0, 3, 4, -3, 8 });
        const triangulator::ReferenceSolution s = triangulator::referenceSolution(a);
        Workbench bench;
        bench.type(a);
        std::vector<WorkStep> student;
        // The tag of the data row selects the student's steps, so the names here and in
        // comparison_data() must be kept the same. A tag that matches none of the three goes to
        // the typed multipliers.
        const QString row = QString::fromUtf8(QTest::currentDataTag());
        if (row == QLatin1String("the whole solution")) {
            student = s.steps;
        } else if (row == QLatin1String("its beginning")) {
            // The exchange and the pick, which leaves the elimination as the next step for the
            // sentence to name.
            student = { s.steps[0], s.steps[1] };
        } else if (row == QLatin1String("another exchange, the same determinant")) {
            // Rows 1 and 3, then the reference's way on from there.
            frame::ExactMatrix m = a;
            for (int j = 1; j <= 3; ++j) {
                std::swap(m.at(1, j), m.at(3, j));
            }
            student.push_back({ WorkStep::ExchangeRows, 1, 3, {}, m });
            bench.play(student.back());
            // The steps from the exchanged matrix on are a reference solution of their own. The
            // ledger has counted the first exchange, so its product still ends at -2 and not at
            // +2.
            const triangulator::ReferenceSolution rest = triangulator::referenceSolution(m);
            for (const WorkStep &step : rest.steps) {
                bench.play(step);
                student.push_back(step);
            }
        } else {
            student.push_back(s.steps[0]);
            bench.play(s.steps[0]);
            // After the exchange the first column is 1, 0, 4, which needs the multipliers 0 and
            // -4. With 1 and 1 it becomes 1, 1, 5, so it is not cleared.
            bench.view.setText(QStringLiteral("y2"), QStringLiteral("1"));
            bench.view.setText(QStringLiteral("y3"), QStringLiteral("1"));
            // In the student's list the typing is a single step Other, and there the comparison
            // departs. The elimination and the transfer after it are played on the bench alone, so
            // that the ledger sees the uncleared column go into the grid.
            student.push_back({ WorkStep::Other, 0, 0, {}, s.steps[0].after });
            bench.play({ WorkStep::Eliminate, 0, 0, {}, {} });
            bench.play({ WorkStep::Transfer, 0, 0, {}, {} });
        }
        // The other two cases have already played their steps while building the list; playing
        // them again would change the grid twice.
        if (row == QLatin1String("the whole solution") || row == QLatin1String("its beginning")) {
            for (const WorkStep &step : student) {
                bench.play(step);
            }
        }
        const triangulator::LedgerReport report = bench.ledger.report(bench.view);
        const triangulator::Comparison c = triangulator::compareWithReference(
            s, student, report.value, report.mark, report.complete);
        QCOMPARE(c.sentence, sentence);
        QCOMPARE(c.departure, departure);
        QCOMPARE(c.sameAnswer, same);
    }

    void hints_data()
    {
        QTest::addColumn<WorkbenchSituation>("situation");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("sentence");
        const frame::ExactMatrix example = matrixOf(3, 3, { 2, 1, 3, 4, 5, 6, -6, 0, 1 });
        const QStringList picked{ "-2", "3" };
        // Builds a situation without a bench. pickTexts is the same pair for every case, "-2" and
        // "3", which are the right multipliers for the example, so each case varies only what the
        // fields hold.
        const auto at = [&picked](frame::ExactMatrix grid, QStringList y,
                                  WorkbenchSituation::Step step, bool system = false) {
            WorkbenchSituation s;
            s.grid = std::move(grid);
            s.multiplierTexts = std::move(y);
            s.pickTexts = picked;
            s.step = step;
            s.system = system;
            return s;
        };
        WorkbenchSituation notNumbers;
        notNumbers.problem = QStringLiteral("в ячейке a₁₂ не число");
        QTest::newRow("a cell is no number") << notNumbers << int(Hint::FixGrid) << ""
                                             << "Сначала исправьте матрицу: в ячейке a₁₂ не число";
        QTest::newRow("empty")
            << at(frame::ExactMatrix(0, 3), {}, WorkbenchSituation::NoStep) << int(Hint::EmptyGrid)
            << ""
            << "Матрица пуста: задайте число столбцов в поле a= и строк в поле b=";
        // Row 2 starts with 0 as well, so the hint has to go on to row 3 instead of naming the
        // next row.
        QTest::newRow("zero pivot")
            << at(matrixOf(3, 3, { 0, 1, 2, 0, 0, 3, 4, -3, 8 }), {}, WorkbenchSituation::NoStep)
            << int(Hint::ExchangeRows) << "F2"
            << "В первой строке первого столбца 0, а в строке 3 нет: поставьте 1 и 3 в поля строк "
               "и нажмите F2 (знак сменится)";
        // Without the system flag a zero column settles the determinant, and no column exchange is
        // offered.
        QTest::newRow("zero first column")
            << at(matrixOf(2, 2, { 0, 1, 0, 2 }), {}, WorkbenchSituation::NoStep)
            << int(Hint::ZeroColumn) << ""
            << "Первый столбец матрицы 2 × 2 из одних нулей: определитель равен 0, дальше считать "
               "не нужно";
        // The same kind of column in a system leads to an exchange with the first later column
        // that has a nonzero coefficient, here column 2.
        QTest::newRow("system: zero first column")
            << at(matrixOf(2, 3, { 0, 0, 1, 0, 4, 2 }), {}, WorkbenchSituation::NoStep, true)
            << int(Hint::ExchangeColumns) << "F3"
            << "Первый столбец из одних нулей, а столбец 2 нет: поставьте 1 и 2 в поля столбцов и "
               "нажмите F3 (неизвестные этих столбцов поменяются местами)";
        // The 1 in the last column must not be taken for a coefficient: it is b, and an exchange
        // with it is not offered.
        QTest::newRow("system: no coefficients left")
            << at(matrixOf(2, 3, { 0, 0, 1, 0, 0, 0 }), {}, WorkbenchSituation::NoStep, true)
            << int(Hint::ZeroCoefficients) << ""
            << "Все оставшиеся коэффициенты — нули: каждая строка читается как 0 = b; если хоть "
               "одно b не 0, система несовместна";
        QTest::newRow("multipliers not picked")
            << at(example, { "1", "1" }, WorkbenchSituation::NoStep) << int(Hint::Pick) << "F5"
            << "Множители y₂ … y₃ не обнуляют первый столбец под a₁₁: нажмите «Подобрать» (F5)";
        // With two rows there is one multiplier, and the sentence changes to the singular.
        QTest::newRow("one multiplier not picked")
            << at(matrixOf(2, 2, { 2, 1, 4, 3 }), { "0" }, WorkbenchSituation::NoStep)
            << int(Hint::Pick) << "F5"
            << "Множитель y₂ не обнуляет первый столбец под a₁₁: нажмите «Подобрать» (F5)";
        // The multipliers are looked at before the step: although the result fits the fields, y₃ =
        // 2 has not cleared the column, so a transfer would be wrong.
        QTest::newRow("multipliers stale, the step current")
            << at(example, { "-2", "2" }, WorkbenchSituation::CurrentStep) << int(Hint::Pick)
            << "F5"
            << "Множители y₂ … y₃ не обнуляют первый столбец под a₁₁: нажмите «Подобрать» (F5)";
        // The texts are compared and not their values, so "3,0" counts as not picked although it
        // equals 3.
        QTest::newRow("the same value in another form")
            << at(example, { "-2", "3,0" }, WorkbenchSituation::NoStep) << int(Hint::Pick) << "F5"
            << "Множители y₂ … y₃ не обнуляют первый столбец под a₁₁: нажмите «Подобрать» (F5)";
        // A 3 x 3 matrix uses y₂ and y₃ only; the 7 in y₄ is left over from a larger size and must
        // not bring the pick back.
        QTest::newRow("multipliers beyond the size do not count")
            << at(example, { "-2", "3", "7" }, WorkbenchSituation::NoStep) << int(Hint::Compute)
            << "Ctrl+Enter"
            << "Множители подобраны: нажмите «Вычислить» (Ctrl+Enter)";
        QTest::newRow("picked, not computed")
            << at(example, picked, WorkbenchSituation::NoStep) << int(Hint::Compute) << "Ctrl+Enter"
            << "Множители подобраны: нажмите «Вычислить» (Ctrl+Enter)";
        QTest::newRow("picked, computed on other texts")
            << at(example, picked, WorkbenchSituation::StaleStep) << int(Hint::Compute)
            << "Ctrl+Enter"
            << "Матрица или множители изменились после «Вычислить»: нажмите «Вычислить» "
               "(Ctrl+Enter) ещё раз";
        QTest::newRow("computed, not transferred")
            << at(example, picked, WorkbenchSituation::CurrentStep) << int(Hint::Transfer) << "F6"
            << "Первый столбец обнулён: нажмите «Засунуть ответ в матрицу =>» (F6) — ведущий "
               "элемент 2 уйдёт в произведение, останется матрица 2 × 2";
        // The ledger's line is attached to the final sentence when there is one. The last case
        // below has none, and its sentence ends without the colon.
        WorkbenchSituation done = at(matrixOf(1, 1, { 10 }), {}, WorkbenchSituation::NoStep);
        done.ledgerLine = QStringLiteral("det A = 2 · 3 · 10 = 60");
        QTest::newRow("1 x 1: found")
            << done << int(Hint::Done) << ""
            << "Матрица 1 × 1: определитель найден: det A = 2 · 3 · 10 = 60";
        QTest::newRow("system: one equation left")
            << at(matrixOf(1, 2, { 3, 6 }), {}, WorkbenchSituation::NoStep, true) << int(Hint::Done)
            << ""
            << "Осталось одно уравнение: ступенчатый вид получен — найдите неизвестные обратным "
               "ходом, начиная с этого уравнения";
        // A single row that is neither 1 x 1 nor a system has no determinant and no unknowns to
        // speak of, so the sentence names only the echelon form.
        QTest::newRow("one row of a wide matrix")
            << at(matrixOf(1, 3, { 3, 6, 1 }), {}, WorkbenchSituation::NoStep) << int(Hint::Done)
            << ""
            << "Осталась одна строка: приведение к ступенчатому виду закончено";
        QTest::newRow("1 x 1 with no ledger line")
            << at(matrixOf(1, 1, { 4 }), {}, WorkbenchSituation::NoStep) << int(Hint::Done) << ""
            << "Матрица 1 × 1: определитель найден";
    }

    void hints()
    {
        QFETCH(WorkbenchSituation, situation);
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(QString, sentence);
        const Hint hint = triangulator::nextStep(situation);
        QCOMPARE(hint.sentence, sentence);
        QCOMPARE(int(hint.kind), kind);
        QCOMPARE(hint.key, key);
    }

    // Following every hint from the typed matrix, pressing the key it names, reaches the end
    // with the determinant: the hints never loop and never lead astray.
    void followingTheHints()
    {
        std::mt19937 random(2626);
        for (int round = 0; round < 200; ++round) {
            const int n = 1 + round % triangulator::capacity;
            const frame::ExactMatrix a = randomSquare(random, n);
            Workbench bench;
            bench.type(a);
            // Stale multipliers from the fields' start, sometimes a step computed before.
            if (round % 3 == 0) {
                // This makes the bench start with a result computed from multipliers that were
                // never picked, so the hints must first lead back to the pick.
                bench.play({ WorkStep::Eliminate, 0, 0, {}, {} });
            }
            Hint hint;
            int presses = 0;
            // The assignment inside the condition keeps the last hint after the loop, where its
            // kind decides what is checked. The situation is read anew before every press.
            while (bench.follow(hint = triangulator::nextStep(bench.situation(false)))) {
                // One size takes at most an exchange, a pick, an elimination and a transfer, so 4
                // * (n - 1) presses are enough. The bound, 68 for n = 8, is more than double that
                // and stops hints that go round in a circle.
                QVERIFY(++presses < 8 * n + 4);
            }
            const triangulator::LedgerReport report = bench.ledger.report(bench.view);
            // Here the hints stop early with rows still left, so there is no complete product; the
            // determinant computed directly must be 0.
            if (hint.kind == Hint::ZeroColumn) {
                QCOMPARE(*report.direct, mpq_class(0));
                continue;
            }
            QCOMPARE(int(hint.kind), int(Hint::Done));
            QVERIFY(report.complete);
            // direct is the ledger's own calculation from the matrix and value comes from the
            // product of the pivots, so the two have to meet.
            QCOMPARE(*report.value, *report.direct);
            QCOMPARE(hint.sentence,
                     QStringLiteral("Матрица 1 × 1: определитель найден: ") + report.line);
        }
    }
};

// The bench consists of fakes and no widget is created, so an application object without a GUI is
// enough.
QTEST_GUILESS_MAIN(TestReference)
#include "tst_reference.moc"
