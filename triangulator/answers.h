#pragma once

#include "operations.h"
#include "steps.h"

#include "frame/core/base/view.h"
#include "frame/core/exact/exactmatrix.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <gmpxx.h>

#include <optional>
#include <vector>

namespace triangulator {

// The sizes and the texts of the cells inside them, row by row: what the ledger compares to
// notice typing between steps.
struct GridTexts
{
    QString columns;
    QString rows;
    QStringList cells;

    bool operator==(const GridTexts &) const = default;
};
GridTexts gridTexts(const frame::View &view);

// The exact matrix of the cells inside the sizes (frame::answerValue of each text), or none when
// a size is not a number from 0 to 8 or a cell is no number; then problem says which text.
std::optional<frame::ExactMatrix> exactGrid(const frame::View &view, QString *problem = nullptr);

// The ledger's account of det A.
struct LedgerReport
{
    // The line of the ledger: "det A = −(1 · 2 · 4 · (−5)) = 40", with "Δ" for the determinant
    // of the current matrix while more than one row of it is left; or why it has no value.
    QString line;
    QString latex;
    // det A computed directly, by exact elimination on the typed matrix, and whether the two
    // agree: "Прямое вычисление: det A = 40 — совпадает".
    QString directLine;
    QString directLatex;
    std::optional<mpq_class> value; // the ledger's value, when it has one
    std::optional<mpq_class> direct; // det A, when A is a square matrix of numbers
    QString mark; // "столбец не обнулён", "результат устарел", …; empty while the ledger holds
    bool complete = false; // the current matrix is 1 × 1 (or empty): no Δ left
    frame::ExactMatrix typed; // A
    frame::ExactMatrix current; // M, while the ledger holds

    // The lines for a tooltip: the ledger's line and the direct line.
    QString toolTip() const { return line + QLatin1Char('\n') + directLine; }
};

// The determinant ledger of the workbench. It keeps
//   det A = s · p1 · p2 · … · det(M) / f,
// where A is the matrix as the user last typed it, s the sign of the exchanges since then, p the
// pivots the transfers dropped, f the product of the scaling factors applied, and M the current
// matrix, kept exactly (the cells hold its values rounded to 15 digits). It follows the steps of
// the window from outside: aboutToRun before each step's handler, finished after it, with the
// step. A grid found different from what
// the ledger saw after the last step was typed into: a new ledger starts from it, with s = +.
//  - An exchange of two different rows or columns (Znak flips) flips s and exchanges them in M.
//  - Scaling multiplies f by the product of ym1 … ym bb, division divides it; M's rows likewise.
//  - The combination adds ymn · row sl1 to row sl2 of M (f is multiplied by 1 + ymn when both
//    name one row).
//  - The elimination step records its result exactly, from M and the multipliers' exact values
//    (those "Подобрать" wrote are the exact quotients it picked).
//  - The transfer takes the recorded result's top-left entry as the next pivot and the rest as
//    M. That holds only when the result was computed from the current grid and its first column
//    below the pivot is zero; otherwise the ledger is marked "результат устарел" or "столбец не
//    обнулён" until the next typing. A step the ledger cannot follow (ended by an error after it
//    changed cells, a row from beyond the size, a factor 0) marks it likewise.
//  - "Сбросить всё", a paste, and any other step that changes the grid start a new ledger.
// Nothing here writes to the window or its state.
class DeterminantLedger
{
public:
    void aboutToRun(const frame::View &view, const WorkbenchState &state);
    void finished(Step step, const QString &error, const frame::View &view,
                  const WorkbenchState &state);

    // The account for the window as it is now: a grid typed since the last step is a new A.
    LedgerReport report(const frame::View &view) const;

private:
    struct Ledger
    {
        bool numbers = false; // A is a matrix of numbers
        QString problem; // why it is not
        frame::ExactMatrix original;
        int sign = 1;
        std::vector<mpq_class> pivots;
        mpq_class factor = 1;
        frame::ExactMatrix current;
        QString mark;
        // The last elimination step: the grid it read, the current matrix then and the exact
        // multipliers (none where a text was no number); the result is formed by the transfer.
        bool recorded = false;
        GridTexts recordedGrid;
        frame::ExactMatrix recordedMatrix;
        QStringList recordedMultipliers;
        // The multipliers "Подобрать" wrote, by row: its text and the exact quotient.
        QStringList pickedTexts;
        std::vector<mpq_class> picked;
    };

    static Ledger startFrom(const frame::View &view);
    static LedgerReport reportOf(const Ledger &ledger);
    void apply(Step step, const QString &error, const frame::View &view,
               const WorkbenchState &state, const GridTexts &after);

    Ledger m_ledger;
    bool m_started = false;
    GridTexts m_seen;
    // Taken before the running step.
    GridTexts m_before;
    bool m_signBefore = true;
    QHash<QString, QString> m_fieldsBefore;
    double m_resultBefore[capacity + 1][capacity + 1] = {};
};

} // namespace triangulator
