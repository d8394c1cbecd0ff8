#include "frame/core/base/names.h"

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
    QString lowered = name;
    for (QChar &ch : lowered) {
        if (ch >= u'A' && ch <= u'Z') {
            ch = QChar(ch.unicode() - u'A' + u'a');
        }
    }
    return lowered;
}

} // namespace frame
