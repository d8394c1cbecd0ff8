#pragma once

#include <QString>

namespace frame {

// A window as its operations see it: the texts of its controls found by name (the cells, size
// fields, row fields and labels such as Znak), compared without regard to the case of ASCII
// letters. Operations read every text afresh through it and write their results back through it.
class View
{
public:
    virtual ~View() = default;

    // Whether the window has an edit box or label of that name.
    virtual bool exists(const QString &name) const = 0;
    // The control's text; empty for a name the window lacks.
    virtual QString text(const QString &name) const = 0;
    // A program write of the control's text. A different text written into a size field runs
    // that field's change handler (validation and grid refresh) nested inside the write, before
    // it returns; the same text runs nothing. A name the window lacks writes nothing.
    virtual void setText(const QString &name, const QString &text) = 0;
    // Shows exactly the cells inside the current sizes.
    virtual void refreshGrid() = 0;
};

// The answer panel as its operations see it. Text lines are the text cut at line breaks,
// whatever the screen wraps.
class AnswerView
{
public:
    virtual ~AnswerView() = default;

    // The text becomes empty.
    virtual void clear() = 0;
    // Replaces the selection by s (inserts at the caret when it is empty); caret after s.
    virtual void append(const QString &s) = 0;
    // Appends one line break at the end of the text; caret at the end.
    virtual void addLine() = 0;
    // Text line i without its line break; empty past the end; at most its first 4096 characters.
    virtual QString lineAt(int i) const = 0;
};

} // namespace frame
