// Keyboard use and spoken names of one program's windows: the Tab order of the main window and
// of every dialog, the menu reached with Alt and F10, buttons pressed with Space, dialogs that
// Escape leaves open, and a name a screen reader can speak for every control that takes the focus.
// Compiled once per program (PROGRAM names its namespace, PROGRAM_NAME its name).

#include "program.h"
#include "support/dialogs.h"

#include "frame/widgets/grid/cellgrid.h"
#include "frame/widgets/panel/answerpanel.h"
#include "support/modal.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QString program = QStringLiteral(PROGRAM_NAME);

bool isTriangulator()
{
    return program == QLatin1String("triangulator");
}

bool isMatrixOps()
{
    return program == QLatin1String("matrixops");
}

QStringList byTabNumber(std::vector<std::pair<int, QString>> order)
{
    std::sort(order.begin(), order.end());
    QStringList names;
    for (const auto &entry : order) {
        names << entry.second;
    }
    return names;
}

// The main window's controls in the order of their tab numbers.
QStringList mainWindowOrder()
{
    std::vector<std::pair<int, QString>> order;
    const auto add = [&order](int tab, const QString &name) { order.emplace_back(tab, name); };
    if (isTriangulator()) {
        const char *fixed[]
            = { "Memo1",   "aa",      "bb",        "Button2",   "men1",    "men2",
                "Button4", "Button5", "menstolb1", "menstolb2", "BitBtn1", "ym2",
                "ym3",     "ym4",     "ym5",       "ym6",       "ym1",     "BitBtn2",
                "sl1",     "ymn",     "Button6",   "sl2",       "ym7",     "ym8" };
        for (int tab = 0; tab < int(std::size(fixed)); ++tab) {
            add(tab, QString::fromLatin1(fixed[tab]));
        }
        for (int r = 1; r <= 8; ++r) {
            for (int c = 1; c <= 8; ++c) {
                add(15 + 8 * r + c, frame::cellName(QStringLiteral("z"), r, c));
            }
        }
        for (int r = 2; r <= 8; ++r) {
            add(86 + r, frame::cellName(QStringLiteral("y"), r));
        }
        const char *last[] = { "Button1", "Button3", "Button7", "Button8", "BitBtn3", "Button9" };
        for (int i = 0; i < int(std::size(last)); ++i) {
            add(95 + i, QString::fromLatin1(last[i]));
        }
    } else if (isMatrixOps()) {
        const std::pair<int, const char *> fixed[]
            = { { 0, "Memo1" },     { 1, "Button4" }, { 3, "Button1" }, { 4, "BitBtn1" },
                { 5, "ComboBox1" }, { 78, "aa" },     { 79, "bb" },     { 80, "aa2" },
                { 81, "bb2" },      { 82, "Button3" } };
        for (const auto &[tab, name] : fixed) {
            add(tab, QString::fromLatin1(name));
        }
        for (int r = 1; r <= 6; ++r) {
            for (int c = 1; c <= 6; ++c) {
                add(6 + 6 * (r - 1) + (c - 1), frame::cellName(QStringLiteral("z"), r, c));
                add(42 + 6 * (r - 1) + (c - 1), frame::cellName(QStringLiteral("q"), r, c));
            }
        }
    } else {
        add(0, QStringLiteral("Memo1"));
        add(1, QStringLiteral("Button4"));
        add(2, QStringLiteral("BitBtn1"));
        for (int r = 1; r <= 8; ++r) {
            for (int c = 1; c <= 8; ++c) {
                add(3 + 8 * (r - 1) + (c - 1), frame::cellName(QStringLiteral("z"), r, c));
            }
        }
        add(67, QStringLiteral("Button1"));
        add(68, QStringLiteral("aa"));
        add(69, QStringLiteral("bb"));
    }
    return byTabNumber(order);
}

// The size fields and the largest sizes, in the order the user types them.
std::vector<std::pair<QString, QString>> largestSizes()
{
    if (isMatrixOps()) {
        return { { "bb", "6" }, { "aa", "6" }, { "aa2", "6" }, { "bb2", "6" } };
    }
    return { { "aa", "8" }, { "bb", "8" } };
}

// The name of the control that has the keyboard focus; the text field of an editable combo box
// counts as the box.
QString focusedName()
{
    QWidget *widget = QApplication::focusWidget();
    if (!widget) {
        return QStringLiteral("(nothing)");
    }
    if (QWidget *owner = widget->parentWidget(); owner && owner->focusProxy() == widget) {
        return owner->objectName();
    }
    return widget->objectName();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget();
    if (!target) {
        target = QApplication::activeWindow();
    }
    QTest::keyClick(target, key, modifiers);
}

// The names the focus passes through from the focused control on, count presses of key.
QStringList walk(int count, Qt::Key key)
{
    QStringList seen{ focusedName() };
    for (int i = 0; i < count; ++i) {
        press(key);
        seen << focusedName();
    }
    return seen;
}

// The order walked once round: forwards it ends where it began, backwards it is reversed.
QStringList roundTrip(const QStringList &order, bool backwards)
{
    QStringList expected = order;
    if (backwards) {
        std::reverse(expected.begin() + 1, expected.end());
    }
    expected << order.first();
    return expected;
}

void typeInto(QWidget *window, const QString &name, const QString &text)
{
    QLineEdit *field = frame::findCell(window, name);
    QVERIFY2(field, qPrintable(name));
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QCOMPARE(field->text(), text);
}

// What a screen reader can say a widget is for. A combo box's name is its current text here,
// so what the box is for is its description.
QString spokenPurpose(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible) {
        return QString();
    }
    if (accessible->role() == QAccessible::ComboBox) {
        return accessible->text(QAccessible::Description);
    }
    return accessible->text(QAccessible::Name);
}

// The widgets of window that the user reaches with Tab, the text field of a combo box counted
// as the box.
QList<QWidget *> focusTargets(QWidget *window)
{
    QList<QWidget *> targets;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() || widget->isWindow()
            || widget->window() != window) {
            continue;
        }
        targets << widget;
    }
    return targets;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_program = std::make_unique<PROGRAM::Program>();
        m_program->form1.show();
        QVERIFY(QTest::qWaitForWindowActive(&m_program->form1));
    }

    void cleanup() { m_program.reset(); }

    void mainWindowTabOrder_data()
    {
        QTest::addColumn<bool>("backwards");
        QTest::newRow("Tab") << false;
        QTest::newRow("Shift+Tab") << true;
    }

    void mainWindowTabOrder()
    {
        QFETCH(bool, backwards);
        QWidget *area = m_program->form1.client();
        for (const auto &[field, size] : largestSizes()) {
            typeInto(area, field, size);
        }
        const auto cells = area->findChildren<QLineEdit *>();
        for (QLineEdit *cell : cells) {
            QVERIFY2(cell->isVisible(), qPrintable(cell->objectName()));
        }

        const QStringList order = mainWindowOrder();
        m_program->form1.panel()->setFocus(Qt::TabFocusReason);
        QCOMPARE(walk(order.size(), backwards ? Qt::Key_Backtab : Qt::Key_Tab),
                 roundTrip(order, backwards));
    }

    // Each dialog is opened from the keyboard, walked with Tab from the control that has the
    // focus when it opens; Escape leaves it open (no dialog has a cancel button).
    void dialogTabOrder_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("opener"); // a button pressed with Space, or a menu item
        QTest::addColumn<QStringList>("order");
        const auto row = [](const char *tag, const char *dialog, const char *opener,
                            const QStringList &order) {
            QTest::newRow(tag) << QString::fromLatin1(dialog) << QString::fromLatin1(opener)
                               << order;
        };
        QStringList saveAnswer{ "Edit1", "Edit2", "Button1" };
        if (program == QLatin1String("minorlister")) {
            saveAnswer << "Button2";
        }
        row("save answer", "Form2", "BitBtn1", saveAnswer);
        row("settings", "Form3", "N2",
            { "TrackBar1", "Button1", "ComboBox1", "Button2", "Button3" });
        row("about", "Form4", "N3", { "Memo1", "BitBtn1" });
        if (isTriangulator()) {
            row("save matrix", "Form5", "BitBtn3", { "Edit1", "Edit2", "Button1" });
        }
    }

    void dialogTabOrder()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, opener);
        QFETCH(QStringList, order);
        MainFormAccess form(m_program->form1);
        QStringList seen;
        QStringList seenBack;
        QString opened;
        bool keptByEscape = false;
        bool focusInside = false;
        bool timedOut = false;
        testsupport::answerModals([&] { form.open(opener); },
                                  [&](QWidget *modal) {
                                      opened = modal->objectName();
                                      // Keys reach the dialog once its activation has been
                                      // processed, which a loaded machine may do only after
                                      // this answer has started.
                                      focusInside = QTest::qWaitFor([modal] {
                                          QWidget *focus = QApplication::focusWidget();
                                          return focus && modal->isAncestorOf(focus);
                                      });
                                      seen = walk(order.size(), Qt::Key_Tab);
                                      seenBack = walk(order.size(), Qt::Key_Backtab);
                                      // The dialogs have no cancel button: Escape leaves
                                      // them open, the frame closes them.
                                      press(Qt::Key_Escape);
                                      keptByEscape = modal->isVisible();
                                      modal->close();
                                  },
                                  10000, &timedOut);
        QVERIFY(!timedOut);
        QVERIFY(focusInside);
        QCOMPARE(opened, dialog);
        QCOMPARE(seen, roundTrip(order, false));
        QCOMPARE(seenBack, roundTrip(order, true));
        QVERIFY(keptByEscape);
        QVERIFY(!QApplication::activeModalWidget());
        // The focus is back where the dialog was opened from once the main window is active
        // again (a window manager's work, which the test does here).
        m_program->form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_program->form1));
        QCOMPARE(focusedName(), opener.startsWith(u'N') ? QStringLiteral("Memo1") : opener);
    }

    // Alt or F10 takes the keyboard into the menu bar at its first command; the arrow keys move
    // along it, Escape leaves it without running anything, Enter runs the highlighted command.
    void menuByKeyboard_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::newRow("Alt") << QKeyCombination(Qt::AltModifier, Qt::Key_Alt);
        QTest::newRow("F10") << QKeyCombination(Qt::Key_F10);
    }

    void menuByKeyboard()
    {
        QFETCH(QKeyCombination, key);
        MainFormAccess form(m_program->form1);
        QMenuBar *menu = m_program->form1.menuBar();
        m_program->form1.panel()->setFocus(Qt::TabFocusReason);

        form.enterMenu(key);
        QCOMPARE(focusedName(), QStringLiteral("MainMenu1"));
        QCOMPARE(menu->activeAction()->objectName(), QStringLiteral("N1"));
        press(Qt::Key_Right);
        QCOMPARE(menu->activeAction()->objectName(), QStringLiteral("N2"));
        press(Qt::Key_Escape);
        QCOMPARE(focusedName(), QStringLiteral("Memo1"));
        QVERIFY(m_program->form1.isVisible());

        form.enterMenu(key);
        QCOMPARE(menu->activeAction()->objectName(), QStringLiteral("N1"));
        press(Qt::Key_Return);
        QVERIFY(!m_program->form1.isVisible());
    }

    // With the mouse left alone: sizes typed, Tab to "Вычислить", Space runs it.
    void computeWithoutTheMouse()
    {
        QWidget *area = m_program->form1.client();
        typeInto(area, QStringLiteral("bb"), QStringLiteral("2"));
        typeInto(area, QStringLiteral("aa"), QStringLiteral("2"));
        if (isMatrixOps()) {
            typeInto(area, QStringLiteral("bb2"), QStringLiteral("2"));
        }
        m_program->form1.panel()->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 200 && focusedName() != QLatin1String("Button1"); ++i) {
            press(Qt::Key_Tab);
        }
        QCOMPARE(focusedName(), QStringLiteral("Button1"));
        const auto boxes = testsupport::closeMessageBoxes([] { press(Qt::Key_Space); });
        QVERIFY(boxes.isEmpty());
        QVERIFY(!m_program->form1.panel()->text().isEmpty());
    }

    void everyFocusTargetHasASpokenName()
    {
        QList<QWidget *> windows{ &m_program->form1 };
        for (QDialog *dialog : testsupport::builtDialogs(&m_program->form1)) {
            windows << dialog;
        }
        for (QWidget *window : std::as_const(windows)) {
            const QList<QWidget *> targets = focusTargets(window);
            QVERIFY(!targets.isEmpty());
            for (QWidget *widget : targets) {
                QVERIFY2(!spokenPurpose(widget).trimmed().isEmpty(),
                         qPrintable(window->objectName() + u'.' + widget->objectName() + u' '
                                    + QString::fromLatin1(widget->metaObject()->className())));
            }
        }
    }

    void spokenNames_data()
    {
        QTest::addColumn<QString>("control"); // a control of the main window, or dialog.control
        QTest::addColumn<QString>("name"); // the description, for a combo box
        const auto row = [](const char *tag, const char *control, const char *name) {
            QTest::newRow(tag) << QString::fromLatin1(control) << QString::fromUtf8(name);
        };
        row("answer panel", "Memo1", "Ответ");
        row("save answer button", "BitBtn1", "Сохранить ответ в файл");
        row("compute button, by its caption", "Button1", "Вычислить");
        row("drive letter", "Form2.Edit1", "Буква диска");
        row("font size", "Form3.TrackBar1", "Размер шрифта ответа");
        row("font face", "Form3.ComboBox1", "Тип шрифта ответа");
        row("bold toggle", "Form3.Button3", "Полужирный шрифт ответа");
        if (isMatrixOps()) {
            row("first matrix cell", "z23", "Первая матрица, строка 2, столбец 3");
            row("second matrix cell", "q61", "Вторая матрица, строка 6, столбец 1");
            row("first columns", "aa", "Первая матрица, число столбцов");
            row("second rows", "bb2", "Вторая матрица, число строк");
            row("copy button", "Button3", "Скопировать первую матрицу во вторую");
            row("operation", "ComboBox1", "Действие над матрицами");
            return;
        }
        row("cell", "z38", "Строка 3, столбец 8");
        row("columns", "aa", "Число столбцов");
        row("rows", "bb", "Число строк");
        if (isTriangulator()) {
            row("elimination multiplier", "y4", "Множитель первой строки для строки 4");
            row("row factor", "ym7", "Множитель строки 7");
            row("multiply rows", "BitBtn2", "Умножить строки на множители");
            row("divide rows", "Button7", "Разделить строки на множители");
            row("combine rows", "Button6", "Прибавить строку к строке");
            row("save matrix", "BitBtn3", "Сохранить матрицу в файл");
            row("added row", "sl1", "Прибавляемая строка");
            row("save matrix path", "Form5.Edit2", "Путь к файлу на диске");
        }
    }

    void spokenNames()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QWidget *window = m_program->form1.client();
        if (const qsizetype dot = control.indexOf(u'.'); dot > 0) {
            auto *dialog = m_program->form1.findChild<frame::LazyDialog *>(control.left(dot));
            QVERIFY(dialog);
            window = &testsupport::built(*dialog);
            control = control.mid(dot + 1);
        }
        auto *widget = window->findChild<QWidget *>(control);
        QVERIFY(widget);
        QCOMPARE(spokenPurpose(widget), name);
    }

private:
    // Opens the dialogs and the menu from the keyboard.
    class MainFormAccess
    {
    public:
        explicit MainFormAccess(frame::MainForm &form)
            : m_form(form)
        { }

        void enterMenu(QKeyCombination key)
        {
            QWidget *target = QApplication::focusWidget();
            if (key.key() == Qt::Key_Alt) {
                QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
                QTest::keyRelease(target, Qt::Key_Alt, Qt::NoModifier);
            } else {
                QTest::keyClick(target, key.key(), key.keyboardModifiers());
            }
        }

        // A button of the client area pressed with Space, or a menu command reached with F10
        // and the arrow keys and run with Enter.
        void open(const QString &opener)
        {
            if (auto *button = m_form.client()->findChild<QAbstractButton *>(opener)) {
                button->setFocus(Qt::TabFocusReason);
                press(Qt::Key_Space);
                return;
            }
            m_form.findChild<frame::AnswerPanel *>()->setFocus(Qt::TabFocusReason);
            enterMenu(QKeyCombination(Qt::Key_F10));
            QMenuBar *menu = m_form.menuBar();
            for (int i = 0;
                 i < 3 && menu->activeAction() && menu->activeAction()->objectName() != opener;
                 ++i) {
                press(Qt::Key_Right);
            }
            press(Qt::Key_Return);
        }

    private:
        frame::MainForm &m_form;
    };

    std::unique_ptr<PROGRAM::Program> m_program;
};

int main(int argc, char **argv)
{
    frame::Application app(argc, argv, PROGRAM::applicationTitle());
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessibility.moc"
