// Pictures of one program for the README: starts the program's windows, types a typical exercise
// into the real main window with key events, presses the compute button and writes the window
// with its answer as <folder>/<program>.png; with --settings also the settings dialog as
// <folder>/settings.png. Compiled once per program (PROGRAM names its namespace, PROGRAM_NAME its
// name). With --every-window, also each window as <folder>/<program>-form<n>.png, and with --faces
// a sample text in each of the windows' faces, plain, bold, italic and bold italic, at every
// pixel height from 8 to 40 (the answer panel's sizes in the settings dialog among them) as
// <folder>/<program>-face-<face>.png: pictures to compare byte for byte between two builds.
// Usage: screenshots_<program> <folder> [--settings] [--every-window] [--faces]

#include "program.h"

#include "frame/widgets/grid/cellgrid.h"
#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/window/fonts.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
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

// The sample text in a face, in every style and pixel height, one line each, drawn at the device
// pixel ratio of the screen.
bool saveFace(const QString &face, const QString &path)
{
    const QString sample = QStringLiteral(
        "Ответ: det A = −12,5; M₁₂ ≈ 0,375 · 3/8 × ЖжКк AaBbQqWw 0123456789 ()[]{}");
    constexpr int smallest = 8;
    constexpr int largest = 40;
    const auto lineHeight = [](int pixels) { return pixels + pixels / 2 + 2; };
    const qreal ratio = qApp->devicePixelRatio();
    int height = 0;
    for (int pixels = smallest; pixels <= largest; ++pixels) {
        height += 4 * lineHeight(pixels);
    }
    QImage image(QSize(1800, height) * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        int y = 0;
        for (int pixels = smallest; pixels <= largest; ++pixels) {
            for (int style = 0; style < 4; ++style) {
                painter.setFont(frame::pixelFont(face, pixels, (style & 1) != 0, (style & 2) != 0));
                painter.drawText(QRect(2, y, 1796, lineHeight(pixels)),
                                 Qt::AlignLeft | Qt::AlignVCenter,
                                 face + u' ' + QString::number(pixels) + u' ' + sample);
                y += lineHeight(pixels);
            }
        }
    }
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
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
    if (arguments.contains(QLatin1String("--faces"))) {
        const char *faces[][2] = { { "Times New Roman", "face-times" },
                                   { "MS Sans Serif", "face-mssans" },
                                   { "Microsoft Sans Serif", "face-microsoftsans" },
                                   { "Courier New", "face-courier" } };
        for (const auto &[face, name] : faces) {
            if (!saveFace(QString::fromLatin1(face), path(name))) {
                return 1;
            }
        }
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
