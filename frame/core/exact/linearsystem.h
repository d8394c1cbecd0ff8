#pragma once

#include "exactmatrix.h"

#include <gmpxx.h>

#include <optional>
#include <vector>

namespace frame {

// A system of linear equations A x = b given by its augmented matrix (A | b): n + 1 columns for
// n unknowns x1 … xn, the last column b. Every value is exact.

// A value in terms of the free unknowns t1 … tk: constant + coefficients[0]·t1 + … (the
// coefficients are as many as the system has free unknowns; none for a unique solution).
struct AffineValue
{
    mpq_class constant;
    std::vector<mpq_class> coefficients;

    bool operator==(const AffineValue &) const = default;
};

struct SystemSolution
{
    enum Kind { Unique, Inconsistent, Infinite };
    Kind kind = Unique;
    int unknowns = 0;
    int rankA = 0; // the rank of A
    int rankAugmented = 0; // the rank of (A | b)
    // The unknowns taken as free (1-based, increasing): tk stands for x of freeUnknowns[k − 1].
    std::vector<int> freeUnknowns;
    // x1 … xn; empty when the system is inconsistent.
    std::vector<AffineValue> values;

    bool operator==(const SystemSolution &) const = default;
};

// The solution by the ranks of A and (A | b) (Kronecker–Capelli) and the reduced echelon form:
// inconsistent when the ranks differ, unique when they equal n, otherwise the general solution
// with the unknowns outside the pivot columns free. None for a matrix without columns.
std::optional<SystemSolution> solveSystem(const ExactMatrix &augmented);

// Cramer's rule for n equations in n unknowns: Δ = det A, Δi the determinant of A with column i
// replaced by b, xi = Δi / Δ. None unless the matrix is n × (n + 1) with n ≥ 1 and Δ ≠ 0.
struct CramerSolution
{
    mpq_class determinant; // Δ
    std::vector<mpq_class> determinants; // Δ1 … Δn
    std::vector<mpq_class> values; // x1 … xn

    bool operator==(const CramerSolution &) const = default;
};
std::optional<CramerSolution> cramer(const ExactMatrix &augmented);

// A with column i replaced by b: the matrix of Δi.
ExactMatrix cramerMatrix(const ExactMatrix &augmented, int i);

// One equation of an echelon form: coefficients[k] multiplies x of unknowns[k]; constant is its
// right-hand side. Its leading unknown is that of its first non-zero coefficient.
struct EquationRow
{
    std::vector<int> unknowns; // 1-based unknowns' numbers, each at most once
    std::vector<mpq_class> coefficients;
    mpq_class constant;

    bool operator==(const EquationRow &) const = default;
};

// Back substitution through echelon rows, from the last row up: each row gives its leading
// unknown in terms of the unknowns after it, already found or free. The unknowns that lead no
// row are free, t1 … tk in increasing order. A row without a non-zero coefficient is 0 = 0,
// skipped, or 0 = c with c ≠ 0: the system is inconsistent. The rows are not an echelon form
// when a row's leading unknown leads a later row too or is used by a later row.
struct BackSubstitution
{
    bool echelon = true;
    bool consistent = true;
    int contradiction = 0; // the first row (1-based) 0 = c with c ≠ 0; 0 when none
    std::vector<int> freeUnknowns;
    std::vector<AffineValue> values; // x1 … xn when echelon and consistent
    // Row by row as they are used, the last first: the row (1-based) and its leading unknown.
    struct Use
    {
        int row = 0;
        int unknown = 0;
        bool operator==(const Use &) const = default;
    };
    std::vector<Use> order;

    bool operator==(const BackSubstitution &) const = default;
};
BackSubstitution backSubstitute(const std::vector<EquationRow> &rows, int unknowns);

// The value of an affine value at the given values of t1 … tk.
mpq_class evaluate(const AffineValue &value, const std::vector<mpq_class> &parameters);

} // namespace frame
