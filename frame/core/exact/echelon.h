#pragma once

#include "exactmatrix.h"

#include <vector>

namespace frame {

// The reduced row echelon form of a matrix, found by exact Gauss–Jordan elimination: every
// non-zero row starts with a 1 (its pivot) in a column to the right of the row above's, the
// pivot is the only non-zero entry of its column, and the zero rows come last. Rows are
// exchanged only when a pivot's column holds 0 in the row where it belongs.
struct EchelonForm
{
    ExactMatrix reduced;
    // The columns of the pivots, left to right (1-based); their count is the rank.
    std::vector<int> pivotColumns;

    int rank() const { return int(pivotColumns.size()); }
    bool operator==(const EchelonForm &) const = default;
};

// Pivots are sought in columns 1 … pivotLimit only (all columns when pivotLimit is negative or
// beyond the matrix): with pivotLimit = n − 1 the form of (A | b) is that of A extended by b.
EchelonForm echelonForm(const ExactMatrix &a, int pivotLimit = -1);

// The rank: the number of non-zero rows of the echelon form (0 for an empty matrix).
int rank(const ExactMatrix &a);

} // namespace frame
