#include "frame/widgets/panel/longlineedit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <functional>

namespace frame {

namespace {

bool isBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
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
        } else if (++run > LongLineEdit::longRunLength) {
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

// The paragraph format property that marks a piece continuing the text line of the paragraph
// before it.
constexpr int continuesLine = QTextFormat::UserProperty + 1;

bool continues(const QTextBlock &block)
{
    return block.isValid() && block.previous().isValid()
        && block.blockFormat().hasProperty(continuesLine);
}

// The format of a paragraph that starts a text line, otherwise the same as format.
QTextBlockFormat lineFormat(QTextBlockFormat format)
{
    format.clearProperty(continuesLine);
    return format;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Where QTextCursor::insertText starts a new paragraph.
bool isParagraphBreak(QChar c)
{
    return isBreak(c) || c == QChar(0xfdd0) || c == QChar(0xfdd1);
}

// The text lines of s as QTextCursor::insertText cuts it: at CR LF, CR, LF, U+2029 and the frame
// marks U+FDD0 and U+FDD1.
QList<QStringView> paragraphsOf(QStringView s)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (!isParagraphBreak(s[i])) {
            continue;
        }
        lines.append(s.mid(start, i - start));
        if (s[i] == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') {
            ++i;
        }
        start = i + 1;
    }
    lines.append(s.mid(start));
    return lines;
}

// The end of the piece of line that starts at from and holds at most room characters: after its
// last blank or tab when it has one, and never between the two halves of a character or before a
// mark that belongs to the character before it.
qsizetype pieceEnd(QStringView line, qsizetype from, qsizetype room)
{
    if (line.size() - from <= room) {
        return line.size();
    }
    qsizetype cut = from + room;
    for (qsizetype i = cut; i > from; --i) {
        if (isBlank(line[i - 1])) {
            cut = i;
            break;
        }
    }
    const qsizetype windowStart = std::max(from, cut - 32);
    const qsizetype windowEnd = std::min(line.size(), cut + 8);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme,
                                   line.mid(windowStart, windowEnd - windowStart).toString());
    characters.setPosition(cut - windowStart);
    if (!characters.isAtBoundary()) {
        const qsizetype previous = characters.toPreviousBoundary();
        if (previous > 0) {
            cut = windowStart + previous;
        } else if (cut > from + 1 && line[cut].isLowSurrogate()
                   && line[cut - 1].isHighSurrogate()) {
            --cut;
        }
    }
    return cut;
}

// The end of the part of line that goes on in the paragraph before it, which holds held characters
// and ends with tail: the paragraph is filled up to pieceLength characters, cut after a blank or
// tab as pieceEnd cuts; where it is full, or the room holds no blank, the part goes on to the
// line's first blank or tab within pieceLength characters. A mark or the second half of a
// character stays with the character before it.
qsizetype joinEnd(QStringView tail, QStringView line, qsizetype held)
{
    const qsizetype room = std::max<qsizetype>(LongLineEdit::pieceLength - held, 0);
    const qsizetype reach = std::min<qsizetype>(line.size(), LongLineEdit::pieceLength);
    qsizetype cut = -1;
    for (qsizetype i = std::min(room, line.size()); i > 0 && cut < 0; --i) {
        if (isBlank(line[i - 1])) {
            cut = i;
        }
    }
    for (qsizetype i = room; i < reach && cut < 0; ++i) {
        if (isBlank(line[i])) {
            cut = i + 1;
        }
    }
    if (cut < 0) {
        cut = std::min(room, line.size());
    }
    const QStringView before = tail.mid(std::max<qsizetype>(0, tail.size() - 32));
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme,
                                   before.toString()
                                       + line.mid(0, std::min(line.size(), cut + 32)).toString());
    characters.setPosition(before.size() + cut);
    if (!characters.isAtBoundary()) {
        const qsizetype next = characters.toNextBoundary();
        if (next > 0) {
            cut = next - before.size();
        }
    }
    return std::min(cut, line.size());
}

// The run of characters without a blank or tab that the pieces of block's text line before it end
// with, counted as far as it matters.
int runBefore(const QTextBlock &block)
{
    int run = 0;
    for (QTextBlock piece = block; continues(piece) && run <= LongLineEdit::longRunLength;) {
        piece = piece.previous();
        const QString text = piece.text();
        const int trailing = trailingRun(text);
        run += trailing;
        if (trailing < text.size()) {
            break;
        }
    }
    return run;
}

// A selected text as Qt's own text/plain of it: U+2028 is a line break, a no-break space a blank.
QString asPlainText(QString text)
{
    for (QChar &c : text) {
        if (c == QChar::LineSeparator || c == QChar(0xfdd0) || c == QChar(0xfdd1)) {
            c = u'\n';
        } else if (c == QChar::Nbsp) {
            c = u' ';
        }
    }
    return text;
}

} // namespace

LongLineEdit::LongLineEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // The document reports a change before it lays the changed text out, so the wrap mode that
    // suits the new text is in place for that layout.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int from, int, int charsAdded) { noteChangedBlocks(from, charsAdded); });
    connect(document(), &QTextDocument::contentsChanged, this,
            [this] { m_lineStartsStale = true; });
}

void LongLineEdit::noteChangedBlocks(int from, int charsAdded)
{
    m_lineStartsStale = true;
    QTextDocument *doc = document();
    const QTextBlock last = doc->findBlock(from + charsAdded);
    QTextBlock block = doc->findBlock(from);
    for (; block.isValid(); block = block.next()) {
        const int run = m_pieces ? runBefore(block) : 0;
        block.setUserState(hasLongRun(block.text(), run) ? longRunState : -1);
        if (block == last) {
            break;
        }
    }
    // A run goes on into the next pieces of the line for as long as they hold no blank.
    for (block = block.isValid() ? block.next() : block; m_pieces && continues(block);
         block = block.next()) {
        const QString text = block.text();
        block.setUserState(hasLongRun(text, runBefore(block)) ? longRunState : -1);
        if (trailingRun(text) < text.size()) {
            break;
        }
    }
    updateWrapMode();
}

void LongLineEdit::updateWrapMode()
{
    bool anyLongRun = m_holdWrapAnywhere;
    for (QTextBlock block = document()->begin(); block.isValid() && !anyLongRun;
         block = block.next()) {
        anyLongRun = block.userState() == longRunState;
    }
    setWordWrapMode(anyLongRun ? QTextOption::WrapAnywhere
                               : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

int LongLineEdit::documentLineCount() const
{
    if (!m_pieces) {
        return document()->blockCount();
    }
    if (m_lineStartsStale) {
        m_lineStarts.clear();
        int number = 0;
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            if (!continues(block)) {
                m_lineStarts.append(number);
            }
            ++number;
        }
        m_lineStartsStale = false;
    }
    return int(m_lineStarts.size());
}

// Text line i of the document, or at least its first atLeast characters.
QString LongLineEdit::documentLine(int i, qsizetype atLeast) const
{
    if (!m_pieces) {
        return document()->findBlockByNumber(i).text();
    }
    (void)documentLineCount();
    QTextBlock block = document()->findBlockByNumber(m_lineStarts[i]);
    QString line = block.text();
    for (block = block.next(); line.size() < atLeast && continues(block); block = block.next()) {
        line += block.text();
    }
    return line;
}

QString LongLineEdit::documentText() const
{
    QString all;
    const QTextBlock first = document()->begin();
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        if (block != first && !(m_pieces && continues(block))) {
            all += u'\n';
        }
        all += block.text();
    }
    return all;
}

void LongLineEdit::setLines(const QString &text)
{
    // Setting a text empties the document and lays the new text out before the document reports
    // the insertion, so a long run holds the panel wrapping anywhere from before the write on.
    m_holdWrapAnywhere = hasLongRun(text);
    if (m_holdWrapAnywhere) {
        updateWrapMode();
    }
    QList<int> pieces;
    const QString cut = inPieces(text, pieces);
    m_pieces = !pieces.isEmpty();
    setPlainText(cut);
    if (m_pieces) {
        markPieces(pieces);
    }
    releaseWrapAnywhere();
}

void LongLineEdit::appendAtEnd(const QString &text)
{
    m_holdWrapAnywhere = hasLongRun(text, trailingRun(document()->lastBlock().text()));
    if (m_holdWrapAnywhere) {
        updateWrapMode();
    }
    // One edit at the end of the text: one layout of the changed blocks, one undo step.
    QTextCursor end(document());
    end.setPosition(document()->characterCount() - 1);
    if (needsInsertLines(end, text)) {
        insertLines(end, text, lineFormat(end.blockFormat()));
    } else {
        end.insertText(text);
    }
    releaseWrapAnywhere();
}

void LongLineEdit::releaseWrapAnywhere()
{
    if (m_holdWrapAnywhere) {
        m_holdWrapAnywhere = false;
        updateWrapMode();
    }
}

void LongLineEdit::replaceSelection(QTextCursor &cursor, const QString &s)
{
    if (needsInsertLines(cursor, s)) {
        const QTextBlock at = document()->findBlock(cursor.selectionStart());
        insertLines(cursor, s, lineFormat(at.blockFormat()));
        return;
    }
    QString normal = s;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const int lineStart = lineStartRemovedBy(cursor);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    keepLineStart(lineStart);
    cursor.insertText(normal);
    cursor.endEditBlock();
}

bool LongLineEdit::needsPieces(const QTextCursor &cursor, QStringView s) const
{
    if (lineWrapMode() == QPlainTextEdit::NoWrap) {
        return false;
    }
    // What stays of the paragraphs the selection starts and ends in.
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    const qsizetype before = cursor.selectionStart() - first.position();
    const qsizetype after = last.position() + last.length() - 1 - cursor.selectionEnd();
    if (before + s.size() + after <= softLineLength) {
        return false;
    }
    const QList<QStringView> lines = paragraphsOf(s);
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const qsizetype held = (k == 0 ? before : 0) + (k + 1 == lines.size() ? after : 0);
        if (held + lines[k].size() > softLineLength) {
            return true;
        }
    }
    return false;
}

bool LongLineEdit::needsInsertLines(const QTextCursor &cursor, QStringView s) const
{
    // QTextCursor::insertText gives the paragraphs it starts inside a piece the piece's mark.
    const QTextBlock at = document()->findBlock(cursor.selectionStart());
    return needsPieces(cursor, s)
        || (continues(at) && std::any_of(s.begin(), s.end(), isParagraphBreak));
}

// Replaces the cursor's selection by s as one edit, with the paragraph breaks QTextCursor::
// insertText makes; a line whose paragraph would pass softLineLength characters goes on in pieces.
// New text lines get format, their pieces format with the continuation mark.
void LongLineEdit::insertLines(QTextCursor &cursor, QStringView s, const QTextBlockFormat &format)
{
    QTextBlockFormat pieceFormat = format;
    pieceFormat.setProperty(continuesLine, true);
    QTextCharFormat charFormat = cursor.charFormat();
    charFormat.clearProperty(QTextFormat::ObjectType);
    const bool wraps = lineWrapMode() != QPlainTextEdit::NoWrap;

    cursor.beginEditBlock();
    const int lineStart = lineStartRemovedBy(cursor);
    cursor.removeSelectedText();
    keepLineStart(lineStart);
    const QList<QStringView> lines = paragraphsOf(s);
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QStringView line = lines[k];
        if (k > 0) {
            cursor.insertBlock(format, charFormat);
        }
        // The last line is followed by the rest of the paragraph the cursor was in.
        const qsizetype held
            = k + 1 == lines.size() ? cursor.block().length() - 1 : cursor.positionInBlock();
        if (!wraps || held + line.size() <= softLineLength) {
            if (!line.isEmpty()) {
                cursor.insertText(line.toString(), charFormat);
            }
            continue;
        }
        const qsizetype joined = held > 0
            ? joinEnd(QStringView(cursor.block().text()).first(cursor.positionInBlock()), line,
                      held)
            : pieceEnd(line, 0, pieceLength);
        if (joined > 0) {
            cursor.insertText(line.first(joined).toString(), charFormat);
        }
        qsizetype from = joined;
        while (from < line.size()) {
            m_pieces = true;
            cursor.insertBlock(pieceFormat, charFormat);
            const qsizetype end = pieceEnd(line, from, pieceLength);
            cursor.insertText(line.mid(from, end - from).toString(), charFormat);
            from = end;
        }
    }
    cursor.endEditBlock();
}

// The text the document gets for text in a wrapping panel: text itself when no line passes
// softLineLength, else with the lines cut into pieces, whose paragraph numbers are added to pieces.
QString LongLineEdit::inPieces(const QString &text, QList<int> &pieces) const
{
    if (lineWrapMode() == QPlainTextEdit::NoWrap || text.size() <= softLineLength) {
        return text;
    }
    const QList<QStringView> lines = paragraphsOf(text);
    if (std::none_of(lines.begin(), lines.end(),
                     [](QStringView line) { return line.size() > softLineLength; })) {
        return text;
    }
    QString cut;
    cut.reserve(text.size() + text.size() / pieceLength + 1);
    int paragraph = 0;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QStringView line = lines[k];
        if (k > 0) {
            cut += u'\n';
            ++paragraph;
        }
        if (line.size() <= softLineLength) {
            cut += line;
            continue;
        }
        for (qsizetype from = 0; from < line.size();) {
            if (from > 0) {
                cut += u'\n';
                pieces.append(++paragraph);
            }
            const qsizetype end = pieceEnd(line, from, pieceLength);
            cut += line.mid(from, end - from);
            from = end;
        }
    }
    return cut;
}

// Marks the given paragraphs as pieces. Undo and redo are switched off meanwhile: the marks belong
// to the text that was just set, which cleared the undo history.
void LongLineEdit::markPieces(const QList<int> &pieces)
{
    QTextDocument *doc = document();
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor marker(doc);
    marker.beginEditBlock();
    QTextBlock block = doc->begin();
    int number = 0;
    for (const int piece : pieces) {
        for (; number < piece; ++number) {
            block = block.next();
        }
        QTextCursor at(block);
        QTextBlockFormat format = block.blockFormat();
        format.setProperty(continuesLine, true);
        at.setBlockFormat(format);
    }
    marker.endEditBlock();
    doc->setUndoRedoEnabled(undo);
}

// Where removing the selection would lose a line break: Qt gives the paragraph left by removing a
// selection that starts at a paragraph's start the format of the selection's last paragraph, so a
// selection from a text line's start into a piece of a later line would join what is left of that
// piece to the line before. The position of the line's start then, else -1.
int LongLineEdit::lineStartRemovedBy(const QTextCursor &selection) const
{
    if (!m_pieces || !selection.hasSelection()) {
        return -1;
    }
    const int start = selection.selectionStart();
    const QTextBlock first = document()->findBlock(start);
    const QTextBlock last = document()->findBlock(selection.selectionEnd());
    return first.position() == start && first != last && !continues(first) && continues(last)
        ? start
        : -1;
}

// Makes the paragraph starting at position, which started a text line before a removal, start
// one again.
void LongLineEdit::keepLineStart(int position)
{
    if (position < 0) {
        return;
    }
    const QTextBlock block = document()->findBlock(position);
    if (block.position() == position && continues(block)) {
        QTextCursor(block).setBlockFormat(lineFormat(block.blockFormat()));
    }
}

// Events that may remove the user's selection: what they do and keepLineStart are one edit, one
// undo step.
bool LongLineEdit::keepingLineStarts(QEvent *event, const std::function<bool()> &handle)
{
    const bool removes = event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod
        || event->type() == QEvent::Drop || event->type() == QEvent::ContextMenu;
    const int lineStart = removes ? lineStartRemovedBy(textCursor()) : -1;
    if (lineStart < 0) {
        return handle();
    }
    QTextCursor edit(document());
    edit.beginEditBlock();
    const bool handled = handle();
    keepLineStart(lineStart);
    edit.endEditBlock();
    return handled;
}

bool LongLineEdit::event(QEvent *event)
{
    return keepingLineStarts(event, [&] { return QPlainTextEdit::event(event); });
}

bool LongLineEdit::viewportEvent(QEvent *event)
{
    return keepingLineStarts(event, [&] { return QPlainTextEdit::viewportEvent(event); });
}

void LongLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (!keyAtPieceBoundary(event)) {
        QPlainTextEdit::keyPressEvent(event);
    }
}

// Keys that would treat the boundary between two pieces as a line break or as a character: Enter
// is handled here (true); for deleting and moving keys the caret first crosses the boundary, then
// the key does its usual work (false).
bool LongLineEdit::keyAtPieceBoundary(QKeyEvent *event)
{
    if (!m_pieces) {
        return false;
    }
    QTextCursor caret = textCursor();
    const bool editable = !isReadOnly();
    if (editable && event->matches(QKeySequence::InsertParagraphSeparator)) {
        // Qt gives a new paragraph the format of the one it splits, which would make the rest of
        // a piece another piece of the same line instead of a new text line.
        const QTextBlock first = document()->findBlock(caret.selectionStart());
        const QTextBlock afterLast = document()->findBlock(caret.selectionEnd()).next();
        bool touchesPiece = false;
        for (QTextBlock block = first; block.isValid() && !touchesPiece; block = block.next()) {
            touchesPiece = continues(block);
            if (block == afterLast) {
                break;
            }
        }
        if (!touchesPiece) {
            return false;
        }
        caret.beginEditBlock();
        caret.removeSelectedText();
        if (caret.atBlockEnd() && continues(caret.block().next())) {
            caret.movePosition(QTextCursor::NextBlock);
        }
        if (caret.atBlockStart() && continues(caret.block())) {
            // At a boundary the line break takes the place of the one between the pieces.
            caret.setPosition(caret.position() - 1, QTextCursor::KeepAnchor);
        }
        caret.insertBlock(lineFormat(caret.blockFormat()), caret.charFormat());
        caret.endEditBlock();
        setTextCursor(caret);
        ensureCursorVisible();
        event->accept();
        return true;
    }

    const bool backspace
        = (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier))
        || event->matches(QKeySequence::Backspace)
        || event->matches(QKeySequence::DeleteStartOfWord);
    const bool del
        = event->matches(QKeySequence::Delete) || event->matches(QKeySequence::DeleteEndOfWord);
    const bool select = event->matches(QKeySequence::SelectPreviousChar)
        || event->matches(QKeySequence::SelectNextChar)
        || event->matches(QKeySequence::SelectPreviousWord)
        || event->matches(QKeySequence::SelectNextWord);
    const bool back = (editable && backspace && !caret.hasSelection())
        || (event->matches(QKeySequence::MoveToPreviousChar) && !caret.hasSelection())
        || event->matches(QKeySequence::MoveToPreviousWord)
        || event->matches(QKeySequence::SelectPreviousChar)
        || event->matches(QKeySequence::SelectPreviousWord);
    const bool forward = (editable && del && !caret.hasSelection())
        || (event->matches(QKeySequence::MoveToNextChar) && !caret.hasSelection())
        || event->matches(QKeySequence::MoveToNextWord)
        || event->matches(QKeySequence::SelectNextChar)
        || event->matches(QKeySequence::SelectNextWord);
    const QTextCursor::MoveMode mode = select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    const int start = caret.position();
    if (back) {
        while (caret.atBlockStart() && continues(caret.block())) {
            caret.setPosition(caret.position() - 1, mode);
        }
    } else if (forward) {
        while (caret.atBlockEnd() && continues(caret.block().next())) {
            caret.setPosition(caret.position() + 1, mode);
        }
    }
    if (caret.position() != start) {
        setTextCursor(caret);
    }
    return false;
}

QMimeData *LongLineEdit::createMimeDataFromSelection() const
{
    const QTextCursor selection = textCursor();
    const int from = selection.selectionStart();
    const int to = selection.selectionEnd();
    bool crossesPiece = false;
    if (m_pieces) {
        for (QTextBlock block = document()->findBlock(from).next();
             block.isValid() && block.position() <= to && !crossesPiece; block = block.next()) {
            crossesPiece = continues(block);
        }
    }
    if (!crossesPiece) {
        return QPlainTextEdit::createMimeDataFromSelection();
    }
    // The selected text with a line break only where a text line ends.
    QString text;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        if (block.position() > from && !continues(block)) {
            text += u'\n';
        }
        const int start = std::max(from, block.position()) - block.position();
        const int end = std::min(to, block.position() + block.length() - 1) - block.position();
        text += QStringView(block.text()).mid(start, end - start);
    }
    auto *plain = new QMimeData;
    plain->setText(asPlainText(text));
    return plain;
}

void LongLineEdit::insertFromMimeData(const QMimeData *source)
{
    // Qt pastes plain text unless the data offers Markdown first; plain text with a line too
    // long for one paragraph goes in pieces, with Qt's own paragraph breaks and formats.
    QTextCursor caret = textCursor();
    if (isReadOnly() || !source || !source->hasText()
        || source->formats().value(0) == QLatin1String("text/markdown")
        || !needsPieces(caret, source->text())) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    insertLines(caret, source->text(), QTextBlockFormat());
    setTextCursor(caret);
    ensureCursorVisible();
}

} // namespace frame
