#include "pairminors.h"

#include <algorithm>
#include <utility>

namespace minorlister {

PairMinors::PairMinors(const frame::ExactMatrix &a)
    : m_a(a)
    , m_n(a.rows())
    , m_minors(std::size_t(m_n * m_n))
{ }

const mpq_class &PairMinors::without(int r1, int r2, int c1, int c2)
{
    std::vector<mpq_class> &minors = m_minors[std::size_t((r1 - 1) * m_n + (r2 - 1))];
    if (minors.empty()) {
        minors.resize(std::size_t(m_n * m_n));
        findRowPair(r1, r2, minors);
    }
    return minors[std::size_t((c1 - 1) * m_n + (c2 - 1))];
}

// For the rows r1, r2 struck out, B is the (n − 2) × n matrix of the others. Row operations bring
// B to its reduced row echelon form R = G·B, and det B[:, S] = det(G⁻¹) · det R[:, S] for every
// n − 2 of its columns S; det(G⁻¹) is the product of the pivots, its sign changed at each exchange
// of rows. Below full rank every minor of B is 0. Of full rank, R has n − 2 pivot columns, each a
// column of the identity, and two free ones, so that R[:, S] is columns of the identity and at most
// two others: its determinant is the sign of the permutation that puts the identity's rows in place
// times 1, one entry of R, or a 2 × 2 determinant of R's entries.
void PairMinors::findRowPair(int r1, int r2, std::vector<mpq_class> &minors) const
{
    const int n = m_n;
    const int m = n - 2;
    // B, 0-based, row by row.
    std::vector<mpq_class> b;
    b.reserve(std::size_t(m * n));
    for (int r = 1; r <= n; ++r) {
        if (r != r1 && r != r2) {
            for (int c = 1; c <= n; ++c) {
                b.push_back(m_a.at(r, c));
            }
        }
    }
    const auto at = [&b, n](int i, int j) -> mpq_class & { return b[std::size_t(i * n + j)]; };
    mpq_class scale = 1; // det(G⁻¹)
    std::vector<int> pivotRow(std::size_t(n), -1); // of each column, -1 for a free one
    mpq_class factor;
    int rank = 0;
    for (int c = 0; c < n && rank < m; ++c) {
        int p = rank;
        while (p < m && sgn(at(p, c)) == 0) {
            ++p;
        }
        if (p == m) {
            continue;
        }
        if (p != rank) {
            for (int j = c; j < n; ++j) {
                std::swap(at(p, j), at(rank, j));
            }
            scale = -scale;
        }
        const mpq_class pivot = at(rank, c);
        scale *= pivot;
        // Left of c the pivot's row is zero, so only the columns from c on change.
        for (int j = c + 1; j < n; ++j) {
            at(rank, j) /= pivot;
        }
        at(rank, c) = 1;
        for (int i = 0; i < m; ++i) {
            if (i == rank || sgn(at(i, c)) == 0) {
                continue;
            }
            const mpq_class f = at(i, c);
            for (int j = c + 1; j < n; ++j) {
                factor = f * at(rank, j);
                at(i, j) -= factor;
            }
            at(i, c) = 0;
        }
        pivotRow[std::size_t(c)] = rank++;
    }
    if (rank < m) {
        return; // every minor is 0, as resized
    }
    std::vector<int> rowOf(static_cast<std::size_t>(m)); // the permutation, position by position
    std::vector<bool> covered(static_cast<std::size_t>(m));
    for (int c1 = 0; c1 < n; ++c1) {
        for (int c2 = c1 + 1; c2 < n; ++c2) {
            // The free columns among the n − 2 kept, and the rows no pivot among them covers,
            // each in increasing order (at most two: as many as pivot columns struck out).
            int freePositions[2] = {};
            int freeColumns[2] = {};
            int uncovered[2] = {};
            int frees = 0;
            std::fill(covered.begin(), covered.end(), false);
            int q = 0;
            for (int c = 0; c < n; ++c) {
                if (c == c1 || c == c2) {
                    continue;
                }
                const int row = pivotRow[std::size_t(c)];
                if (row >= 0) {
                    rowOf[std::size_t(q)] = row;
                    covered[std::size_t(row)] = true;
                } else {
                    freePositions[frees] = q;
                    freeColumns[frees] = c;
                    ++frees;
                }
                ++q;
            }
            for (int row = 0, u = 0; row < m; ++row) {
                if (!covered[std::size_t(row)]) {
                    uncovered[u++] = row;
                }
            }
            for (int k = 0; k < frees; ++k) {
                rowOf[std::size_t(freePositions[k])] = uncovered[k];
            }
            bool odd = false;
            for (int x = 0; x < m; ++x) {
                for (int y = x + 1; y < m; ++y) {
                    odd ^= rowOf[std::size_t(x)] > rowOf[std::size_t(y)];
                }
            }
            mpq_class &minor = minors[std::size_t(c1 * n + c2)];
            if (frees == 0) {
                minor = scale;
            } else if (frees == 1) {
                minor = scale * at(uncovered[0], freeColumns[0]);
            } else {
                minor = at(uncovered[0], freeColumns[0]) * at(uncovered[1], freeColumns[1]);
                factor = at(uncovered[1], freeColumns[0]) * at(uncovered[0], freeColumns[1]);
                minor -= factor;
                minor *= scale;
            }
            if (odd) {
                minor = -minor;
            }
        }
    }
}

} // namespace minorlister
