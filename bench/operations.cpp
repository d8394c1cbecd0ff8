// Elimination step benchmark: the whole click of "Вычислить" in the workbench on an 8 × 8 matrix
// (reading 64 cells and 7 multipliers, 56 extended products and sums, 64 values rounded to
// thousandths and written into 9 panel lines, painting) against setting the answer's final text
// into the same panel at once. Both run on the shown window in the same run, alternating, with
// the events processed after each so that layout and painting count; the medians are compared.
// The same click with the step journal recording against it off (goal <= 1.2), and the time
// to open the companion window with 100 entries, are printed after it. The answer transfer and
// the other handlers of the window are printed for reference. Then the determinant ledger's
// bookkeeping around one such step (what the window adds to every step, whether or not anybody
// looks), against the click itself.
//
// usage: bench_operations [rounds]

#include "answers.h"
#include "benchsupport.h"
#include "mainwindow.h"

#include "frame/core/numbers/numbertext.h"
#include "frame/widgets/companion/companion.h"
#include "frame/widgets/grid/cellgrid.h"
#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/window/fonts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <vector>

using bench::median;
using bench::timeMs;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    frame::installFontSubstitutions();
    frame::setDecimalMark(QLatin1Char(','));
    const int rounds = bench::roundsFrom(argc, argv);

    triangulator::TForm1 form;
    form.show();
    QWidget *area = form.client();
    const auto field = [area](const QString &name) { return frame::findCell(area, name); };
    const auto button = [area](const char *name) {
        return area->findChild<QPushButton *>(QString::fromLatin1(name));
    };
    field(QStringLiteral("aa"))->setText(QStringLiteral("8"));
    field(QStringLiteral("bb"))->setText(QStringLiteral("8"));
    // Cells with up to four decimals and multipliers with fractions, so that the rounding and
    // formatting have work to do.
    const auto fill = [&] {
        for (int r = 1; r <= 8; ++r) {
            for (int c = 1; c <= 8; ++c) {
                const QString text = r % 2
                    ? QStringLiteral("-%1,%2").arg(r).arg(c * 7 % 10)
                    : QStringLiteral(",%1%2%3%4").arg(r).arg(c).arg(r).arg(c);
                field(frame::cellName(QStringLiteral("z"), r, c))->setText(text);
            }
        }
    };
    fill();
    QPushButton *step = button("Button1");
    frame::AnswerPanel &panel = *form.panel();

    button("Button9")->click(); // "Подобрать": multipliers such as -0,0634920634920635
    step->click();
    const QString finalText = panel.text();
    if (panel.lineCount() != 9) {
        std::fprintf(stderr, "the answer has %d lines, not 9\n", panel.lineCount());
        return 1;
    }

    std::vector<double> click;
    std::vector<double> setOnce;
    for (int round = 0; round < rounds; ++round) {
        click.push_back(timeMs([&] { step->click(); }));
        if (panel.text() != finalText) {
            std::fprintf(stderr, "a click gave a different answer\n");
            return 1;
        }
        setOnce.push_back(timeMs([&] { panel.setPlainText(finalText); }));
    }

    // The same click with the journal recording (a snapshot before and after, the answer lines)
    // against the click with it off, alternating.
    frame::Companion &journal = *frame::companionOf(&form);
    std::vector<double> journalOn;
    std::vector<double> journalOff;
    for (int round = 0; round < rounds; ++round) {
        journal.setRecording(true);
        journalOn.push_back(timeMs([&] { step->click(); }));
        journal.setRecording(false);
        journalOff.push_back(timeMs([&] { step->click(); }));
    }

    // The ledger the window keeps, on its own copy, around the same step: what it reads before
    // and after it and the exact elimination it records.
    std::vector<double> ledgerTimes;
    triangulator::DeterminantLedger ledger;

    for (int round = 0; round < rounds; ++round) {
        ledgerTimes.push_back(timeMs([&] {
            ledger.aboutToRun(form.view(), form.state());
            ledger.finished(triangulator::Step::Button1Click, QString(), form.view(), form.state());
        }));
    }

    // For reference, the handlers that rewrite cells, each on the full 8 × 8 grid.
    struct Reference
    {
        const char *label;
        const char *button;
        std::vector<double> samples;
    };
    std::vector<Reference> references{
        { "multiply rows by ym", "BitBtn2", {} }, { "divide rows by ym", "Button7", {} },
        { "row exchange", "Button2", {} },        { "column exchange", "Button5", {} },
        { "row combination", "Button6", {} },     { "pick multipliers", "Button9", {} },
        { "full reset", "Button4", {} },
    };
    std::vector<double> transfer;
    for (int round = 0; round < rounds; ++round) {
        for (Reference &reference : references) {
            fill();
            reference.samples.push_back(timeMs([&] { button(reference.button)->click(); }));
        }
        field(QStringLiteral("aa"))->setText(QStringLiteral("8"));
        field(QStringLiteral("bb"))->setText(QStringLiteral("8"));
        transfer.push_back(timeMs([&] { button("Button3")->click(); }));
        field(QStringLiteral("aa"))->setText(QStringLiteral("8"));
        field(QStringLiteral("bb"))->setText(QStringLiteral("8"));
    }

    journal.setRecording(true);
    // Opening the companion window with a journal of at least 100 entries.
    while (journal.entries().size() < 100) {
        step->click();
    }
    const qsizetype entries = journal.entries().size();
    const double openMs = timeMs([&] { journal.openWindow(); });

    const double clickMs = median(click);
    const double onceMs = median(setOnce);
    std::printf("elimination step on an 8 x 8 matrix: 9 lines, %lld characters; median of %d "
                "rounds\n",
                static_cast<long long>(finalText.size()), rounds);
    bench::printComparison("click of \"Вычислить\"", clickMs, "one setPlainText of the final text",
                           onceMs, 2);
    bench::printComparison("click with the journal on", median(journalOn),
                           "the same click with the journal off", median(journalOff), 1.2);
    std::printf("  opening the companion window with %lld entries: %.1f ms (goal < 50 ms)\n",
                static_cast<long long>(entries), openMs);
    std::printf("  for reference (whole clicks, ms):\n");
    std::printf("    %-22s %8.3f\n", "answer transfer", median(transfer));
    for (const Reference &reference : references) {
        std::printf("    %-22s %8.3f\n", reference.label, median(reference.samples));
    }
    std::printf("determinant ledger around the same step\n");
    bench::printComparison("ledger before and after the step", median(ledgerTimes),
                           "click of \"Вычислить\"", clickMs, 0.1);
    return 0;
}
