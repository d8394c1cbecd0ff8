#pragma once

#include "frame/core/exact/exactmatrix.h"

#include <gmpxx.h>

#include <vector>

namespace minorlister {

// The minors of order n − 2 of a square matrix a: the determinants of a without two of its rows
// and two of its columns, exactly. Those of one pair of rows are all found together, on the first
// asked for, from one Gauss–Jordan elimination of the n − 2 other rows (see pairminors.cpp).
class PairMinors
{
public:
    // a is square, at least 2 × 2, and outlives this.
    explicit PairMinors(const frame::ExactMatrix &a);

    // det of a without rows r1 < r2 and columns c1 < c2 (1-based); 1 for a 2 × 2 matrix.
    const mpq_class &without(int r1, int r2, int c1, int c2);

private:
    void findRowPair(int r1, int r2, std::vector<mpq_class> &minors) const;

    const frame::ExactMatrix &m_a;
    int m_n;
    // Per pair of rows (r1 − 1)·n + r2 − 1, its minors by (c1 − 1)·n + c2 − 1; empty until asked.
    std::vector<std::vector<mpq_class>> m_minors;
};

} // namespace minorlister
