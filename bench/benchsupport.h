#pragma once

// What the benchmarks share: the number of rounds from the command line, the time of one piece of
// work with the events it causes, the median of the rounds, and the printed comparison with its
// goal ("ratio R (goal <= G)").

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

// The rounds asked for by the first argument (at least 3), else fallback.
inline int roundsFrom(int argc, char **argv, int fallback = 21)
{
    return argc > 1 ? std::max(3, std::atoi(argv[1])) : fallback;
}

inline double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Milliseconds of work(): the events pending before it are processed first, outside the time;
// those it causes (layout, painting) inside it; then settle(), inside the time as well (say,
// reading what the work wrote, so that what is done lazily counts).
template <typename Work, typename Settle> double timeMs(Work &&work, Settle &&settle)
{
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    work();
    QCoreApplication::processEvents();
    settle();
    return double(clock.nsecsElapsed()) / 1e6;
}

template <typename Work> double timeMs(Work &&work)
{
    return timeMs(work, [] {});
}

// "ratio R (goal <= G)": measured against baseline, R with two decimals.
inline std::string ratioText(double ratio, double goal)
{
    char text[64];
    std::snprintf(text, sizeof text, "ratio %.2f (goal <= %g)", ratio, goal);
    return text;
}

// One line "  label   12.345 ms", the label (UTF-8) padded with blanks to width characters.
inline void printTime(const char *label, double ms, int width)
{
    const int padding = std::max(0, width - int(QString::fromUtf8(label).size()));
    std::printf("  %s%*s%8.3f ms\n", label, padding, "", ms);
}

// The comparison a goal is set on: the measured and the baseline median, each on its line with
// the labels aligned, then the ratio line. Returns the label width, for further lines to align.
inline int printComparison(const char *measured, double measuredMs, const char *baseline,
                           double baselineMs, double goal)
{
    const int width
        = int(std::max(QString::fromUtf8(measured).size(), QString::fromUtf8(baseline).size())) + 2;
    printTime(measured, measuredMs, width);
    printTime(baseline, baselineMs, width);
    std::printf("  %s\n", ratioText(measuredMs / baselineMs, goal).c_str());
    return width;
}

} // namespace bench
