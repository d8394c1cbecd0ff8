#pragma once
// Small builders of exact matrices and expected texts for the tables of exact answers.

#include "frame/core/exact/exactmatrix.h"

#include <QString>
#include <QStringList>

#include <gmpxx.h>

#include <initializer_list>
#include <vector>

namespace testsupport {

// A rows × columns matrix from its entries row by row, each a fraction written as text ("5/3",
// "-2").
inline frame::ExactMatrix matrixOf(int rows, int columns, const std::vector<const char *> &values)
{
    frame::ExactMatrix m(rows, columns);
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= columns; ++j) {
            mpq_class v(values[std::size_t((i - 1) * columns + j - 1)]);
            v.canonicalize();
            m.at(i, j) = v;
        }
    }
    return m;
}

// The lines of an expected text, joined by line breaks.
inline QString lines(std::initializer_list<const char *> parts)
{
    QStringList out;
    for (const char *p : parts) {
        out << QString::fromUtf8(p);
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace testsupport
