// Companion window benchmark, compiled once per program: what the journal and the companion
// window "Ход решения" cost, measured in one run against the same work with the window closed.
//  - The program's soak (tests/soak, built beside the benchmarks): its time per action with the
//    window open from the first action against the same seed with it never opened (goal <= 1.3).
//  - One step with 1000 entries in the journal, the window open against it hidden (goal <= 1.5):
//    the step each program is for, its compute button on a full matrix; the reset button for
//    reference.
//  - Opening the window on a journal of 1000 such entries (goal <= 30 ms), and for reference on
//    one of a single entry.
//  - The memory that 500 steps add with 1 MB in the answer panel, the window never opened
//    (goal <= +50 MB), against the same steps with the journal not recording.
//  - The whole solution of 100 such entries written as PDF as the window prints it (laid out once,
//    for the writer) against the same document's own QTextDocument::print on the same writer
//    (goal <= 0.7), and page 1 alone, a print of a page range (goal <= 0.5).
//
// usage: bench_companion_<program> [rounds]

#include "program.h"

#include "benchsupport.h"
#include "tests/support/fullmatrices.h"

#include "frame/core/base/names.h"
#include "frame/core/numbers/numbertext.h"
#include "frame/widgets/companion/companion.h"
#include "frame/widgets/companion/companionwindow.h"
#include "frame/widgets/companion/documentprint.h"
#include "frame/widgets/grid/cellgrid.h"
#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/steps/steps.h"
#include "frame/widgets/window/fonts.h"
#include "frame/widgets/window/shell.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPageRanges>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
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

// A main window, shown, whose journal holds count entries of the step each program is for: its
// compute button on a full matrix (8 × 8; A and B 6 × 6 in matrixops), each after a cell typed
// anew.
std::unique_ptr<PROGRAM::TForm1> formWithSteps(qsizetype count)
{
    auto form = std::make_unique<PROGRAM::TForm1>();
    form->show();
    QWidget *area = form->client();
    testsupport::fillEveryMatrix(area, PROGRAM::capacity);
    const frame::Companion &journal = *frame::companionOf(form.get());
    auto *compute = area->findChild<QPushButton *>(QStringLiteral("Button1"));
    QLineEdit *typed = frame::findCell(area, QStringLiteral("z11"));
    for (int i = 0; journal.entries().size() < count; ++i) {
        typed->setText(QString::number(10 + i % 5));
        compute->click();
    }
    return form;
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

    // The soak of the program, run with the window open and with it closed from one seed,
    // alternating; each reports its time per action.
    const QString soak = QCoreApplication::applicationDirPath()
        + QStringLiteral("/../tests/tst_soak_" PROGRAM_NAME);
    const int soakSteps = qEnvironmentVariableIsSet("MW_BENCH_SOAK_STEPS")
        ? qEnvironmentVariableIntValue("MW_BENCH_SOAK_STEPS")
        : 1500;
    std::vector<double> closedRun;
    std::vector<double> openRun;
    double openOneMs = 0;
    for (int round = 0; round < rounds && QFile::exists(soak); ++round) {
        for (const bool open : { false, true }) {
            QProcess run;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("MW_SOAK_COMPANION"),
                               open ? QStringLiteral("open") : QStringLiteral("closed"));
            environment.insert(QStringLiteral("MW_SOAK_SEED"), QString::number(7000 + round));
            environment.insert(QStringLiteral("MW_SOAK_STEPS"), QString::number(soakSteps));
            run.setProcessEnvironment(environment);
            run.setProcessChannelMode(QProcess::MergedChannels);
            run.start(soak, {});
            run.waitForFinished(-1);
            const QRegularExpressionMatch match
                = QRegularExpression(QStringLiteral("([0-9.]+) ms per action"))
                      .match(QString::fromUtf8(run.readAll()));
            if (!match.hasMatch()) {
                std::fprintf(stderr, "the soak printed no time per action\n");
                return 1;
            }
            (open ? openRun : closedRun).push_back(match.captured(1).toDouble());
        }
    }

    // The window opened on a journal of one entry.
    {
        auto one = std::make_unique<PROGRAM::TForm1>();
        one->show();
        one->client()->findChild<QPushButton *>(QStringLiteral("Button4"))->click();
        frame::Companion &journal = *frame::companionOf(one.get());
        openOneMs = timeMs([&] { journal.openWindow(); });
    }

    // A journal of 1000 entries of the step each program is for.
    const std::unique_ptr<PROGRAM::TForm1> form = formWithSteps(frame::Companion::maxEntries);
    QWidget *area = form->client();
    frame::Companion &full = *frame::companionOf(form.get());
    auto *compute = area->findChild<QPushButton *>(QStringLiteral("Button1"));
    auto *reset = area->findChild<QPushButton *>(QStringLiteral("Button4"));
    const qsizetype entries = full.entries().size();
    // Opening: to its first paint, and on until every entry it writes is in the document (the
    // window writes first what its height shows, the earlier entries after its first paint).
    QCoreApplication::processEvents();
    QElapsedTimer openClock;
    openClock.start();
    full.openWindow();
    QCoreApplication::processEvents();
    const double openFullMs = double(openClock.nsecsElapsed()) / 1e6;
    full.window()->journal();
    const double openWholeMs = double(openClock.nsecsElapsed()) / 1e6;

    // One step at 1000 entries, the window open, then hidden; the compute button, and for
    // reference the reset button.
    std::vector<double> stepOpen;
    std::vector<double> stepClosed;
    std::vector<double> resetOpen;
    std::vector<double> resetClosed;
    for (int round = 0; round < rounds * 4; ++round) {
        full.openWindow();
        stepOpen.push_back(timeMs([&] { compute->click(); }));
        full.window()->hide();
        stepClosed.push_back(timeMs([&] { compute->click(); }));
    }
    for (int round = 0; round < rounds * 4; ++round) {
        full.openWindow();
        resetOpen.push_back(timeMs([&] { reset->click(); }));
        full.window()->hide();
        resetClosed.push_back(timeMs([&] { reset->click(); }));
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

    // The solution of 100 entries of the compute step on full matrices on a PDF writer of the
    // saved file's page and margins: as the window prints it, and by the document's own print.
    std::vector<double> wholeOnce;
    std::vector<double> wholeOwn;
    std::vector<double> pageOnce;
    std::vector<double> pageOwn;
    {
        const std::unique_ptr<PROGRAM::TForm1> printForm = formWithSteps(100);
        frame::Companion &printed = *frame::companionOf(printForm.get());
        printed.openWindow();
        frame::CompanionWindow *window = printed.window();
        const auto write = [window](bool own, bool firstPage) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
            if (firstPage) {
                QPageRanges first;
                first.addPage(1);
                writer.setPageRanges(first);
            }
            std::unique_ptr<QTextDocument> document(window->solutionDocument(nullptr));
            if (own) {
                document->print(&writer);
            } else {
                frame::printDocument(*document, writer);
            }
        };
        for (int round = 0; round < rounds; ++round) {
            wholeOnce.push_back(timeMs([&] { write(false, false); }));
            wholeOwn.push_back(timeMs([&] { write(true, false); }));
            pageOnce.push_back(timeMs([&] { write(false, true); }));
            pageOwn.push_back(timeMs([&] { write(true, true); }));
        }
    }

    std::printf("companion window of %s; medians of %d rounds\n", PROGRAM_NAME, rounds);
    if (!openRun.empty()) {
        std::printf("the soak, %d actions from one seed each round:\n", soakSteps);
        bench::printComparison("per action, window open", median(openRun),
                               "per action, window closed", median(closedRun), 1.3);
    } else {
        std::printf("the soak (%s) is not built: its time per action is not compared\n",
                    qPrintable(soak));
    }
    std::printf("one step (the compute button on a full matrix) with %lld entries in the "
                "journal:\n",
                static_cast<long long>(entries));
    bench::printComparison("step, window open", median(stepOpen), "step, window closed",
                           median(stepClosed), 1.5);
    std::printf("  for reference, the reset button: %.3f ms open, %.3f ms closed (%.2f times)\n",
                median(resetOpen), median(resetClosed), median(resetOpen) / median(resetClosed));
    std::printf("opening the window:\n");
    std::printf("  with %lld entries: %.1f ms to the first paint (goal <= 30 ms), %.1f ms with "
                "every entry of the opening written; with one entry: %.1f ms\n",
                static_cast<long long>(entries), openFullMs, openWholeMs, openOneMs);
    std::printf("memory of 500 steps with 1 MB in the answer panel, the window never opened:\n");
    std::printf("  +%.1f MB recorded (goal <= +50 MB); +%.1f MB with the journal off\n",
                recordedMb - unrecordedMb, unrecordedMb);
    std::printf("the solution of 100 entries on a PDF writer:\n");
    bench::printComparison("whole, laid out once", median(wholeOnce), "whole, its own print",
                           median(wholeOwn), 0.7);
    bench::printComparison("page 1, laid out once", median(pageOnce), "page 1, its own print",
                           median(pageOwn), 0.5);
    return 0;
}
