#pragma once

#include "frame/core/base/view.h"

#include <array>
#include <vector>

namespace minorlister {

// The grid holds at most 8 x 8 cells.
constexpr int capacity = 8;

// The matrix as read from the cells, each number stored as a double. Indexed [row][column]
// from 1, so both dimensions are one larger than the grid and slot 0 is unused.
using Matrix = std::array<std::array<double, capacity + 1>, capacity + 1>;

// What the minors window keeps between its handlers, besides the texts of its controls.
struct ListerState
{
    // minorValues: the rows of every minor of the last listing, in the order it writes them.
    // Rebuilt by every listing once its cells have converted, and read by that listing only.
    std::vector<std::vector<double>> minorValues;

    bool operator==(const ListerState &other) const = default;
};

// The rows of every minor, in the order of the struck cell (struck row 1 ... rows, within it
// struck column 1 ... columns); each minor gives its remaining rows in order, each row its
// remaining columns in order. rows * columns * (rows - 1) rows of columns - 1 values; none when
// rows <= 1 or columns <= 0.
std::vector<std::vector<double>> collectMinorValues(const Matrix &z, int rows, int columns);

// "Вычислить": lists every minor of the matrix inside the size. Clears the answer, then converts
// bb and, at the start of each row, aa and that row's cells z r c (so with no rows aa is never
// read, and a bad size or cell raises its error with the answer left empty); collects the minors'
// rows into state.minorValues; then writes "1", each minor's rows and, before every further minor,
// an empty line and its number followed by two blanks, every value rounded to thousandths and
// followed by " | ". A value whose thousandfold is beyond the 64-bit range raises EInvalidOp where
// the listing reaches it, with everything written before it kept.
void listMinors(frame::View &view, frame::AnswerView &answer, ListerState &state);

// "Сбросить всё": every cell z11 ... z88 back to "0", row by row, shown or hidden; the sizes,
// which cells are shown and the answer stay as they are.
void resetCells(frame::View &view);

// The number of answer lines the save-answer dialog writes: aa * bb * bb, converting aa, bb and
// bb again in this order (a letter raises the integer conversion error).
int answerLineCount(const frame::View &view);

} // namespace minorlister
