#include "frame/widgets/window/windowview.h"

#include "frame/core/base/names.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace frame {

WindowView::WindowView(QWidget *area, std::function<void()> refresh)
    : m_refresh(std::move(refresh))
{
    for (QObject *child : area->children()) {
        if (auto *edit = qobject_cast<QLineEdit *>(child)) {
            m_edits.insert(asciiLower(edit->objectName()), edit);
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
        return edit->text();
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
        writeText(edit, text);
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
}

} // namespace frame
