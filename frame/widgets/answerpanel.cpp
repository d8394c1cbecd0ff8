#include "answerpanel.h"

#include "guard.h"
#include "layout.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace frame {

namespace {

// A text line returned by lineAt holds at most this many characters.
constexpr int maxLineLength = 4096;

bool isBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

// Events through which the user reads or changes the text: collected operations are applied
// first, so the user always works on the whole text.
bool touchesText(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::ContextMenu:
    case QEvent::FocusIn:
        return true;
    default:
        return false;
    }
}

// The block state that marks a text line holding a long run without blanks.
constexpr int longRunState = 1;

// Whether text holds more than longRunLength characters in a row without a blank or tab, counting
// run characters that come directly before it.
bool hasLongRun(QStringView text, int run = 0)
{
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t') {
            run = 0;
        } else if (++run > AnswerPanel::longRunLength) {
            return true;
        }
    }
    return false;
}

// The number of characters after the last blank or tab of text.
int trailingRun(QStringView text)
{
    qsizetype i = text.size();
    while (i > 0 && text[i - 1] != u' ' && text[i - 1] != u'\t') {
        --i;
    }
    return int(text.size() - i);
}

} // namespace

AnswerPanel::AnswerPanel(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setFont(fontOf(times(19)));
    // Tab moves the keyboard focus on to the window's next control, as in the other controls.
    setTabChangesFocus(true);
    connect(&HandlerEvents::instance(), &HandlerEvents::settle, this, &AnswerPanel::settle);
    // The document reports a change before it lays the changed text out, so the wrap mode that
    // suits the new text is in place for that layout.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int from, int, int charsAdded) { noteChangedBlocks(from, charsAdded); });
}

void AnswerPanel::noteChangedBlocks(int from, int charsAdded)
{
    QTextDocument *doc = document();
    const QTextBlock last = doc->findBlock(from + charsAdded);
    for (QTextBlock block = doc->findBlock(from); block.isValid(); block = block.next()) {
        block.setUserState(hasLongRun(block.text()) ? longRunState : -1);
        if (block == last) {
            break;
        }
    }
    updateWrapMode();
}

void AnswerPanel::updateWrapMode()
{
    bool anyLongRun = m_holdWrapAnywhere;
    for (QTextBlock block = document()->begin(); block.isValid() && !anyLongRun;
         block = block.next()) {
        anyLongRun = block.userState() == longRunState;
    }
    setWordWrapMode(anyLongRun ? QTextOption::WrapAnywhere
                               : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void AnswerPanel::place(const QRect &rect, Wrapping wrapping)
{
    setObjectName(QStringLiteral("Memo1"));
    setAccessibleName(QStringLiteral("Ответ"));
    setGeometry(rect);
    const bool wraps = wrapping == Wrapping::AtWidth;
    setLineWrapMode(wraps ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(wraps ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
}

bool AnswerPanel::deferring() const
{
    return HandlerEvents::instance().depth() > 0;
}

bool AnswerPanel::caretAtEndEmpty() const
{
    const QTextCursor caret = textCursor();
    return !caret.hasSelection() && caret.position() == document()->characterCount() - 1;
}

void AnswerPanel::beginPending()
{
    if (m_pending) {
        return;
    }
    m_pending = true;
    m_replaceAll = false;
    m_tail = QStringList{ QString() };
}

void AnswerPanel::appendToPending(const QString &s)
{
    int start = 0;
    for (int i = 0; i < s.size(); ++i) {
        if (!isBreak(s[i])) {
            continue;
        }
        m_tail.last() += QStringView(s).mid(start, i - start);
        m_tail.append(QString());
        if (s[i] == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') {
            ++i;
        }
        start = i + 1;
    }
    m_tail.last() += QStringView(s).mid(start);
}

void AnswerPanel::clear()
{
    m_pending = true;
    m_replaceAll = true;
    m_tail = QStringList{ QString() };
    if (!deferring()) {
        settle();
    }
}

void AnswerPanel::append(const QString &s)
{
    if (!m_pending && !caretAtEndEmpty()) {
        // The user placed the caret or selected text: s replaces the selection at once.
        QString normal = s;
        normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        QTextCursor caret = textCursor();
        caret.insertText(normal);
        setTextCursor(caret);
        return;
    }
    beginPending();
    appendToPending(s);
    if (!deferring()) {
        settle();
    }
}

void AnswerPanel::addLine()
{
    beginPending();
    m_tail.append(QString());
    if (!deferring()) {
        settle();
    }
}

int AnswerPanel::lineCount() const
{
    if (m_pending && m_replaceAll) {
        return int(m_tail.size());
    }
    const int blocks = document()->blockCount();
    return m_pending ? blocks + int(m_tail.size()) - 1 : blocks;
}

QString AnswerPanel::lineAt(int i) const
{
    if (i < 0 || i >= lineCount()) {
        return QString();
    }
    QString line;
    if (m_pending && m_replaceAll) {
        line = m_tail[i];
    } else {
        const int lastBlock = document()->blockCount() - 1;
        if (i < lastBlock || !m_pending) {
            line = document()->findBlockByNumber(i).text();
        } else if (i == lastBlock) {
            line = document()->findBlockByNumber(i).text() + m_tail.first();
        } else {
            line = m_tail[i - lastBlock];
        }
    }
    if (line.size() > maxLineLength) {
        line.truncate(maxLineLength);
    }
    return line;
}

QString AnswerPanel::text() const
{
    QString all;
    const int count = lineCount();
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            all += u'\n';
        }
        if (m_pending && m_replaceAll) {
            all += m_tail[i];
        } else if (m_pending && i >= document()->blockCount()) {
            all += m_tail[i - document()->blockCount() + 1];
        } else if (m_pending && i == document()->blockCount() - 1) {
            all += document()->findBlockByNumber(i).text() + m_tail.first();
        } else {
            all += document()->findBlockByNumber(i).text();
        }
    }
    return all;
}

void AnswerPanel::settle()
{
    if (!m_pending) {
        return;
    }
    const bool replaceAll = m_replaceAll;
    const QString added = m_tail.join(u'\n');
    m_pending = false;
    m_replaceAll = false;
    m_tail.clear();

    // Setting a text empties the document and lays the new text out before the document reports
    // the insertion, so a long run holds the panel wrapping anywhere from before the write on.
    m_holdWrapAnywhere = replaceAll
        ? hasLongRun(added)
        : hasLongRun(added, trailingRun(document()->lastBlock().text()));
    if (m_holdWrapAnywhere) {
        updateWrapMode();
    }
    if (replaceAll) {
        setPlainText(added);
    } else if (!added.isEmpty()) {
        // One edit at the end of the text: one layout of the changed blocks, one undo step.
        QTextCursor end(document());
        end.setPosition(document()->characterCount() - 1);
        end.insertText(added);
    }
    if (m_holdWrapAnywhere) {
        m_holdWrapAnywhere = false;
        updateWrapMode();
    }
    QTextCursor caret(document());
    caret.setPosition(document()->characterCount() - 1);
    setTextCursor(caret);
}

bool AnswerPanel::event(QEvent *event)
{
    if (m_pending && touchesText(event->type())) {
        settle();
    }
    return QPlainTextEdit::event(event);
}

bool AnswerPanel::viewportEvent(QEvent *event)
{
    if (m_pending && touchesText(event->type())) {
        settle();
    }
    return QPlainTextEdit::viewportEvent(event);
}

void AnswerPanel::keyPressEvent(QKeyEvent *event)
{
    // Shift+Enter would put a line separator inside a text line; every Enter ends the line.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ShiftModifier)) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                        event->text(), event->isAutoRepeat(), event->count());
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace frame
