#pragma once

#include <QString>

#include <array>

namespace matrixops {

// Each grid holds at most 6 x 6 cells.
constexpr int capacity = 6;

// The values "Вычислить" keeps from one click to the next. Every array is one larger than it
// needs and indexed from 1; the matrices are indexed (column, row), as [c][r].
struct Values
{
    using Matrix = std::array<std::array<double, capacity + 1>, capacity + 1>;

    Matrix firstValues{}; // cell z r c
    Matrix secondValues{}; // cell q r c
    Matrix entrywiseValues{}; // the sum or difference of row r, column c
    // The product's entries in output order: (i - 1) * aa2 + m is result row i, column m.
    std::array<double, capacity * capacity + 1> productValues{};
    std::array<QString, capacity * capacity + 1> workingLines;
};

// Builds the working text and the value of every product entry, row i = 1 ... bb, within it
// column m = 1 ... aa2, summing over j = 1 ... aa: the working is the terms
// formatReal(first(j, i)) "*" formatReal(second(m, j)) joined by "+", then " | ", i and m; the
// value is the running sum stored as a double after each term. With aa = 0 an entry's working
// stays empty and its value 0. productValues must be zero and workingLines empty beforehand.
// An overflow raises EOverflow.
void buildProduct(Values &values, int bb, int aa, int aa2);

enum class Entrywise { Sum, Difference };

// entrywiseValues(c, r) := first(c, r) + or - second(c, r), for r = 1 ... bb, c = 1 ... aa,
// computed in extended precision and stored as a double. An overflow raises EOverflow.
void buildEntrywise(Values &values, Entrywise operation, int bb, int aa);

} // namespace matrixops
