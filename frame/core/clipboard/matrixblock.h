#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace frame {

// A rectangular block of cell texts as the matrix clipboard moves it: rows of equally many
// texts, each text exactly as it stands in its cell.
struct MatrixBlock
{
    QList<QStringList> rows;

    int rowCount() const { return int(rows.size()); }
    int columnCount() const { return rows.isEmpty() ? 0 : int(rows.first().size()); }
    // No row, or rows without a text.
    bool isEmpty() const { return rowCount() == 0 || columnCount() == 0; }
    bool operator==(const MatrixBlock &other) const = default;
};

// The longest text an operation writes into a cell: formatReal of an extended value, a sign,
// fifteen digits with the mark and a four-digit exponent ("-1,23456789012346E-4951"). No value
// that the clipboard reads into a cell is longer, whatever form it comes in.
inline constexpr int longestCellText = 23;
// The longest clipboard text that is read at all, in characters; a longer one is refused
// before any of it is looked at.
inline constexpr qsizetype longestClipboardText = qsizetype(1) << 20;

// What a block may be: at most rows x columns values (the room from the cell the paste starts
// at), numbers read with the user's decimal mark.
struct BlockLimits
{
    int rows = 8;
    int columns = 8;
    QChar mark = u',';
};

// The outcome of reading a clipboard form into a block. A reading either gives the whole block
// or refuses the whole text, saying why: nothing is ever half read.
struct BlockReading
{
    enum class Outcome {
        Read,
        Empty, // no value at all
        TextTooLong, // longer than longestClipboardText
        TooManyRows, // a row beyond limits.rows
        TooManyColumns, // a column beyond limits.columns
        ValueTooLong, // a value longer than longestCellText
        Untypeable, // a value holding a character no one can type into a cell
        Unreadable, // a construct that the form does not allow (what names it)
        ZeroDenominator, // a fraction p/0
    };
    // How the text was written, for the user.
    enum class Form {
        None,
        CellTexts, // the exact texts of this system's copy
        Rows, // lines of values split by tabs, blanks, semicolons or the panel's bars
        Latex,
        Html,
        Journal, // the companion window's text copy
        Python, // nested lists [[..], [..]]
        NumPy, // array([[..], [..]])
        Matlab, // [1 2; 3 4]
        Wolfram, // {{..}, {..}}
        Maxima, // matrix([..], [..])
    };
    // What the reading changed in the values, as bits.
    enum Change {
        PointToComma = 1, // decimal points read as the user's decimal comma
        CommaToPoint = 2, // and the reverse
        MinusSigns = 4, // "−" and other dashes read as "-"
        Fractions = 8, // p/q and \frac{p}{q} written as decimal texts
    };

    Outcome outcome = Outcome::Empty;
    Form form = Form::None;
    int changes = 0;
    MatrixBlock block;
    // For each value read from a fraction, that fraction reduced ("3/4", "-1/3"); an empty text
    // for every other value. The same shape as block.
    QList<QStringList> fractions;
    // Where the refused value stands (1-based; 0 when not known) and what was refused: the
    // value's first characters, the construct, or the character's code ("U+0003").
    int row = 0;
    int column = 0;
    QString what;

    bool ok() const { return outcome == Outcome::Read; }
};

// What a spreadsheet pastes: the texts of a row joined by tabs, the rows by "\n", no line break
// after the last row.
QString plainTextOfBlock(const MatrixBlock &block);

// An HTML table, one <tr> per row and one <td> per text, the texts escaped as HTML. The
// characters that readHtmlTable would otherwise read forgivingly (blanks, decimal marks, "/",
// dashes) are written as character references, so that the table reads back exactly.
QString htmlOfBlock(const MatrixBlock &block);

// A LaTeX pmatrix: the texts of a row joined by " & ", the rows by " \\" and a line break. The
// characters LaTeX reserves are written as math mode takes them (\& \% \# \$ \_ \{ \} \backslash{}
// \wedge{} \sim{}); the characters readBlock would otherwise read forgivingly (decimal marks,
// "/", dashes, any other blank-like character) and a "[" that starts a text are written in
// braces ({,} keeps a decimal comma tight), blanks as "\ " and an empty text as "{}", so that
// every text reads back exactly.
QString latexOfBlock(const MatrixBlock &block);

// The MIME type under which the clipboard carries the block's texts exactly (cellsOfBlock), next
// to the plain text and HTML forms; programs that do not know it use the plain text.
extern const QString cellTextsMimeType;
// The block's texts exactly as they stand (a JSON array of rows, each an array of strings).
QByteArray cellsOfBlock(const MatrixBlock &block);

// Whether a pasted text is a block rather than one value: it holds a tab, or more than one line
// that is not blank (blank: empty, or blanks and tabs only). A value followed by a line break is
// one value. Looks at each character at most once and stops at the answer.
bool isBlockText(const QString &text);

// The first character of text that no one can type into a cell (a control character such as a
// line break or a tab, a format, private use or unassigned character, a lone surrogate), as
// "U+0003"; an empty text when there is none.
QString untypeableCharacter(const QString &text);

// The block that cellsOfBlock wrote, taken exactly as it is (no value is converted), within
// limits; refused when it is malformed (not an array of equally long arrays of strings), larger
// than the limits, or holds a value longer than longestCellText or with a character no one can
// type. The data's size is checked before it is parsed.
BlockReading readCellTexts(const QByteArray &data, const BlockLimits &limits);

// The block a pasted text stands for, read in the first of these forms that the text has, and
// refused at the first row or column beyond the limits (the text is never read further):
//  - LaTeX: the text holds \begin{, \frac, or & or \\ with no tab between two other characters
//    of a line. Only the body of the first matrix environment is read when there is one. Rows
//    end at \\ (a spacing [..] after it skipped) or at a line break (unless the line ends with
//    &), values at &. Spacing, $, \left and \right with their delimiters, \hline and the
//    environments' arguments are left out, white space is not part of a value; {c} and "\ " stand
//    for the character exactly as it is, {} for nothing, the escapes latexOfBlock writes for
//    their characters, \frac{p}{q} (\dfrac, \tfrac) for the fraction p/q. Any other control word
//    or an unclosed group is refused as unreadable.
//  - Tabs (what spreadsheets copy): the text holds a tab. Values are exactly the texts between
//    the tabs, blanks included; empty values at the end of a row are dropped.
//  - The companion window's text copy: a line "Матрица…:" under a numbered step. The rows
//    (tab-separated) of the first matrix of the last step are read.
//  - Bracket forms, the whole text being one: Python lists [[1, 2], [3, 4]], NumPy
//    array([[1., 2.], [3., 4.]]) (also printed without commas), MATLAB/Octave [1 2; 3 4] (rows
//    by ";" or lines), Wolfram {{1, 2}, {3, 4}}, Maxima matrix([1, 2], [3, 4]). Values are
//    split by commas, or by blanks where a row has no comma; a deeper list is refused.
//  - The answer panel's rows: some line ends with "|"; only such lines are rows.
//  - Semicolons: a line holds ";".
//  - Runs of blanks.
// Outside the tab form values are trimmed of blanks. Blank lines are skipped; rows shorter
// than the longest are filled up with empty texts. Then, outside the exact forms, each value is
// read forgivingly: a leading dash ("−" U+2212, "–" and the like) that makes it a number or a
// fraction is read as "-"; a fraction p/q of integers becomes the decimal text formatReal writes
// for it with limits.mark (its fraction kept in fractions), p/0 is refused; and when the numbers
// of the block use only the other decimal mark, that mark is read as limits.mark ("1." becomes
// "1"). A value still longer than longestCellText, or holding a character that no one can type
// (a control character, a line break, a tab, an unassigned or private one), refuses the text.
BlockReading readBlock(const QString &text, const BlockLimits &limits);

// The block of the first HTML table in html (<tr> rows of <td> or <th> values; tags inside a
// value are left out, white space runs read as one blank and trimmed, character references
// decoded), read forgivingly and within limits as readBlock reads its values.
BlockReading readHtmlTable(const QString &html, const BlockLimits &limits);

} // namespace frame
