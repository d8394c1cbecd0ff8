#pragma once

#include "steps.h"

#include "frame/core/answers/answersection.h"
#include "frame/core/exact/exactmatrix.h"
#include "frame/core/exact/linearsystem.h"

#include <QString>

#include <gmpxx.h>

#include <optional>
#include <vector>

namespace triangulator {

// One step of the workbench as the reference solution takes it and as the student's own steps
// are compared with it.
struct WorkStep
{
    enum Kind {
        ExchangeRows, // "<=Поменять строки=>", F2
        ExchangeColumns, // "<=Поменять столбцы=>", F3
        Pick, // "Подобрать", F5
        Eliminate, // "Вычислить", Ctrl+Enter
        Transfer, // "Засунуть ответ в матрицу =>", F6
        Other, // scaling, the row combination, a reset, typing: no step of the solution
    };
    Kind kind = Other;
    int first = 0; // the rows or columns exchanged
    int second = 0;
    std::vector<mpq_class> multipliers; // Pick: y2 … y(bb)
    // The grid after the step, exactly; for Eliminate the result it computed (the panel's rows).
    frame::ExactMatrix after;

    bool operator==(const WorkStep &) const = default;
};

// The kind of step a step of the window is, for the student's steps the journal recorded; none
// for a step that changes neither the grid nor the sign (the saves, "!Сброс!" of the factors).
std::optional<WorkStep::Kind> workStepKind(Step step);

// The whole solution done by the workbench's own steps, exactly: while the matrix has more than
// one row, a zero z11 is exchanged away (a row below with a non-zero first entry; for a system,
// else a column of A with a non-zero entry), the multipliers are picked, the step computed and
// the result transferred. A square matrix ends with its determinant (a first column of zeros
// ends it at det A = 0); a matrix of n rows and n + 1 columns is taken as (A | b) and ends with
// its echelon rows, ready for back substitution (the column exchanges exchange the unknowns).
struct ReferenceSolution
{
    frame::ExactMatrix typed;
    bool system = false;
    int unknowns = 0; // system only
    QString problem; // why there is no solution by steps: a shape that is neither
    std::vector<WorkStep> steps;
    int sign = 1; // of the exchanges
    std::vector<mpq_class> pivots; // the transfers' pivots, then the last 1 × 1 entry
    bool zeroColumn = false; // ended at a first column of zeros
    std::optional<mpq_class> determinant; // square only
    std::vector<frame::EquationRow> echelonRows; // system only
};
ReferenceSolution referenceSolution(const frame::ExactMatrix &a);

// "det A = −(2 · 3 · 10) = −60" from the sign and the factors; "det A = 7" for one factor.
QString determinantLine(int sign, const std::vector<mpq_class> &factors, const mpq_class &value);
QString determinantLatex(int sign, const std::vector<mpq_class> &factors, const mpq_class &value);

// A step in words, with its key: "поменять строки 1 и 2 (F2)", "«Подобрать» (F5)".
QString stepDescription(const WorkStep &step);

// "Решение по шагам программы": the typed matrix, every step numbered with what it does and the
// matrix after it, and the determinant (or, for a system, the echelon rows and the back
// substitution). Bounded: the workbench's matrices are at most 8 × 8, a larger one is refused.
QList<frame::AnswerSection> referenceSections(const ReferenceSolution &solution);

// The echelon rows the student's own steps produced for a system (A | b): the first row of each
// transferred result, its columns standing for the unknowns as the column exchanges left them,
// then the rows of the matrix the steps end with. Each step's after is as WorkStep says (for
// Eliminate the exact result). None, with problem saying why, when a transfer moved a result
// that was not computed since the grid last changed or whose first column was not cleared, or a
// column exchange moved the column b.
struct StudentRows
{
    std::vector<frame::EquationRow> rows;
    QString problem;
};
StudentRows studentEchelonRows(const frame::ExactMatrix &typed, const std::vector<WorkStep> &steps);

// Where the student's steps depart from the reference solution, and whether they still lead to
// its answer. studentValue is det A by the student's steps (the ledger's value), studentMark
// why the ledger holds none ("столбец не обнулён", …), studentComplete whether their matrix is
// down to 1 × 1. Exchanges of the same two lines in either order are the same step.
struct Comparison
{
    int departure = 0; // the first step (1-based) that differs; 0 when none does
    bool sameAnswer = false; // the student's steps keep det A (or reach it)
    QString sentence;
};
Comparison compareWithReference(const ReferenceSolution &solution,
                                const std::vector<WorkStep> &student,
                                const std::optional<mpq_class> &studentValue,
                                const QString &studentMark, bool studentComplete);
frame::AnswerSection comparisonSection(const Comparison &comparison);

} // namespace triangulator
