// The pieces a window shows of a section's HTML: the tables tableHtml and matrixHtml write (with
// each entry's text and link), the paragraphs of plain text, and any other HTML kept as written.

#include "frame/core/answers/answerformat.h"
#include "frame/core/answers/sectionbuilder.h"
#include "support/exactcases.h"

#include <QTest>

using namespace frame;

namespace {

using testsupport::matrixOf;

// "line: …", "html: …", "table: a b / c d" with a linked entry as "text[link]".
QStringList described(const QList<AnswerPiece> &pieces)
{
    QStringList out;
    for (const AnswerPiece &piece : pieces) {
        switch (piece.kind) {
        case AnswerPiece::Html:
            // The prefix tells the kinds apart in a comparison, since Html and Line pieces both
            // keep their content in the html field.
            out << QStringLiteral("html: ") + piece.html;
            break;
        case AnswerPiece::Line:
            out << QStringLiteral("line: ") + piece.html;
            break;
        case AnswerPiece::Table: {
            QStringList rows;
            for (qsizetype r = 0; r < piece.cells.size(); ++r) {
                QStringList row;
                for (qsizetype c = 0; c < piece.cells.at(r).size(); ++c) {
                    // links runs parallel to cells, so the same row and column index serves both;
                    // an empty link means an entry without brackets.
                    const QString &link = piece.links.at(r).at(c);
                    row << piece.cells.at(r).at(c)
                            + (link.isEmpty() ? QString() : QLatin1Char('[') + link + u']');
                }
                rows << row.join(u' ');
            }
            out << QStringLiteral("table: ") + rows.join(QStringLiteral(" / "));
            break;
        }
        }
    }
    return out;
}

} // namespace

// Compares the pieces as short texts, so a wrong kind, order, entry or link shows up as a
// differing string.
class TestAnswerPieces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pieces_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("expected");
        // The entries are expected back as plain characters: the a<b and & given to tableHtml must
        // survive both the escaping and the reading.
        QTest::newRow("table of texts")
            << tableHtml({ { "1", "−2" }, { "a<b", "&" } }) << QStringList{ "table: 1 −2 / a<b &" };
        QTest::newRow("matrix with a value in scientific form")
            <<
            [] {
                // Matrix indices count from 1. The first entry is 7 followed by 300 zeros, shown
                // shortened as 7 · 10³⁰⁰, and its link carries all the digits; 1/3 is short enough
                // to need no link.
                ExactMatrix m(1, 2);
                m.at(1, 1) = mpq_class(QStringLiteral("7%1").arg(QString(300, u'0')).toStdString());
                m.at(1, 2) = mpq_class(1, 3);
                return matrixHtml(m);
            }()
            << QStringList{ QStringLiteral("table: 7\u00a0·\u00a010³⁰⁰[exact:7")
                            + QString(300, u'0') + QStringLiteral("] 1/3") };
        // A matrix without entries is written as a pair of brackets, which is no table and no
        // paragraph, so it stays an Html piece.
        QTest::newRow("empty matrix") << matrixHtml(ExactMatrix()) << QStringList{ "html: ()" };
        // Entities are decoded in a plain paragraph, giving x < y & z. The two neighbouring
        // paragraphs with inner markup are joined into one Html piece, and the plain one after
        // them starts a new Line.
        QTest::newRow("plain paragraphs and markup")
            << QStringLiteral("<p>det A = 5</p><p>x &lt; y &amp; z</p><p>a<sub>1</sub></p>"
                              "<p style=\"font-size: large\">A<sup>−1</sup></p><p>end</p>")
            << QStringList{ "line: det A = 5", "line: x < y & z",
                            "html: <p>a<sub>1</sub></p><p style=\"font-size: large\">"
                            "A<sup>−1</sup></p>",
                            "line: end" };
        // The section's title T is not among the pieces: the html starts with the label paragraph.
        QTest::newRow("a section's label, matrix and line") << [] {
            SectionBuilder b(QStringLiteral("T"));
            b.matrix(QStringLiteral("A"), QStringLiteral("A"), matrixOf(1, 1, { "2" }));
            b.line(QStringLiteral("rang A = 1"));
            return b.section().html;
        }() << QStringList{ "line: A =", "table: 2", "line: rang A = 1" };
        // What the writers never make stays HTML, as written.
        QTest::newRow("table of another form")
            << QStringLiteral("<p>x</p><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                              "<tr><td align=\"left\">1</td></tr></table><p>y</p>")
            << QStringList{ "line: x",
                            "html: <table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                            "<tr><td align=\"left\">1</td></tr></table>",
                            "line: y" };
        // Without the closing tag the text is kept whole and no half-read table is given.
        QTest::newRow("unclosed table")
            << QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>")
            << QStringList{ "html: <table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>" };
        // An entity that is not decoded keeps its whole paragraph as HTML, tags included.
        QTest::newRow("unknown entity")
            << QStringLiteral("<p>a &copy; b</p>") << QStringList{ "html: <p>a &copy; b</p>" };
        // Text ahead of the first paragraph forms a piece of its own and does not spoil the
        // paragraph after it.
        QTest::newRow("text outside paragraphs")
            << QStringLiteral("lead <b>bold</b><p>line</p>")
            << QStringList{ "html: lead <b>bold</b>", "line: line" };
        // Empty input gives no pieces at all, not one empty line.
        QTest::newRow("nothing") << QString() << QStringList{};
    }

    void pieces()
    {
        QFETCH(QString, html);
        QFETCH(QStringList, expected);
        QCOMPARE(described(answerPieces(html)), expected);
    }

    // Every entry as it was written, for the tables of a section of any size.
    void largeTableEntries()
    {
        QList<QStringList> rows;
        for (int r = 0; r < 8; ++r) {
            QStringList row;
            for (int c = 0; c < 8; ++c) {
                // The numerators run from 0 to 63, so no two entries are alike and a swapped or
                // lost one is noticed: row 1, column 2 holds −10/3.
                row << QStringLiteral("−%1/%2").arg(r * 8 + c).arg(c + 1);
            }
            rows << row;
        }
        const QList<AnswerPiece> pieces = answerPieces(tableHtml(rows));
        // Checked before first() is called: a failed QCOMPARE leaves the function, so an empty
        // list is never read.
        QCOMPARE(pieces.size(), 1);
        QCOMPARE(pieces.first().kind, AnswerPiece::Table);
        QCOMPARE(pieces.first().cells, rows);
    }
};

QTEST_GUILESS_MAIN(TestAnswerPieces)
#include "tst_answerpieces.moc"
