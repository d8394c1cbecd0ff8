// Matrix clipboard benchmark: reading hostile clipboard texts of up to the longest text read at
// all (a 1 MiB value, 1 MiB of short lines, blanks, tabs, LaTeX openings, brackets, an HTML
// table of empty cells, a line of 9,999 tabs over 9,999 lines) against one pass over the same
// text (counting its tabs), and typical blocks for reference. Each reading is refused or read
// after looking at each character a few times: the goal is a ratio of at most 30 to the single
// pass (a reading that went back over the text for each row or value would be thousands of
// times slower). The growth of the process's peak memory while reading, beyond the texts
// themselves, is printed at the end.
//
// usage: bench_clipboard [rounds]

#include "benchsupport.h"

#include "frame/core/clipboard/matrixblock.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <vector>

namespace {

constexpr double goal = 30;

// The process's peak resident memory in KiB (VmHWM), 0 where it cannot be read.
long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return 0;
}

struct Case
{
    const char *label;
    QString text;
    bool html = false;
};

} // namespace

int main(int argc, char **argv)
{
    const int rounds = bench::roundsFrom(argc, argv, 9);
    const qsizetype most = frame::longestClipboardText;
    const auto filled
        = [most](const QString &piece) { return piece.repeated(most / piece.size()).left(most); };
    QString numbers;
    for (int r = 0; r < 8; ++r) {
        QStringList row;
        for (int c = 0; c < 8; ++c) {
            row << QStringLiteral("-1,23456789012346E-15");
        }
        numbers += row.join(u'\t') + u'\n';
    }
    const std::vector<Case> cases = {
        { "a 1 MiB value", QString(most, u'7') },
        { "1 MiB of lines of 1", filled(QStringLiteral("1\n")) },
        { "1 MiB of blanks", QString(most, u' ') },
        { "1 MiB of tabs", QString(most, u'\t') },
        { "9,999 tabs over 9,999 lines",
          QString(9999, u'\t') + u'1' + QStringLiteral("\n1").repeated(9999) },
        { "1 MiB of \\begin{x}", filled(QStringLiteral("\\begin{x}")) },
        { "1 MiB of [", QString(most, u'[') },
        { "1 MiB of empty HTML cells", filled(QStringLiteral("<tr><td></td>")), true },
        { "8 x 8 fifteen-digit texts", numbers },
        { "NumPy 2 x 2", QStringLiteral("array([[ 1.5,  2. ],\n       [-3. ,  4.25]])") },
    };
    const long before = peakKiB();
    const frame::BlockLimits limits{ .rows = 8, .columns = 8, .mark = u',' };
    std::printf("  %-32s %10s %10s %8s\n", "clipboard", "read", "one pass", "ratio");
    double worst = 0;
    for (const Case &c : cases) {
        std::vector<double> reads;
        std::vector<double> passes;
        qsizetype tabs = 0;
        for (int round = 0; round < rounds; ++round) {
            reads.push_back(bench::timeMs([&] {
                const frame::BlockReading reading = c.html ? frame::readHtmlTable(c.text, limits)
                                                           : frame::readBlock(c.text, limits);
                tabs += reading.block.rowCount();
            }));
            passes.push_back(bench::timeMs([&] { tabs += c.text.count(u'\t'); }));
        }
        const double read = bench::median(reads);
        const double pass = std::max(bench::median(passes), 1e-3);
        const bool large = c.text.size() > 100'000;
        if (large) {
            worst = std::max(worst, read / pass);
        }
        std::printf("  %-32s %7.3f ms %7.3f ms %8.2f%s\n", c.label, read, pass, read / pass,
                    large ? "" : "  (reference)");
        if (tabs < 0) {
            return 1;
        }
    }
    std::printf("  worst reading of a large text: %s\n", bench::ratioText(worst, goal).c_str());
    std::printf("  peak memory grew by %ld KiB while reading\n", peakKiB() - before);
    return 0;
}
