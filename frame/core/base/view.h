#pragma once

#include <QString>

namespace frame {

// Where the text of a control came from.
//  - Typed: the user typed or pasted it, or it is the control's initial text. It is exactly the
//    number it says, whatever its length.
//  - Written: an operation wrote it (setText), as the 15-digit rounding of a value it computed;
//    it may stand for the fraction it rounds (frame::valueOf). A write of a text that the
//    operation read from a typed control (a copy, an exchange of rows) stays Typed.
// A control whose text differs from what the program last wrote there was typed.
enum class TextOrigin { Typed, Written };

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

    // Where the control's text came from (see TextOrigin). A view that does not keep track says
    // Typed, so that every text counts as exactly what it says.
    virtual TextOrigin origin(const QString &name) const
    {
        (void)name;
        return TextOrigin::Typed;
    }
    // Records where the control's current text came from, for the writes made on the user's
    // behalf: a paste marks its texts Typed, an undo puts back the origins it saved.
    virtual void setOrigin(const QString &name, TextOrigin origin)
    {
        (void)name;
        (void)origin;
    }

    // A count that changes whenever the text or the origin of one of the view's edit boxes may
    // have changed (labels are not counted), so that what was computed from the edit boxes at
    // one count holds while the count stays; 0 for a view that does not count, whose texts are
    // to be read afresh each time.
    virtual unsigned long long editsVersion() const { return 0; }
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
