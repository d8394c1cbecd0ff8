// Pictures of one program for the README: starts the program's windows, types a typical exercise
// into the real main window with key events, presses the compute button and writes the window
// with its answer as <folder>/<program>.png; with --settings also the settings dialog as
// <folder>/settings.png; with --clipboard also the tooltips of a matrix paste as
// <folder>/<program>-paste-tooltip.png and the like. Compiled once per program (PROGRAM names its
// namespace, PROGRAM_NAME its name). Usage: screenshots_<program> <folder> [--settings]
// [--clipboard] [--every-window]

#include "program.h"

#include "frame/widgets/grid/cellgrid.h"
#include "frame/widgets/panel/answerpanel.h"

#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

struct Exercise
{
    std::vector<std::pair<QString, QString>> fields; // typed in this order
    QStringList buttons; // then pressed in this order
};

// The cells of a matrix, row by row, the texts of a row separated by blanks.
void addCells(Exercise &exercise, const QString &prefix, const QStringList &rows)
{
    for (int r = 1; r <= rows.size(); ++r) {
        const QStringList texts = rows.at(r - 1).split(u' ');
        for (int c = 1; c <= texts.size(); ++c) {
            exercise.fields.emplace_back(frame::cellName(prefix, r, c), texts.at(c - 1));
        }
    }
}

Exercise typicalExercise()
{
    Exercise exercise;
    const QString program = QStringLiteral(PROGRAM_NAME);
    if (program == QLatin1String("triangulator")) {
        // A 3 × 3 determinant: pick the multipliers that clear the first column, then one step.
        exercise.fields = { { "aa", "3" }, { "bb", "3" } };
        addCells(exercise, QStringLiteral("z"), { "2 1 -1", "-3 -1 2", "-2 1 2" });
        exercise.buttons = { "Button9", "Button1" };
    } else if (program == QLatin1String("minorlister")) {
        exercise.fields = { { "aa", "3" }, { "bb", "3" } };
        addCells(exercise, QStringLiteral("z"), { "1 2 3", "0 4 5", "1 0 6" });
        exercise.buttons = { "Button1" };
    } else {
        // A 2 × 3 matrix times a 3 × 2 one. The rows of the first are typed first: the column
        // count then carries them into the second matrix's columns, which are typed after.
        exercise.fields = { { "bb", "2" }, { "aa", "3" }, { "aa2", "2" }, { "bb2", "3" } };
        addCells(exercise, QStringLiteral("z"), { "1 2 3", "4 5 6" });
        addCells(exercise, QStringLiteral("q"), { "7 8", "9 10", "11 12" });
        exercise.buttons = { "Button1" };
    }
    return exercise;
}

bool save(QWidget *window, const QString &path)
{
    QTest::qWait(50); // let the last paints settle
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    frame::Application app(argc, argv, PROGRAM::applicationTitle());
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: %s <folder> [--settings]\n", argv[0]);
        return 2;
    }
    const QDir folder(arguments.at(1));
    PROGRAM::Program program;
    program.form1.show();
    if (!QTest::qWaitForWindowExposed(&program.form1)) {
        return 1;
    }
    // Without a window manager the window may never be reported active; typing goes to the
    // focused field all the same.
    program.form1.activateWindow();
    if (!QTest::qWaitForWindowActive(&program.form1, 1000)) {
        std::fprintf(stderr, "note: the main window is not active\n");
    }

    const bool everyWindow = arguments.contains(QLatin1String("--every-window"));
    const auto path = [&folder](const char *window) {
        return folder.filePath(QStringLiteral(PROGRAM_NAME "-") + QLatin1String(window)
                               + QStringLiteral(".png"));
    };
    if (everyWindow && !save(&program.form1, path("form1-first"))) {
        return 1;
    }

    QWidget *area = program.form1.client();
    const Exercise exercise = typicalExercise();
    for (const auto &[name, text] : exercise.fields) {
        QLineEdit *field = frame::findCell(area, name);
        if (!field) {
            std::fprintf(stderr, "no field %s\n", qPrintable(name));
            return 1;
        }
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }
    for (const QString &name : exercise.buttons) {
        auto *button = area->findChild<QPushButton *>(name);
        if (!button) {
            std::fprintf(stderr, "no button %s\n", qPrintable(name));
            return 1;
        }
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The answer from its first line, with the caret there.
    program.form1.panel()->setFocus(Qt::OtherFocusReason);
    program.form1.panel()->moveCursor(QTextCursor::Start);
    if (!save(&program.form1, folder.filePath(QStringLiteral(PROGRAM_NAME ".png")))) {
        return 1;
    }

    if (arguments.contains(QLatin1String("--settings"))) {
        program.form3.show();
        if (!QTest::qWaitForWindowExposed(&program.form3)) {
            return 1;
        }
        // One step up the size scale, so the group's caption shows the size.
        auto *track = program.form3.findChild<QSlider *>(QStringLiteral("TrackBar1"));
        if (track) {
            track->setFocus(Qt::TabFocusReason);
            QTest::keyClick(track, Qt::Key_Right);
        }
        if (!save(&program.form3, folder.filePath(QStringLiteral("settings.png")))) {
            return 1;
        }
        program.form3.hide();
    }

    if (arguments.contains(QLatin1String("--clipboard"))) {
        // The tooltips of a matrix paste: what was read, and a refusal. A tooltip is a window of
        // its own, so the screen is grabbed around the main window and the tooltip.
        const auto grabWithTip = [&](const char *name) {
            QTest::qWait(300);
            QRect shown = program.form1.frameGeometry();
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->isVisible() && top->inherits("QTipLabel")) {
                    shown = shown.united(top->geometry());
                }
            }
            const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
            const qreal ratio = screen.devicePixelRatio();
            const QRect pixels(shown.topLeft() * ratio, shown.size() * ratio);
            const QString file = path(name);
            if (!screen.copy(pixels).save(file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return false;
            }
            std::printf("%s\n", qPrintable(file));
            return true;
        };
        QLineEdit *first = frame::findCell(area, QStringLiteral("z11"));
        first->setFocus(Qt::TabFocusReason);
        QGuiApplication::clipboard()->setText(
            QStringLiteral("array([[ 1.5, -2. , 1/3],\n       [ 3. ,  4. , 0.25]])"));
        QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        if (!grabWithTip("paste-tooltip")) {
            return 1;
        }
        QGuiApplication::clipboard()->setText(QString(9999, u'\t') + u'1'
                                              + QStringLiteral("\n1").repeated(9999));
        QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        if (!grabWithTip("refusal-tooltip")) {
            return 1;
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("1 & 2 \\\\[ 3 & 4"));
        QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        if (!grabWithTip("unreadable-tooltip")) {
            return 1;
        }
    }

    if (everyWindow) {
        const auto saveShown = [&](QWidget *window, const char *name) {
            window->show();
            const bool saved = QTest::qWaitForWindowExposed(window) && save(window, path(name));
            window->hide();
            return saved;
        };
        bool saved = save(&program.form1, path("form1")) && saveShown(&program.form2, "form2")
            && saveShown(&program.form3, "form3") && saveShown(&program.form4, "form4");
        // The fifth window, where the program has one.
        const auto saveFifth = [&saveShown](auto &windows) {
            if constexpr (requires { windows.form5; }) {
                return saveShown(&windows.form5, "form5");
            }
            return true;
        };
        saved = saved && saveFifth(program);
        if (!saved) {
            return 1;
        }
    }
    return 0;
}
