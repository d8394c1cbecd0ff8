#pragma once

#include "frame/core/base/view.h"

#include <QPlainTextEdit>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCursor>

#include <functional>

namespace frame {

// The answer panel (Memo1): an editable multi-line text box whose text is the answer. Text lines
// are the text cut at line breaks, whatever the screen wraps; in a file they end with CR LF.
// The panel is the source of truth for its text, including what the user typed into it.
//
// Operations made while a guarded handler runs are collected and applied to the document once,
// when the outermost handler ends or an error is about to be shown (HandlerEvents::settle), so a
// handler's run costs about one document update; lineAt and lineCount see them at once.
//
// When the panel wraps, a line breaks at word boundaries, and anywhere inside a word longer than
// the panel is wide. Breaking that way costs time in proportion to the length of the unbroken run
// for every screen line, so while some text line holds a run of more than longRunLength
// characters without a blank, the panel wraps anywhere instead: a megabyte without blanks is then
// laid out in linear time. Text without such runs wraps exactly as before.
//
// Qt lays a paragraph out again as a whole after every edit in it, so in a wrapping panel a
// keystroke in a text line of a megabyte would cost a third of a second. A text line longer than
// softLineLength characters that a program writes, or that the user pastes or drops, is therefore
// held as several paragraphs ("pieces") of about pieceLength characters, each cut after its last
// blank or tab where it has one and never inside a character or before a combining mark (text
// added to a paragraph that already holds a piece's length goes on to its first blank); every
// piece after the first carries a paragraph format property saying that it continues the line
// before it, which undo and redo restore with the text. On the screen each piece starts a new
// screen line; everything that reads the text (lineAt, lineCount, text, saving, copying, dragging)
// sees the line whole, and Enter, Backspace, Delete and the arrow keys treat a piece boundary as
// the point between two characters. Shorter lines, and every line of a panel that does not wrap,
// are one paragraph each, exactly as in a plain text box.
class AnswerPanel : public QPlainTextEdit, public AnswerView
{
    Q_OBJECT
public:
    // The font is Times New Roman of 19 pixels.
    explicit AnswerPanel(QWidget *parent = nullptr);

    // How the text lines run on the screen: cut at the panel's width, or on past it.
    enum class Wrapping { AtWidth, None };
    // Sets the panel up in its window: objectName Memo1, the spoken name "Ответ", geometry rect,
    // the wrapping, the vertical scroll bar always shown and the horizontal one shown exactly
    // when the lines run on past the width.
    void place(const QRect &rect, Wrapping wrapping);

    // The text becomes empty; caret at 0, selection empty.
    void clear() override;
    // Replaces the selection by s (inserts at the caret when it is empty); caret after s.
    void append(const QString &s) override;
    // Appends one line break at the end of the text; caret at the end.
    void addLine() override;
    // Text line i without its line break; empty past the end; at most its first 4096 characters.
    QString lineAt(int i) const override;
    // Number of text lines: line breaks + 1 (the empty text has one, empty line).
    int lineCount() const;
    // The whole text with "\n" between lines.
    QString text() const;

    // Applies collected operations to the document now.
    void settle();

    // Runs of more characters than this without a blank or tab make the panel wrap anywhere.
    static constexpr int longRunLength = 1024;
    // In a wrapping panel, a text line longer than this is held in pieces of about pieceLength
    // characters.
    static constexpr int softLineLength = 4096;
    static constexpr int pieceLength = longRunLength;

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    bool deferring() const;
    bool caretAtEndEmpty() const;
    void beginPending();
    void appendToPending(const QString &s);
    void noteChangedBlocks(int from, int charsAdded);
    void updateWrapMode();

    bool needsPieces(const QTextCursor &cursor, QStringView s) const;
    // Whether s replacing the cursor's selection goes in through insertLines: it needs pieces, or
    // it breaks the paragraph of a piece.
    bool needsInsertLines(const QTextCursor &cursor, QStringView s) const;
    void insertLines(QTextCursor &cursor, QStringView s, const QTextBlockFormat &format);
    QString inPieces(const QString &text, QList<int> &pieces) const;
    void markPieces(const QList<int> &pieces);
    bool keyAtPieceBoundary(QKeyEvent *event);
    int lineStartRemovedBy(const QTextCursor &selection) const;
    void keepLineStart(int position);
    bool keepingLineStarts(QEvent *event, const std::function<bool()> &handle);
    int documentLineCount() const;
    QString documentLine(int i, qsizetype atLeast) const;
    QString documentText() const;

    // Collected operations: the text is the document's blocks with the last one continued by
    // m_tail[0] and followed by the rest of m_tail, or m_tail alone after a clear.
    bool m_pending = false;
    bool m_replaceAll = false;
    QStringList m_tail;
    // Set while settle writes a text holding a long run: the panel wraps anywhere throughout.
    bool m_holdWrapAnywhere = false;
    // Set once a piece is written and kept until the whole text is replaced by one without:
    // until then every paragraph is a text line and the readers take the quick way.
    bool m_pieces = false;
    // With pieces: the paragraph number of each text line's first piece, rebuilt when read after
    // the document changed, so that reading every line stays linear.
    mutable QList<int> m_lineStarts;
    mutable bool m_lineStartsStale = true;
};

} // namespace frame
