// Minors listing benchmark: the whole click of "Вычислить" in the minors window on an 8 × 8
// matrix (reading and checking 64 cells, collecting 448 rows, formatting 3,136 values, writing
// 575 lines, painting) against setting the listing's final text into the same panel at once.
// Both run on the shown window in the same run, alternating, with the events processed after
// each so that layout and painting count; the medians are compared. The click forms the text
// of each distinct value once; formatting all 3,136 values one by one is printed for reference.
//
// usage: bench_minors [rounds]

#include "mainwindow.h"

#include "frame/core/numbertext.h"
#include "frame/widgets/answerpanel.h"
#include "frame/widgets/cellgrid.h"
#include "frame/widgets/fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

template <typename Work> double timeMs(frame::AnswerPanel &panel, Work work)
{
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    work();
    QCoreApplication::processEvents();
    (void)panel.lineAt(0);
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    frame::installFontSubstitutions();
    frame::setDecimalMark(QLatin1Char(','));
    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 21;

    minorlister::TForm1 form;
    form.show();
    QWidget *area = form.client();
    frame::findCell(area, QStringLiteral("aa"))->setText(QStringLiteral("8"));
    frame::findCell(area, QStringLiteral("bb"))->setText(QStringLiteral("8"));
    // Values with up to four decimals, so that the rounding to thousandths has work to do.
    std::vector<double> cellValues;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            const QString text = r % 2 ? QStringLiteral("-%1,%2").arg(r).arg(c * 7 % 10)
                                       : QStringLiteral(",%1%2%3%4").arg(r).arg(c).arg(r).arg(c);
            frame::findCell(area, frame::cellName(QStringLiteral("z"), r, c))->setText(text);
            cellValues.push_back(double(frame::parseReal(text)));
        }
    }
    auto *compute = area->findChild<QPushButton *>(QStringLiteral("Button1"));
    frame::AnswerPanel &panel = *form.panel();

    compute->click();
    const QString finalText = panel.text();
    const int lines = panel.lineCount();
    if (lines != 575) {
        std::fprintf(stderr, "the listing has %d lines, not 575\n", lines);
        return 1;
    }

    std::vector<double> click;
    std::vector<double> setOnce;
    std::vector<double> formatting;
    for (int round = 0; round < rounds; ++round) {
        click.push_back(timeMs(panel, [&] { compute->click(); }));
        if (panel.text() != finalText) {
            std::fprintf(stderr, "a click gave a different listing\n");
            return 1;
        }
        setOnce.push_back(timeMs(panel, [&] { panel.setPlainText(finalText); }));
        formatting.push_back(timeMs(panel, [&] {
            qsizetype total = 0;
            for (int minor = 0; minor < 64; ++minor) {
                for (int value = 0; value < 49; ++value) {
                    const double v = cellValues[std::size_t(minor + value) % cellValues.size()];
                    total += (frame::formatReal(frame::roundThousandths(v)) + QStringLiteral(" | "))
                                 .size();
                }
            }
            if (total == 0)
                std::abort();
        }));
    }

    const double clickMs = median(click);
    const double onceMs = median(setOnce);
    std::printf(
        "minors listing of an 8 x 8 matrix: %d lines, %lld characters; median of %d rounds\n",
        lines, static_cast<long long>(finalText.size()), rounds);
    std::printf("  click of \"Вычислить\"                %8.3f ms\n", clickMs);
    std::printf("  one setPlainText of the final text  %8.3f ms\n", onceMs);
    std::printf("  ratio %.2f (goal <= 2)\n", clickMs / onceMs);
    std::printf("  for reference: formatting 3,136 values one by one %8.3f ms (%.2f x)\n",
                median(formatting), median(formatting) / onceMs);
    return 0;
}
