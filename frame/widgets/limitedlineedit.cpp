#include "limitedlineedit.h"

#include <QValidator>

namespace frame {

namespace {

// Rejects a user edit whose result is longer than the typing limit, unless it is no longer than
// the text before the edit (so a longer program-written text can still be shortened or edited
// in place). Every user edit (typing, pasting, dropping, input methods, undo and redo) leaves an
// undo step before the line edit consults its validator, while setText clears the undo history
// first: a validation without undo history is a program write, which always stands. The
// validator never alters the text.
class TypingLimit : public QValidator
{
public:
    explicit TypingLimit(LimitedLineEdit *edit)
        : QValidator(edit)
        , m_edit(edit)
    {
        m_before = edit->text();
        connect(edit, &QLineEdit::textChanged, this, [this] { m_before = m_edit->text(); });
    }

    State validate(QString &input, int &) const override
    {
        if (!m_edit->isUndoAvailable()) {
            return Acceptable;
        }
        const qsizetype length = input.size();
        if (length > m_edit->typingLimit() && length > m_before.size()) {
            return Invalid;
        }
        return Acceptable;
    }

private:
    LimitedLineEdit *m_edit;
    QString m_before; // the text as it stood before the edit being validated
};

} // namespace

LimitedLineEdit::LimitedLineEdit(QWidget *parent, int typingLimit)
    : QLineEdit(parent)
    , m_limit(typingLimit)
{
    setValidator(new TypingLimit(this));
}

void LimitedLineEdit::setTypingLimit(int limit)
{
    m_limit = limit;
}

} // namespace frame
