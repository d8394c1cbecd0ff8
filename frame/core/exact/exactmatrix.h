#pragma once

#include <gmpxx.h>

#include <optional>
#include <vector>

namespace frame {

// A matrix of exact rationals, rows × columns (either may be 0), indexed from 1 like the
// cells: at(i, j) is row i, column j.
class ExactMatrix
{
public:
    ExactMatrix() = default;
    // All zeros.
    ExactMatrix(int rows, int columns);
    static ExactMatrix identity(int n);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    bool isSquare() const { return m_rows == m_columns; }

    const mpq_class &at(int i, int j) const { return m_values[index(i, j)]; }
    mpq_class &at(int i, int j) { return m_values[index(i, j)]; }

    bool operator==(const ExactMatrix &) const = default;

private:
    std::size_t index(int i, int j) const { return std::size_t((i - 1) * m_columns + (j - 1)); }

    int m_rows = 0;
    int m_columns = 0;
    std::vector<mpq_class> m_values;
};

// The matrix with row i and column j struck out.
ExactMatrix submatrix(const ExactMatrix &a, int i, int j);

// The determinant by exact elimination: each row is cleared of its denominators and the
// integer matrix is reduced fraction-free (Bareiss), exchanging rows for a zero pivot. The
// determinant of a 0 × 0 matrix is 1. None for a non-square matrix.
std::optional<mpq_class> determinant(const ExactMatrix &a);

// Mij, the determinant of submatrix(a, i, j), for every cell (1 for a 1 × 1 matrix). None for
// a non-square or empty matrix.
std::optional<ExactMatrix> minors(const ExactMatrix &a);

// Aij = (-1)^(i+j) · Mij for every cell. None for a non-square or empty matrix.
std::optional<ExactMatrix> algebraicComplements(const ExactMatrix &a);

// det A expanded along the first row: terms[j - 1] = a1j · A1j, value their sum.
struct FirstRowExpansion
{
    std::vector<mpq_class> entries; // a11 … a1n
    std::vector<mpq_class> complements; // A11 … A1n
    std::vector<mpq_class> terms; // a1j · A1j
    mpq_class value;

    bool operator==(const FirstRowExpansion &) const = default;
};
// None for a non-square or empty matrix.
std::optional<FirstRowExpansion> expandAlongFirstRow(const ExactMatrix &a);

// A^-1 = (1/det A) · (Aji). None for a non-square or empty matrix or when det A = 0.
std::optional<ExactMatrix> inverse(const ExactMatrix &a);

// A · B; none unless A has as many columns as B has rows.
std::optional<ExactMatrix> product(const ExactMatrix &a, const ExactMatrix &b);
// A + B and A - B; none unless the shapes are equal.
std::optional<ExactMatrix> sum(const ExactMatrix &a, const ExactMatrix &b);
std::optional<ExactMatrix> difference(const ExactMatrix &a, const ExactMatrix &b);

} // namespace frame
