#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCursor>

#include <functional>

namespace frame {

// A plain text box in which a text line of a megabyte stays cheap to lay out, type in, copy and
// paste, and otherwise behaves as QPlainTextEdit does. The answer panel is one.
//
// When the box wraps, a line breaks at word boundaries, and anywhere inside a word longer than
// the box is wide. Breaking that way costs time in proportion to the length of the unbroken run
// for every screen line, so while some text line holds a run of more than longRunLength
// characters without a blank, the box wraps anywhere instead: a megabyte without blanks is then
// laid out in linear time. Text without such runs wraps exactly as before.
//
// Qt lays a paragraph out again as a whole after every edit in it, so in a wrapping box a
// keystroke in a text line of a megabyte would cost a third of a second. A text line longer than
// softLineLength characters that is set, appended, or pasted or dropped by the user, is therefore
// held as several paragraphs ("pieces") of about pieceLength characters, each cut after its last
// blank or tab where it has one and never inside a character or before a combining mark (text
// added to a paragraph that already holds a piece's length goes on to its first blank); every
// piece after the first carries a paragraph format property saying that it continues the line
// before it, which undo and redo restore with the text. On the screen each piece starts a new
// screen line; the readers here (documentLineCount, documentLine, documentText) and copying and
// dragging see the line whole, and Enter, Backspace, Delete and the arrow keys treat a piece
// boundary as the point between two characters. Shorter lines, and every line of a box that does
// not wrap, are one paragraph each, exactly as in a plain text box.
//
// Everything here rests on how Qt treats paragraph formats: QTextCursor::insertText and
// insertBlock give a new paragraph the format of the one they split, and removing a selection
// that starts at a paragraph's start leaves the format of its last paragraph. The tests of this
// class (tst_longlineedit) hold each of those cases, so that a change in Qt shows there.
class LongLineEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit LongLineEdit(QWidget *parent = nullptr);

    // Runs of more characters than this without a blank or tab make the box wrap anywhere.
    static constexpr int longRunLength = 1024;
    // In a wrapping box, a text line longer than this is held in pieces of about pieceLength
    // characters.
    static constexpr int softLineLength = 4096;
    static constexpr int pieceLength = longRunLength;

protected:
    // The whole text becomes text (lines separated by "\n"), in pieces where a line needs them;
    // the undo history is cleared, as by setPlainText.
    void setLines(const QString &text);
    // Appends text (line breaks "\n") at the end of the text as one edit, one undo step.
    void appendAtEnd(const QString &text);
    // Replaces the cursor's selection by s (inserts at the cursor when it is empty) as one edit;
    // CR LF, CR and LF in s break the line. The cursor ends after s.
    void replaceSelection(QTextCursor &cursor, const QString &s);

    // The document's text lines, pieces joined: their number, line i (at least its first atLeast
    // characters, the whole line where it is shorter) and the whole text with "\n" between lines.
    int documentLineCount() const;
    QString documentLine(int i, qsizetype atLeast) const;
    QString documentText() const;

    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void noteChangedBlocks(int from, int charsAdded);
    void updateWrapMode();
    void releaseWrapAnywhere();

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

    // Set while setLines or appendAtEnd writes a text holding a long run: the box wraps anywhere
    // throughout.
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
