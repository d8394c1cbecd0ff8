#pragma once

#include <array>
#include <vector>

namespace minorlister {

// The grid holds at most 8 x 8 cells.
constexpr int capacity = 8;

// The matrix as read from the cells, each number stored as a double. Indexed [row][column]
// from 1, so both dimensions are one larger than the grid and slot 0 is unused.
using Matrix = std::array<std::array<double, capacity + 1>, capacity + 1>;

// minorValues: the rows of every minor, in the order of the struck cell (row i = 1 ... rows,
// within it column j = 1 ... columns); each minor gives its remaining rows in order, each row
// its remaining columns in order. rows * columns * (rows - 1) rows of columns - 1 values; none
// when rows <= 1 or columns = 0.
std::vector<std::vector<double>> collectMinorValues(const Matrix &z, int rows, int columns);

} // namespace minorlister
