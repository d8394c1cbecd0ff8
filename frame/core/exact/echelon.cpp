/*
 * Brings an exact matrix to reduced row echelon form in one sweep from left to right, clearing
 * each pivot's column both above and below it. The work is done on a copy inside the result, and
 * the rank is the count of pivots that sweep recorded.
 */
#include "echelon.h"

#include <utility>

namespace frame {

EchelonForm echelonForm(const ExactMatrix &a, int pivotLimit)
{
    EchelonForm form{ a, {} };
    ExactMatrix &m = form.reduced;
    const int limit = pivotLimit < 0 || pivotLimit > m.columns() ? m.columns() : pivotLimit;
    int row = 1;
    for (int column = 1; column <= limit && row <= m.rows(); ++column) {
        int found = row;
        while (found <= m.rows() && sgn(m.at(found, column)) == 0) {
            ++found;
        }
        if (found > m.rows()) {
            continue;
        }
        if (found != row) {
            for (int j = 1; j <= m.columns(); ++j) {
                std::swap(m.at(row, j), m.at(found, j));
            }
        }
        // A copy, because the first division turns the pivot's own cell into 1 while the rest of
        // the row still needs the old value; factor below is copied for the same reason.
        const mpq_class pivot = m.at(row, column);
        for (int j = column; j <= m.columns(); ++j) {
            m.at(row, j) /= pivot;
        }
        for (int i = 1; i <= m.rows(); ++i) {
            if (i == row || sgn(m.at(i, column)) == 0) {
                continue;
            }
            const mpq_class factor = m.at(i, column);
            for (int j = column; j <= m.columns(); ++j) {
                m.at(i, j) -= factor * m.at(row, j);
            }
        }
        form.pivotColumns.push_back(column);
        ++row;
    }
    return form;
}

int rank(const ExactMatrix &a)
{
    return echelonForm(a).rank();
}

} // namespace frame
