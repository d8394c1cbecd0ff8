// Start-up, titles, menu and exit of one program; compiled once per program (PROGRAM names its
// namespace, PROGRAM_NAME its name).

#include "program.h"

#include "frame/core/base/errors.h"
#include "frame/widgets/dialogs/lazydialog.h"
#include "frame/widgets/steps/guard.h"
#include "frame/widgets/window/fonts.h"
#include "frame/widgets/window/shell.h"
#include "support/modal.h"

#include <QAction>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

#include <csignal>

namespace {

// What one program must show. The title is held against the application's display name, the
// caption against the main window's title, and the dialogs against the object names of the main
// window's dialog children, in that order.
struct Expected
{
    QString title;
    QString caption;
    QStringList dialogs;
};

// PROGRAM_NAME is fixed at compile time, so one binary takes one branch. The last return has no
// test of its own: any name other than the two above it gets the values with three dialogs, so a
// new program needs a branch before it.
Expected expected()
{
    const QString name = QStringLiteral(PROGRAM_NAME);
    if (name == QLatin1String("triangulator")) {
        // The caption is put together from two pieces so that its first letter, a Latin C before
        // Cyrillic text, stands out in the source. The comparison is by character code, so a
        // Cyrillic letter of the same shape would fail.
        return { QStringLiteral("Опеределитель"),
                 QStringLiteral("C") + QStringLiteral("ведение матрицы к треугольному виду"),
                 { QStringLiteral("Form2"), QStringLiteral("Form3"), QStringLiteral("Form4"),
                   QStringLiteral("Form5") } };
    }
    if (name == QLatin1String("minorlister")) {
        return { QStringLiteral("Опеределитель"),
                 QStringLiteral("Миноры - для транспонирования по формуле"),
                 { QStringLiteral("Form2"), QStringLiteral("Form3"), QStringLiteral("Form4") } };
    }
    // The caption has two spaces in two places. They are part of the expected text, and joining
    // them into one would make the comparison fail.
    return { QStringLiteral("Умножение"),
             QStringLiteral("Нахождение произведения  и суммы матриц  и ход решения"),
             { QStringLiteral("Form2"), QStringLiteral("Form3"), QStringLiteral("Form4") } };
}

// The signals the application object left ignored.
QList<int> ignoredAtStart;

} // namespace

// Each slot that needs windows builds its own Program on the stack, so what one test types or
// opens is gone before the next. Only the application object and ignoredAtStart, both set up in
// main(), are shared.
class ProgramTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsWithItsTitleAndHiddenDialogs()
    {
        PROGRAM::Program program;
        const Expected want = expected();
        QCOMPARE(QApplication::applicationDisplayName(), want.title);
        QCOMPARE(program.form1.objectName(), QStringLiteral("Form1"));
        QCOMPARE(program.form1.windowTitle(), want.caption);
        // The caption's first letter is the Latin C in triangulator only.
        QCOMPARE(program.form1.windowTitle().at(0) == QLatin1Char('C'),
                 QStringLiteral(PROGRAM_NAME) == QLatin1String("triangulator"));

        // Direct children only: a dialog nested inside another window would not count as one of
        // the program's own.
        const auto dialogs = program.form1.findChildren<QDialog *>(Qt::FindDirectChildrenOnly);
        QStringList names;
        for (QDialog *dialog : dialogs) {
            names << dialog->objectName();
            QVERIFY2(!dialog->isVisible(), qPrintable(dialog->objectName()));
        }
        // Children are listed in creation order.
        QCOMPARE(names, want.dialogs);
    }

    // A dialog has its window (name, caption, font, place) from the start and its controls from
    // its first showing on; what the user typed stays from one showing to the next.
    void dialogsMakeTheirControlsWhenFirstShown()
    {
        PROGRAM::Program program;
        const auto dialogs
            = program.form1.findChildren<frame::LazyDialog *>(Qt::FindDirectChildrenOnly);
        // The search above finds LazyDialog objects alone, so a dialog of another class makes the
        // count fall short (three found where triangulator expects four) instead of slipping past
        // the loop unchecked.
        QCOMPARE(dialogs.size(), expected().dialogs.size());
        for (frame::LazyDialog *dialog : dialogs) {
            const QString name = dialog->objectName();
            QVERIFY2(!dialog->isBuilt(), qPrintable(name));
            QVERIFY2(dialog->findChildren<QWidget *>().isEmpty(), qPrintable(name));
            QVERIFY2(!dialog->windowTitle().isEmpty(), qPrintable(name));
            // Place, size and font are noted before the first showing, because that showing makes
            // the controls and must leave all three as they were.
            const QPoint place = dialog->pos();
            const QSize size = dialog->size();
            const QFont font = dialog->font();
            dialog->show();
            QVERIFY2(dialog->isBuilt(), qPrintable(name));
            QCOMPARE(dialog->pos(), place);
            QCOMPARE(dialog->size(), size);
            QCOMPARE(dialog->font(), font);
            const auto controls = dialog->findChildren<QWidget *>();
            QVERIFY2(!controls.isEmpty(), qPrintable(name));
            // Not all dialogs need have an Edit2. Where it is missing the pointer is null and the
            // check of the kept text is left out.
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("Edit2"));
            if (edit) {
                edit->setText(QStringLiteral("kept.txt"));
            }
            dialog->hide();
            dialog->show();
            // The lists hold pointers, so this asks for the very same widgets in the same order,
            // not for controls that merely look alike.
            QCOMPARE(dialog->findChildren<QWidget *>(), controls);
            if (edit) {
                QCOMPARE(edit->text(), QStringLiteral("kept.txt"));
            }
            dialog->hide();
        }
    }

    void menuHasThreeCommandsWithoutSubmenus()
    {
        PROGRAM::Program program;
        auto *menu = program.form1.findChild<QMenuBar *>(QStringLiteral("MainMenu1"));
        QVERIFY(menu);
        QStringList items;
        for (QAction *action : menu->actions()) {
            items << action->objectName() + QLatin1Char('=') + action->text();
            // An action's menu() is null unless it opens a submenu.
            QVERIFY(!action->menu());
            QVERIFY(action->isEnabled());
        }
        // Name and text are joined into one string, so a single comparison covers the order, the
        // names and the captions, and a failure prints both halves.
        QCOMPARE(items,
                 (QStringList{ QStringLiteral("N1=Выход"), QStringLiteral("N2=Настройки"),
                               QStringLiteral("N3=О программе") }));
    }

    void exitEndsTheLoopWithCodeZero()
    {
        PROGRAM::Program program;
        // The timer is set before the loop starts and fires once runProgram() handles events, so
        // the exit command is triggered from inside the running loop. With form1 as its context
        // the call is dropped if the form is gone.
        QTimer::singleShot(0, &program.form1, [&program] {
            program.form1.findChild<QAction *>(QStringLiteral("N1"))->trigger();
        });
        QCOMPARE(frame::runProgram(program.form1), 0);
        QVERIFY(!program.form1.isVisible());
    }

    // The two rows run the same test with the two ways of closing, so both must lead to the same
    // result.
    void aboutClosedByItsFrameLikeOk_data()
    {
        QTest::addColumn<bool>("byFrame");
        QTest::newRow("OK button") << false;
        QTest::newRow("close box") << true;
    }

    void aboutClosedByItsFrameLikeOk()
    {
        QFETCH(bool, byFrame);
        PROGRAM::Program program;
        program.form1.show();
        QStringList seen;
        bool timedOut = false;
        // The first function triggers the command and the second is handed the modal window to
        // answer it. The limit keeps a dialog that stays open from hanging the test; timedOut
        // tells that case apart.
        testsupport::answerModals(
            [&] { program.form1.findChild<QAction *>(QStringLiteral("N3"))->trigger(); },
            [&](QWidget *modal) {
                seen << modal->objectName() + QLatin1Char('|') + modal->windowTitle();
                if (byFrame) {
                    modal->close();
                } else {
                    QTest::mouseClick(modal->findChild<QPushButton *>(QStringLiteral("BitBtn1")),
                                      Qt::LeftButton);
                }
            },
            10000, &timedOut);
        QVERIFY(!timedOut);
        // The list must hold exactly one entry, so a second modal window, or none at all, fails
        // here as well as a wrong name or title.
        QCOMPARE(seen, QStringList{ QStringLiteral("Form4|О программе") });
        QVERIFY(!program.form4.isVisible());
        // The dialog lives on, hidden, and opens again.
        seen.clear();
        // The same command again on the same Program: an About dialog destroyed or left unusable
        // by its first closing would show up here.
        testsupport::answerModals(
            [&] { program.form1.findChild<QAction *>(QStringLiteral("N3"))->trigger(); },
            [&](QWidget *modal) {
                seen << modal->objectName();
                modal->close();
            },
            10000, &timedOut);
        QCOMPARE(seen, QStringList{ QStringLiteral("Form4") });
    }

    void errorBoxCarriesTheProgramTitle()
    {
        PROGRAM::Program program;
        program.form1.show();
        const auto boxes = testsupport::closeMessageBoxes([] {
            // The exception is thrown inside runGuarded(), which has to turn it into a message
            // box; closeMessageBoxes() returns a record of the boxes it met, checked field by
            // field below.
            frame::runGuarded([] { throw frame::EConvertError::notReal(QStringLiteral("abc")); });
        });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, expected().title);
        QCOMPARE(boxes[0].text, QStringLiteral("'abc' is not a valid floating point value."));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes[0].buttonCount, 1);
        // Plain text shows the quoted input literally; with automatic detection, typed text that
        // looks like markup could be rendered as such.
        QCOMPARE(boxes[0].textFormat, Qt::PlainText);
    }

    // A file-size limit and a pipe whose reader has gone fail the write as input/output errors
    // instead of ending the program with a signal.
    void fileSignalsDoNotEndTheProgram_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGXFSZ") << SIGXFSZ;
        QTest::newRow("SIGPIPE") << SIGPIPE;
    }

    void fileSignalsDoNotEndTheProgram()
    {
        QFETCH(int, signal);
        // Looks only at the list main() filled. Asking for the handlers here would show what the
        // test run has installed since.
        QVERIFY(ignoredAtStart.contains(signal));
    }

    // The application object reads fontconfig's configuration on a thread of its own while it
    // connects to the display; once it is made, every face is drawn by its installed font, and
    // the windows' later calls change nothing.
    void applicationGivesTheFacesTheirInstalledFonts_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("installed");
        QTest::newRow("Times New Roman")
            << QStringLiteral("Times New Roman") << QStringLiteral("Liberation Serif");
        QTest::newRow("MS Sans Serif")
            << QStringLiteral("MS Sans Serif") << QStringLiteral("Liberation Sans");
        QTest::newRow("Microsoft Sans Serif")
            << QStringLiteral("Microsoft Sans Serif") << QStringLiteral("Liberation Sans");
        QTest::newRow("Courier New")
            << QStringLiteral("Courier New") << QStringLiteral("Liberation Mono");
    }

    void applicationGivesTheFacesTheirInstalledFonts()
    {
        QFETCH(QString, face);
        QFETCH(QString, installed);
        if (!QFontDatabase::hasFamily(installed)) {
            QSKIP("the Liberation fonts are not installed");
        }
        // The second pass runs after installFontSubstitutions() has been called again and passes
        // true as the last argument of pixelFont(), so the faces must resolve alike both times.
        for (int call = 0; call < 2; ++call) {
            const QFont font = frame::pixelFont(face, 19, call == 1);
            // QFont::family() gives back the name asked for, while QFontInfo tells the family
            // really used. Both are checked: the request keeps the old face name and only the
            // match is the installed font.
            QCOMPARE(font.family(), face);
            QCOMPARE(QFontInfo(font).family(), installed);
            frame::installFontSubstitutions();
        }
    }
};

int main(int argc, char **argv)
{
    // Must come before the signals are read, since it is the application object's effect on them
    // that is recorded.
    frame::Application app(argc, argv, PROGRAM::applicationTitle());
    // Read before the test run, whose crash handler takes over some signals.
    for (int signal : { SIGXFSZ, SIGPIPE }) {
        struct sigaction action = {};
        // With a null new action sigaction() only reports the current handler and changes nothing.
        // If the call fails, the signal is left out of the list and its row fails later.
        if (::sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) {
            ignoredAtStart.append(signal);
        }
    }
    ProgramTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_program.moc"
