#pragma once

#include <QList>
#include <QString>

namespace frame {

// prefix + decimal row + decimal column ("z", 3, 8 -> "z38"; "y", 2 -> "y2" via the row-only
// overload).
QString cellName(const QString &prefix, int row, int column);
QString cellName(const QString &prefix, int row);

// The names of a grid's cells, prefix + row + column up to capacity × capacity, made once: code
// that reads every cell after each step looks them up instead of formatting them again.
class CellNames
{
public:
    CellNames(const QString &prefix, int capacity);
    // The name of cell (row, column); one outside the grid is formatted as cellName does.
    QString at(int row, int column) const;

private:
    QString m_prefix;
    int m_capacity;
    QList<QString> m_names; // by row, then column
};

// The name with its ASCII capitals made small; other characters stay. Control names are found
// by this key, so "Z11" and "z11" name the same cell while "Я" and "я" stay different.
QString asciiLower(const QString &name);

} // namespace frame
