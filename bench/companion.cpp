// Companion window benchmark, compiled once per program: what the journal and the companion
// window "Ход решения" cost, measured in one run against the same work with the window closed.
//  - A seeded run of user actions (typing numbers into the cells and fields, clicking the
//    buttons that open no dialog, closing the message boxes they raise): the time per action with
//    the window open against the same actions, from the same seed, with it closed (goal <= 1.3).
//  - One step with 1000 entries in the journal, the window open against it closed (goal <= 1.5).
//  - Opening the window on a journal of 1000 entries (goal <= 30 ms), against opening it on one
//    of a single entry.
//  - The memory that 500 steps add with 1 MB in the answer panel, the window never opened
//    (goal <= +50 MB), against the same steps with the journal not recording.
//
// usage: bench_companion_<program> [rounds]

#include "program.h"

#include "benchsupport.h"

#include "frame/core/numbers/numbertext.h"
#include "frame/widgets/companion/companion.h"
#include "frame/widgets/companion/companionwindow.h"
#include "frame/widgets/grid/cellgrid.h"
#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/steps/steps.h"
#include "frame/widgets/window/fonts.h"
#include "frame/widgets/window/shell.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

using bench::median;
using bench::timeMs;

namespace {

// The resident memory of this process, in megabytes.
double residentMb()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * 4096 / (1024 * 1024) : 0;
}

// Buttons that open a dialog wait for the user; the run leaves them out.
bool opensDialog(const QString &name)
{
    return name == QLatin1String("BitBtn1") || name == QLatin1String("BitBtn3");
}

// count seeded actions on form: a number typed into a visible cell or field (a size field gets
// a size), or a click of a visible button.
void act(PROGRAM::TForm1 &form, quint32 seed, int count)
{
    QRandomGenerator random(seed);
    QList<QLineEdit *> edits;
    QList<QPushButton *> buttons;
    for (QObject *child : form.client()->children()) {
        if (auto *edit = qobject_cast<QLineEdit *>(child)) {
            edits << edit;
        } else if (auto *button = qobject_cast<QPushButton *>(child)) {
            if (!opensDialog(button->objectName())) {
                buttons << button;
            }
        }
    }
    for (int i = 0; i < count; ++i) {
        if (random.bounded(3) == 0) {
            QPushButton *button = buttons.at(random.bounded(int(buttons.size())));
            if (button->isVisible()) {
                button->click();
            }
        } else {
            QLineEdit *edit = edits.at(random.bounded(int(edits.size())));
            if (!edit->isVisible()) {
                continue;
            }
            const QString name = edit->objectName();
            const bool size = name.startsWith(QLatin1String("aa"))
                || name.startsWith(QLatin1String("bb"));
            edit->setText(size ? QString::number(2 + random.bounded(4))
                               : QString::number(int(random.bounded(19)) - 9));
        }
        QCoreApplication::processEvents();
    }
}

// The message boxes the steps raise are closed as soon as they show.
void closeBoxes()
{
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->close();
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    frame::installFontSubstitutions();
    frame::setDecimalMark(QLatin1Char(','));
    const int rounds = bench::roundsFrom(argc, argv, 5);
    QTimer boxes;
    boxes.setInterval(0);
    QObject::connect(&boxes, &QTimer::timeout, &closeBoxes);
    boxes.start();

    constexpr int actions = 300;
    std::vector<double> closedRun;
    std::vector<double> openRun;
    for (int round = 0; round < rounds; ++round) {
        const quint32 seed = 1000 + quint32(round);
        for (const bool open : { false, true }) {
            auto form = std::make_unique<PROGRAM::TForm1>();
            form->show();
            frame::Companion &companion = *frame::companionOf(form.get());
            if (open) {
                companion.openWindow();
            }
            const double ms = timeMs([&] { act(*form, seed, actions); }) / actions;
            (open ? openRun : closedRun).push_back(ms);
        }
    }

    // A journal of 1000 entries: typing and the reset button, alternating.
    auto form = std::make_unique<PROGRAM::TForm1>();
    form->show();
    frame::Companion &companion = *frame::companionOf(form.get());
    auto *reset = form->client()->findChild<QPushButton *>(QStringLiteral("Button4"));
    auto *first = frame::findCell(form->client(), QStringLiteral("aa"));
    const auto fill = [&](int entries) {
        int i = 0;
        while (companion.entries().size() < entries) {
            first->setText(QString::number(2 + i++ % 4));
            reset->click();
        }
    };
    fill(1);
    const double openOneMs = timeMs([&] { companion.openWindow(); });
    companion.window()->close();
    QCoreApplication::processEvents();
    form = std::make_unique<PROGRAM::TForm1>();
    form->show();
    frame::Companion &full = *frame::companionOf(form.get());
    reset = form->client()->findChild<QPushButton *>(QStringLiteral("Button4"));
    first = frame::findCell(form->client(), QStringLiteral("aa"));
    {
        int i = 0;
        while (full.entries().size() < frame::Companion::maxEntries) {
            first->setText(QString::number(2 + i++ % 4));
            reset->click();
        }
    }
    const qsizetype entries = full.entries().size();
    const double openFullMs = timeMs([&] { full.openWindow(); });

    // One step at 1000 entries: the window open, then closed.
    std::vector<double> stepOpen;
    std::vector<double> stepClosed;
    for (int round = 0; round < rounds * 4; ++round) {
        full.openWindow();
        stepOpen.push_back(timeMs([&] { reset->click(); }));
        full.window()->hide();
        stepClosed.push_back(timeMs([&] { reset->click(); }));
    }

    // 1 MB in the panel and 500 steps that leave it as it is, the window never opened.
    double recordedMb = 0;
    double unrecordedMb = 0;
    for (const bool recording : { false, true }) {
        auto memoryForm = std::make_unique<PROGRAM::TForm1>();
        memoryForm->show();
        frame::Companion &journal = *frame::companionOf(memoryForm.get());
        journal.setRecording(recording);
        QString megabyte;
        for (int line = 0; megabyte.size() < 1024 * 1024; ++line) {
            megabyte += QStringLiteral("строка %1 ответа: 1 | 2 | 3 | 4 |\n").arg(line);
        }
        memoryForm->panel()->setPlainText(megabyte);
        QCoreApplication::processEvents();
        auto *cell = frame::findCell(memoryForm->client(), QStringLiteral("z11"));
        auto *stepButton = memoryForm->client()->findChild<QPushButton *>(
            QStringLiteral("Button4")); // rewrites the cells; the panel is set again below
        Q_UNUSED(stepButton);
        const double before = residentMb();
        const int steps = qEnvironmentVariableIsSet("MW_BENCH_MEMORY_STEPS")
            ? qEnvironmentVariableIntValue("MW_BENCH_MEMORY_STEPS")
            : 500;
        for (int i = 0; i < steps; ++i) {
            cell->setText(QString::number(i));
            // A paste step that keeps the panel: the typing before it is an entry, the step one.
            memoryForm->steps().run(frame::pasteMatrixStep, [] {});
        }
        QCoreApplication::processEvents();
        (recording ? recordedMb : unrecordedMb) = residentMb() - before;
    }

    std::printf("companion window of %s; medians of %d rounds\n", PROGRAM_NAME, rounds);
    std::printf("%d seeded actions (typing, buttons):\n", actions);
    bench::printComparison("per action, window open", median(openRun), "per action, window closed",
                           median(closedRun), 1.3);
    std::printf("one step with %lld entries in the journal:\n", static_cast<long long>(entries));
    bench::printComparison("step, window open", median(stepOpen), "step, window closed",
                           median(stepClosed), 1.5);
    std::printf("opening the window:\n");
    std::printf("  with %lld entries: %.1f ms (goal <= 30 ms); with one entry: %.1f ms\n",
                static_cast<long long>(entries), openFullMs, openOneMs);
    std::printf("memory of 500 steps with 1 MB in the answer panel, the window never opened:\n");
    std::printf("  +%.1f MB recorded (goal <= +50 MB); +%.1f MB with the journal off\n",
                recordedMb - unrecordedMb, unrecordedMb);
    return 0;
}
