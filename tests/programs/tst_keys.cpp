// The keys beside the mouse in one program's main window: each button's shortcut and tooltip,
// Enter on a focused button and in the fields of the save dialog, the keys between the cells in
// the real window, and the guard: the program's worked example gives the same texts, state,
// message boxes and saved bytes whether it is worked with the mouse or with these keys, used
// all along the way. Compiled once per program (PROGRAM names its namespace, PROGRAM_NAME its
// name).

#include "program.h"

#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/steps/buttonkeys.h"
#include "frame/widgets/steps/steps.h"
#include "support/mainform.h"
#include "support/savedialogs.h"
#include "support/savefiles.h"
#include "support/stepnames.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <optional>
#include <utility>

using namespace testsupport;

namespace {

// PROGRAM_NAME is fixed at compile time, so one binary tests one program and the branches below
// pick that program's buttons, cells and worked example.
const QString program = QStringLiteral(PROGRAM_NAME);

bool isTriangulator()
{
    return program == QLatin1String("triangulator");
}

bool isMatrixOps()
{
    return program == QLatin1String("matrixops");
}

// Built with Key_Return, the main Enter key; the keypad's Key_Enter is a different key code and
// gets its own test row further down.
const QKeyCombination ctrlEnter = Qt::ControlModifier | Qt::Key_Return;
const QKeyCombination ctrlS = Qt::ControlModifier | Qt::Key_S;

// Every push button of the main window and its key, as the README lists them.
QList<std::pair<QString, std::optional<QKeyCombination>>> buttonKeys()
{
    // These three buttons are expected in every program; nullopt marks a button that must work
    // without a shortcut. The size of the finished list is compared with the number of buttons in
    // the window, so a button added to a program needs an entry here.
    QList<std::pair<QString, std::optional<QKeyCombination>>> keys{
        { "Button1", ctrlEnter },
        { "Button4", std::nullopt },
        { "BitBtn1", ctrlS },
    };
    if (isTriangulator()) {
        keys << std::pair{ QStringLiteral("BitBtn3"),
                           Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_S }
             << std::pair{ QStringLiteral("Button9"), QKeyCombination(Qt::Key_F5) }
             << std::pair{ QStringLiteral("Button3"), QKeyCombination(Qt::Key_F6) }
             << std::pair{ QStringLiteral("Button2"), QKeyCombination(Qt::Key_F2) }
             << std::pair{ QStringLiteral("Button5"), QKeyCombination(Qt::Key_F3) }
             << std::pair{ QStringLiteral("BitBtn2"), QKeyCombination(Qt::Key_F7) }
             << std::pair{ QStringLiteral("Button7"), QKeyCombination(Qt::Key_F8) }
             << std::pair{ QStringLiteral("Button6"), QKeyCombination(Qt::Key_F9) }
             << std::pair{ QStringLiteral("Button8"), std::nullopt };
    } else if (isMatrixOps()) {
        // A program that is neither of the two named ones keeps just the three common entries.
        keys << std::pair{ QStringLiteral("Button3"), std::nullopt };
    }
    return keys;
}

// The result is nullopt both for a button listed without a key and for a name that is not listed
// at all, so callers that must tell these apart have to check the list itself.
std::optional<QKeyCombination> keyOf(const QString &button)
{
    for (const auto &[name, key] : buttonKeys()) {
        if (name == button) {
            return key;
        }
    }
    return std::nullopt;
}

// Sends the key where a user's keystroke would land: to the focused widget, or to the active
// window when nothing has the focus. It therefore depends on the window being active, which init()
// and press() wait for.
void pressKey(QKeyCombination key)
{
    QWidget *target = QApplication::focusWidget();
    if (!target) {
        target = QApplication::activeWindow();
    }
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

// What a worked example leaves: every control's text and visibility, the answer, the window's
// state, the texts of the message boxes and the bytes of every saved file.
struct Outcome
{
    // One entry per direct child of the client area, as name, text and a visibility mark: "aa=3+"
    // is a shown field holding 3, and "aa=3-" the same field hidden.
    QStringList controls;
    QString panel;
    // decay_t strips any reference from what state() returns, so the outcome holds its own value
    // and can still be compared after the program it came from is destroyed. It is optional
    // because an Outcome starts out before there is a state to store.
    std::optional<std::decay_t<decltype(std::declval<PROGRAM::TForm1 &>().state())>> state;
    QStringList boxes;
    QMap<QString, QByteArray> files;
};

} // namespace

class KeysTest : public QObject
{
    Q_OBJECT

public:
    explicit KeysTest(const TempHome &home)
        : m_home(home)
    { }

private Q_SLOTS:
    void init()
    {
        m_home.clear();
        m_program = std::make_unique<PROGRAM::Program>();
        m_program->form1.show();
        // Without an active window QApplication::focusWidget() is null, and the focus checks and
        // pressKey() would have nothing to work on.
        QVERIFY(QTest::qWaitForWindowActive(&m_program->form1));
    }

    void cleanup() { m_program.reset(); }

    void everyButtonSaysWhatItDoesAndItsKey()
    {
        const auto buttons
            = form().client()->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
        // Catches a button missing from the list; the loop alone would accept an unlisted button
        // as one without a key.
        QCOMPARE(buttons.size(), buttonKeys().size());
        for (QPushButton *button : buttons) {
            const QString tip = button->toolTip();
            QVERIFY2(tip.size() > 10, qPrintable(button->objectName()));
            const std::optional<QKeyCombination> key = keyOf(button->objectName());
            const QString ending
                = key ? QStringLiteral(" (") + frame::keyText(*key) + u')' : QString();
            // For a button without a key the ending is empty and endsWith() is true for any text,
            // so the count of opening parentheses does the work there: none may appear. With a key
            // there must be exactly one, which means the description itself cannot contain a
            // parenthesis.
            QVERIFY2(tip.endsWith(ending) && tip.count(u'(') == (key ? 1 : 0),
                     qPrintable(button->objectName() + u' ' + tip));
        }
    }

    // From a cell, with its text left as it is: the step of the button runs, the focus stays.
    void eachKeyPressesItsButton_data()
    {
        // The rows come from the same list as the tooltip test, so the key a tooltip promises is
        // the key tried here. Buttons without a key are left out.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QKeyCombination>("key");
        for (const auto &[name, key] : buttonKeys()) {
            if (key) {
                QTest::newRow(qPrintable(frame::keyText(*key))) << name << *key;
            }
        }
        // Added by hand because the list has only the main Enter key; the keypad one must press
        // Button1 as well.
        QTest::newRow("Ctrl+keypad Enter")
            << QStringLiteral("Button1")
            << (Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Enter);
    }

    void eachKeyPressesItsButton()
    {
        QFETCH(QString, button);
        QFETCH(QKeyCombination, key);
        // A 2 x 2 grid, so that z11 stays shown after the answer transfer too.
        for (const char *size : { "aa", "bb" }) {
            QLineEdit *field = clientEdit(form(), QString::fromLatin1(size));
            field->setFocus();
            typeOver(field, QStringLiteral("2"));
        }
        QSignalSpy steps(&form().steps(), &frame::Steps::aboutToRun);
        QLineEdit *cell = clientEdit(form(), QStringLiteral("z11"));
        cell->setFocus();
        QCOMPARE(QApplication::focusWidget(), cell);
        answerModalsOrFail([key] { pressKey(key); }, [](QWidget *modal) { modal->close(); });
        QCOMPARE(steps.size(), 1);
        QCOMPARE(testsupport::stepName(steps.at(0).at(0).toInt()),
                 button + QStringLiteral("Click"));
        QCOMPARE(cell->text(), QStringLiteral("0"));
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        // A dialog the key opened gives the focus back once its closing has been processed,
        // which on a loaded machine can take a few event-loop turns.
        QTRY_COMPARE(QApplication::focusWidget(), cell);
    }

    // Unlike the shortcut rows, these include the buttons without a key, since Enter is the only
    // keyboard way to press them.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("button");
        for (const auto &entry : buttonKeys()) {
            QTest::newRow(qPrintable(entry.first)) << entry.first;
        }
    }

    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, button);
        QSignalSpy steps(&form().steps(), &frame::Steps::aboutToRun);
        QPushButton *target = clientButton(form(), qPrintable(button));
        target->setFocus();
        answerModalsOrFail([target] { QTest::keyClick(target, Qt::Key_Return); },
                           [](QWidget *modal) { modal->close(); });
        QCOMPARE(steps.size(), 1);
        QCOMPARE(testsupport::stepName(steps.at(0).at(0).toInt()),
                 button + QStringLiteral("Click"));
    }

    // Enter in the dialog's fields saves nothing; on its focused OK button it saves.
    void theSaveDialogTakesEnterOnItsButtonOnly()
    {
        auto *dialog = form().findChild<QDialog *>(QStringLiteral("Form2"));
        // A failed QCOMPARE inside the handler only returns from the handler, so what it observes
        // is kept in these variables and checked once the dialog is gone.
        bool stayedOpen = false;
        bool closedByEnter = false;
        QStringList entriesBefore;
        answerModalsOrFail([] { pressKey(ctrlS); },
                           [&](QWidget *modal) {
                               QCOMPARE(modal, dialog);
                               for (const char *field : { "Edit1", "Edit2" }) {
                                   QTest::keyClick(editOf(dialog, field), Qt::Key_Return);
                               }
                               stayedOpen = dialog->isVisible();
                               // Read before OK is pressed, to show that Enter in the two fields
                               // wrote no file.
                               entriesBefore = m_home.entries();
                               QPushButton *ok = buttonOf(dialog, "Button1");
                               ok->setFocus();
                               QTest::keyClick(ok, Qt::Key_Return);
                               closedByEnter = !dialog->isVisible();
                           });
        QVERIFY(stayedOpen);
        QCOMPARE(entriesBefore, QStringList());
        QVERIFY(closedByEnter);
        QCOMPARE(m_home.entries().size(), 1);
    }

    // Enter in a size field leads into its grid; in the answer panel it still breaks the line and
    // Ctrl+Enter presses no button.
    void keysInTheRealWindow()
    {
        const QString rows = isMatrixOps() ? QStringLiteral("bb2") : QStringLiteral("bb");
        const QString first = isMatrixOps() ? QStringLiteral("q11") : QStringLiteral("z11");
        QLineEdit *field = clientEdit(form(), rows);
        field->setFocus();
        typeOver(field, QStringLiteral("2"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), first);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget()->objectName(), first.left(1) + QStringLiteral("21"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget()->objectName(), first.left(1) + QStringLiteral("21"));

        frame::AnswerPanel *panel = form().panel();
        panel->setFocus();
        typeText(panel, QStringLiteral("a"));
        QTest::keyClick(panel, Qt::Key_Return);
        typeText(panel, QStringLiteral("b"));
        QCOMPARE(panel->text(), QStringLiteral("a\nb"));
        QCOMPARE(QApplication::focusWidget(), panel);

        // Ctrl+Enter is the panel's own key there, as in a plain text box: it presses no button
        // (which would clear the typed text) and changes nothing.
        QSignalSpy steps(&form().steps(), &frame::Steps::aboutToRun);
        for (QKeyCombination key :
             { ctrlEnter, Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Enter }) {
            pressKey(key);
        }
        QCOMPARE(steps.size(), 0);
        QCOMPARE(panel->text(), QStringLiteral("a\nb"));
        QCOMPARE(QApplication::focusWidget(), panel);
        // Outside the panel the key still presses "Вычислить".
        field->setFocus();
        answerModalsOrFail([] { pressKey(ctrlEnter); }, [](QWidget *modal) { modal->close(); });
        QCOMPARE(steps.size(), 1);
    }

    void theWorkedExampleByMouseAndByKeys()
    {
        const Outcome byMouse = workTheExample(false);
        // The first program is destroyed before init() builds the next; init() alone would
        // construct the new one while the old one still existed, because the assignment releases
        // the old object last.
        m_program.reset();
        m_home.clear();
        init();
        const Outcome byKeys = workTheExample(true);
        // Two empty lists would compare equal, so these checks make sure the example really opened
        // message boxes and saved files.
        QVERIFY(!byMouse.boxes.isEmpty());
        QVERIFY(!byMouse.files.isEmpty());
        QCOMPARE(byKeys.controls, byMouse.controls);
        QCOMPARE(byKeys.panel, byMouse.panel);
        // Only equality is tested here, so a failure does not show which part of the state
        // differs.
        QVERIFY(byKeys.state == byMouse.state);
        QCOMPARE(byKeys.boxes, byMouse.boxes);
        QCOMPARE(byKeys.files, byMouse.files);
    }

private:
    PROGRAM::TForm1 &form() { return m_program->form1; }

    // The program's worked example as actions: "name=text" types over a field, "click=name"
    // presses a button, "save=name" saves through the dialog that button opens.
    static QStringList example()
    {
        // The order matters: sizes come before the cells they make room for, and data before the
        // buttons that use it. Each example later puts a letter into a cell and presses Button1
        // again, so that bad input is compared too, and ends with Button4.
        if (isTriangulator()) {
            return { "aa=3",          "bb=3",          "z11=2",         "z12=1",
                     "z13=3",         "z21=4",         "z22=5",         "z23=6",
                     "z31=-6",        "z32=0",         "z33=1",         "click=Button9",
                     "click=Button1", "save=BitBtn1",  "men2=3",        "click=Button2",
                     "click=Button3", "ym1=2",         "click=BitBtn2", "click=Button7",
                     "sl1=2",         "ymn=-1",        "sl2=1",         "click=Button6",
                     "menstolb2=2",   "click=Button5", "z21=x",         "click=Button1",
                     "save=BitBtn3",  "click=Button8", "click=Button4" };
        }
        if (isMatrixOps()) {
            // The first grid has 2 rows and 3 columns, the second 3 rows and 2 columns; "0,5" also
            // enters a number with a decimal comma.
            return { "bb=2",          "aa=3",         "z11=1",         "z12=2",   "z13=3",
                     "z21=4",         "z22=5",        "z23=6",         "bb2=3",   "q11=1",
                     "q12=0",         "q21=-1",       "q22=2",         "q31=0,5", "q32=1",
                     "click=Button1", "save=BitBtn1", "click=Button3", "q11=y",   "click=Button1",
                     "click=Button4" };
        }
        return { "aa=3",         "bb=3",  "z11=1",         "z12=2",
                 "z13=3",        "z21=4", "z22=5",         "z23=6",
                 "z31=7",        "z32=8", "z33=10",        "click=Button1",
                 "save=BitBtn1", "z22=a", "click=Button1", "click=Button4" };
    }

    // The keys of the grids used on the way: they move the focus and change nothing else.
    void wander()
    {
        for (const char *start : { "aa", "z11", "z22" }) {
            QLineEdit *edit = clientEdit(form(), QString::fromLatin1(start));
            // Some cells are hidden at certain points of the example, for instance when the grid
            // is smaller, and a hidden field cannot take the focus.
            if (edit->isHidden()) {
                continue;
            }
            edit->setFocus();
            // Each key goes to whatever has the focus by then, so the sequence walks on from the
            // start field instead of pressing all keys in it.
            for (QKeyCombination key :
                 { QKeyCombination(Qt::Key_Return), QKeyCombination(Qt::Key_Down),
                   QKeyCombination(Qt::Key_Return), Qt::ShiftModifier | Qt::Key_Return,
                   QKeyCombination(Qt::Key_Up), Qt::ControlModifier | Qt::Key_End,
                   Qt::ControlModifier | Qt::Key_Home }) {
                pressKey(key);
            }
        }
        for (QPushButton *button : form().client()->findChildren<QPushButton *>()) {
            // Sending the help event directly asks for the tooltip without waiting for the mouse
            // to hover; showing tips must not change the outcome either.
            QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(button, &tip);
        }
    }

    // Presses a button with the mouse, or with its key (Enter on it where it has none); the
    // message boxes it opens are closed and recorded; a save dialog is answered by fill.
    void press(const QString &name, bool byKeys, Outcome &outcome,
               const std::function<void(QDialog *)> &fill = {})
    {
        QPushButton *button = clientButton(form(), qPrintable(name));
        const std::optional<QKeyCombination> key = keyOf(name);
        const auto trigger = [&] {
            if (!byKeys) {
                QTest::mouseClick(button, Qt::LeftButton);
            } else if (key) {
                pressKey(*key);
            } else {
                button->setFocus();
                QTest::keyClick(button, Qt::Key_Return);
            }
        };
        answerModalsOrFail(trigger, [&](QWidget *modal) {
            // QMessageBox is itself a QDialog, so it has to be tested for first, or its text would
            // never be recorded.
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                outcome.boxes << closeBox(box).text;
            } else if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && fill) {
                // Runs fill from the dialog's event loop after this handler has returned, because
                // fill closes the dialog by pressing OK. The dialog is the timer's context, so the
                // call is dropped if the dialog is destroyed first, and fill is captured by copy.
                QTimer::singleShot(0, dialog, [dialog, fill] { fill(dialog); });
            } else {
                modal->close();
            }
        });
        // After a modal window closes, the main window must be active again before the next
        // action, or pressKey() could miss it.
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
    }

    // Plays the example and then takes a snapshot. Both runs go through the same actions and
    // differ only in how buttons are pressed and in the extra keys. It returns a value, so QVERIFY
    // and QCOMPARE, which contain a bare return, cannot be used directly in it.
    Outcome workTheExample(bool byKeys)
    {
        Outcome outcome;
        for (const QString &action : example()) {
            if (byKeys) {
                wander();
            }
            // Splits at the first equals sign: "z31=-6" gives the field z31 and the text -6,
            // "save=BitBtn1" gives the action save and the button BitBtn1.
            const qsizetype eq = action.indexOf(u'=');
            const QString what = action.left(eq);
            const QString value = action.mid(eq + 1);
            if (what == QLatin1String("click")) {
                press(value, byKeys, outcome);
            } else if (what == QLatin1String("save")) {
                press(value, byKeys, outcome, [byKeys](QDialog *dialog) {
                    QLineEdit *name = editOf(dialog, "Edit2");
                    name->setFocus();
                    typeOver(name, QStringLiteral("saved.txt"));
                    QPushButton *ok = buttonOf(dialog, "Button1");
                    if (byKeys) {
                        // An extra Enter in the name field, which must neither save nor close the
                        // dialog; the save is made by the Enter on OK.
                        QTest::keyClick(name, Qt::Key_Return);
                        ok->setFocus();
                        QTest::keyClick(ok, Qt::Key_Return);
                    } else {
                        QTest::mouseClick(ok, Qt::LeftButton);
                    }
                });
            } else {
                QLineEdit *edit = clientEdit(form(), what);
                edit->setFocus();
                typeOver(edit, value);
            }
        }
        if (byKeys) {
            // Once more after the last action, so that its result is exposed to the wandering keys
            // too.
            wander();
        }
        const auto controls
            = form().client()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *control : controls) {
            // Stays empty for other kinds of control, such as buttons; for those only the name and
            // the visibility are compared.
            QString text;
            if (auto *edit = qobject_cast<QLineEdit *>(control)) {
                text = edit->text();
            } else if (auto *label = qobject_cast<QLabel *>(control)) {
                text = label->text();
            } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
                // The index tells apart two entries with the same text, and no selection (-1) from
                // an entry with an empty text.
                text = combo->currentText() + u'#' + QString::number(combo->currentIndex());
            }
            outcome.controls << control->objectName() + u'=' + text
                    + (control->isHidden() ? u'-' : u'+');
        }
        outcome.panel = form().panel()->text();
        outcome.state = form().state();
        for (const QString &entry : m_home.entries()) {
            outcome.files[entry] = readBytes(m_home.file(entry));
        }
        return outcome;
    }

    // Owned by main() and shared by all tests, so init() has to clear it each time.
    const TempHome &m_home;
    std::unique_ptr<PROGRAM::Program> m_program;
};

int main(int argc, char **argv)
{
    // Declared first and so destroyed last: the home exists before the application starts and
    // outlives both it and the test object that refers to it.
    TempHome home;
    frame::Application app(argc, argv, PROGRAM::applicationTitle());
    KeysTest test(home);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keys.moc"
