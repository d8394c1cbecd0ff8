/*
 * Keeps an editable answer text whose program writes can be collected and applied to the document
 * in one go. While a handler runs, clear, append and addLine only change m_tail and the two flags;
 * outside one they call settle at once. The readers lineCount, lineAt and text combine the
 * document with m_tail, so they give the same answer before and after settling. User events settle
 * first, because editing works on the document alone.
 */
#include "frame/widgets/panel/answerpanel.h"

#include "frame/widgets/steps/guard.h"
#include "frame/widgets/window/layout.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace frame {

namespace {

// A text line returned by lineAt holds at most this many characters.
constexpr int maxLineLength = 4096;

// A line separator (U+2028) is not counted as a break, so it would stay inside a text line.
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

} // namespace

AnswerPanel::AnswerPanel(QWidget *parent)
    : LongLineEdit(parent)
{
    setFont(fontOf(times(19)));
    // Tab moves the keyboard focus on to the window's next control, as in the other controls.
    setTabChangesFocus(true);
    connect(&HandlerEvents::instance(), &HandlerEvents::settle, this, &AnswerPanel::settle);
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

// characterCount includes the document's closing paragraph separator, so the last caret position
// is one less: with "abc" the count is 4 and the end is 3.
bool AnswerPanel::caretAtEndEmpty() const
{
    const QTextCursor caret = textCursor();
    return !caret.hasSelection() && caret.position() == document()->characterCount() - 1;
}

// Starts a collection that continues the document. The single empty string stands for text to be
// joined to the last line, so m_tail is never empty while m_pending is set. A collection already
// begun, also one begun by clear, is kept.
void AnswerPanel::beginPending()
{
    if (m_pending) {
        return;
    }
    m_pending = true;
    m_replaceAll = false;
    m_tail = QStringList{ QString() };
}

// Cuts s at its breaks: the first piece continues the last collected line and each break opens a
// new one. CR LF counts as one break, so "a\r\nb" added to a tail of one empty string gives "a"
// and "b".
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

// Operations collected earlier are dropped, since the text they would extend is going away.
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
    // The caret matters only when nothing is pending. Once a collection exists, s goes to its end,
    // which is where settle will put the caret.
    if (!m_pending && !caretAtEndEmpty()) {
        // The user placed the caret or selected text: s replaces the selection at once.
        QTextCursor caret = textCursor();
        replaceSelection(caret, s);
        // textCursor returns a copy, so the moved caret must be handed back to the widget.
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
    const int lines = documentLineCount();
    // The first piece of m_tail continues the document's last line and adds no line of its own: 3
    // lines in the document and 2 pieces make 3 + 2 - 1 = 4.
    return m_pending ? lines + int(m_tail.size()) - 1 : lines;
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
        const int lastLine = documentLineCount() - 1;
        if (i < lastLine || !m_pending) {
            line = documentLine(i, maxLineLength);
        } else if (i == lastLine) {
            line = documentLine(i, maxLineLength) + m_tail.first();
        } else {
            line = m_tail[i - lastLine];
        }
    }
    // Needed although document lines are read within the limit, because a collected piece can be
    // longer or push the joined line past it.
    if (line.size() > maxLineLength) {
        line.truncate(maxLineLength);
    }
    return line;
}

QString AnswerPanel::text() const
{
    if (m_pending && m_replaceAll) {
        return m_tail.join(u'\n');
    }
    QString all = documentText();
    // No break goes between the two parts, as the first collected piece continues the last line.
    if (m_pending) {
        all += m_tail.join(u'\n');
    }
    return all;
}

void AnswerPanel::settle()
{
    if (!m_pending) {
        return;
    }
    // The collected state is taken over and reset before the document is touched, so a reader or
    // another settle called during the change does not count the same text twice.
    const bool replaceAll = m_replaceAll;
    const QString added = m_tail.join(u'\n');
    m_pending = false;
    m_replaceAll = false;
    m_tail.clear();

    if (replaceAll) {
        setLines(added);
    } else if (!added.isEmpty()) {
        appendAtEnd(added);
    }
    // The caret goes to the end even when nothing was added, so that a following append finds it
    // there and is collected again.
    QTextCursor caret(document());
    caret.setPosition(document()->characterCount() - 1);
    setTextCursor(caret);
}

bool AnswerPanel::event(QEvent *event)
{
    if (m_pending && touchesText(event->type())) {
        settle();
    }
    return LongLineEdit::event(event);
}

// A scroll area receives mouse, drag and context menu events through its viewport, so the check in
// event alone would miss them.
bool AnswerPanel::viewportEvent(QEvent *event)
{
    if (m_pending && touchesText(event->type())) {
        settle();
    }
    return LongLineEdit::viewportEvent(event);
}

void AnswerPanel::keyPressEvent(QKeyEvent *event)
{
    // Shift+Enter would put a line separator inside a text line; every Enter ends the line.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ShiftModifier)) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                        event->text(), event->isAutoRepeat(), event->count());
        LongLineEdit::keyPressEvent(&plain);
        // The base class handled the copy, so its verdict is carried back to the original event,
        // which decides whether the key goes on to the parent.
        event->setAccepted(plain.isAccepted());
        return;
    }
    LongLineEdit::keyPressEvent(event);
}

} // namespace frame
