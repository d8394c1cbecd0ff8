#pragma once

#include "frame/core/base/view.h"

#include <QHash>
#include <QString>

#include <gmpxx.h>

#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

namespace frame {

// The View of a window: its edit boxes and labels among the direct children of area, found by
// name without regard to ASCII case through a table built once (the windows never add controls
// later). A program write leaves the caret at the start, so a text longer than its box shows
// from its first character; what the user types keeps the caret where the typing puts it.
// Origins: an edit box is Written while it holds the text the program last wrote there
// (writeText), Typed otherwise; a label is Written. A program write of a long text (one that
// could be taken for a rounded value) whose decimal value is that of a typed text the program
// read stays Typed: copies and exchanges of typed cells keep them exact.
class WindowView : public View
{
public:
    // refresh: what refreshGrid does in this window (each grid's refreshGrid, in order).
    WindowView(QWidget *area, std::function<void()> refresh);

    bool exists(const QString &name) const override;
    QString text(const QString &name) const override;
    void setText(const QString &name, const QString &text) override;
    void refreshGrid() override;
    TextOrigin origin(const QString &name) const override;
    void setOrigin(const QString &name, TextOrigin origin) override;
    // Changes with every text change of an edit box (its textChanged), program write and origin
    // set, in any window.
    unsigned long long editsVersion() const override;

    // The edit box of that name, or nullptr.
    QLineEdit *edit(const QString &name) const;

private:
    QHash<QString, QLineEdit *> m_edits;
    QHash<QString, QLabel *> m_labels;
    std::function<void()> m_refresh;
    // Long typed texts read, with their decimal values (at most maxTypedReads, then afresh).
    mutable QHash<QString, mpq_class> m_typedReads;
    static constexpr int maxTypedReads = 512;
};

// A program write into one edit box: its text, then the caret at the start, so that the box shows
// the text from its first character. The box is Written from then on, until its text changes
// otherwise.
void writeText(QLineEdit *edit, const QString &text);
// Where the box's text came from: Written while it holds what writeText last wrote there.
TextOrigin textOrigin(const QLineEdit *edit);
// Marks the box's current text as having come from origin.
void setTextOrigin(QLineEdit *edit, TextOrigin origin);

} // namespace frame
