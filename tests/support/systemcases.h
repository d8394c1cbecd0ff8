#pragma once

// Exercises with known answers for the rank and linear-system tables: random small-integer
// systems of every size the workbench holds, built so that their answers are known beforehand.

#include "frame/core/exact/exactmatrix.h"

#include <random>
#include <vector>

namespace systemcases {

inline mpq_class smallFraction(std::mt19937 &random)
{
    const long denominators[] = { 1, 1, 1, 2, 3, 5 };
    mpq_class v(long(random() % 19) - 9, denominators[random() % 6]);
    v.canonicalize();
    return v;
}

// An invertible n × n integer matrix: a unit lower triangle times an upper one with ±1, ±2 on
// its diagonal, its rows then shuffled so that zero pivots occur.
inline frame::ExactMatrix invertible(std::mt19937 &random, int n)
{
    frame::ExactMatrix lower = frame::ExactMatrix::identity(n);
    frame::ExactMatrix upper(n, n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            if (j < i) {
                lower.at(i, j) = long(random() % 5) - 2;
            } else if (j == i) {
                const long diagonal[] = { 1, -1, 2, -2 };
                upper.at(i, j) = diagonal[random() % 4];
            } else {
                upper.at(i, j) = long(random() % 7) - 3;
            }
        }
    }
    frame::ExactMatrix a = *frame::product(lower, upper);
    for (int i = n; i > 1; --i) {
        const int k = int(random() % unsigned(i)) + 1;
        for (int j = 1; j <= n; ++j) {
            std::swap(a.at(i, j), a.at(k, j));
        }
    }
    return a;
}

// An n × n matrix of rank n − 1 (n ≥ 2): its last row is the sum of its first two (of twice
// the first when n = 2); the zero 1 × 1 matrix for n = 1.
inline frame::ExactMatrix singular(std::mt19937 &random, int n)
{
    if (n == 1) {
        return frame::ExactMatrix(1, 1);
    }
    frame::ExactMatrix a = invertible(random, n);
    for (int j = 1; j <= n; ++j) {
        a.at(n, j) = n == 2 ? mpq_class(2 * a.at(1, j)) : mpq_class(a.at(1, j) + a.at(2, j));
    }
    return a;
}

inline std::vector<mpq_class> times(const frame::ExactMatrix &a, const std::vector<mpq_class> &x)
{
    std::vector<mpq_class> b(std::size_t(a.rows()));
    for (int i = 1; i <= a.rows(); ++i) {
        for (int j = 1; j <= a.columns(); ++j) {
            b[std::size_t(i - 1)] += a.at(i, j) * x[std::size_t(j - 1)];
        }
    }
    return b;
}

inline frame::ExactMatrix augmented(const frame::ExactMatrix &a, const std::vector<mpq_class> &b)
{
    frame::ExactMatrix m(a.rows(), a.columns() + 1);
    for (int i = 1; i <= a.rows(); ++i) {
        for (int j = 1; j <= a.columns(); ++j) {
            m.at(i, j) = a.at(i, j);
        }
        m.at(i, a.columns() + 1) = b[std::size_t(i - 1)];
    }
    return m;
}

enum Kind { Unique, Inconsistent, Underdetermined };

struct Case
{
    frame::ExactMatrix augmented;
    std::vector<mpq_class> solution; // Unique: the solution; Underdetermined: one solution
    int rank = 0;
};

// An n × (n + 1) system of the kind, from the seed.
inline Case makeCase(Kind kind, int n, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<mpq_class> x;
    for (int j = 0; j < n; ++j) {
        x.push_back(smallFraction(random));
    }
    const frame::ExactMatrix a = kind == Unique ? invertible(random, n) : singular(random, n);
    std::vector<mpq_class> b = times(a, x);
    if (kind == Inconsistent) {
        // The dependent last row's right-hand side no longer follows the rows it is made of.
        b.back() += 1;
    }
    return { augmented(a, b), x, kind == Unique ? n : n - 1 };
}

} // namespace systemcases
