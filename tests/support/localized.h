#pragma once

#include <QChar>
#include <QString>

namespace testsupport {

// Number-text table rows are written with a comma as the separator and a full stop as the other
// character; under the full-stop separator the two swap, so every row means the same under both.
inline QString localized(QString text, QChar mark)
{
    if (mark == QLatin1Char('.')) {
        for (QChar &c : text) {
            if (c == QLatin1Char(',')) {
                c = QLatin1Char('.');
            } else if (c == QLatin1Char('.')) {
                c = QLatin1Char(',');
            }
        }
    }
    return text;
}

} // namespace testsupport
