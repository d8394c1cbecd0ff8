// Enter on a focused push button, and the buttons' tooltips and window shortcuts: a window with
// an edit box, an editable combo box and two buttons, one with a key and one without.

#include "frame/widgets/steps/buttonkeys.h"

#include "support/modal.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Each row holds an object name, a tooltip text and, optionally, a key, which the tooltip shows in
// parentheses. Button2 has none, so its tooltip is the text alone.
const frame::ButtonKey keys[] = {
    { u"Button1", u"Вычислить ответ", Qt::ControlModifier | Qt::Key_Return },
    { u"Button2", u"Сбросить" },
    { u"Button3", u"Поменять", Qt::Key_F2 },
};

// A shown window with fresh widgets for each test. The window owns the controls as their parent
// and the raw pointers only refer to them; one spy per button counts its clicked signals.
class Fixture
{
public:
    Fixture()
    {
        // Runs again for every Fixture in the same process, while the rows still expect exactly
        // one press, so repeated calls must not add up.
        frame::pressFocusedButtonsWithEnter();
        window.resize(300, 200);
        edit = new QLineEdit(&window);
        edit->setObjectName(QStringLiteral("Edit1"));
        combo = new QComboBox(&window);
        combo->setObjectName(QStringLiteral("ComboBox1"));
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems({ QStringLiteral("*"), QStringLiteral("+") });
        combo->move(0, 40);
        for (const char *name : { "Button1", "Button2", "Button3" }) {
            auto *button = new QPushButton(QString::fromLatin1(name), &window);
            button->setObjectName(QString::fromLatin1(name));
            // The button is not in the list yet, so size() is its own index: the three land at y =
            // 0, 40 and 80.
            button->move(100, 40 * int(buttons.size()));
            buttons << button;
            // A QSignalSpy cannot be copied, so the list holds it through a shared pointer.
            spies << std::make_shared<QSignalSpy>(button, &QPushButton::clicked);
        }
        frame::addButtonKeys(&window, keys);
        window.show();
        // A widget has the keyboard focus only in an active window, and the tests below depend on
        // focus.
        if (!QTest::qWaitForWindowActive(&window)) {
            QTest::qFail("the window was not shown", __FILE__, __LINE__);
        }
    }

    // How often each button was pressed.
    QList<int> presses() const
    {
        QList<int> counts;
        for (const auto &spy : spies) {
            counts << int(spy->size());
        }
        return counts;
    }

    // Declared first and so destroyed last: the spies are gone before the window deletes its
    // buttons.
    QWidget window;
    QLineEdit *edit;
    QComboBox *combo;
    QList<QPushButton *> buttons;
    QList<std::shared_ptr<QSignalSpy>> spies;
};

} // namespace

class TestButtonKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enterOnAFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<int>("presses");
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false << 1;
        // The keypad key has its own code, Key_Enter, and arrives with KeypadModifier, which must
        // not block the press the way Shift does.
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false << 1;
        QTest::newRow("held Enter repeats nothing")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true << 0;
        QTest::newRow("Shift+Enter")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << 0;
        QTest::newRow("Space, as before")
            << int(Qt::Key_Space) << Qt::KeyboardModifiers() << false << 1;
    }

    void enterOnAFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, autoRepeat);
        QFETCH(int, presses);
        Fixture f;
        // Button2 has no key in the table, so a press counted here comes from Enter on the focused
        // button and not from a window shortcut.
        QPushButton *button = f.buttons.at(1);
        button->setFocus();
        if (autoRepeat) {
            // QTest::keyClick has no argument for auto-repeat, so the event is built by hand; the
            // final true marks it as a repeat.
            QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), true);
            QApplication::sendEvent(button, &repeat);
        } else {
            // Sends a press and a release; the Space row needs both, as Qt clicks a button when
            // Space is released.
            QTest::keyClick(button, Qt::Key(key), modifiers);
        }
        QCOMPARE(f.presses(), (QList<int>{ 0, presses, 0 }));
    }

    void enterInAnEditBoxPressesNoButton()
    {
        Fixture f;
        f.edit->setFocus();
        QTest::keyClick(f.edit, Qt::Key_Return);
        QCOMPARE(f.presses(), (QList<int>{ 0, 0, 0 }));
    }

    // A dialog's auto-default button is Qt's to press: once.
    void aDialogsOwnButtonIsPressedOnce()
    {
        frame::pressFocusedButtonsWithEnter();
        QDialog dialog;
        auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
        // Qt turns autoDefault on for a push button whose parent is a dialog. The test relies on
        // it, since two mechanisms could then answer the same Enter.
        QVERIFY(ok->autoDefault());
        QSignalSpy clicked(ok, &QPushButton::clicked);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Return);
        QCOMPARE(clicked.size(), 1);
    }

    void tooltips()
    {
        Fixture f;
        QCOMPARE(f.buttons.at(0)->toolTip(), QStringLiteral("Вычислить ответ (Ctrl+Enter)"));
        QCOMPARE(f.buttons.at(1)->toolTip(), QStringLiteral("Сбросить"));
        QCOMPARE(f.buttons.at(2)->toolTip(), QStringLiteral("Поменять (F2)"));
    }

    void keyTexts_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("Ctrl+Enter") << (Qt::ControlModifier | Qt::Key_Return) << "Ctrl+Enter";
        QTest::newRow("function key") << QKeyCombination(Qt::Key_F5) << "F5";
        QTest::newRow("two modifiers")
            << (Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_S) << "Ctrl+Shift+S";
    }

    void keyTexts()
    {
        QFETCH(QKeyCombination, key);
        QFETCH(QString, text);
        QCOMPARE(frame::keyText(key), text);
    }

    // The shortcut presses its button once and leaves the focus where it is.
    void shortcuts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QList<int>>("presses");
        QTest::newRow("Ctrl+Return")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier)
            << QList<int>{ 1, 0, 0 };
        // The table lists only Key_Return, yet the keypad's Key_Enter with its extra
        // KeypadModifier has to press Button1 as well.
        QTest::newRow("Ctrl+keypad Enter")
            << int(Qt::Key_Enter) << (Qt::ControlModifier | Qt::KeypadModifier)
            << QList<int>{ 1, 0, 0 };
        QTest::newRow("F2") << int(Qt::Key_F2) << Qt::KeyboardModifiers() << QList<int>{ 0, 0, 1 };
        QTest::newRow("Shift+F2 is none")
            << int(Qt::Key_F2) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QList<int>{ 0, 0, 0 };
    }

    void shortcuts()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QList<int>, presses);
        Fixture f;
        // The key goes to the edit box, so a press can only come from the window's shortcut and
        // not from a focused button.
        f.edit->setFocus();
        f.edit->setText(QStringLiteral("12"));
        QTest::keyClick(f.edit, Qt::Key(key), modifiers);
        QCOMPARE(f.presses(), presses);
        QCOMPARE(QApplication::focusWidget(), f.edit);
        QCOMPARE(f.edit->text(), QStringLiteral("12"));
    }

    void noShortcutWhileAModalDialogIsOpen()
    {
        Fixture f;
        QDialog dialog(&f.window);
        auto *field = new QLineEdit(&dialog);
        // Carried out of the callback and checked at the end, because a QVERIFY in the lambda
        // would return from the lambda only.
        bool focused = false;
        testsupport::answerModalsOrFail([&] { dialog.exec(); },
                                        [&](QWidget *modal) {
                                            // The dialog may not be active yet when the callback
                                            // starts, so the focus is requested again until the
                                            // field has it.
                                            focused = QTest::qWaitFor([field] {
                                                field->setFocus();
                                                return field->hasFocus();
                                            });
                                            QTest::keyClick(field, Qt::Key_F2);
                                            QTest::keyClick(field, Qt::Key_Return,
                                                            Qt::ControlModifier);
                                            modal->close();
                                        });
        QVERIFY(focused);
        QCOMPARE(f.presses(), (QList<int>{ 0, 0, 0 }));
    }

    // Ctrl+Enter in an editable combo box confirms its typed text, as without the shortcut.
    void anEditableComboBoxKeepsEnter()
    {
        Fixture f;
        QLineEdit *field = f.combo->lineEdit();
        f.combo->setFocus();
        // Selects the initial text so that the plus sign replaces it; otherwise the field would
        // hold "*+", which matches no item.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral("+"));
        // Typing alone leaves the index at 0; it moves to 1 only when Enter confirms the text.
        QCOMPARE(f.combo->currentIndex(), 0);
        QTest::keyClick(field, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(f.presses(), (QList<int>{ 0, 0, 0 }));
        QCOMPARE(f.combo->currentIndex(), 1);
        // Only Enter is left to the combo box: F2 typed in the same field still presses Button3.
        QTest::keyClick(field, Qt::Key_F2);
        QCOMPARE(f.presses(), (QList<int>{ 0, 0, 1 }));
    }
};

QTEST_MAIN(TestButtonKeys)

#include "tst_buttonkeys.moc"
