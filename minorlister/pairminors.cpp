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

// For the rows r1, r2 struck out, B is the (n − 2) × n matrix of the others, and M the integer
// matrix of B's rows each multiplied by the least common multiple of its denominators, so that
// det B[:, S] = det M[:, S] / (the product of those multiples) for every n − 2 columns S.
// Fraction-free Gauss–Jordan elimination (each step's new entries divided exactly by the pivot
// before) brings M, its rows exchanged where a pivot is zero, to F = D · R, R its reduced row
// echelon form and D = det M[:, P] of the pivot columns P, but for the exchanges' sign. Below full
// rank every minor of M is 0. Of full rank, R has n − 2 pivot columns, each a column of the
// identity, and two free ones, so that R[:, S] is columns of the identity and at most two others:
// det M[:, S] is the exchanges' sign and the sign of the permutation that puts the identity's rows
// in place times D, one entry of F, or a 2 × 2 determinant of F's entries divided by D.
void PairMinors::findRowPair(int r1, int r2, std::vector<mpq_class> &minors) const
{
    const int n = m_n;
    const int m = n - 2;
    std::vector<mpz_class> f; // M, then F, 0-based, row by row
    f.reserve(std::size_t(m * n));
    mpz_class multiples = 1;
    mpz_class multiple;
    mpz_class share;
    for (int r = 1; r <= n; ++r) {
        if (r == r1 || r == r2) {
            continue;
        }
        multiple = 1;
        for (int c = 1; c <= n; ++c) {
            mpz_lcm(multiple.get_mpz_t(), multiple.get_mpz_t(), m_a.at(r, c).get_den_mpz_t());
        }
        for (int c = 1; c <= n; ++c) {
            mpz_divexact(share.get_mpz_t(), multiple.get_mpz_t(), m_a.at(r, c).get_den_mpz_t());
            f.emplace_back();
            mpz_mul(f.back().get_mpz_t(), m_a.at(r, c).get_num_mpz_t(), share.get_mpz_t());
        }
        multiples *= multiple;
    }
    const auto at = [&f, n](int i, int j) -> mpz_class & { return f[std::size_t(i * n + j)]; };
    bool exchangedOdd = false;
    mpz_class previous = 1; // the pivot of the step before
    std::vector<int> pivotRow(std::size_t(n), -1); // of each column, -1 for a free one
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
            // Left of c both rows are zero.
            for (int j = c; j < n; ++j) {
                std::swap(at(p, j), at(rank, j));
            }
            exchangedOdd = !exchangedOdd;
        }
        const mpz_class &pivot = at(rank, c); // its row stays as it is in this step
        for (int i = 0; i < m; ++i) {
            if (i == rank) {
                continue;
            }
            // Every other row changes, a row with 0 in column c too: it is rescaled.
            for (int j = 0; j < n; ++j) {
                if (j == c) {
                    continue;
                }
                mpz_class &x = at(i, j);
                mpz_mul(x.get_mpz_t(), x.get_mpz_t(), pivot.get_mpz_t());
                mpz_submul(x.get_mpz_t(), at(i, c).get_mpz_t(), at(rank, j).get_mpz_t());
                if (previous != 1) {
                    mpz_divexact(x.get_mpz_t(), x.get_mpz_t(), previous.get_mpz_t());
                }
            }
            at(i, c) = 0;
        }
        previous = pivot;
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
            mpz_class value;
            if (frees == 0) {
                value = previous;
            } else if (frees == 1) {
                value = at(uncovered[0], freeColumns[0]);
            } else {
                mpz_mul(value.get_mpz_t(), at(uncovered[0], freeColumns[0]).get_mpz_t(),
                        at(uncovered[1], freeColumns[1]).get_mpz_t());
                mpz_submul(value.get_mpz_t(), at(uncovered[1], freeColumns[0]).get_mpz_t(),
                           at(uncovered[0], freeColumns[1]).get_mpz_t());
                mpz_divexact(value.get_mpz_t(), value.get_mpz_t(), previous.get_mpz_t());
            }
            if (odd != exchangedOdd) {
                value = -value;
            }
            mpq_class &minor = minors[std::size_t(c1 * n + c2)];
            mpz_swap(minor.get_num_mpz_t(), value.get_mpz_t());
            minor.get_den() = multiples;
            minor.canonicalize();
        }
    }
}

} // namespace minorlister
