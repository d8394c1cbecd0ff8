/*
 * Does matrix algebra in exact rationals, with determinants at its centre. These share one path:
 * clearDenominators makes the rows integer and remembers the multipliers, clearedDeterminant
 * copies the rows and columns it needs, bareiss consumes that copy, and the multipliers are
 * divided out again. Minors, complements and the first-row expansion clear the matrix once and
 * reuse the result for every cell, and the inverse is built from the complements. Operands of
 * unsuitable shape give an empty result, while cell indices are not checked.
 */
#include "frame/core/exact/exactmatrix.h"

#include <utility>

namespace frame {

namespace {

// A square integer matrix, 0-based, reduced in place.
using IntegerRows = std::vector<std::vector<mpz_class>>;

// The determinant of an integer matrix by fraction-free elimination; destroys m.
mpz_class bareiss(IntegerRows &m)
{
    const std::size_t n = m.size();
    if (n == 0) {
        // This also makes the minor of a 1 × 1 matrix 1, since striking out its only row leaves
        // nothing.
        return 1;
    }
    int sign = 1;
    mpz_class previous = 1;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        if (sgn(m[k][k]) == 0) {
            std::size_t r = k + 1;
            while (r < n && sgn(m[r][k]) == 0) {
                ++r;
            }
            if (r == n) {
                // Column k is zero from the diagonal down, so the matrix is singular and no later
                // step can change that.
                return 0;
            }
            std::swap(m[k], m[r]);
            sign = -sign;
        }
        for (std::size_t i = k + 1; i < n; ++i) {
            for (std::size_t j = k + 1; j < n; ++j) {
                mpz_class &x = m[i][j];
                mpz_mul(x.get_mpz_t(), x.get_mpz_t(), m[k][k].get_mpz_t());
                mpz_submul(x.get_mpz_t(), m[i][k].get_mpz_t(), m[k][j].get_mpz_t());
                // mpz_divexact is correct only when nothing remains, which Bareiss's identity
                // guarantees as long as previous is the pivot of the step before. For the rows (2
                // 1 1), (1 3 2), (1 0 0) the first step leaves (5 3), (-1 -1); the second gives
                // (-1 · 5 + 1 · 3) / 2 = -1, the determinant.
                mpz_divexact(x.get_mpz_t(), x.get_mpz_t(), previous.get_mpz_t());
            }
        }
        previous = m[k][k];
    }
    // The last diagonal entry is the whole determinant, not one factor of a product; only the sign
    // of the row exchanges is still to be applied.
    return sign * m[n - 1][n - 1];
}

// a with every row multiplied by the least common multiple of its denominators, and those
// multipliers.
struct ClearedRows
{
    IntegerRows rows;
    std::vector<mpz_class> scales;
};

ClearedRows clearDenominators(const ExactMatrix &a)
{
    ClearedRows cleared;
    for (int i = 1; i <= a.rows(); ++i) {
        mpz_class scale = 1;
        for (int j = 1; j <= a.columns(); ++j) {
            mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), a.at(i, j).get_den_mpz_t());
        }
        std::vector<mpz_class> row;
        row.reserve(std::size_t(a.columns()));
        for (int j = 1; j <= a.columns(); ++j) {
            // The division is exact because scale is a multiple of every denominator in the row:
            // 1/2 and 1/3 have the scale 6 and become 3 and 2.
            row.push_back(a.at(i, j).get_num() * (scale / a.at(i, j).get_den()));
        }
        cleared.rows.push_back(std::move(row));
        cleared.scales.push_back(std::move(scale));
    }
    return cleared;
}

// The determinant of the cleared rows without row skipRow and column skipColumn (0-based; -1
// strikes out nothing), divided back by the scales of the rows it used.
mpq_class clearedDeterminant(const ClearedRows &cleared, int skipRow, int skipColumn)
{
    const int n = int(cleared.rows.size());
    IntegerRows m;
    mpz_class scale = 1;
    for (int i = 0; i < n; ++i) {
        if (i == skipRow) {
            continue;
        }
        // Rows are copied because bareiss overwrites its argument, while cleared serves many
        // calls.
        std::vector<mpz_class> row;
        for (int j = 0; j < n; ++j) {
            if (j != skipColumn) {
                row.push_back(cleared.rows[std::size_t(i)][std::size_t(j)]);
            }
        }
        m.push_back(std::move(row));
        // Multiplying a row by a number multiplies the determinant by it, so only the rows kept
        // here count. The rows (1/2 1/3), (1 1) become (3 2), (1 1) with scales 6 and 1, and the
        // determinant 1 is divided back to 1/6.
        scale *= cleared.scales[std::size_t(i)];
    }
    mpq_class value(bareiss(m), scale);
    value.canonicalize();
    return value;
}

} // namespace

ExactMatrix::ExactMatrix(int rows, int columns)
    : m_rows(rows)
    , m_columns(columns)
    , m_values(std::size_t(rows * columns))
{ }

ExactMatrix ExactMatrix::identity(int n)
{
    ExactMatrix e(n, n);
    for (int i = 1; i <= n; ++i) {
        e.at(i, i) = 1;
    }
    return e;
}

ExactMatrix submatrix(const ExactMatrix &a, int i, int j)
{
    ExactMatrix s(a.rows() - 1, a.columns() - 1);
    // sr and sc are the target's own indices and advance only past a kept row or column. Row i and
    // column j must exist in a, or these indices run beyond the smaller matrix.
    for (int r = 1, sr = 1; r <= a.rows(); ++r) {
        if (r == i) {
            continue;
        }
        for (int c = 1, sc = 1; c <= a.columns(); ++c) {
            if (c != j) {
                s.at(sr, sc++) = a.at(r, c);
            }
        }
        ++sr;
    }
    return s;
}

std::optional<mpq_class> determinant(const ExactMatrix &a)
{
    if (!a.isSquare()) {
        return std::nullopt;
    }
    return clearedDeterminant(clearDenominators(a), -1, -1);
}

std::optional<ExactMatrix> minors(const ExactMatrix &a)
{
    if (!a.isSquare() || a.rows() == 0) {
        return std::nullopt;
    }
    const ClearedRows cleared = clearDenominators(a);
    ExactMatrix m(a.rows(), a.columns());
    for (int i = 1; i <= a.rows(); ++i) {
        for (int j = 1; j <= a.columns(); ++j) {
            // Cells count from 1, the cleared rows from 0.
            m.at(i, j) = clearedDeterminant(cleared, i - 1, j - 1);
        }
    }
    return m;
}

std::optional<ExactMatrix> algebraicComplements(const ExactMatrix &a)
{
    std::optional<ExactMatrix> m = minors(a);
    if (m) {
        for (int i = 1; i <= m->rows(); ++i) {
            for (int j = 1; j <= m->columns(); ++j) {
                if ((i + j) % 2 != 0) {
                    m->at(i, j) = -m->at(i, j);
                }
            }
        }
    }
    return m;
}

std::optional<FirstRowExpansion> expandAlongFirstRow(const ExactMatrix &a)
{
    if (!a.isSquare() || a.rows() == 0) {
        return std::nullopt;
    }
    const ClearedRows cleared = clearDenominators(a);
    FirstRowExpansion expansion;
    for (int j = 1; j <= a.columns(); ++j) {
        mpq_class complement = clearedDeterminant(cleared, 0, j - 1);
        if ((1 + j) % 2 != 0) {
            complement = -complement;
        }
        expansion.entries.push_back(a.at(1, j));
        expansion.terms.push_back(a.at(1, j) * complement);
        expansion.value += expansion.terms.back();
        // Moved last, because the term above still needs the complement.
        expansion.complements.push_back(std::move(complement));
    }
    return expansion;
}

std::optional<ExactMatrix> inverse(const ExactMatrix &a)
{
    const std::optional<ExactMatrix> complements = algebraicComplements(a);
    if (!complements) {
        return std::nullopt;
    }
    // det A along the first row, from the complements already at hand.
    mpq_class det;
    // Spares a separate elimination, and must come before the divisions below, which need a
    // non-zero determinant.
    for (int j = 1; j <= a.columns(); ++j) {
        det += a.at(1, j) * complements->at(1, j);
    }
    if (sgn(det) == 0) {
        return std::nullopt;
    }
    ExactMatrix result(a.rows(), a.columns());
    for (int i = 1; i <= a.rows(); ++i) {
        for (int j = 1; j <= a.columns(); ++j) {
            // The indices are exchanged on purpose: the inverse uses the transposed complements.
            // For (1 2), (3 4) the determinant is 1 · 4 + 2 · (-3) = -2, and entry (1, 2) is A21 /
            // det = -2 / -2 = 1.
            result.at(i, j) = complements->at(j, i) / det;
        }
    }
    return result;
}

std::optional<ExactMatrix> product(const ExactMatrix &a, const ExactMatrix &b)
{
    if (a.columns() != b.rows()) {
        return std::nullopt;
    }
    ExactMatrix c(a.rows(), b.columns());
    for (int i = 1; i <= a.rows(); ++i) {
        for (int j = 1; j <= b.columns(); ++j) {
            // Starts from the constructor's zero, so an inner dimension of 0 gives a matrix of
            // zeros.
            mpq_class &entry = c.at(i, j);
            for (int k = 1; k <= a.columns(); ++k) {
                entry += a.at(i, k) * b.at(k, j);
            }
        }
    }
    return c;
}

namespace {

template <typename Operation>
std::optional<ExactMatrix> entrywise(const ExactMatrix &a, const ExactMatrix &b, Operation op)
{
    if (a.rows() != b.rows() || a.columns() != b.columns()) {
        return std::nullopt;
    }
    ExactMatrix c(a.rows(), a.columns());
    for (int i = 1; i <= a.rows(); ++i) {
        for (int j = 1; j <= a.columns(); ++j) {
            c.at(i, j) = op(a.at(i, j), b.at(i, j));
        }
    }
    return c;
}

} // namespace

std::optional<ExactMatrix> sum(const ExactMatrix &a, const ExactMatrix &b)
{
    // The explicit mpq_class makes the lambda return a finished number instead of gmpxx's
    // unevaluated expression.
    return entrywise(a, b, [](const mpq_class &x, const mpq_class &y) { return mpq_class(x + y); });
}

std::optional<ExactMatrix> difference(const ExactMatrix &a, const ExactMatrix &b)
{
    return entrywise(a, b, [](const mpq_class &x, const mpq_class &y) { return mpq_class(x - y); });
}

} // namespace frame
