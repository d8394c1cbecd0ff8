// Pictures of one program for the README: starts the program's windows, types a typical exercise
// into the real main window with key events, presses the compute button and writes the window
// with its answer as <folder>/<program>.png; with --settings also the settings dialog as
// <folder>/settings.png. With --guide, the pictures of the guide instead: the worked exercise of
// the program stage by stage, from the typed matrix to the save dialog, as
// <folder>/<program>-<n>.png, and the companion window after it as <folder>/<program>-journal.png.
// Compiled once per program (PROGRAM names its namespace, PROGRAM_NAME its name).
// Usage: screenshots_<program> <folder> [--settings | --guide]

#include "program.h"

#include "frame/widgets/grid/cellgrid.h"
#include "frame/widgets/panel/answerpanel.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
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
template <typename Typed>
void addCells(Typed &exercise, const QString &prefix, const QStringList &rows)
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

// One stage of the guide's exercise: fields typed and buttons pressed, then a picture of the main
// window, or of the save-answer dialog or the companion window opened after them.
struct Stage
{
    enum class Picture { MainWindow, SaveDialog, Companion };
    std::vector<std::pair<QString, QString>> fields;
    QStringList buttons;
    Picture picture = Picture::MainWindow;
};

std::vector<Stage> guideExercise()
{
    const QString program = QStringLiteral(PROGRAM_NAME);
    Stage typed;
    if (program == QLatin1String("triangulator")) {
        // The determinant of a 3 × 3 matrix: two elimination steps, each with its multipliers.
        typed.fields = { { "aa", "3" }, { "bb", "3" } };
        addCells(typed, QStringLiteral("z"), { "2 1 -1", "-3 -1 2", "-2 1 2" });
        return { typed,
                 { {}, { "Button9" } },
                 { {}, { "Button1" } },
                 { {}, {}, Stage::Picture::SaveDialog },
                 { {}, { "Button3" } },
                 { {}, { "Button9", "Button1" } },
                 { {}, {}, Stage::Picture::Companion } };
    }
    if (program == QLatin1String("minorlister")) {
        typed.fields = { { "aa", "3" }, { "bb", "3" } };
        addCells(typed, QStringLiteral("z"), { "1 2 3", "0 4 5", "1 0 6" });
        return { typed,
                 { {}, { "Button1" } },
                 { {}, {}, Stage::Picture::SaveDialog },
                 { {}, {}, Stage::Picture::Companion } };
    }
    // A 2 × 3 matrix times a 3 × 2 one, as in the README's picture.
    typed.fields = { { "bb", "2" }, { "aa", "3" }, { "aa2", "2" }, { "bb2", "3" } };
    addCells(typed, QStringLiteral("z"), { "1 2 3", "4 5 6" });
    addCells(typed, QStringLiteral("q"), { "7 8", "9 10", "11 12" });
    return { typed,
             { {}, { "Button1" } },
             { {}, {}, Stage::Picture::SaveDialog },
             { {}, {}, Stage::Picture::Companion } };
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

// Types each text into its field as a user does: focus, select all, the keys.
bool typeFields(QWidget *area, const std::vector<std::pair<QString, QString>> &fields)
{
    for (const auto &[name, text] : fields) {
        QLineEdit *field = frame::findCell(area, name);
        if (!field) {
            std::fprintf(stderr, "no field %s\n", qPrintable(name));
            return false;
        }
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }
    return true;
}

bool pressButtons(QWidget *area, const QStringList &buttons)
{
    for (const QString &name : buttons) {
        auto *button = area->findChild<QPushButton *>(name);
        if (!button) {
            std::fprintf(stderr, "no button %s\n", qPrintable(name));
            return false;
        }
        QTest::mouseClick(button, Qt::LeftButton);
    }
    return true;
}

// The guide's pictures: each stage of the exercise, the main window with the answer from its
// first line and the caret there (which does not blink, so that the same stages give the same
// bytes).
template <typename Windows> int guidePictures(Windows &program, const QDir &folder)
{
    QApplication::setCursorFlashTime(0);
    QWidget *area = program.form1.client();
    int number = 0;
    for (const Stage &stage : guideExercise()) {
        if (!typeFields(area, stage.fields) || !pressButtons(area, stage.buttons)) {
            return 1;
        }
        program.form1.panel()->setFocus(Qt::OtherFocusReason);
        program.form1.panel()->moveCursor(QTextCursor::Start);
        const QString path = folder.filePath(QStringLiteral(PROGRAM_NAME "-%1.png").arg(++number));
        switch (stage.picture) {
        case Stage::Picture::MainWindow:
            if (!save(&program.form1, path)) {
                return 1;
            }
            break;
        case Stage::Picture::SaveDialog: {
            program.form2.show();
            const bool saved
                = QTest::qWaitForWindowExposed(&program.form2) && save(&program.form2, path);
            program.form2.hide();
            if (!saved) {
                return 1;
            }
            break;
        }
        case Stage::Picture::Companion: {
            // Opened by its key, as a user does; the window is the one top-level window that
            // shows beside the main window.
            QTest::keyClick(program.form1.panel(), Qt::Key_J, Qt::ControlModifier);
            QWidget *companion = nullptr;
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && window != &program.form1
                    && window->windowTitle().contains(QStringLiteral("Ход решения"))) {
                    companion = window;
                }
            }
            if (!companion || !QTest::qWaitForWindowExposed(companion)) {
                std::fprintf(stderr, "the companion window did not open\n");
                return 1;
            }
            if (!save(companion, folder.filePath(QStringLiteral(PROGRAM_NAME "-journal.png")))) {
                return 1;
            }
            --number;
            break;
        }
        }
    }
    return 0;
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

    if (arguments.contains(QLatin1String("--guide"))) {
        return guidePictures(program, folder);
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
    if (!typeFields(area, exercise.fields) || !pressButtons(area, exercise.buttons)) {
        return 1;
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
