#pragma once

#include <QLineEdit>

namespace frame {

// An edit box whose character limit applies to the user's input only (typing, pasting, dropping,
// input methods): the user cannot make the text longer than the limit, while program writes
// (setText) of longer texts stand unchanged and can be read back. Never uses setMaxLength, which
// would also cut program writes. A text the user pastes, drops or commits through an input method
// counts up to its first line break (CR, LF or CR LF) only; the limit then applies to that. No
// such input may bring in a character no one can type (untypeableCharacter): it is rejected.
class LimitedLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit LimitedLineEdit(QWidget *parent = nullptr, int typingLimit = 32767);
    void setTypingLimit(int limit);
    int typingLimit() const { return m_limit; }
    // Whether the user's paste of text now (over the selection, or at the caret) would be refused
    // whole: its first line makes the text longer than both the limit and the text before it.
    bool refusesPaste(const QString &text) const;

private:
    int m_limit;
};

} // namespace frame
