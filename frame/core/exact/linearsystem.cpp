/*
 * Solves systems of linear equations exactly in three ways: elimination with a comparison of
 * ranks, Cramer's rule through determinants, and back substitution through rows already in echelon
 * form. Elimination and back substitution give affine values, a constant plus one coefficient per
 * free unknown, and evaluation at chosen parameters turns such a value into a plain number. No
 * state is kept between calls. Rows, columns and unknowns are numbered from 1 while the vectors of
 * values and coefficients start at 0, so the code shifts by one where the two meet.
 */
#include "linearsystem.h"

#include "echelon.h"

#include <algorithm>

namespace frame {

namespace {

// The coefficients start at zero because a default mpq_class is 0, so callers set only the entries
// they need.
AffineValue constantValue(const mpq_class &c, std::size_t parameters)
{
    return { c, std::vector<mpq_class>(parameters) };
}

// Works in place; source needs at least as many coefficients as target, whose count drives the
// loop.
void addScaled(AffineValue &target, const AffineValue &source, const mpq_class &k)
{
    target.constant += k * source.constant;
    for (std::size_t p = 0; p < target.coefficients.size(); ++p) {
        target.coefficients[p] += k * source.coefficients[p];
    }
}

} // namespace

std::optional<SystemSolution> solveSystem(const ExactMatrix &augmented)
{
    if (augmented.columns() < 1) {
        return std::nullopt;
    }
    const int n = augmented.columns() - 1;
    const EchelonForm form = echelonForm(augmented);
    SystemSolution solution;
    solution.unknowns = n;
    solution.rankAugmented = form.rank();
    // A pivot in column n + 1 is a row 0 = c with c ≠ 0. It counts towards the augmented rank
    // only, which is what makes the two ranks differ.
    solution.rankA = int(std::count_if(form.pivotColumns.begin(), form.pivotColumns.end(),
                                       [n](int c) { return c <= n; }));
    if (solution.rankA != solution.rankAugmented) {
        solution.kind = SystemSolution::Inconsistent;
        return solution;
    }
    // Entry 0 is unused and the value 0 means no pivot, hence the rows stored from 1.
    std::vector<int> pivotRowOf(std::size_t(n + 1), 0);
    for (std::size_t r = 0; r < form.pivotColumns.size(); ++r) {
        pivotRowOf[std::size_t(form.pivotColumns[r])] = int(r) + 1;
    }
    for (int j = 1; j <= n; ++j) {
        if (pivotRowOf[std::size_t(j)] == 0) {
            solution.freeUnknowns.push_back(j);
        }
    }
    const std::size_t k = solution.freeUnknowns.size();
    solution.kind = k == 0 ? SystemSolution::Unique : SystemSolution::Infinite;
    for (int j = 1; j <= n; ++j) {
        AffineValue value = constantValue(0, k);
        if (const int r = pivotRowOf[std::size_t(j)]; r != 0) {
            value.constant = form.reduced.at(r, n + 1);
            for (std::size_t p = 0; p < k; ++p) {
                // Moving the free terms to the right-hand side flips their signs: the row 1 0 2 |
                // 5 with only x3 free gives x1 = 5 − 2·t1.
                value.coefficients[p] = -form.reduced.at(r, solution.freeUnknowns[p]);
            }
        } else {
            // The search always succeeds, since an unknown without a pivot row was collected
            // above. With 2 and 4 free, x4 gets the coefficients 0, 1.
            const auto at
                = std::find(solution.freeUnknowns.begin(), solution.freeUnknowns.end(), j);
            value.coefficients[std::size_t(at - solution.freeUnknowns.begin())] = 1;
        }
        solution.values.push_back(std::move(value));
    }
    return solution;
}

ExactMatrix cramerMatrix(const ExactMatrix &augmented, int i)
{
    const int n = augmented.rows();
    ExactMatrix m(n, n);
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            m.at(r, c) = augmented.at(r, c == i ? n + 1 : c);
        }
    }
    return m;
}

std::optional<CramerSolution> cramer(const ExactMatrix &augmented)
{
    const int n = augmented.rows();
    if (n < 1 || augmented.columns() != n + 1) {
        return std::nullopt;
    }
    ExactMatrix a(n, n);
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            a.at(r, c) = augmented.at(r, c);
        }
    }
    CramerSolution solution;
    solution.determinant = *determinant(a);
    // Must come before the divisions below. The arithmetic is exact, so comparing with zero needs
    // no tolerance.
    if (sgn(solution.determinant) == 0) {
        return std::nullopt;
    }
    for (int i = 1; i <= n; ++i) {
        solution.determinants.push_back(*determinant(cramerMatrix(augmented, i)));
        // For x1 + x2 = 3 and x1 − x2 = 1, Δ = −2, Δ1 = −4 and Δ2 = −2, giving x1 = 2 and x2 = 1.
        solution.values.push_back(solution.determinants.back() / solution.determinant);
    }
    return solution;
}

BackSubstitution backSubstitute(const std::vector<EquationRow> &rows, int unknowns)
{
    BackSubstitution result;
    std::vector<int> leading(rows.size(), 0);
    std::vector<int> ledBy(std::size_t(unknowns + 1), 0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const EquationRow &row = rows[r];
        // Checked before an unknown's number is used as an index below.
        if (row.unknowns.size() != row.coefficients.size()
            || std::any_of(row.unknowns.begin(), row.unknowns.end(),
                           [unknowns](int u) { return u < 1 || u > unknowns; })) {
            result.echelon = false;
            return result;
        }
        for (std::size_t k = 0; k < row.coefficients.size(); ++k) {
            // The order in which the row lists its unknowns decides which one leads, not their
            // numbers.
            if (sgn(row.coefficients[k]) != 0) {
                leading[r] = row.unknowns[k];
                break;
            }
        }
        if (leading[r] == 0) {
            if (sgn(row.constant) != 0 && result.consistent) {
                result.consistent = false;
                result.contradiction = int(r) + 1;
            }
            continue;
        }
        if (ledBy[std::size_t(leading[r])] != 0) {
            result.echelon = false;
        }
        ledBy[std::size_t(leading[r])] = int(r) + 1;
    }
    if (!result.echelon || !result.consistent) {
        return result;
    }
    std::vector<int> parameterOf(std::size_t(unknowns + 1), -1);
    for (int j = 1; j <= unknowns; ++j) {
        if (ledBy[std::size_t(j)] == 0) {
            parameterOf[std::size_t(j)] = int(result.freeUnknowns.size());
            result.freeUnknowns.push_back(j);
        }
    }
    const std::size_t k = result.freeUnknowns.size();
    // An empty entry is an unknown not found yet. The free ones are filled in first because they
    // depend on no row.
    std::vector<std::optional<AffineValue>> known(std::size_t(unknowns + 1));
    for (int j = 1; j <= unknowns; ++j) {
        if (parameterOf[std::size_t(j)] >= 0) {
            AffineValue t = constantValue(0, k);
            t.coefficients[std::size_t(parameterOf[std::size_t(j)])] = 1;
            known[std::size_t(j)] = std::move(t);
        }
    }
    for (std::size_t r = rows.size(); r-- > 0;) {
        if (leading[r] == 0) {
            continue;
        }
        const EquationRow &row = rows[r];
        AffineValue value = constantValue(row.constant, k);
        mpq_class pivot;
        for (std::size_t c = 0; c < row.coefficients.size(); ++c) {
            const int u = row.unknowns[c];
            if (u == leading[r]) {
                pivot = row.coefficients[c];
                continue;
            }
            // Skipped before the test for a known value, so a zero coefficient on an unknown found
            // by a row above does not count as wrong order.
            if (sgn(row.coefficients[c]) == 0) {
                continue;
            }
            if (!known[std::size_t(u)]) {
                // An unknown found by a row above it: the rows are out of order.
                result.echelon = false;
                result.freeUnknowns.clear();
                result.order.clear();
                return result;
            }
            addScaled(value, *known[std::size_t(u)], -row.coefficients[c]);
        }
        // The pivot is the row's first non-zero coefficient. For 2·x1 + 4·x2 = 6 with x2 free,
        // value goes from 6 to 6 − 4·t1 and then to 3 − 2·t1.
        value.constant /= pivot;
        for (mpq_class &coefficient : value.coefficients) {
            coefficient /= pivot;
        }
        known[std::size_t(leading[r])] = std::move(value);
        result.order.push_back({ int(r) + 1, leading[r] });
    }
    // By now each unknown either leads a row handled above or has its own parameter, so the
    // optionals are filled.
    for (int j = 1; j <= unknowns; ++j) {
        result.values.push_back(*known[std::size_t(j)]);
    }
    return result;
}

mpq_class evaluate(const AffineValue &value, const std::vector<mpq_class> &parameters)
{
    mpq_class x = value.constant;
    // Missing parameters count as 0 and surplus ones are ignored.
    for (std::size_t p = 0; p < value.coefficients.size() && p < parameters.size(); ++p) {
        x += value.coefficients[p] * parameters[p];
    }
    return x;
}

} // namespace frame
