// Minors listing benchmark: the whole click of "Вычислить" in the minors window on an 8 × 8
// matrix (reading and checking 64 cells, collecting 448 rows, formatting 3,136 values, writing
// 575 lines, painting) against setting the listing's final text into the same panel at once.
// Then the exact answers of the same matrix for the companion window (64 minors of order 7, the
// complements, det and the inverse in rationals, with their tables as HTML, text and LaTeX)
// against the click itself.
// Both run on the shown window in the same run, alternating, with the events processed after
// each so that layout and painting count; the medians are compared. The click forms the text
// of each distinct value once; formatting all 3,136 values one by one is printed for reference.
//
// usage: bench_minors [rounds]

#include "benchsupport.h"
#include "mainwindow.h"

#include "frame/core/numbers/numbertext.h"
#include "frame/widgets/companion/answersource.h"
#include "frame/widgets/grid/cellgrid.h"
#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/window/fonts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <vector>

using bench::median;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    frame::installFontSubstitutions();
    frame::setDecimalMark(QLatin1Char(','));
    const int rounds = bench::roundsFrom(argc, argv);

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
    // The panel is read once inside each time, so that a layout it defers counts.
    const auto timeMs
        = [&panel](auto work) { return bench::timeMs(work, [&panel] { (void)panel.lineAt(0); }); };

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
    std::vector<double> answers;
    frame::AnswerSource *source = form.answerSource();
    for (int round = 0; round < rounds; ++round) {
        answers.push_back(timeMs([&] {
            // Minors, complements, det and inverse, beside the teaching's sections.
            if (source->sections().size() < 4) {
                std::abort();
            }
        }));
        click.push_back(timeMs([&] { compute->click(); }));
        if (panel.text() != finalText) {
            std::fprintf(stderr, "a click gave a different listing\n");
            return 1;
        }
        setOnce.push_back(timeMs([&] { panel.setPlainText(finalText); }));
        formatting.push_back(timeMs([&] {
            qsizetype total = 0;
            for (int minor = 0; minor < 64; ++minor) {
                for (int value = 0; value < 49; ++value) {
                    const double v = cellValues[std::size_t(minor + value) % cellValues.size()];
                    total += (frame::formatReal(frame::roundThousandths(v)) + QStringLiteral(" | "))
                                 .size();
                }
            }
            if (total == 0) {
                std::abort();
            }
        }));
    }

    const double clickMs = median(click);
    const double onceMs = median(setOnce);
    std::printf(
        "minors listing of an 8 x 8 matrix: %d lines, %lld characters; median of %d rounds\n",
        lines, static_cast<long long>(finalText.size()), rounds);
    bench::printComparison("click of \"Вычислить\"", clickMs, "one setPlainText of the final text",
                           onceMs, 2);
    std::printf("  for reference: formatting 3,136 values one by one %8.3f ms (%.2f x)\n",
                median(formatting), median(formatting) / onceMs);
    const double answersMs = median(answers);
    std::printf("exact answers of the same matrix for the companion window\n");
    bench::printComparison("minors, complements, det, inverse", answersMs, "click of \"Вычислить\"",
                           clickMs, 1.5);
    std::printf("  exact answers %s 50 ms on one core\n", answersMs < 50 ? "under" : "ABOVE");
    return 0;
}
