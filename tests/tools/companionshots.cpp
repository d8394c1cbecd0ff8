// Pictures of the companion window "Ход решения" of one program in each of its states: empty,
// after the program's exercise (a 4 × 4 reduction, a minors listing, a product), with an error
// entry, and after many steps on a full matrix (most taken with the window hidden, the last few
// with it open, as the companion bench takes them). Each state is written twice: the companion
// window alone as <folder>/<program>-companion-<state>.png, and the whole screen with the main
// window beside it as <folder>/<program>-screen-<state>.png. Compiled once per program.
// Usage: companionshots_<program> <folder>

#include "program.h"

#include "frame/core/base/names.h"
#include "frame/widgets/companion/companion.h"
#include "frame/widgets/companion/companionwindow.h"
#include "frame/widgets/grid/cellgrid.h"
#include "tests/support/fullmatrices.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

const QString program = QStringLiteral(PROGRAM_NAME);

// "name=text" types over a field, a button's name presses it.
QStringList exercise()
{
    if (program == QLatin1String("triangulator")) {
        return { "aa=4",    "bb=4",    "z11=2",   "z12=1",   "z13=3",   "z14=4",
                 "z21=4",   "z22=1",   "z23=2",   "z24=0",   "z31=1",   "z32=1",
                 "z33=1",   "z34=1",   "z41=2",   "z42=0",   "z43=1",   "z44=3",
                 "men1=2",  "men2=3",  "Button2", "Button9", "Button1", "Button3",
                 "Button9", "Button1", "Button3", "Button9", "Button1", "Button3" };
    }
    if (program == QLatin1String("minorlister")) {
        return { "aa=3",  "bb=3",  "z11=1", "z12=2", "z13=3", "z21=0",
                 "z22=4", "z23=5", "z31=1", "z32=0", "z33=6", "Button1" };
    }
    return { "bb=2",  "aa=3",  "aa2=2", "bb2=3", "z11=1",  "z12=2",   "z13=3",  "z21=4",  "z22=5",
             "z23=6", "q11=7", "q12=8", "q21=9", "q22=10", "q31=0,5", "q32=12", "Button1" };
}

QStringList failing()
{
    if (program == QLatin1String("triangulator")) {
        return { "z11=x", "Button1" };
    }
    if (program == QLatin1String("minorlister")) {
        return { "z22=y", "Button1" };
    }
    return { "q11=a", "Button1" };
}

void perform(QWidget *area, const QStringList &actions)
{
    for (const QString &action : actions) {
        const qsizetype equals = action.indexOf(QLatin1Char('='));
        if (equals > 0) {
            QLineEdit *field = frame::findCell(area, action.left(equals));
            field->setFocus(Qt::TabFocusReason);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, action.mid(equals + 1));
        } else {
            // A message box the step raises is closed once it shows.
            QTimer::singleShot(50, [] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    box->accept();
                }
            });
            area->findChild<QPushButton *>(action)->click();
        }
    }
}

bool save(QWidget *window, const QDir &folder, const char *state)
{
    QTest::qWait(100);
    const QString alone = folder.filePath(program + QStringLiteral("-companion-")
                                          + QLatin1String(state) + QStringLiteral(".png"));
    const QString screen = folder.filePath(program + QStringLiteral("-screen-")
                                           + QLatin1String(state) + QStringLiteral(".png"));
    if (!window->grab().save(alone) || !window->screen()->grabWindow(0).save(screen)) {
        std::fprintf(stderr, "cannot write the pictures of %s\n", state);
        return false;
    }
    std::printf("%s\n%s\n", qPrintable(alone), qPrintable(screen));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    frame::Application app(argc, argv, PROGRAM::applicationTitle());
    if (QApplication::arguments().size() < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QApplication::arguments().at(1));
    PROGRAM::Program windows;
    windows.form1.show();
    if (!QTest::qWaitForWindowExposed(&windows.form1)) {
        return 1;
    }
    if (auto *combo = windows.form1.client()->findChild<QComboBox *>(QStringLiteral("ComboBox1"))) {
        combo->setCurrentIndex(0);
    }
    frame::Companion &companion = *frame::companionOf(&windows.form1);
    companion.openWindow();
    frame::CompanionWindow *window = companion.window();
    if (!QTest::qWaitForWindowExposed(window) || !save(window, folder, "empty")) {
        return 1;
    }
    perform(windows.form1.client(), exercise());
    if (!save(window, folder, "exercise")) {
        return 1;
    }
    perform(windows.form1.client(), failing());
    if (!save(window, folder, "error")) {
        return 1;
    }
    // Every matrix full; the compute button pressed after a cell typed anew, first with the
    // window hidden (more steps than an opening shows), then with it open.
    QWidget *area = windows.form1.client();
    testsupport::fillEveryMatrix(area, PROGRAM::capacity);
    auto *compute = area->findChild<QPushButton *>(QStringLiteral("Button1"));
    QLineEdit *typed = frame::findCell(area, QStringLiteral("z11"));
    // A message box a step raises is closed as soon as it shows.
    QTimer boxes;
    boxes.setInterval(0);
    QObject::connect(&boxes, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    boxes.start();
    window->hide();
    for (int i = 0; i < 2 * frame::CompanionWindow::openedEntries; ++i) {
        typed->setText(QString::number(10 + i % 5));
        compute->click();
    }
    companion.openWindow();
    if (!QTest::qWaitForWindowExposed(window)) {
        return 1;
    }
    for (int i = 0; i < 3; ++i) {
        typed->setText(QString::number(10 + i % 5));
        compute->click();
        QTest::qWait(20);
    }
    boxes.stop();
    return save(window, folder, "steps") ? 0 : 1;
}
