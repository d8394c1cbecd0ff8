#pragma once

#include "frame/core/base/view.h"

#include <QString>

namespace triangulator {

// Rows and columns of the grid; cells are z11 ... z88.
constexpr int capacity = 8;

// What the workbench keeps between clicks, as a value: the window owns one, the operations
// receive it, and a copy is a complete snapshot of it. The arrays are one larger than the grid so
// that rows and columns count from 1, as the cell names do; index 0 is never used.
struct WorkbenchState
{
    // The sign of the determinant, shown by Znak and written first in every answer.
    bool signPositive = true;
    // The matrix and the multipliers as the last elimination step read them.
    double gridValues[capacity + 1][capacity + 1] = {};
    double rowMultipliers[capacity + 1] = {};
    // The last elimination step's result, which the answer transfer moves back into the grid.
    // Entries outside the block the last step wrote keep what an earlier step left, or zero.
    double stepResult[capacity + 1][capacity + 1] = {};
    // The first-named row or column while an exchange runs.
    double swapBuffer[capacity + 1] = {};

    // Member by member; the doubles compare as numbers (0 equals -0).
    bool operator==(const WorkbenchState &other) const = default;
};

// The text of Znak for a sign: "+" or "-".
QString signText(bool positive);

// The operations of the workbench's buttons. Each one takes the window's controls by name (the
// cells z11 ... z88, the fields aa, bb, y2 ... y8, ym1 ... ym8, men1, men2, menstolb1, menstolb2,
// sl1, sl2, ymn and the label Znak), the answer panel and the workbench's state, reads the texts
// afresh, converts them with parseInteger and parseReal, computes in extended precision and
// writes its results back as text. A write of a different text into aa or bb runs the size
// validation and grid refresh nested inside it. An error ends the operation where it occurs;
// what was already written stays. A cell or field that the window lacks raises frame::Error
// "Row '<r>' does not exist" or "Column '<c>' does not exist".

// "Вычислить": clears the panel; reads the cells inside the size (the column count read anew for
// every row) and the multipliers y2 ... y bb, storing them as doubles; copies the first row into
// stepResult and sets every lower row to first row * multiplier + row (product first, then sum,
// in extended, stored as a double); then writes the sign line and one line per row, every value
// rounded to thousandths and followed by " | ".
void eliminationStep(frame::View &view, frame::AnswerView &answer, WorkbenchState &state);

// "Засунуть ответ в матрицу =>": aa and bb are each decreased by one (a "0" becomes "-1", which
// the size validation turns into "8"), the grid is refreshed, and every cell inside the new size
// receives formatReal of stepResult one row down and one column right, or "0" where that entry
// would lie beyond the grid.
void transferAnswer(frame::View &view, frame::AnswerView &answer, WorkbenchState &state);

// "<=Поменять строки=>" and "<=Поменять столбцы=>": exchange the rows men1 and men2 (the columns
// menstolb1 and menstolb2) inside the current size. The fields are taken in order: men1 is
// converted and, above 8, put back as "8" before men2 is converted, and both before the size,
// so a clamp stays when a later text fails. A field "0" fails as soon as it is converted, a size
// of 9 (possible while the other size field holds a letter) as soon as the size is; both before
// any cell changes. The first-named line is read as numbers and comes back in formatReal's
// form; the second moves as text. The sign flips only once two different rows (columns) have
// been exchanged completely.
void exchangeRows(frame::View &view, frame::AnswerView &answer, WorkbenchState &state);
void exchangeColumns(frame::View &view, frame::AnswerView &answer, WorkbenchState &state);

// The picture button over the ym column and "/": every cell inside the size multiplied (divided)
// by its row's ym field, row by row, left to right; the rows done before an error stay done.
void scaleRows(frame::View &view, frame::AnswerView &answer, WorkbenchState &state);
void divideRows(frame::View &view, frame::AnswerView &answer, WorkbenchState &state);

// "=": row sl2 := row sl2 + ymn * row sl1 in columns 1 ... aa. sl1 beyond bb is first set to
// "1", sl2 beyond bb to "2" (fixed values, not clamped to bb). A row field that names no row
// fails before any cell changes.
void combineRows(frame::View &view, frame::AnswerView &answer, WorkbenchState &state);

// "Подобрать": y(r) := -z(r,1) / z11 for r = 2 ... bb; nothing at all when z11 is zero.
void pickMultipliers(frame::View &view, frame::AnswerView &answer, WorkbenchState &state);

// "!Сброс!": ym1 ... ym8 := "1".
void resetScaling(frame::View &view, frame::AnswerView &answer, WorkbenchState &state);

// "Сбросить всё": every cell "0", y2 ... y8 "0", ym1 ... ym8 "1", sl1, sl2 and ymn "1", the panel
// empty and the sign "+". The sizes, the exchange fields and the stored values stay.
void resetAll(frame::View &view, frame::AnswerView &answer, WorkbenchState &state);

// The signature every operation shares, so that a handler is one call of one of them.
using Operation = void (*)(frame::View &view, frame::AnswerView &answer, WorkbenchState &state);

} // namespace triangulator
