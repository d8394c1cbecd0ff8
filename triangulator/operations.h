#pragma once

#include <QString>

namespace triangulator {

// Rows and columns of the grid; cells are z11 ... z88.
constexpr int capacity = 8;

// What the workbench keeps between clicks. The arrays are one larger than the grid so that rows
// and columns count from 1, as the cell names do; index 0 is never used.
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
};

// The window's controls as the operations see them: texts found by control name (the cells
// z11 ... z88, the fields aa, bb, y2 ... y8, ym1 ... ym8, men1, men2, menstolb1, menstolb2,
// sl1, sl2, ymn), the answer panel and the sign label.
class Controls
{
public:
    virtual ~Controls() = default;
    // Whether the window has an edit box of that name (compared without regard to ASCII case).
    virtual bool exists(const QString &name) const = 0;
    // The text of an existing edit box.
    virtual QString text(const QString &name) const = 0;
    // Writes an existing edit box. A different text written into aa or bb runs the size
    // validation and grid refresh nested inside the write, before it returns.
    virtual void setText(const QString &name, const QString &text) = 0;
    virtual void refreshGrid() = 0;
    virtual void showSign(bool positive) = 0; // Znak: "+" or "-"
    virtual void clearAnswer() = 0;
    virtual void appendAnswer(const QString &text) = 0;
    virtual void addAnswerLine() = 0;
};

// Every operation reads the texts afresh, converts them with parseInteger and parseReal, computes
// in extended precision and writes its results back as text. An error ends the operation where
// it occurs; what was already written stays. A cell or field name that the window lacks raises
// frame::Error "Row '<r>' does not exist" or "Column '<c>' does not exist".

// "Вычислить": clears the panel; reads the cells inside the size (the column count read anew for
// every row) and the multipliers y2 ... y bb, storing them as doubles; copies the first row into
// stepResult and sets every lower row to first row * multiplier + row (product first, then sum,
// in extended, stored as a double); then writes the sign line and one line per row, every value
// rounded to thousandths and followed by " | ".
void eliminationStep(Controls &controls, WorkbenchState &state);

// "Засунуть ответ в матрицу =>": aa and bb are each decreased by one (a "0" becomes "-1", which
// the size validation turns into "8"), the grid is refreshed, and every cell inside the new size
// receives formatReal of stepResult one row down and one column right, or "0" where that entry
// would lie beyond the grid.
void transferAnswer(Controls &controls, const WorkbenchState &state);

// "<=Поменять строки=>" and "<=Поменять столбцы=>": exchange the rows men1 and men2 (the columns
// menstolb1 and menstolb2) inside the current size. A number above 8 is put back as "8"; a "0",
// or a size of 9, names cells that do not exist and fails before anything changes. The
// first-named line is read as numbers and comes back in formatReal's form; the second moves as
// text. The sign flips only once two different rows (columns) have been exchanged completely.
void exchangeRows(Controls &controls, WorkbenchState &state);
void exchangeColumns(Controls &controls, WorkbenchState &state);

// The picture button over the ym column and "/": every cell inside the size multiplied (divided)
// by its row's ym field, row by row, left to right; the rows done before an error stay done.
void scaleRows(Controls &controls);
void divideRows(Controls &controls);

// "=": row sl2 := row sl2 + ymn * row sl1 in columns 1 ... aa. sl1 beyond bb is first set to
// "1", sl2 beyond bb to "2" (fixed values, not clamped to bb). A row field that names no row
// fails before any cell changes.
void combineRows(Controls &controls);

// "Подобрать": y(r) := -z(r,1) / z11 for r = 2 ... bb; nothing at all when z11 is zero.
void pickMultipliers(Controls &controls);

// "!Сброс!": ym1 ... ym8 := "1".
void resetScaling(Controls &controls);

// "Сбросить всё": every cell "0", y2 ... y8 "0", ym1 ... ym8 "1", sl1, sl2 and ymn "1", the panel
// empty and the sign "+". The sizes, the exchange fields and the stored values stay.
void resetAll(Controls &controls, WorkbenchState &state);

} // namespace triangulator
