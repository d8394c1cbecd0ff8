#include "frame/core/clipboard/matrixblock.h"

#include <QTest>

using frame::MatrixBlock;
using Rows = QList<QStringList>;

class TestMatrixBlock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copiedForms()
    {
        const MatrixBlock block{ Rows{ { "1,5", "-2" }, { "3", "4E-5" } } };
        QCOMPARE(frame::plainTextOfBlock(block), QStringLiteral("1,5\t-2\n3\t4E-5"));
        QCOMPARE(frame::htmlOfBlock(block),
                 QStringLiteral("<table><tr><td>1,5</td><td>-2</td></tr>"
                                "<tr><td>3</td><td>4E-5</td></tr></table>"));
        QCOMPARE(frame::latexOfBlock(block),
                 QStringLiteral("\\begin{pmatrix}\n1{,}5 & -2 \\\\\n3 & 4E-5\n\\end{pmatrix}"));
    }

    void reservedCharactersAreEscaped()
    {
        const MatrixBlock block{ Rows{ { "a&b", "<5>" }, { "x_1 % #$", "\\{^~}" } } };
        QCOMPARE(frame::htmlOfBlock(block),
                 QStringLiteral("<table><tr><td>a&amp;b</td><td>&lt;5&gt;</td></tr>"
                                "<tr><td>x_1 % #$</td><td>\\{^~}</td></tr></table>"));
        QCOMPARE(frame::latexOfBlock(block),
                 QStringLiteral("\\begin{pmatrix}\na\\&b & <5> \\\\\nx\\_1 \\% \\#\\$ & "
                                "\\backslash{}\\{\\wedge{}\\sim{}\\}\n\\end{pmatrix}"));
        QCOMPARE(frame::parseBlock(frame::latexOfBlock(block)), block);
    }

    void isBlockText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("block");
        QTest::newRow("one value") << "5" << false;
        QTest::newRow("value with a trailing LF") << "5\n" << false;
        QTest::newRow("value with a trailing CR LF") << "5\r\n" << false;
        QTest::newRow("value between empty lines") << "\n5\n \n" << false;
        QTest::newRow("values on one line by blanks") << "1 2 3" << false;
        QTest::newRow("values on one line by semicolons") << "1;2" << false;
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

    void parseBlock_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("spreadsheet: trailing tabs, CR LF, final empty line")
            << "1\t2,5\t\r\n-3\t4E5\t\r\n"
            << Rows{ { "1", "2,5" }, { "-3", "4E5" } };
        QTest::newRow("tab values keep their blanks")
            << " 1\t2 \n3\t4" << Rows{ { " 1", "2 " }, { "3", "4" } };
        QTest::newRow("empty spreadsheet cell inside a row")
            << "1\t\t3\n4\t5\t6" << Rows{ { "1", "", "3" }, { "4", "5", "6" } };
        QTest::newRow("short row filled with empty texts")
            << "1\t2\t3\n4" << Rows{ { "1", "2", "3" }, { "4", "", "" } };
        QTest::newRow("empty line inside the block") << "1\t2\n\n3\t4\n"
                                                     << Rows{ { "1", "2" }, { "3", "4" } };
        QTest::newRow("lone CR line breaks") << "1 2\r3 4" << Rows{ { "1", "2" }, { "3", "4" } };
        QTest::newRow("semicolons") << "1;2;3\n4; 5 ;6;\n"
                                    << Rows{ { "1", "2", "3" }, { "4", "5", "6" } };
        QTest::newRow("semicolons with decimal commas")
            << "1,5;-2\n3;4" << Rows{ { "1,5", "-2" }, { "3", "4" } };
        QTest::newRow("runs of blanks") << "  1   2\n3 4  \n" << Rows{ { "1", "2" }, { "3", "4" } };
        QTest::newRow("panel rows") << "1 | 2 | \n3 | 4 | " << Rows{ { "1", "2" }, { "3", "4" } };
        QTest::newRow("panel rows after the sign line")
            << "+\n2 | 1 | 3 | \n0 | 3 | 0 | " << Rows{ { "2", "1", "3" }, { "0", "3", "0" } };
        QTest::newRow("sum answer with its empty first line")
            << "\n6 | 8 | \n10 | 12 | " << Rows{ { "6", "8" }, { "10", "12" } };
        QTest::newRow("panel rows without the last blank")
            << "1,333 | -2 |\n3 | 4 |" << Rows{ { "1,333", "-2" }, { "3", "4" } };
        QTest::newRow("LaTeX body")
            << "1 & 2{,}5 \\\\\n-3 & 4" << Rows{ { "1", "2,5" }, { "-3", "4" } };
        QTest::newRow("LaTeX pmatrix, indented by tabs, trailing row break")
            << "\\begin{pmatrix}\n\t1 & 2 \\\\\n\t3 & 4 \\\\\n\\end{pmatrix}\n"
            << Rows{ { "1", "2" }, { "3", "4" } };
        QTest::newRow("LaTeX array in dollars with delimiters and spacing")
            << "$\\left(\\begin{array}{cc} 1 & 2 \\\\[2pt] 3 & 4 \\end{array}\\right)$"
            << Rows{ { "1", "2" }, { "3", "4" } };
        QTest::newRow("LaTeX bmatrix in display brackets with hline")
            << "\\[\\begin{bmatrix} 0,5 & 1 \\\\ \\hline 2 & 3 \\end{bmatrix}\\]"
            << Rows{ { "0,5", "1" }, { "2", "3" } };
        QTest::newRow("one value") << "5" << Rows{ { "5" } };
        QTest::newRow("one value with a trailing line break") << "-1E15\r\n" << Rows{ { "-1E15" } };
        QTest::newRow("one line of values") << "1 2 3" << Rows{ { "1", "2", "3" } };
        QTest::newRow("blank lines only") << "\n \t\n" << Rows{};
        QTest::newRow("empty text") << "" << Rows{};
        QTest::newRow("lines of bars only") << "| \n|" << Rows{};
    }
    void parseBlock()
    {
        QFETCH(QString, text);
        QFETCH(Rows, rows);
        const MatrixBlock block = frame::parseBlock(text);
        QCOMPARE(block.rows, rows);
        QCOMPARE(block.isEmpty(), rows.isEmpty());
    }

    // Number texts as cells hold them come back from every copied form character for character.
    void roundTrips_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::newRow("fifteen digits, signs, exponents")
            << Rows{ { "-1234567,89012345", "0,333333333333333", "+7" },
                     { "1,23456789012346E-15", "-9,99999999999999E307", "-0" },
                     { "1E15", "5e-3", "0x1F" } };
        QTest::newRow("full stop separator")
            << Rows{ { "3.14159265358979", "-2.5" }, { "1.5E20", "7" } };
        QTest::newRow("one cell") << Rows{ { "42" } };
        QTest::newRow("one column") << Rows{ { "1" }, { "-2,5" }, { "3E-7" } };
    }
    void roundTrips()
    {
        QFETCH(Rows, rows);
        const MatrixBlock block{ rows };
        QCOMPARE(frame::parseBlock(frame::plainTextOfBlock(block)), block);
        QCOMPARE(frame::parseBlock(frame::latexOfBlock(block)), block);
        QCOMPARE(frame::blockOfCells(frame::cellsOfBlock(block)), block);
    }

    // The exact form keeps what the plain text cannot: blanks, empty texts, tabs, a last empty
    // column.
    void cellTextsAreExact()
    {
        const MatrixBlock block{ Rows{ { " 5", "", "a\tb" }, { "", "1 2", "" } } };
        QCOMPARE(frame::blockOfCells(frame::cellsOfBlock(block)), block);
    }

    void malformedCellTexts_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("not JSON") << QByteArray("1\t2");
        QTest::newRow("an object") << QByteArray("{}");
        QTest::newRow("rows of different lengths") << QByteArray("[[\"1\"],[\"2\",\"3\"]]");
        QTest::newRow("a number instead of a text") << QByteArray("[[1]]");
        QTest::newRow("a row that is no array") << QByteArray("[\"1\"]");
    }
    void malformedCellTexts()
    {
        QFETCH(QByteArray, data);
        QVERIFY(frame::blockOfCells(data).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMatrixBlock)
#include "tst_matrixblock.moc"
