// Pictures of one program for the README: starts the program's windows, types a typical exercise
// into the real main window with key events, presses the compute button and writes the window
// with its answer as <folder>/<program>.png; with --settings also the settings dialog as
// <folder>/settings.png. With --guide, the pictures of the guide instead: the worked exercise of
// the program stage by stage, from the typed matrix to the save dialog, as
// <folder>/<program>-<n>.png, and the companion window after it as <folder>/<program>-journal.png.
// Compiled once per program (PROGRAM names its namespace, PROGRAM_NAME its name).
// With --clipboard also the tooltips of a matrix paste as <folder>/<program>-paste-tooltip.png
// and the like.
// Usage: screenshots_<program> <folder> [--settings | --guide] [--clipboard]
//        [--every-window [--dump]] [--faces]
//
// --every-window writes every window as <folder>/<program>-<window>.png; --dump writes beside each
// picture the window's controls as text (<program>-<window>.txt): per control its class, name,
// geometry, visibility, font, texts, typing limit, icon, spoken name and description, tooltip,
// focus policy and palette, then the window's focus chain. Two builds whose dumps and pictures
// are equal byte for byte show the same windows. --faces writes a sample text in each of the
// windows' faces, plain, bold, italic and bold italic, at every pixel height from 8 to 40 (the
// answer panel's sizes in the settings dialog among them) as <folder>/<program>-face-<face>.png.

#include "program.h"

#include "frame/widgets/grid/cellgrid.h"
#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/window/fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTextStream>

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

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// A digest of the icon as drawn at the button's icon size, stable between runs.
QString iconText(const QIcon &icon, const QSize &size)
{
    if (icon.isNull()) {
        return QStringLiteral("none");
    }
    const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    const QByteArray bits(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    return QStringLiteral("%1x%2 %3")
        .arg(image.width())
        .arg(image.height())
        .arg(QString::fromLatin1(QCryptographicHash::hash(bits, QCryptographicHash::Sha1).toHex()));
}

QString paletteText(const QPalette &palette)
{
    QStringList colours;
    for (const QPalette::ColorGroup group :
         { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            colours << palette.color(group, QPalette::ColorRole(role)).name(QColor::HexArgb);
        }
    }
    return colours.join(u' ');
}

void dumpWidget(QTextStream &out, const QWidget *widget, int depth)
{
    const QString indent(2 * depth, u' ');
    out << indent << widget->metaObject()->className() << " \"" << widget->objectName() << "\" "
        << rectText(widget->geometry()) << (widget->isHidden() ? " hidden" : " shown") << "\n";
    out << indent << "  font: " << widget->font().toString() << "\n";
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        out << indent << "  text: " << label->text() << " align " << int(label->alignment())
            << " buddy " << (label->buddy() ? label->buddy()->objectName() : QString()) << "\n";
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        out << indent << "  text: " << button->text() << " checkable " << button->isCheckable()
            << " checked " << button->isChecked() << "\n";
        out << indent << "  icon: " << iconText(button->icon(), button->iconSize()) << " at "
            << button->iconSize().width() << "x" << button->iconSize().height() << "\n";
    }
    if (const auto *push = qobject_cast<const QPushButton *>(widget)) {
        out << indent << "  default " << push->isDefault() << " autoDefault " << push->autoDefault()
            << " flat " << push->isFlat() << "\n";
    }
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
        out << indent << "  text: " << edit->text() << " limit " << edit->maxLength() << " caret "
            << edit->cursorPosition() << " align " << int(edit->alignment()) << " readOnly "
            << edit->isReadOnly() << "\n";
    }
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(widget)) {
        out << indent << "  text: " << memo->toPlainText() << "\n";
        out << indent << "  wrap " << int(memo->lineWrapMode()) << " readOnly "
            << memo->isReadOnly() << " scroll " << int(memo->verticalScrollBarPolicy()) << " "
            << int(memo->horizontalScrollBarPolicy()) << "\n";
    }
    if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) {
            items << combo->itemText(i);
        }
        out << indent << "  items: " << items.join(u'|') << " current " << combo->currentIndex()
            << " text " << combo->currentText() << " editable " << combo->isEditable() << "\n";
    }
    if (const auto *group = qobject_cast<const QGroupBox *>(widget)) {
        out << indent << "  title: " << group->title() << "\n";
    }
    if (const auto *slider = qobject_cast<const QSlider *>(widget)) {
        out << indent << "  range " << slider->minimum() << ".." << slider->maximum() << " value "
            << slider->value() << " steps " << slider->singleStep() << " " << slider->pageStep()
            << " ticks " << int(slider->tickPosition()) << " " << slider->tickInterval() << "\n";
    }
    out << indent << "  spoken: " << widget->accessibleName() << " | "
        << widget->accessibleDescription() << "\n";
    out << indent << "  tip: " << widget->toolTip() << "\n";
    out << indent << "  focus " << int(widget->focusPolicy()) << " enabled " << widget->isEnabled()
        << " autoFill " << widget->autoFillBackground() << "\n";
    out << indent << "  palette: " << paletteText(widget->palette()) << "\n";
    for (const QObject *child : widget->children()) {
        if (const auto *childWidget = qobject_cast<const QWidget *>(child)) {
            dumpWidget(out, childWidget, depth + 1);
        }
    }
}

bool dump(QWidget *window, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    QTextStream out(&file);
    out << "window " << window->metaObject()->className() << " \"" << window->objectName()
        << "\" title " << window->windowTitle() << " " << rectText(window->geometry()) << " min "
        << window->minimumWidth() << "x" << window->minimumHeight() << " max "
        << window->maximumWidth() << "x" << window->maximumHeight() << "\n";
    dumpWidget(out, window, 0);
    out << "focus chain:";
    QWidget *next = window->nextInFocusChain();
    for (int i = 0; next && next != window && i < 10000; ++i, next = next->nextInFocusChain()) {
        if (next->focusPolicy() & Qt::TabFocus) {
            out << " " << next->metaObject()->className() << ":" << next->objectName();
        }
    }
    out << "\n";
    std::printf("%s\n", qPrintable(path));
    return true;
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

bool dumping = false;

bool save(QWidget *window, const QString &path)
{
    QTest::qWait(50); // let the last paints settle
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    if (dumping) {
        QString text = path;
        text.replace(QRegularExpression(QStringLiteral("\\.png$")), QStringLiteral(".txt"));
        return dump(window, text);
    }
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
            // A section holding a table keeps its lines unwrapped, and the answers' page is then
            // wider than the window's first width: widened to the page, no box is cut at the
            // right edge.
            if (auto *answers
                = companion->findChild<QScrollArea *>(QStringLiteral("answersArea"))) {
                for (int pass = 0; pass < 2 && answers->horizontalScrollBar()->maximum() > 0;
                     ++pass) {
                    companion->resize(companion->width()
                                          + answers->horizontalScrollBar()->maximum(),
                                      companion->height());
                    QTest::qWait(50);
                }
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
    dumping = everyWindow && arguments.contains(QLatin1String("--dump"));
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
