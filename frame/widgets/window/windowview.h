#pragma once

#include "frame/core/base/view.h"

#include <QHash>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

namespace frame {

// The View of a window: its edit boxes and labels among the direct children of area, found by
// name without regard to ASCII case through a table built once (the windows never add controls
// later). A program write leaves the caret at the start, so a text longer than its box shows
// from its first character; what the user types keeps the caret where the typing puts it.
class WindowView : public View
{
public:
    // refresh: what refreshGrid does in this window (each grid's refreshGrid, in order).
    WindowView(QWidget *area, std::function<void()> refresh);

    bool exists(const QString &name) const override;
    QString text(const QString &name) const override;
    void setText(const QString &name, const QString &text) override;
    void refreshGrid() override;

    // The edit box of that name, or nullptr.
    QLineEdit *edit(const QString &name) const;

private:
    QHash<QString, QLineEdit *> m_edits;
    QHash<QString, QLabel *> m_labels;
    std::function<void()> m_refresh;
};

// A program write into one edit box: its text, then the caret at the start, so that the box shows
// the text from its first character.
void writeText(QLineEdit *edit, const QString &text);

} // namespace frame
