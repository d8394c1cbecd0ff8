#pragma once

#include <QString>

namespace frame {

// prefix + decimal row + decimal column ("z", 3, 8 -> "z38"; "y", 2 -> "y2" via the row-only
// overload).
QString cellName(const QString &prefix, int row, int column);
QString cellName(const QString &prefix, int row);

// The name with its ASCII capitals made small; other characters stay. Control names are found
// by this key, so "Z11" and "z11" name the same cell while "Я" and "я" stay different.
QString asciiLower(const QString &name);

} // namespace frame
