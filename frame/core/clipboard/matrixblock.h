#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace frame {

// A rectangular block of cell texts as the matrix clipboard moves it: rows of equally many
// texts, each text exactly as it stands in its cell (no number is converted anywhere here).
struct MatrixBlock
{
    QList<QStringList> rows;

    int rowCount() const { return int(rows.size()); }
    int columnCount() const { return rows.isEmpty() ? 0 : int(rows.first().size()); }
    // No row, or rows without a text.
    bool isEmpty() const { return rowCount() == 0 || columnCount() == 0; }
    bool operator==(const MatrixBlock &other) const = default;
};

// The block with every row filled up with empty texts to the longest row's length, so that it
// is rectangular.
MatrixBlock rectangularBlock(QList<QStringList> rows);

// What a spreadsheet pastes: the texts of a row joined by tabs, the rows by "\n", no line break
// after the last row.
QString plainTextOfBlock(const MatrixBlock &block);

// An HTML table, one <tr> per row and one <td> per text, the texts escaped as HTML.
QString htmlOfBlock(const MatrixBlock &block);

// A LaTeX pmatrix: the texts of a row joined by " & ", the rows by " \\" and a line break. Every
// comma is written {,} so that LaTeX keeps a decimal comma tight instead of spacing it as a
// list separator; the characters LaTeX reserves are written as math mode takes them (\& \% \#
// \$ \_ \{ \} \backslash{} \wedge{} \sim{}). Blanks at the start and end of a text are lost in
// LaTeX and are not written.
QString latexOfBlock(const MatrixBlock &block);

// The MIME type under which the clipboard carries the block's texts exactly (cellsOfBlock), next
// to the plain text and HTML forms; programs that do not know it use the plain text.
extern const QString cellTextsMimeType;
// The block's texts exactly as they stand (a JSON array of rows, each an array of strings).
QByteArray cellsOfBlock(const MatrixBlock &block);
// The block that cellsOfBlock wrote; an empty block for anything else (a non-rectangular or
// malformed array included).
MatrixBlock blockOfCells(const QByteArray &data);

// Whether a pasted text is a block rather than one value: it holds a tab, or more than one line
// that is not blank (blank: empty, or blanks and tabs only). A value followed by a line break is
// one value.
bool isBlockText(const QString &text);

// The block a pasted text stands for. Rows are the text's lines (cut at CR LF, LF or CR); blank
// lines are skipped wherever they are. The values of a row are separated, in the first of these
// forms that the text has:
//  1. LaTeX: the text holds &, \\ or \begin{. Rows end at \\ (an optional [..] after it is
//     skipped), values at an unescaped &; \begin{..} (with the column argument of an array),
//     \end{..}, \left and \right with their delimiters, \[, \], \hline and unescaped $ are left
//     out; {,} is a comma and the escapes that latexOfBlock writes stand for their characters.
//     Values are trimmed of white space; a row without any value is skipped.
//  2. Tabs (what spreadsheets copy): the text holds a tab. Values are exactly the texts between
//     the tabs, blanks included; empty values at the end of a row (a trailing tab) are dropped.
//  3. The answer panel's rows: some line ends with "|" (blanks after it aside), as the rows that
//     the programs write do ("1 | 2 | "). Only such lines are rows (a sign line or a heading
//     among them is skipped); values are the trimmed texts between the bars, empty ones at the
//     end of a row (after the last bar) dropped.
//  4. Semicolons: a line holds ";". Values are the trimmed texts between them; empty ones at the
//     end of a row are dropped.
//  5. Runs of blanks.
// Rows shorter than the longest are filled up with empty texts. A text without any value gives
// the empty block.
MatrixBlock parseBlock(const QString &text);

} // namespace frame
