// Answer panel benchmark: the minors listing of an 8 × 8 matrix (64 minors of 7 × 7, about
// 3,200 appends and 575 line breaks) built through the panel's operations inside one handler,
// against setting the same final text once. Both sides run on a shown panel in the same run,
// alternating, with the events processed after each so that layout and painting count; the
// medians are compared. One operation at a time outside a handler is printed for reference.
//
// A line without blanks in a wrapping panel: set through the panel's operations, pasted and typed
// into, at 64 KB against 1 MB in the same run. Sixteen times the text should cost at most twenty
// times the time, and a keystroke at the end of the 1 MB line should stay under 50 ms. For
// reference, a keystroke at the end of the same lines in a panel that does not wrap, where a line
// is always one paragraph laid out whole.
//
// usage: bench_panel [rounds]

#include "benchsupport.h"

#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/steps/guard.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTextCursor>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using bench::median;

namespace {

struct Counts
{
    int appends = 0;
    int lineBreaks = 0;
};

// The listing's order of operations: the sign, then per minor its header, its seven rows of
// seven rounded values each ending in " | ", and an empty line before the next minor.
Counts writeListing(frame::AnswerPanel &panel)
{
    Counts counts;
    const QString values[] = { QStringLiteral("0,333 | "), QStringLiteral("-12,5 | "),
                               QStringLiteral("7 | "), QStringLiteral("1 234,567 | ") };
    panel.clear();
    panel.append(QStringLiteral("1"));
    ++counts.appends;
    for (int row = 1; row <= 8; ++row) {
        for (int column = 1; column <= 8; ++column) {
            panel.addLine();
            panel.addLine();
            panel.append(QStringLiteral("m  ") + QString::number(row * 10 + column));
            counts.lineBreaks += 2;
            ++counts.appends;
            for (int i = 0; i < 7; ++i) {
                panel.addLine();
                ++counts.lineBreaks;
                for (int j = 0; j < 7; ++j) {
                    panel.append(values[(row + column + i + j) % 4]);
                    ++counts.appends;
                }
            }
        }
    }
    return counts;
}

void typeFive(frame::AnswerPanel &panel)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QCoreApplication::sendEvent(&panel, &press);
    QCoreApplication::sendEvent(&panel, &release);
}

// The median over rounds of one key typed at the end of a line of size characters without blanks
// in a panel that does not wrap.
double timeKeyWithoutWrap(qsizetype size, int rounds)
{
    frame::AnswerPanel panel;
    panel.setLineWrapMode(QPlainTextEdit::NoWrap);
    panel.resize(620, 300);
    panel.show();
    frame::runGuarded([&] {
        panel.clear();
        panel.append(QString(size, QChar(u'7')));
    });
    std::vector<double> key;
    for (int round = 0; round < rounds; ++round) {
        key.push_back(bench::timeMs([&] { typeFive(panel); }, [&panel] { (void)panel.lineAt(0); }));
    }
    return median(key);
}

struct LongLineTimes
{
    double setMs = 0;
    double pasteMs = 0;
    double keyMs = 0;
};

// Medians over rounds of: a tool writing the line of size characters into the empty panel; the
// user pasting it into the emptied panel; one key typed at the end of the line.
LongLineTimes timeLongLine(frame::AnswerPanel &panel, qsizetype size, int rounds)
{
    const QString line(size, QChar(u'7'));
    const auto timeMs
        = [&panel](auto work) { return bench::timeMs(work, [&panel] { (void)panel.lineAt(0); }); };
    std::vector<double> set;
    std::vector<double> paste;
    std::vector<double> key;
    for (int round = 0; round < rounds; ++round) {
        panel.setPlainText(QString());
        set.push_back(timeMs([&] {
            frame::runGuarded([&] {
                panel.clear();
                panel.append(line);
            });
        }));
        panel.setPlainText(QString());
        QGuiApplication::clipboard()->setText(line);
        paste.push_back(timeMs([&] { panel.paste(); }));
        QTextCursor end(panel.document());
        end.setPosition(panel.document()->characterCount() - 1);
        panel.setTextCursor(end);
        key.push_back(timeMs([&] { typeFive(panel); }));
        if (panel.lineCount() != 1 || panel.lineAt(0).size() != 4096) {
            std::fprintf(stderr, "the long line is not one text line\n");
            std::exit(1);
        }
    }
    return { median(set), median(paste), median(key) };
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = bench::roundsFrom(argc, argv);

    frame::AnswerPanel panel;
    panel.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    panel.resize(620, 300);
    panel.show();
    // The panel is read once inside each time, so that a layout it defers counts.
    const auto timeMs
        = [&panel](auto work) { return bench::timeMs(work, [&panel] { (void)panel.lineAt(0); }); };

    // The final text, built once the slow way, to be set in one call.
    Counts counts = writeListing(panel);
    const QString finalText = panel.text();
    const int lines = panel.lineCount();

    std::vector<double> throughPanel;
    std::vector<double> setOnce;
    for (int round = 0; round < rounds; ++round) {
        throughPanel.push_back(
            timeMs([&] { frame::runGuarded([&] { counts = writeListing(panel); }); }));
        setOnce.push_back(timeMs([&] { panel.setPlainText(finalText); }));
    }
    if (panel.text() != finalText) {
        std::fprintf(stderr, "the two ways gave different texts\n");
        return 1;
    }
    frame::runGuarded([&] { writeListing(panel); });
    if (panel.text() != finalText) {
        std::fprintf(stderr, "the listing through the panel differs from the final text\n");
        return 1;
    }

    std::vector<double> oneByOne;
    for (int round = 0; round < std::min(rounds, 5); ++round) {
        oneByOne.push_back(timeMs([&] { writeListing(panel); }));
    }

    std::vector<double> reading;
    for (int round = 0; round < rounds; ++round) {
        reading.push_back(timeMs([&] {
            qsizetype total = 0;
            for (int i = 0; i < panel.lineCount(); ++i) {
                total += panel.lineAt(i).size();
            }
            if (total == 0) {
                std::abort();
            }
        }));
    }

    const double panelMs = median(throughPanel);
    const double onceMs = median(setOnce);
    std::printf("listing: %d appends, %d line breaks, %d lines; median of %d rounds\n",
                counts.appends, counts.lineBreaks, lines, rounds);
    const int width = bench::printComparison("panel operations in one handler", panelMs,
                                             "one setPlainText of the text", onceMs, 1.5);
    std::printf("  for reference: one operation at a time outside a handler %8.3f ms (%.1f x)\n",
                median(oneByOne), median(oneByOne) / onceMs);
    bench::printTime("reading every line with lineAt", median(reading), width);

    const int longRounds = std::min(rounds, 5);
    panel.setFocus();
    const LongLineTimes small = timeLongLine(panel, 64 * 1024, longRounds);
    const LongLineTimes large = timeLongLine(panel, 1024 * 1024, longRounds);
    std::printf("a line without blanks in the wrapping panel, 1 MB against 64 KB; median of %d "
                "rounds\n",
                longRounds);
    const int longWidth = bench::printComparison("set 1 MB by a tool", large.setMs,
                                                 "set 64 KB by a tool", small.setMs, 20);
    bench::printComparison("paste 1 MB", large.pasteMs, "paste 64 KB", small.pasteMs, 20);
    bench::printTime("keystroke at the end of 64 KB", small.keyMs, longWidth);
    std::printf("  keystroke at the end of 1 MB %8.3f ms (goal < 50 ms)\n", large.keyMs);
    std::printf(
        "  for reference, without wrapping: keystroke at the end of 64 KB %8.3f ms, of 1 MB "
        "%8.3f ms\n",
        timeKeyWithoutWrap(64 * 1024, longRounds), timeKeyWithoutWrap(1024 * 1024, longRounds));
    return 0;
}
