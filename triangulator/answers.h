#pragma once

#include "operations.h"
#include "steps.h"

#include "frame/core/answers/answerformat.h"
#include "frame/core/base/view.h"
#include "frame/core/exact/exactmatrix.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <gmpxx.h>

#include <memory>
#include <optional>
#include <vector>

namespace triangulator {

// The window's one grid, z11 … z88, its elements named a₁₁ … a₈₈.
// The journal and every answer name the cells by these: "в ячейке a₂₁ не число".
const QList<frame::GridShape> &grids();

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

// The exact matrix of the cells inside the sizes (each read by reader, or by a reader of its own:
// a typed text exactly as written, a text an operation wrote as the fraction it rounds when one
// is recognised), or none when a size is not a number from 0 to 8 or a cell is no number; then
// problem says which text.
std::optional<frame::ExactMatrix> exactGrid(const frame::View &view, QString *problem = nullptr,
                                            frame::AnswerReader *reader = nullptr);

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
    // The two lines as the window shows them: a value of more than 30 digits in scientific form
    // ("≈ 1,23457 · 10³⁰⁰"); line and directLine write every value exactly, for the copies.
    QString shownLine;
    QString shownDirectLine;
    // What the user should know beside the line: "Шаг исключения прерван ошибкой: …"; empty
    // mostly.
    QString note;
    std::optional<mpq_class> value; // the ledger's value, when it has one
    std::optional<mpq_class> direct; // det A, when A is a square matrix of numbers
    QString mark; // "столбец не обнулён", "результат устарел", …; empty while the ledger holds
    bool complete = false; // the current matrix is 1 × 1 (or empty): no Δ left
    frame::ExactMatrix typed; // A
    frame::ExactMatrix current; // M, while the ledger holds

    // The lines for a tooltip: the ledger's line, the direct line and the note, broken into
    // lines of at most about 100 characters.
    QString toolTip() const;
};

// The determinant ledger of the workbench. It keeps
//   det A = s · p1 · p2 · … · det(M) / f,
// where A is the matrix as the user last typed it, s the sign of the exchanges since then, p the
// pivots the transfers dropped, f the product of the scaling factors applied, and M the current
// matrix, kept exactly (the cells hold its values rounded to 15 digits). It follows the steps of
// the window from outside: aboutToRun before each step's handler, finished after it, with the
// step; a grid found different from what the ledger saw after the last step was typed into, and
// a new ledger starts from it, with s = +.
//  - An exchange of two different rows or columns (Znak flips) flips s and exchanges them in M.
//  - Scaling multiplies f by the product of ym1 … ym bb, division divides it; M's rows likewise.
//  - The combination adds ymn · row sl1 to row sl2 of M (f is multiplied by 1 + ymn when both
//    name one row).
//  - "Подобрать" is remembered with the cells it read (the first column): as long as they and
//    the multipliers it wrote are unchanged, the elimination step takes each multiplier for the
//    exact quotient −m_r1 / m_11 of M, whatever else was typed meanwhile.
//  - The elimination step records what its result is made of: M and the multipliers' exact
//    values; the transfer takes the result's top-left entry as the next pivot and the rest as M.
//    That holds only when the result was computed from the current grid, completely, and its
//    first column below the pivot is zero; otherwise the ledger is marked "результат устарел",
//    "перенесён неполный результат" or "столбец не обнулён" until the next typing.
//  - A step that ended with an error leaves the ledger as it was when it changed no cell;
//    otherwise (and for a row from beyond the size, a factor 0) it is marked: the ledger never
//    names a matrix the grid does not hold.
//  - "Сбросить всё" and a paste start a new ledger; an undo or a return to an entry of the
//    journal puts back the ledger's state of that moment (setState).
// Nothing here writes to the window or its state.
class DeterminantLedger
{
public:
    // Everything a step changes, as one value: the journal's snapshots hold it (shared: a state
    // is never changed once made, and its matrices are shared between states).
    struct State;

    DeterminantLedger();
    ~DeterminantLedger();

    void aboutToRun(const frame::View &view, const WorkbenchState &state);
    void finished(Step step, const QString &error, const frame::View &view,
                  const WorkbenchState &state);

    // The account for the window as it is now: a grid typed since the last step is a new A. It
    // stays valid until the next call or step.
    const LedgerReport &report(const frame::View &view) const;

    std::shared_ptr<const State> state() const { return m_state; }
    // Puts back a state taken earlier, while an undo or a return runs as a step.
    void setState(std::shared_ptr<const State> state);

private:
    struct Before;

    void exchange(State &next, bool rows, bool changed, const QString &error,
                  const WorkbenchState &state) const;
    void scale(State &next, bool divide, bool changed, const QString &error,
               const frame::View &view) const;
    void combine(State &next, bool changed, const QString &error, const frame::View &view) const;
    void pick(State &next, const QString &error, const frame::View &view) const;
    void eliminate(State &next, const QString &error, const frame::View &view,
                   const WorkbenchState &state) const;
    void transfer(State &next, bool changed, const QString &error) const;

    std::shared_ptr<const State> m_state;
    // Taken before the running step; a new ledger when the grid was typed into.
    std::unique_ptr<Before> m_before;
    bool m_restored = false;
    // The report of a state the grid still shows, made once for that state (kept alive here, so
    // that no other state takes its place) and the decimal mark its values are written with.
    // A new state whose account reads as the last one's (a step that changed only what the
    // report does not show) takes the same report.
    struct Reported
    {
        std::shared_ptr<const State> state;
        QChar mark;
        QString note;
        LedgerReport report;
    };
    mutable std::optional<Reported> m_reported;
    // The report of a grid typed since the last step, as last asked for.
    mutable LedgerReport m_typedReport;
    // What the report last found of the grid, at a count of the view's edit boxes
    // (View::editsVersion) and for a state (kept alive here): whether it still shows the
    // state's grid, and else, with the mark, whether m_typedReport is of it (which holds while
    // the count stays, whatever the state).
    struct Looked
    {
        unsigned long long version = 0;
        std::shared_ptr<const State> state;
        QChar mark;
        bool seen = false;
        bool typedMade = false;
    };
    mutable std::optional<Looked> m_looked;

public:
    // The determinants the reports computed, each by the matrix it is of (A, M; a matrix of an
    // account never changes, and is kept alive here): A stays over the steps after its typing, M
    // over the steps that leave it, and each is computed once. The last few are kept.
    struct KnownDeterminant
    {
        std::shared_ptr<const frame::ExactMatrix> matrix;
        mpq_class value;
    };
    using KnownDeterminants = std::vector<KnownDeterminant>;

private:
    mutable KnownDeterminants m_determinants;
};

} // namespace triangulator
