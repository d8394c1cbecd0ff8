/*
 * Checks that a matrix survives the clipboard: texts are split into cells or refused with a reason
 * and a place, and blocks are written out as plain text, HTML, LaTeX and cell texts. Slots ending
 * in _data fill a table, and Qt Test runs the slot of the same name once for each of its rows.
 * Reading depends on the limits passed in, which carry the room for rows and columns and the
 * decimal mark to convert to. The written forms are compared literally and also fed back to their
 * readers, so a writer and its reader have to change together.
 */
#include "frame/core/clipboard/matrixblock.h"

#include <QTest>

using frame::BlockLimits;
using frame::BlockReading;
using frame::MatrixBlock;
using Rows = QList<QStringList>;
using Outcome = BlockReading::Outcome;
using Form = BlockReading::Form;

// Test data columns hold their values by meta type, and these declarations have to stand at global
// scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Form)

namespace {

// Eight by eight is small enough that the ninth row or column is already a refusal. The mark is
// the one numbers are converted to, not the only one accepted.
const BlockLimits comma{ .rows = 8, .columns = 8, .mark = u',' };
const BlockLimits point{ .rows = 8, .columns = 8, .mark = u'.' };

// Built from its code point because U+2212 is hard to tell from the ASCII hyphen in source text,
// and the tests below depend on the difference.
QString minus()
{
    return QString(QChar(0x2212));
}

} // namespace

class TestMatrixBlock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Fixes the exact text of the three written forms. Rows are separated and not terminated, so
    // neither the plain text nor the LaTeX body ends with a row break after the last row.
    void copiedForms()
    {
        const MatrixBlock block{ Rows{ { "1,5", "-2" }, { "3", "4E-5" } } };
        QCOMPARE(frame::plainTextOfBlock(block), QStringLiteral("1,5\t-2\n3\t4E-5"));
        // The decimal comma leaves as a character reference here and as {,} in LaTeX. Both have to
        // come back as a bare comma, which roundTrips checks.
        QCOMPARE(frame::htmlOfBlock(block),
                 QStringLiteral("<table><tr><td>1&#44;5</td><td>-2</td></tr>"
                                "<tr><td>3</td><td>4E-5</td></tr></table>"));
        QCOMPARE(frame::latexOfBlock(block),
                 QStringLiteral("\\begin{pmatrix}\n1{,}5 & -2 \\\\\n3 & 4E-5\n\\end{pmatrix}"));
    }

    // Cells may hold any typed text, not just numbers, so characters with a meaning in the target
    // form must not leak into its structure: a bare & in LaTeX would split "a&b" into two cells.
    void reservedCharactersAreEscaped()
    {
        const MatrixBlock block{ Rows{ { "a&b", "<5>" }, { "x_1 % #$", "\\{^~}" } } };
        // Blanks inside a value become &#32; because readHtmlTable trims ordinary blanks around a
        // cell's text, as htmlTables shows. Underscore, percent and braces mean nothing to HTML
        // and stay as they are.
        QCOMPARE(frame::htmlOfBlock(block),
                 QStringLiteral("<table><tr><td>a&amp;b</td><td>&lt;5&gt;</td></tr>"
                                "<tr><td>x_1&#32;%&#32;#$</td><td>\\{^~}</td></tr></table>"));
        // The last cell is the five characters \{^~} once the C++ escapes are undone. The
        // backslash, caret and tilde turn into commands closed by {}, so a following character
        // can't run into the command name.
        QCOMPARE(frame::latexOfBlock(block),
                 QStringLiteral("\\begin{pmatrix}\na\\&b & <5> \\\\\nx\\_1\\ \\%\\ \\#\\$ & "
                                "\\backslash{}\\{\\wedge{}\\sim{}\\}\n\\end{pmatrix}"));
        // The reader has to know each command the writer uses, since an unknown one such as \alpha
        // makes the whole text unreadable.
        QCOMPARE(frame::readBlock(frame::latexOfBlock(block), comma).block, block);
    }

    // Decides between one value and a block. A tab or a second line with content makes a block;
    // blanks, semicolons and surrounding empty lines don't.
    void isBlockText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("block");
        QTest::newRow("one value") << "5" << false;
        QTest::newRow("value with a trailing LF") << "5\n" << false;
        QTest::newRow("value with a trailing CR LF") << "5\r\n" << false;
        QTest::newRow("value between empty lines") << "\n5\n \n" << false;
        // Narrower than readBlock, which splits this same text into three cells when it is called.
        QTest::newRow("values on one line by blanks") << "1 2 3" << false;
        QTest::newRow("values on one line by semicolons") << "1;2" << false;
        // A tab counts even with nothing after it, so "5" and "5 followed by a tab" are told apart
        // although both read as one cell.
        QTest::newRow("value with a trailing tab") << "5\t" << true;
        QTest::newRow("two lines") << "1\n2" << true;
        QTest::newRow("two lines around an empty one") << "1\r\n\r\n2" << true;
    }
    void isBlockText()
    {
        QFETCH(QString, text);
        QFETCH(bool, block);
        QCOMPARE(frame::isBlockText(text), block);
    }

    // Clipboards as people and programs write them, each with the matrix it must give under a
    // decimal comma.
    void readBlock_data()
    {
        // Here rows is the expected matrix after conversion and changes is the set of conversions
        // reported, combined as bits. Zero means the values were taken as written.
        QTest::addColumn<QString>("text");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<Form>("form");
        QTest::addColumn<int>("changes");
        const Form rows = Form::Rows;
        const int none = 0;
        const int pointToComma = BlockReading::PointToComma;
        const int minusSigns = BlockReading::MinusSigns;
        const int fractions = BlockReading::Fractions;

        // The tab that ends each line opens no third column, and the final line break opens no
        // third row.
        QTest::newRow("spreadsheet: trailing tabs, CR LF, final empty line")
            << "1\t2,5\t\r\n-3\t4E5\t\r\n"
            << Rows{ { "1", "2,5" }, { "-3", "4E5" } } << rows << none;
        // With tabs as separators the blanks belong to the values. With semicolons or bars they
        // are trimmed.
        QTest::newRow("tab values keep their blanks")
            << " 1\t2 \n3\t4" << Rows{ { " 1", "2 " }, { "3", "4" } } << rows << none;
        QTest::newRow("empty spreadsheet cell inside a row")
            << "1\t\t3\n4\t5\t6" << Rows{ { "1", "", "3" }, { "4", "5", "6" } } << rows << none;
        // The longest row sets the width, and shorter ones are padded at the end: the lone 4
        // becomes 4 and two empty texts.
        QTest::newRow("short row filled with empty texts")
            << "1\t2\t3\n4" << Rows{ { "1", "2", "3" }, { "4", "", "" } } << rows << none;
        // An empty line is skipped, not turned into a row of empty cells.
        QTest::newRow("empty line inside the block")
            << "1\t2\n\n3\t4\n"
            << Rows{ { "1", "2" }, { "3", "4" } } << rows << none;
        QTest::newRow("lone CR line breaks")
            << "1 2\r3 4" << Rows{ { "1", "2" }, { "3", "4" } } << rows << none;
        // A semicolon at the end of a line closes the last value, so the second row has three
        // cells and not four.
        QTest::newRow("semicolons") << "1;2;3\n4; 5 ;6;\n"
                                    << Rows{ { "1", "2", "3" }, { "4", "5", "6" } } << rows << none;
        // The stronger separator wins: once semicolons split the line, the comma in 1,5 is left as
        // a decimal mark.
        QTest::newRow("semicolons with decimal commas")
            << "1,5;-2\n3;4" << Rows{ { "1,5", "-2" }, { "3", "4" } } << rows << none;
        QTest::newRow("runs of blanks") << "  1   2\n3 4  \n"
                                        << Rows{ { "1", "2" }, { "3", "4" } } << rows << none;
        QTest::newRow("one value") << "5" << Rows{ { "5" } } << rows << none;
        QTest::newRow("one line of values") << "1 2 3" << Rows{ { "1", "2", "3" } } << rows << none;

        QTest::newRow("Excel: CR LF after every row")
            << "1\t-2,5\r\n3\t4\r\n"
            << Rows{ { "1", "-2,5" }, { "3", "4" } } << rows << none;
        // Only the mark is exchanged. The digits stay as printed, so 1.5000 becomes 1,5000 and
        // keeps its trailing zeros.
        QTest::newRow("Octave and MATLAB printed output")
            << "   1.5000  -2.0000\n   3.0000   4.2500\n"
            << Rows{ { "1,5000", "-2,0000" }, { "3,0000", "4,2500" } } << rows << pointToComma;
        // Two conversions in one block, so both bits are expected: 0.5 turns into 0,5 and the
        // U+2212 before 1 into a hyphen.
        QTest::newRow("a word processor's table: a minus sign and a decimal point")
            << QStringLiteral("0.5\t") + minus() + "1\n2\t3\n"
            << Rows{ { "0,5", "-1" }, { "2", "3" } } << rows << (pointToComma | minusSigns);

        // The programs' own answer and journal copies.
        QTest::newRow("panel rows")
            << "1 | 2 | \n3 | 4 | " << Rows{ { "1", "2" }, { "3", "4" } } << rows << none;
        // A line holding just the sign, above rows split by bars, is no row of the matrix.
        QTest::newRow("panel rows after the sign line")
            << "+\n2 | 1 | 3 | \n0 | 3 | 0 | " << Rows{ { "2", "1", "3" }, { "0", "3", "0" } }
            << rows << none;
        QTest::newRow("sum answer with its empty first line")
            << "\n6 | 8 | \n10 | 12 | " << Rows{ { "6", "8" }, { "10", "12" } } << rows << none;
        QTest::newRow("panel rows without the last blank")
            << "1,333 | -2 |\n3 | 4 |" << Rows{ { "1,333", "-2" }, { "3", "4" } } << rows << none;
        // Of two steps the last one counts, and within it the first matrix. So the 1 to 4 of step
        // one and the zeros of the second matrix are both passed over, and 5, 6,5, 7, 8 remain.
        QTest::newRow("journal: the first matrix of the last step")
            << "1. Вычислить\nМатрица:\n1\t2\n3\t4\nОтвет:\n+\n\n2. Засунуть ответ\nМатрица A:\n"
               "5\t6,5\n7\t8\nМатрица B:\n0\t0\n\n"
            << Rows{ { "5", "6,5" }, { "7", "8" } } << Form::Journal << none;
        // The line starting with = belongs to the value above it, so this first row spans two
        // lines: the tab and the 2 after 1/3 continue it. The decimal text is kept, the fraction
        // is dropped, and no change is reported.
        QTest::newRow("journal: a value with its fraction line")
            << "1. Подобрать\nМатрица:\n0,333333333333333\n= 1/3\t2\n3\t4\n\n"
            << Rows{ { "0,333333333333333", "2" }, { "3", "4" } } << Form::Journal << none;

        // LaTeX.
        QTest::newRow("LaTeX body") << "1 & 2{,}5 \\\\\n-3 & 4"
                                    << Rows{ { "1", "2,5" }, { "-3", "4" } } << Form::Latex << none;
        // Inside LaTeX a tab is white space and not a separator, and a row break before \end adds
        // no empty row.
        QTest::newRow("LaTeX pmatrix, indented by tabs, trailing row break")
            << "\\begin{pmatrix}\n\t1 & 2 \\\\\n\t3 & 4 \\\\\n\\end{pmatrix}\n"
            << Rows{ { "1", "2" }, { "3", "4" } } << Form::Latex << none;
        // Both the column letters after \begin{array} and the length in \\[2pt] have to be
        // skipped, or they would end up in the neighbouring cells.
        QTest::newRow("LaTeX array in dollars with delimiters and spacing")
            << "$\\left(\\begin{array}{cc} 1 & 2 \\\\[2pt] 3 & 4 \\end{array}\\right)$"
            << Rows{ { "1", "2" }, { "3", "4" } } << Form::Latex << none;
        QTest::newRow("LaTeX bmatrix in display brackets with hline")
            << "\\[\\begin{bmatrix} 0,5 & 1 \\\\ \\hline 2 & 3 \\end{bmatrix}\\]"
            << Rows{ { "0,5", "1" }, { "2", "3" } } << Form::Latex << none;
        QTest::newRow("LaTeX: a line break ends a row")
            << "1 & 2\n3 & 4" << Rows{ { "1", "2" }, { "3", "4" } } << Form::Latex << none;
        // A line break ends a row in LaTeX text unless the line ends in &, which still waits for
        // its value. Here 2 joins the 1 of the line before.
        QTest::newRow("LaTeX: a line ending in & goes on")
            << "1 &\n 2 \\\\ 3 & 4" << Rows{ { "1", "2" }, { "3", "4" } } << Form::Latex << none;
        // White space within a value is dropped, so 2 and 5 close up to 25 instead of becoming two
        // cells.
        QTest::newRow("LaTeX: a tab inside a value is white space")
            << "1 & 2\t5 \\\\ 3 & 4" << Rows{ { "1", "25" }, { "3", "4" } } << Form::Latex << none;
        QTest::newRow("LaTeX: [2] on the line after a row break is a value")
            << "\\begin{pmatrix}\n1 & 2 \\\\\n[2] & 4\n\\end{pmatrix}"
            << Rows{ { "1", "2" }, { "[2]", "4" } } << Form::Latex << none;
        // Each fraction is worked out to a decimal of at most fifteen significant digits, so 2/3
        // rounds to 0,666666666666667. \tfrac12 has no braces and takes one digit for each part.
        QTest::newRow("LaTeX: fractions, display fractions, minus before a fraction")
            << "\\begin{pmatrix} \\frac{1}{2} & -\\frac{3}{4} \\\\ \\dfrac{2}{3} & \\tfrac12 "
               "\\end{pmatrix}"
            << Rows{ { "0,5", "-0,75" }, { "0,666666666666667", "0,5" } } << Form::Latex
            << fractions;
        // The thin space groups digits and vanishes, so 3\,000 is three thousand, while the point
        // in 1.5 is a decimal mark and is converted.
        QTest::newRow("LaTeX from a paper: point marks, \\, spacing, vmatrix")
            << "\\begin{vmatrix}\n  1.5 & -2 \\\\\n  3\\,000 & 0.25\n\\end{vmatrix}"
            << Rows{ { "1,5", "-2" }, { "3000", "0,25" } } << Form::Latex << pointToComma;
        QTest::newRow("LaTeX: the first matrix of a journal copy")
            << "\\begin{align*}\n&\\text{1. Вычислить} && \\begin{pmatrix} 1 & 2 \\\\ 3 & 4 "
               "\\end{pmatrix} \\\\\n&\\quad \\text{+}\n\\end{align*}\n"
            << Rows{ { "1", "2" }, { "3", "4" } } << Form::Latex << none;

        // The forms other programs write.
        QTest::newRow("Python list of lists")
            << "[[1, 2], [3, 4]]" << Rows{ { "1", "2" }, { "3", "4" } } << Form::Python << none;
        // A point with no digits after it is dropped, so "2. " gives 2 and "-3." gives -3. The
        // dtype argument after the list is ignored.
        QTest::newRow("NumPy repr: points, trailing points, dtype")
            << "array([[ 1.5,  2. ],\n       [-3. ,  4.25]], dtype=float32)"
            << Rows{ { "1,5", "2" }, { "-3", "4,25" } } << Form::NumPy << pointToComma;
        // Without the array( in front this has the shape of a nested list, so the form reported is
        // Python.
        QTest::newRow("NumPy print without commas")
            << "[[1 2 3]\n [4 5 6]]" << Rows{ { "1", "2", "3" }, { "4", "5", "6" } } << Form::Python
            << none;
        // No comma appears in the result, yet the change is reported: the point of 1.e-05 was a
        // decimal mark and was removed.
        QTest::newRow("NumPy repr with exponents")
            << "array([[1.e-05, 2.e+00]])" << Rows{ { "1e-05", "2e+00" } } << Form::NumPy
            << pointToComma;
        QTest::newRow("MATLAB rows by semicolons")
            << "[1 2; 3 4]" << Rows{ { "1", "2" }, { "3", "4" } } << Form::Matlab << none;
        // Commas separate values in this form, so the point has to be the decimal mark, and -2.5
        // gives -2,5. A line break ends a row just as a semicolon does.
        QTest::newRow("MATLAB rows by lines, commas between values")
            << "[1, -2.5\n 3, 4]" << Rows{ { "1", "-2,5" }, { "3", "4" } } << Form::Matlab
            << pointToComma;
        QTest::newRow("Wolfram list of lists")
            << "{{1, 2}, {3, 4}}" << Rows{ { "1", "2" }, { "3", "4" } } << Form::Wolfram << none;
        QTest::newRow("Wolfram fractions")
            << "{{1/2, -3/4}, {5, 7/8}}" << Rows{ { "0,5", "-0,75" }, { "5", "0,875" } }
            << Form::Wolfram << fractions;
        // The spelling tells two programs apart: lower-case matrix with one list for each row is
        // Maxima, capital Matrix around a list of lists is Python.
        QTest::newRow("Maxima matrix")
            << "matrix([1,2],[3,4])" << Rows{ { "1", "2" }, { "3", "4" } } << Form::Maxima << none;
        QTest::newRow("SymPy Matrix") << "Matrix([[1, 2], [3, 4]])"
                                      << Rows{ { "1", "2" }, { "3", "4" } } << Form::Python << none;

        // What is read forgivingly.
        QTest::newRow("decimal points in a block of points")
            << "1.5\t2\n3\t4.25" << Rows{ { "1,5", "2" }, { "3", "4,25" } } << rows << pointToComma;
        // A decimal comma anywhere in the block rules out converting its points, so 1.5 stays as
        // text.
        QTest::newRow("both marks: nothing converted")
            << "1.5\t2,5" << Rows{ { "1.5", "2,5" } } << rows << none;
        // Dashes are replaced at the head of a number and in its exponent: 5E−3 becomes 5E-3. The
        // en dash is treated like U+2212.
        QTest::newRow("U+2212 and en dash minus signs")
            << minus() + "2\t" + QChar(0x2013) + "3,5\n4\t5E" + minus() + "3"
            << Rows{ { "-2", "-3,5" }, { "4", "5E-3" } } << rows << minusSigns;
        // Replacement is tied to the result being a number, so ordinary text with a dash is not
        // altered.
        QTest::newRow("a dash that makes no number stays")
            << QStringLiteral("a") + minus() + "b\t1" << Rows{ { "a" + minus() + "b", "1" } }
            << rows << none;
        // A plus sign disappears with a fraction, since 1/2 is rewritten as 0,5, but stays on +3,
        // which isn't rewritten. A whole quotient has no mark: 7/1 gives 7.
        QTest::newRow("leading plus signs and fractions")
            << "+1/2\t+3\n-5/10\t7/1" << Rows{ { "0,5", "+3" }, { "-0,5", "7" } } << rows
            << fractions;
    }
    void readBlock()
    {
        QFETCH(QString, text);
        QFETCH(Rows, rows);
        QFETCH(Form, form);
        QFETCH(int, changes);
        const BlockReading reading = frame::readBlock(text, comma);
        // Checked before the cells, so a refusal prints the piece of text that caused it and not a
        // mismatch of matrices.
        QVERIFY2(reading.ok(), qPrintable(reading.what));
        QCOMPARE(reading.block.rows, rows);
        QCOMPARE(reading.form, form);
        QCOMPARE(reading.changes, changes);
    }

    // Under a full stop the reverse: commas in a block of commas are read as points.
    void commasUnderAFullStop()
    {
        const BlockReading reading = frame::readBlock(QStringLiteral("1,5\t2\n3\t-4,25"), point);
        // The inner parentheses are needed: QCOMPARE is a macro, and a comma inside braces alone
        // would split its arguments.
        QCOMPARE(reading.block.rows, (Rows{ { "1.5", "2" }, { "3", "-4.25" } }));
        QCOMPARE(reading.changes, int(BlockReading::CommaToPoint));
        // A fraction worked out to a decimal uses the mark of the limits as well, so 1/4 gives
        // 0.25 here and would give 0,25 under a comma.
        QCOMPARE(frame::readBlock(QStringLiteral("\\frac{1}{4} & 1"), point).block.rows,
                 (Rows{ { "0.25", "1" } }));
    }

    // A fraction's cell gets the decimal text formatReal writes; the fraction itself is kept
    // beside the block for the exact values.
    void fractionsAreKept()
    {
        const BlockReading reading
            = frame::readBlock(QStringLiteral("2/6 & -\\frac{9}{3} \\\\ 0,5 & 4/5"), comma);
        QVERIFY(reading.ok());
        QCOMPARE(reading.block.rows, (Rows{ { "0,333333333333333", "-3" }, { "0,5", "0,8" } }));
        // Fractions are kept in lowest terms: 2/6 as 1/3 and -9/3 as -3. The list has the shape of
        // the block, with an empty text where the cell was no fraction, as for 0,5.
        QCOMPARE(reading.fractions, (Rows{ { "1/3", "-3" }, { "", "4/5" } }));
    }

    // Each refusal says why and where, and nothing is half read. The small texts that would
    // expand are refused at the first row or column beyond the room, never read further.
    void refusals_data()
    {
        // Rows and columns count from 1, and 0 means the refusal has no such place. The last
        // column is the offending piece of text, or empty when the place alone explains the
        // refusal.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("room"); // rows and columns from the cell the paste starts at
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("what");
        // About 30,000 characters that describe 10,000 rows of 10,000 columns. Padding the short
        // rows would make a hundred million cells, so the width has to be checked while the first
        // row is still being split.
        const QString wide = QString(9999, u'\t') + u'1' + QStringLiteral("\n1").repeated(9999);
        QTest::newRow("9,999 tabs then 9,999 lines: refused at the ninth column")
            << wide << 8 << Outcome::TooManyColumns << 1 << 9 << QString();
        QTest::newRow("9,999 lines: refused at the ninth row")
            << QStringLiteral("1\n").repeated(9999) << 8 << Outcome::TooManyRows << 9 << 0
            << QString();
        // The unknown command would make the text unreadable, but it comes after the fourth row,
        // and the room of three is exceeded first. The outcome proves the order.
        QTest::newRow("the rows after the room are never read")
            << QStringLiteral("1 & 2 \\\\ ").repeated(4) + "\\alpha" << 3 << Outcome::TooManyRows
            << 4 << 0 << QString();
        // Eight values would fit the whole grid but not the seven columns left when the paste
        // starts at the second one.
        QTest::newRow("a full row from the second column")
            << QStringLiteral("1\t").repeated(8) << 7 << Outcome::TooManyColumns << 1 << 8
            << QString();
        QTest::newRow("one character more than the longest clipboard text")
            << QString(frame::longestClipboardText + 1, u'7') << 8 << Outcome::TextTooLong << 0 << 0
            << QString();
        // The length limit is inclusive: this text passes it and is refused one step later, for
        // its value. Long values are quoted as their first twelve characters and an ellipsis.
        QTest::newRow("the longest clipboard text of one value")
            << QString(frame::longestClipboardText, u'7') << 8 << Outcome::ValueTooLong << 1 << 1
            << QStringLiteral("777777777777…");
        QTest::newRow("a value one character longer than a cell text")
            << QString(frame::longestCellText + 1, u'1') + "\t2" << 8 << Outcome::ValueTooLong << 1
            << 1 << QStringLiteral("111111111111…");
        QTest::newRow("a long value in LaTeX")
            << QStringLiteral("1 & ") + QString(100, u'9') << 8 << Outcome::ValueTooLong << 1 << 2
            << QStringLiteral("999999999999…");
        QTest::newRow("NUL") << QStringLiteral("1\t2\n3\t") + QChar(0) << 8 << Outcome::Untypeable
                             << 2 << 2 << QStringLiteral("U+0000");
        QTest::newRow("ETX") << QStringLiteral("1\x03\t2") << 8 << Outcome::Untypeable << 1 << 1
                             << QStringLiteral("U+0003");
        // The literal is cut in two because a hexadecimal escape takes all the hex digits that
        // follow, and \x1b2 would be one other character.
        QTest::newRow("ESC in blanks")
            << QStringLiteral("1 \x1b"
                              "2")
            << 8 << Outcome::Untypeable << 1 << 2 << QStringLiteral("U+001B");
        QTest::newRow("a private use character")
            << QStringLiteral("1\t") + QChar(0xE001) << 8 << Outcome::Untypeable << 0 << 0
            << QStringLiteral("U+E001");
        QTest::newRow("a zero width joiner (a format character)")
            << QStringLiteral("1") + QChar(0x200D) + "\t2" << 8 << Outcome::Untypeable << 1 << 1
            << QStringLiteral("U+200D");
        // The bracket is never closed, so the rest of the text can't be assigned to cells, and no
        // row or column is given.
        QTest::newRow("LaTeX: an unclosed row spacing")
            << "1 & 2 \\\\[ 3 & 4 \\\\ 5 & 6" << 8 << Outcome::Unreadable << 0 << 0
            << QStringLiteral("\\\\[");
        QTest::newRow("LaTeX: [2] right after a row break")
            << "1 & 2 \\\\ [2] & 4" << 8 << Outcome::Unreadable << 0 << 0
            << QStringLiteral("\\\\[2]");
        QTest::newRow("LaTeX: an unclosed environment")
            << "\\begin{pmatrix} 1 & 2 \\\\ 3 & 4" << 8 << Outcome::Unreadable << 0 << 0
            << QStringLiteral("\\begin{pmatrix}");
        QTest::newRow("LaTeX: an unclosed group")
            << "1 & {2 \\\\ 3 & 4" << 8 << Outcome::Unreadable << 0 << 0 << QStringLiteral("{");
        QTest::newRow("LaTeX: an unknown command")
            << "\\alpha & 1" << 8 << Outcome::Unreadable << 0 << 0 << QStringLiteral("\\alpha");
        QTest::newRow("LaTeX: a fraction of letters")
            << "\\frac{a}{b} & 1" << 8 << Outcome::Unreadable << 0 << 0 << QStringLiteral("\\frac");
        // Could be read as two and a half or as two times one half. It is refused, unlike a minus
        // sign before a fraction.
        QTest::newRow("LaTeX: a mixed number") << "2\\frac{1}{2} & 1" << 8 << Outcome::Unreadable
                                               << 0 << 0 << QStringLiteral("\\frac");
        // The text splits into cells without trouble, so this refusal can name the cell, unlike
        // the unreadable ones above.
        QTest::newRow("a zero denominator")
            << "1\t3/0" << 8 << Outcome::ZeroDenominator << 1 << 2 << QStringLiteral("3/0");
        QTest::newRow("a list inside a row")
            << "[[1, [2]], [3, 4]]" << 8 << Outcome::Unreadable << 0 << 0 << QStringLiteral("[");
        // In a bracketed list a missing value is an error, whereas between two tabs it is an empty
        // cell.
        QTest::newRow("an empty value between commas")
            << "[[1,,2]]" << 8 << Outcome::Unreadable << 0 << 0 << QStringLiteral(",,");
        // The tab in the second line doesn't make cells: a text with nothing but white space is
        // empty and not a row of blanks.
        QTest::newRow("blank lines only") << "\n \t\n"
                                          << 8 << Outcome::Empty << 0 << 0 << QString();
        QTest::newRow("empty text") << "" << 8 << Outcome::Empty << 0 << 0 << QString();
        QTest::newRow("lines of bars only")
            << "| \n|" << 8 << Outcome::Empty << 0 << 0 << QString();
    }
    void refusals()
    {
        QFETCH(QString, text);
        QFETCH(int, room);
        QFETCH(Outcome, outcome);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, what);
        const BlockReading reading
            = frame::readBlock(text, BlockLimits{ .rows = room, .columns = room, .mark = u',' });
        QCOMPARE(reading.outcome, outcome);
        // No refusal leaves cells behind, so a caller can't paste part of a matrix by mistake.
        QVERIFY(reading.block.isEmpty());
        QCOMPARE(reading.row, row);
        QCOMPARE(reading.column, column);
        QCOMPARE(reading.what, what);
    }

    // The largest block and the longest value that fit are read.
    void largestThatFits()
    {
        // Seven values with their tabs and an eighth without one, so the row has exactly eight
        // columns.
        const QString row = QStringLiteral("1\t").repeated(7) + u'1';
        const BlockReading full = frame::readBlock((row + u'\n').repeated(8), comma);
        QVERIFY(full.ok());
        QCOMPARE(full.block.rowCount(), 8);
        QCOMPARE(full.block.columnCount(), 8);
        // 23 characters: a sign, fifteen digits, a decimal mark, E, a second sign and four digits
        // of exponent. Changing the limit means changing this text and the 24 digits in
        // cellTexts_data.
        const QString longest = QStringLiteral("-1,23456789012346E-4951");
        QCOMPARE(longest.size(), frame::longestCellText);
        QCOMPARE(frame::readBlock(longest + u'\t', comma).block.rows, Rows{ { longest } });
    }

    // Texts a user can type come back from each copied form character for character, whatever
    // the forgiving reading would do with them elsewhere; numbers as the operations write them
    // come back from the plain text too.
    void roundTrips_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<bool>("plain"); // the plain text gives them back as well
        QTest::newRow("fifteen digits, signs, exponents")
            << Rows{ { "-1234567,89012345", "0,333333333333333", "+7" },
                     { "1,23456789012346E-15", "-9,99999999999999E307", "-0" },
                     { "1E15", "5e-3", "0x1F" } }
            << true;
        QTest::newRow("one cell") << Rows{ { "42" } } << true;
        QTest::newRow("one column") << Rows{ { "1" }, { "-2,5" }, { "3E-7" } } << true;
        // Plain text can't say that these points were typed under a comma, and reading it would
        // convert them. The LaTeX and HTML copies have to carry that difference, since a bare 1.5
        // is converted there too.
        QTest::newRow("full stops under a comma")
            << Rows{ { "3.14", "-2.5" }, { "1.5E20", "7" } } << false;
        QTest::newRow("fractions, dashes and brackets as typed")
            << Rows{ { "1/2", minus() + "5", "[2]" }, { "a/b", "-", "{3}" } } << false;
        // Plain text loses this shape, because empty lines are skipped in reading. The other three
        // forms keep the empty row and column.
        QTest::newRow("blanks, empty texts, an empty row and column")
            << Rows{ { " 5", "", "1 2" }, { "", "", "" }, { "x ", "", "" } } << false;
        QTest::newRow("characters LaTeX and HTML reserve")
            << Rows{ { "a&b", "<5>", "%" }, { "\\", "$x$", "~^_" } } << false;
    }
    void roundTrips()
    {
        QFETCH(Rows, rows);
        QFETCH(bool, plain);
        const MatrixBlock block{ rows };
        // Comparing whole blocks covers the shape as well as the texts, so a lost empty row or
        // column fails here.
        QCOMPARE(frame::readBlock(frame::latexOfBlock(block), comma).block, block);
        QCOMPARE(frame::readHtmlTable(frame::htmlOfBlock(block), comma).block, block);
        QCOMPARE(frame::readCellTexts(frame::cellsOfBlock(block), comma).block, block);
        if (plain) {
            QCOMPARE(frame::readBlock(frame::plainTextOfBlock(block), comma).block, block);
        }
    }

    // An HTML table as a browser or an office suite puts it on the clipboard.
    void htmlTables()
    {
        // Markup inside a cell is dropped, header cells count as cells, and ordinary blanks around
        // a value are trimmed. The no-break space is a character of the value and stays, so the
        // last cell is not a bare 4.
        const QString html = QStringLiteral(
            "<html><body><!--StartFragment--><table border=\"1\"><tbody>"
            "<tr><th>1.5</th><td style=\"x\"><b>&minus;2</b></td></tr>\n"
            "<tr><td> 3 </td><td>4&nbsp;</td></tr></tbody></table><!--EndFragment--></body>"
            "</html>");
        const BlockReading reading = frame::readHtmlTable(html, comma);
        QVERIFY(reading.ok());
        QCOMPARE(reading.block.rows,
                 (Rows{ { "1,5", "-2" }, { "3", QStringLiteral("4") + QChar(0x00A0) } }));
        QCOMPARE(reading.form, Form::Html);
    }

    void cellTexts_data()
    {
        // The data is a JSON array of rows, each an array of strings. Nothing is guessed here:
        // short rows aren't padded and numbers aren't turned into texts.
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("not JSON") << QByteArray("1\t2") << Outcome::Unreadable;
        QTest::newRow("an object") << QByteArray("{}") << Outcome::Unreadable;
        QTest::newRow("rows of different lengths")
            << QByteArray("[[\"1\"],[\"2\",\"3\"]]") << Outcome::Unreadable;
        QTest::newRow("a number instead of a text") << QByteArray("[[1]]") << Outcome::Unreadable;
        QTest::newRow("a row that is no array") << QByteArray("[\"1\"]") << Outcome::Unreadable;
        // One row and eight repeats make nine, one more than the limits allow.
        QTest::newRow("nine rows")
            << QByteArray("[[\"1\"]").append(QByteArray(",[\"1\"]").repeated(8)).append(']')
            << Outcome::TooManyRows;
        QTest::newRow("a value longer than a cell text")
            << QByteArray("[[\"").append(QByteArray(24, '1')).append("\"]]")
            << Outcome::ValueTooLong;
        // The size of the whole data is tested before its values, hence TextTooLong and not
        // ValueTooLong.
        QTest::newRow("10 MB of one value")
            << QByteArray("[[\"").append(QByteArray(10'000'000, '1')).append("\"]]")
            << Outcome::TextTooLong;
        // The doubled backslash leaves the escape for JSON to decode, so the control character
        // appears only after parsing and has to be looked for in the decoded text.
        QTest::newRow("a control character")
            << QByteArray("[[\"1\\u0003\"]]") << Outcome::Untypeable;
        QTest::newRow("a line break") << QByteArray("[[\"1\\n2\"]]") << Outcome::Untypeable;
        QTest::newRow("a tab") << QByteArray("[[\"1\\t2\"]]") << Outcome::Untypeable;
    }
    // The exact form is taken exactly, but only within the same bounds as every other form.
    void cellTexts()
    {
        QFETCH(QByteArray, data);
        QFETCH(Outcome, outcome);
        const BlockReading reading = frame::readCellTexts(data, comma);
        QCOMPARE(reading.outcome, outcome);
        QVERIFY(reading.block.isEmpty());
    }
};

// No window system is needed, as nothing here touches the real clipboard. The moc output is
// included after the class because a Q_OBJECT class defined in a .cpp file has no header to carry
// it.
QTEST_GUILESS_MAIN(TestMatrixBlock)
#include "tst_matrixblock.moc"
