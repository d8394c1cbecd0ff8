#include "frame/widgets/grid/limitedlineedit.h"

#include "frame/core/clipboard/matrixblock.h"

#include <QValidator>

#include <algorithm>

namespace frame {

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The user edit that turned before into after, with the text it inserted cut at that text's
// first line break (CR, LF or CR LF): a one-line field takes only a pasted, dropped or
// committed text's first line. The inserted text lies between the parts the two texts share at
// their start and at their end. Returns after itself when the inserted text holds no line break.
QString firstLineOfEdit(const QString &before, const QString &after, int &cursor)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == after[start]) {
        ++start;
    }
    qsizetype shared = 0;
    while (shared < shorter - start
           && before[before.size() - 1 - shared] == after[after.size() - 1 - shared]) {
        ++shared;
    }
    const qsizetype end = after.size() - shared;
    for (qsizetype i = start; i < end; ++i) {
        if (isLineBreak(after[i])) {
            cursor = int(i);
            return after.left(i) + after.mid(end);
        }
    }
    return after;
}

// Rejects a user edit whose result is longer than the typing limit, unless it is no longer than
// the text before the edit (so a longer program-written text can still be shortened or edited
// in place). Every user edit (typing, pasting, dropping, input methods, undo and redo) leaves an
// undo step before the line edit consults its validator, while setText clears the undo history
// first: a validation without undo history is a program write, which always stands. A user edit
// that inserts a line break keeps only what it inserted before the break, and the limit applies
// to that result, and one that brings in a character no one can type is rejected; the validator
// alters no other text.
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

    State validate(QString &input, int &cursor) const override
    {
        if (!m_edit->isUndoAvailable()) {
            return Acceptable;
        }
        int firstLineCursor = cursor;
        const QString firstLine = firstLineOfEdit(m_before, input, firstLineCursor);
        const qsizetype length = firstLine.size();
        if (length > m_edit->typingLimit() && length > m_before.size()) {
            return Invalid;
        }
        // Nor may it bring in a character no one can type (a control character, a tab).
        if (!untypeableCharacter(firstLine).isEmpty() && untypeableCharacter(m_before).isEmpty()) {
            return Invalid;
        }
        if (firstLine.size() != input.size()) {
            input = firstLine;
            cursor = firstLineCursor;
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

bool LimitedLineEdit::refusesPaste(const QString &text) const
{
    const auto lineBreak = std::find_if(text.cbegin(), text.cend(), isLineBreak);
    const qsizetype inserted = lineBreak - text.cbegin();
    const qsizetype before = this->text().size();
    const qsizetype length = before - selectedText().size() + inserted;
    return length > m_limit && length > before;
}

void LimitedLineEdit::setTypingLimit(int limit)
{
    m_limit = limit;
}

} // namespace frame
