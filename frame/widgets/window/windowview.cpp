#include "frame/widgets/window/windowview.h"

#include "frame/core/base/names.h"
#include "frame/core/exact/exact.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace frame {

namespace {

// The text writeText last wrote into a box, as a property of the box.
const char *const writtenProperty = "frameWrittenText";

// Counts every change of an edit box's text (through its textChanged) and of its origin (every
// program write and every origin set), for all windows at once: a change in one window counts
// for the others too, which costs them no more than a computation made afresh.
unsigned long long editsChanges = 1;

} // namespace

WindowView::WindowView(QWidget *area, std::function<void()> refresh)
    : m_refresh(std::move(refresh))
{
    for (QObject *child : area->children()) {
        if (auto *edit = qobject_cast<QLineEdit *>(child)) {
            m_edits.insert(asciiLower(edit->objectName()), edit);
            QObject::connect(edit, &QLineEdit::textChanged, edit, [] { ++editsChanges; });
        } else if (auto *label = qobject_cast<QLabel *>(child)) {
            m_labels.insert(asciiLower(label->objectName()), label);
        }
    }
}

bool WindowView::exists(const QString &name) const
{
    const QString key = asciiLower(name);
    return m_edits.contains(key) || m_labels.contains(key);
}

QString WindowView::text(const QString &name) const
{
    const QString key = asciiLower(name);
    if (const QLineEdit *edit = m_edits.value(key)) {
        const QString text = edit->text();
        if (mayBeRounded(text) && textOrigin(edit) == TextOrigin::Typed
            && !m_typedReads.contains(text)) {
            if (m_typedReads.size() >= maxTypedReads) {
                m_typedReads.clear();
            }
            if (std::optional<mpq_class> value = decimalValue(text)) {
                m_typedReads.insert(text, std::move(*value));
            }
        }
        return text;
    }
    if (const QLabel *label = m_labels.value(key)) {
        return label->text();
    }
    return QString();
}

void WindowView::setText(const QString &name, const QString &text)
{
    const QString key = asciiLower(name);
    if (QLineEdit *edit = m_edits.value(key)) {
        bool copied = false;
        if (mayBeRounded(text) && !m_typedReads.isEmpty()) {
            copied = m_typedReads.contains(text);
            if (!copied) {
                if (const std::optional<mpq_class> value = decimalValue(text)) {
                    for (auto read = m_typedReads.cbegin(); read != m_typedReads.cend() && !copied;
                         ++read) {
                        copied = read.value() == *value;
                    }
                }
            }
        }
        writeText(edit, text);
        if (copied) {
            setTextOrigin(edit, TextOrigin::Typed);
        }
    } else if (QLabel *label = m_labels.value(key)) {
        label->setText(text);
    }
}

void WindowView::refreshGrid()
{
    if (m_refresh) {
        m_refresh();
    }
}

unsigned long long WindowView::editsVersion() const
{
    return editsChanges;
}

TextOrigin WindowView::origin(const QString &name) const
{
    const QString key = asciiLower(name);
    if (const QLineEdit *edit = m_edits.value(key)) {
        return textOrigin(edit);
    }
    return m_labels.contains(key) ? TextOrigin::Written : TextOrigin::Typed;
}

void WindowView::setOrigin(const QString &name, TextOrigin origin)
{
    if (QLineEdit *edit = m_edits.value(asciiLower(name))) {
        setTextOrigin(edit, origin);
    }
}

QLineEdit *WindowView::edit(const QString &name) const
{
    return m_edits.value(asciiLower(name));
}

void writeText(QLineEdit *edit, const QString &text)
{
    // A different text runs the change handlers inside setText; a size field's handler may
    // itself write this box, so the caret is placed after it returns.
    edit->setText(text);
    edit->setCursorPosition(0);
    // What the box holds now is the program's, a text a nested handler wrote over it included.
    edit->setProperty(writtenProperty, edit->text());
    ++editsChanges;
}

TextOrigin textOrigin(const QLineEdit *edit)
{
    const QVariant written = edit->property(writtenProperty);
    return written.isValid() && written.toString() == edit->text() ? TextOrigin::Written
                                                                   : TextOrigin::Typed;
}

void setTextOrigin(QLineEdit *edit, TextOrigin origin)
{
    edit->setProperty(writtenProperty,
                      origin == TextOrigin::Written ? QVariant(edit->text()) : QVariant());
    ++editsChanges;
}

} // namespace frame
