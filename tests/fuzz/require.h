#pragma once

// A property that does not hold ends the fuzz run with the property and the text it failed on.

#include <QString>

#include <cstdio>
#include <cstdlib>

inline void require(bool condition, const char *what, const QString &text = QString())
{
    if (!condition) {
        std::fprintf(stderr, "property failed: %s (%s)\n", what, text.toUtf8().constData());
        std::abort();
    }
}
