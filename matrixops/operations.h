#pragma once

#include "frame/core/base/view.h"

#include <QString>

#include <array>

namespace matrixops {

// Each grid holds at most 6 x 6 cells.
constexpr int capacity = 6;

// The numbers the calculator keeps from one click of "Вычислить" to the next. Every array is one
// larger than it needs and indexed from 1; the matrices are indexed (column, row), as [c][r].
struct CalculatorState
{
    using Matrix = std::array<std::array<double, capacity + 1>, capacity + 1>;

    Matrix firstValues{}; // cell z r c
    Matrix secondValues{}; // cell q r c
    Matrix entrywiseValues{}; // the sum or difference of row r, column c
    // The product's entries in output order: (i - 1) * aa2 + m is result row i, column m.
    std::array<double, capacity * capacity + 1> productValues{};
    std::array<QString, capacity * capacity + 1> workingLines;

    bool operator==(const CalculatorState &other) const = default;
};

// The items of the operation selector, by index.
enum class Operation { Product = 0, Sum = 1, Difference = 2 };

// "Вычислить": clears the panel, zeroes productValues, firstValues and secondValues, reads the
// cells z r c inside bb x aa, then q r c inside bb2 x aa2 (row by row, each size converted where
// its loop begins; a cell outside a size reads 0 and is never read), empties workingLines, then
// runs the operation of selectedIndex (an Operation's value); any other index, -1 for no selected
// item, writes nothing more. A cell that does not convert raises EConvertError naming its text,
// a number beyond the range of a double EOverflow; the panel then stays empty.
void computeAnswer(const frame::View &view, frame::AnswerView &panel, CalculatorState &state,
                   int selectedIndex);

// The product with the working of every entry, from the matrices in state: the line "+", then
// one line per result entry in row order, "working |     =value", with an empty line between
// two blocks of aa2 entries, so that each block is one row of the result. Every entry is built
// before anything is written, so an overflow (EOverflow) leaves the panel as it was.
void computeProduct(const frame::View &view, frame::AnswerView &panel, CalculatorState &state);
// An empty first line, then one line per row r = 1 ... bb of the first matrix holding, for
// c = 1 ... aa, first(c, r) + second(c, r) (or - for the difference) each followed by " | ".
// The second matrix reads 0 outside its own size. All values are computed before the first write.
void computeSum(const frame::View &view, frame::AnswerView &panel, CalculatorState &state);
void computeDifference(const frame::View &view, frame::AnswerView &panel, CalculatorState &state);

// "=": writes bb's text into bb2 (a different text runs bb2's change handler inside the write),
// then the texts of the cells z r c inside bb x aa into q r c, hidden cells included, bb and aa
// converted where their loops begin. aa2 is left as it is.
void copyFirstMatrix(frame::View &view);

// "Сброс": every cell of both grids, shown or hidden, back to "0"; nothing else changes.
void resetCells(frame::View &view);

// The number of panel lines the save-answer dialog writes: bb * aa2 + bb, converting bb, aa2 and
// bb again in this order.
int answerLineCount(const frame::View &view);

// Builds the working text and the value of every product entry, row i = 1 ... bb, within it
// column m = 1 ... aa2, summing over j = 1 ... aa: the working is the terms
// formatReal(first(j, i)) "*" formatReal(second(m, j)) joined by "+", then " | ", i and m; the
// value is the running sum stored as a double after each term. With aa = 0 an entry's working
// stays empty and its value 0. productValues must be zero and workingLines empty beforehand.
// An overflow raises EOverflow.
void buildProduct(CalculatorState &state, int bb, int aa, int aa2);

enum class Entrywise { Sum, Difference };

// entrywiseValues(c, r) := first(c, r) + or - second(c, r), for r = 1 ... bb, c = 1 ... aa,
// computed in extended precision and stored as a double. An overflow raises EOverflow.
void buildEntrywise(CalculatorState &state, Entrywise operation, int bb, int aa);

} // namespace matrixops
