/*
 * Forms control names by joining a prefix with decimal numbers, keeps a grid's names ready in a
 * flat list, and folds names to the key they are looked up by.
 */
#include "frame/core/base/names.h"

#include <algorithm>

namespace frame {

QString cellName(const QString &prefix, int row, int column)
{
    return prefix + QString::number(row) + QString::number(column);
}

QString cellName(const QString &prefix, int row)
{
    return prefix + QString::number(row);
}

CellNames::CellNames(const QString &prefix, int capacity)
    : m_prefix(prefix)
    , m_capacity(capacity)
{
    m_names.reserve(qsizetype(capacity) * capacity);
    for (int row = 1; row <= capacity; ++row) {
        for (int column = 1; column <= capacity; ++column) {
            m_names << cellName(prefix, row, column);
        }
    }
}

QString CellNames::at(int row, int column) const
{
    if (row >= 1 && row <= m_capacity && column >= 1 && column <= m_capacity) {
        // Rows and columns count from 1, the list from 0: with capacity 8, cell (3, 8) is at 2 · 8
        // + 8 - 1 = 23. This relies on the constructor filling row by row.
        return m_names.at(qsizetype(row - 1) * m_capacity + column - 1);
    }
    return cellName(m_prefix, row, column);
}

QString asciiLower(const QString &name)
{
    // Most names asked for are lower-case already: they are shared, not copied.
    const auto upper = [](QChar ch) { return ch >= u'A' && ch <= u'Z'; };
    if (std::none_of(name.begin(), name.end(), upper)) {
        return name;
    }
    QString lowered = name;
    // Iterating for writing detaches the copy, so the caller's string keeps its capitals.
    for (QChar &ch : lowered) {
        if (upper(ch)) {
            ch = QChar(ch.unicode() - u'A' + u'a');
        }
    }
    return lowered;
}

} // namespace frame
