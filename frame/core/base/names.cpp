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

QString asciiLower(const QString &name)
{
    // Most names asked for are lower-case already: they are shared, not copied.
    const auto upper = [](QChar ch) { return ch >= u'A' && ch <= u'Z'; };
    if (std::none_of(name.begin(), name.end(), upper)) {
        return name;
    }
    QString lowered = name;
    for (QChar &ch : lowered) {
        if (upper(ch)) {
            ch = QChar(ch.unicode() - u'A' + u'a');
        }
    }
    return lowered;
}

} // namespace frame
