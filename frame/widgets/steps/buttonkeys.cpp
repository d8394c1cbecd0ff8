#include "frame/widgets/steps/buttonkeys.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

namespace frame {

namespace {

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Presses the focused push button on a plain Enter, where Qt does nothing with that key. Only
// key presses sent to a push button are looked at.
class EnterPressesButtons : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
            return false;
        }
        auto *button = qobject_cast<QPushButton *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!button || !isEnter(key->key())
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || button->autoDefault()
            || button->isDefault()) {
            return false;
        }
        // Space presses once however long it is held; so does Enter.
        if (!key->isAutoRepeat()) {
            button->click();
        }
        return true;
    }
};

// The field of an editable combo box keeps Enter with every modifier: it confirms the typed text
// there, so no window shortcut may take it. So does a multi-line text box (the answer panel),
// where Ctrl+Enter is the box's own key as in any plain text box: a shortcut there would run an
// operation that replaces the text the user is typing.
class EnterStaysInField : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride
            && isEnter(static_cast<QKeyEvent *>(event)->key())) {
            event->accept();
            return true;
        }
        return false;
    }
};

// Installs EnterStaysInField on control once; the filter, or nullptr when it was there already.
QObject *keepEnter(QWidget *control)
{
    const QString filterName = QStringLiteral("enterStaysInField");
    if (control->findChild<QObject *>(filterName, Qt::FindDirectChildrenOnly)) {
        return nullptr;
    }
    auto *filter = new EnterStaysInField(control);
    filter->setObjectName(filterName);
    control->installEventFilter(filter);
    return filter;
}

} // namespace

void pressFocusedButtonsWithEnter()
{
    static QPointer<EnterPressesButtons> installed;
    if (installed || !qApp) {
        return;
    }
    installed = new EnterPressesButtons(qApp);
    qApp->installEventFilter(installed);
}

QString keyText(QKeyCombination key)
{
    QString text = QKeySequence(key).toString(QKeySequence::PortableText);
    if (key.key() == Qt::Key_Return) {
        text.replace(QStringLiteral("Return"), QStringLiteral("Enter"));
    }
    return text;
}

void addButtonKeys(QWidget *area, std::span<const ButtonKey> keys)
{
    for (const ButtonKey &row : keys) {
        auto *button = area->findChild<QPushButton *>(QString::fromUtf16(row.name),
                                                      Qt::FindDirectChildrenOnly);
        Q_ASSERT(button);
        if (!button) {
            continue;
        }
        QString tip = QString::fromUtf16(row.what);
        if (row.key.key() != Qt::Key_unknown) {
            tip += QStringLiteral(" (") + keyText(row.key) + QLatin1Char(')');
            QList<QKeySequence> sequences{ QKeySequence(row.key) };
            if (row.key.key() == Qt::Key_Return) {
                sequences << QKeySequence(
                    QKeyCombination(row.key.keyboardModifiers(), Qt::Key_Enter));
            }
            auto *shortcut = new QShortcut(button);
            shortcut->setKeys(sequences);
            shortcut->setContext(Qt::WindowShortcut);
            QObject::connect(shortcut, &QShortcut::activated, button,
                             [button] { button->click(); });
        }
        button->setToolTip(tip);
    }
    for (auto *box : area->findChildren<QPlainTextEdit *>(Qt::FindDirectChildrenOnly)) {
        keepEnter(box);
    }
    // The box hands its field the key events it receives itself, past the field's filters.
    for (auto *combo : area->findChildren<QComboBox *>(Qt::FindDirectChildrenOnly)) {
        if (combo->isEditable()) {
            if (QObject *filter = keepEnter(combo)) {
                combo->lineEdit()->installEventFilter(filter);
            }
        }
    }
}

} // namespace frame
