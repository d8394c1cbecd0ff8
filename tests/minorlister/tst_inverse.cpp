// The worked inverse of larger matrices: the minors of order n − 2 it expands by, against the
// determinant of each submatrix, and its section, byte for byte, on a fixed set of seeded
// matrices of every size (integers, fractions, singular ones of every rank).

#include "minorlister/pairminors.h"
#include "minorlister/teaching.h"

#include "frame/core/exact/exactmatrix.h"
#include "frame/core/numbers/numbertext.h"

#include <QCryptographicHash>
#include <QTest>

#include <random>

using frame::ExactMatrix;

namespace {

// The entries the generator draws: std::mt19937's outputs are fixed by the standard, and so is
// what is made of them here, so a seed gives the same matrix everywhere.
struct Draw
{
    explicit Draw(unsigned seed)
        : random(seed)
    { }
    // The remainder is 0 … 2 · spread, so the result lies in −spread … spread, both ends included:
    // spread 4 gives 0 … 8 less 4. The conversion to long comes before the subtraction, which
    // would otherwise wrap around for negative results. 2 · spread + 1 is computed as an int and
    // has to fit one; 999999999 does.
    long integer(int spread) { return long(random() % unsigned(2 * spread + 1)) - spread; }
    mpq_class fraction()
    {
        mpq_class v(integer(5), long(1 + random() % 6));
        // GMP expects fractions in lowest terms when it compares or calculates, and the
        // constructor does not reduce them: 4/6 has to become 2/3 first.
        v.canonicalize();
        return v;
    }
    std::mt19937 random;
};

// Fills row by row from a generator of its own, so a matrix depends on its arguments alone and not
// on which others were made before it. Changing the order of the loops or the number of draws per
// entry changes the matrices and with them the digests below.
ExactMatrix integers(int rows, int columns, unsigned seed, int spread = 4)
{
    Draw draw(seed);
    ExactMatrix m(rows, columns);
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= columns; ++j) {
            m.at(i, j) = draw.integer(spread);
        }
    }
    return m;
}

ExactMatrix fractions(int n, unsigned seed)
{
    Draw draw(seed);
    ExactMatrix m(n, n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            m.at(i, j) = draw.fraction();
        }
    }
    return m;
}

// An n × n product of an n × rank and a rank × n matrix: of rank at most rank.
ExactMatrix ofRank(int n, int rank, unsigned seed)
{
    // The second factor uses the next seed, so the two are not drawn from the same sequence. The
    // rank can fall below the bound if a factor happens to have a lower rank itself.
    return *frame::product(integers(n, rank, seed), integers(rank, n, seed + 1));
}

// m with row `to` replaced by row `from` times factor plus row `other` (0 for none).
ExactMatrix withRow(ExactMatrix m, int to, int from, const mpq_class &factor, int other = 0)
{
    // m is a copy, so the caller's matrix stays as it was. Rows count from 1, which leaves 0 free
    // for "none". `to` may equal `from`, since each entry is read before it is replaced:
    // withRow(m, 5, 5, 0) clears row 5, and withRow(m, 7, 3, 1) copies row 3 to row 7.
    for (int j = 1; j <= m.columns(); ++j) {
        m.at(to, j) = factor * m.at(from, j) + (other == 0 ? mpq_class(0) : m.at(other, j));
    }
    return m;
}

// m with its leading entries zero: the upper left block rows × columns cleared, so that the
// elimination of every submatrix has to exchange rows.
ExactMatrix withZeroCorner(ExactMatrix m, int rows, int columns)
{
    // The block must lie within the matrix. With all the rows given it clears whole columns: 8 and
    // 1 empty the first column of an 8 × 8 matrix.
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= columns; ++j) {
            m.at(i, j) = 0;
        }
    }
    return m;
}

// Turns the row helpers into column helpers: a row cleared by withRow becomes a cleared column.
ExactMatrix transposed(const ExactMatrix &m)
{
    ExactMatrix t(m.columns(), m.rows());
    for (int i = 1; i <= m.rows(); ++i) {
        for (int j = 1; j <= m.columns(); ++j) {
            t.at(j, i) = m.at(i, j);
        }
    }
    return t;
}

// Row i moves to rows + 1 − i, so of eight rows the first becomes the eighth. The identity turns
// into the matrix with ones on the other diagonal.
ExactMatrix reversedRows(const ExactMatrix &m)
{
    ExactMatrix r(m.rows(), m.columns());
    for (int i = 1; i <= m.rows(); ++i) {
        for (int j = 1; j <= m.columns(); ++j) {
            r.at(m.rows() + 1 - i, j) = m.at(i, j);
        }
    }
    return r;
}

QByteArray digest(const QString &s)
{
    // The first 16 hexadecimal digits are 64 bits of the hash: short enough for the table, and
    // still different for practically any change of a single character.
    return QCryptographicHash::hash(s.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
}

// Each section's title, html, text and latex as a short digest, one line per form.
QStringList digests(const QList<frame::AnswerSection> &sections)
{
    // The forms come in a fixed order, four lines per section, and the expected lists follow it.
    // The length of the list therefore checks the number of sections as well.
    QStringList out;
    for (const frame::AnswerSection &s : sections) {
        out << QStringLiteral("title ") + QString::fromLatin1(digest(s.title))
            << QStringLiteral("html ") + QString::fromLatin1(digest(s.html))
            << QStringLiteral("text ") + QString::fromLatin1(digest(s.text))
            << QStringLiteral("latex ") + QString::fromLatin1(digest(s.latex));
    }
    return out;
}

} // namespace

// Two independent checks. pairMinors compares each value with a determinant computed directly,
// while sectionsStayAsTheyWere compares the rendered section with recorded digests. The first
// shows which minor is wrong; the second notices a change of wording or layout even when the
// numbers are right.
class TestInverse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { frame::setDecimalMark(QLatin1Char(',')); }

    void pairMinors_data()
    {
        QTest::addColumn<ExactMatrix>("a");
        // The smallest size with two rows to strike: the one minor of order 0 is the determinant
        // of an empty matrix, 1.
        QTest::newRow("integers 2 x 2") << integers(2, 2, 2);
        QTest::newRow("integers 3 x 3") << integers(3, 3, 3);
        QTest::newRow("integers 4 x 4") << integers(4, 4, 4);
        QTest::newRow("integers 5 x 5") << integers(5, 5, 5);
        QTest::newRow("integers 6 x 6") << integers(6, 6, 6);
        QTest::newRow("integers 7 x 7") << integers(7, 7, 7);
        QTest::newRow("integers 8 x 8") << integers(8, 8, 8);
        // A minor of order 6 sums 720 products of up to about 10⁵⁴ each, far beyond 64 bits, so an
        // intermediate value kept in a machine integer would show.
        QTest::newRow("large integers 8 x 8") << integers(8, 8, 9, 999999999);
        QTest::newRow("fractions 3 x 3") << fractions(3, 53);
        QTest::newRow("fractions 5 x 5") << fractions(5, 55);
        QTest::newRow("fractions 7 x 7") << fractions(7, 57);
        QTest::newRow("fractions 8 x 8") << fractions(8, 58);
        QTest::newRow("all zeros 8 x 8") << ExactMatrix(8, 8);
        QTest::newRow("identity 8 x 8") << ExactMatrix::identity(8);
        QTest::newRow("a zero row 8 x 8") << withRow(integers(8, 8, 61), 5, 5, 0);
        QTest::newRow("two zero rows 7 x 7")
            << withRow(withRow(integers(7, 7, 62), 2, 2, 0), 6, 6, 0);
        QTest::newRow("two equal rows 8 x 8") << withRow(integers(8, 8, 63), 7, 3, 1);
        // Two equal rows make the determinant zero, while minors that strike one of the two may
        // still differ from zero.
        QTest::newRow("rank n - 1, 8 x 8") << ofRank(8, 7, 64);
        // At rank n − 2 the minors of order n − 1 all vanish, but those of order n − 2 need not.
        // They cannot be derived by dividing by a larger minor here.
        QTest::newRow("rank n - 2, 8 x 8") << ofRank(8, 6, 65);
        // Row 6 becomes 2/3 of row 1 plus row 2, and row 5 becomes −1/4 of row 3. Two rows depend
        // on the others, so the rank is at most 4.
        QTest::newRow("rank n - 2, 6 x 6, fractions")
            << withRow(withRow(fractions(6, 66), 6, 1, mpq_class(2, 3), 2), 5, 3, mpq_class(-1, 4));
        // The rank is at most 5, so each minor of order 6 has to come out as zero.
        QTest::newRow("rank n - 3, 8 x 8") << ofRank(8, 5, 67);
        QTest::newRow("rank 1, 6 x 6") << ofRank(6, 1, 68);
        // Rows 1 to 6 have entries in four columns only, so they contribute at most rank 4; with
        // the last two rows the whole has rank at most 6.
        QTest::newRow("zero leading entries 8 x 8") << withZeroCorner(integers(8, 8, 69), 6, 4);
        QTest::newRow("zero leading entries 6 x 6, fractions")
            << withZeroCorner(fractions(6, 70), 4, 3);
        QTest::newRow("zero first column 8 x 8") << withZeroCorner(integers(8, 8, 71), 8, 1);
        QTest::newRow("zero first two columns 7 x 7") << withZeroCorner(integers(7, 7, 72), 7, 2);
        QTest::newRow("a zero column in the middle 8 x 8")
            << transposed(withRow(integers(8, 8, 73), 4, 4, 0));
        // The leading entry of most rows is zero, so pivots have to be found by exchanging rows,
        // and an exchange that is not counted shows as a wrong sign.
        QTest::newRow("permutation, swaps everywhere 8 x 8")
            << reversedRows(ExactMatrix::identity(8));
    }

    // Every minor of order n − 2.
    void pairMinors()
    {
        QFETCH(ExactMatrix, a);
        const int n = a.rows();
        // One object answers for all pairs of a matrix, as opposed to a new one per minor, so
        // answers that disturbed each other would be found too.
        minorlister::PairMinors minors(a);
        // Goes through the pairs r1 < r2 and c1 < c2. An 8 × 8 matrix has 28 pairs of rows and 28
        // of columns, 784 minors in all.
        for (int r1 = 1; r1 < n; ++r1) {
            for (int r2 = r1 + 1; r2 <= n; ++r2) {
                for (int c1 = 1; c1 < n; ++c1) {
                    for (int c2 = c1 + 1; c2 <= n; ++c2) {
                        // The larger indices are struck first. Removing row r2 leaves the number
                        // of r1 unchanged because r1 < r2; the other way round, r2 would have to
                        // be lowered by one.
                        const mpq_class expected = *frame::determinant(
                            frame::submatrix(frame::submatrix(a, r2, c2), r1, c1));
                        const mpq_class &found = minors.without(r1, r2, c1, c2);
                        // A table row covers up to 784 minors, so the message has to say which
                        // rows and columns failed and show both fractions.
                        QVERIFY2(
                            found == expected,
                            qPrintable(QStringLiteral("rows %1, %2, columns %3, %4: %5, not %6")
                                           .arg(r1)
                                           .arg(r2)
                                           .arg(c1)
                                           .arg(c2)
                                           .arg(QString::fromStdString(found.get_str()),
                                                QString::fromStdString(expected.get_str()))));
                    }
                }
            }
        }
    }

    // The digests were taken of the sections as the determinants of every submatrix wrote them
    // one by one; every text and its order must stay as it was.
    void sectionsStayAsTheyWere_data()
    {
        QTest::addColumn<ExactMatrix>("a");
        QTest::addColumn<QStringList>("expected");
        // A braced list cannot stand to the right of <<, so this helper takes it as a QStringList
        // argument. Its name, matrix and list become one table row.
        const auto row = [](const char *name, const ExactMatrix &a, QStringList expected) {
            QTest::newRow(name) << a << expected;
        };
        // Four digests mean one section. The title's digest is the same in all the rows, so the
        // title does not depend on the matrix; the other three change with it.
        row("integers 1 x 1", integers(1, 1, 11),
            { "title c120425b7d15bd08", "html 86aacd41ab0bdbe7", "text 44caecfb9ed24da8",
              "latex be1c2553ab5b51d4" });
        row("integers 2 x 2", integers(2, 2, 12),
            { "title c120425b7d15bd08", "html 3c3a55f7d30ca2ac", "text fcf816fd4c2b78a1",
              "latex 64815d1bf6da53d6" });
        row("integers 3 x 3", integers(3, 3, 13),
            { "title c120425b7d15bd08", "html 4d074ad24fc37b31", "text 22d8d6ff44f6a4d4",
              "latex 5510dc7be3d77f62" });
        row("integers 4 x 4", integers(4, 4, 14),
            { "title c120425b7d15bd08", "html 215dce717121ea78", "text 077c47b167abc1db",
              "latex cd8f69daff60f997" });
        row("integers 5 x 5", integers(5, 5, 15),
            { "title c120425b7d15bd08", "html aaf4873cf01a9e0f", "text 4f917814d9bfcd74",
              "latex 2fe31ac696353c25" });
        row("integers 6 x 6", integers(6, 6, 16),
            { "title c120425b7d15bd08", "html c98e96cd11eab8c5", "text 7c487ac63aea7962",
              "latex 5171d5a1efe9a185" });
        row("integers 7 x 7", integers(7, 7, 17),
            { "title c120425b7d15bd08", "html 7a58eec74ece9306", "text 528ecc20655f0bc3",
              "latex 156b6a75a431265b" });
        row("integers 8 x 8", integers(8, 8, 18),
            { "title c120425b7d15bd08", "html 56923c27581688bb", "text 277663abc9baa3ee",
              "latex 9ea9662883ddcdb8" });
        // Entries of up to six digits make wide numbers, so the layout of long values is covered
        // along with the arithmetic.
        row("large integers 8 x 8", integers(8, 8, 19, 999999),
            { "title c120425b7d15bd08", "html cacf9d19717a91da", "text adf16c204e423b79",
              "latex 1235934ca07bd5bc" });
        row("fractions 2 x 2", fractions(2, 22),
            { "title c120425b7d15bd08", "html d366b243798da6d2", "text c4cc7a7138674830",
              "latex e72243f346d9c040" });
        row("fractions 3 x 3", fractions(3, 23),
            { "title c120425b7d15bd08", "html 49053578aad8be14", "text f23e75450b31dc88",
              "latex 97d49e3710e30c6b" });
        row("fractions 4 x 4", fractions(4, 24),
            { "title c120425b7d15bd08", "html 722a69daf6e3a695", "text cfc2b1bb64022517",
              "latex 795d294b2224ee84" });
        row("fractions 5 x 5", fractions(5, 25),
            { "title c120425b7d15bd08", "html e0273667df0991a2", "text 709c450969906058",
              "latex 38015f25b9d33327" });
        row("fractions 6 x 6", fractions(6, 26),
            { "title c120425b7d15bd08", "html 22ca806e81ea1b0b", "text bc68bf2ad5f0789b",
              "latex 995f88a8354ecce7" });
        row("fractions 7 x 7", fractions(7, 27),
            { "title c120425b7d15bd08", "html 5fb8705af1b6de15", "text 93e0444389b13157",
              "latex 15b593e40394674e" });
        row("fractions 8 x 8", fractions(8, 28),
            { "title c120425b7d15bd08", "html 0356732953471966", "text b3f2bebc4eacb846",
              "latex baa1f9d438540281" });
        // Every minor is zero here, which covers the wording for a matrix that has no inverse in
        // its plainest form.
        row("all zeros 6 x 6", ExactMatrix(6, 6),
            { "title c120425b7d15bd08", "html 053f92c8dc1c6d32", "text a00876e930647ef1",
              "latex af3bb90794162399" });
        row("all zeros 8 x 8", ExactMatrix(8, 8),
            { "title c120425b7d15bd08", "html ec7b9e70fa1814f3", "text 90c97d57e09d6108",
              "latex 9e6a3076a669340f" });
        row("identity 8 x 8", ExactMatrix::identity(8),
            { "title c120425b7d15bd08", "html 185ce202f6320c2d", "text 3c7a9a317b387140",
              "latex aa50e88894688ea1" });
        row("a zero row 7 x 7", withRow(integers(7, 7, 31), 3, 3, 0),
            { "title c120425b7d15bd08", "html d057fbf21d8ca584", "text 975f7f2eb20d2128",
              "latex 94b4cad2155fc774" });
        row("a zero row first 8 x 8", withRow(integers(8, 8, 32), 1, 1, 0),
            { "title c120425b7d15bd08", "html 41f3e0f0bf082557", "text 2637739163da0494",
              "latex 251851267ff58c50" });
        row("two equal rows 8 x 8", withRow(integers(8, 8, 33), 4, 1, 1),
            { "title c120425b7d15bd08", "html ce865bbf2b5aadee", "text d7d768e1a6ee0575",
              "latex b00f6e7f7c2c2056" });
        // Row 2 is −3/2 of row 5: a dependence between fractions that is not visible as equal or
        // zero rows.
        row("two proportional rows 6 x 6", withRow(fractions(6, 34), 2, 5, mpq_class(-3, 2)),
            { "title c120425b7d15bd08", "html f921d55f44c1be01", "text 52e246ff41171cec",
              "latex bea072c261657a7e" });
        // Row 8 is twice row 2 plus row 5, so no two rows need be proportional and the determinant
        // is still zero.
        row("rank n - 1, 8 x 8", withRow(integers(8, 8, 35), 8, 2, 2, 5),
            { "title c120425b7d15bd08", "html 31021910be35321b", "text 69e2da4b89fd7118",
              "latex 75bd5a9862491050" });
        row("rank n - 1, 5 x 5", ofRank(5, 4, 36),
            { "title c120425b7d15bd08", "html 84c266ffdde783fc", "text b0d3aa1559e0ac64",
              "latex 4bdc1891ceedecb5" });
        row("rank n - 2, 8 x 8", ofRank(8, 6, 37),
            { "title c120425b7d15bd08", "html 89a7f14b2d6cfb83", "text 821e4191327b66c3",
              "latex 8ee641cddce3424e" });
        row("rank n - 2, 6 x 6", ofRank(6, 4, 38),
            { "title c120425b7d15bd08", "html a396ce14695674e0", "text 4c3c991f8b4c822a",
              "latex 14bccf0fcd3d80a8" });
        // At most rank 5 in 8 × 8: the minors of order 6 that the inverse expands by are all zero,
        // and so are the complements made of them.
        row("rank n - 3, 8 x 8", ofRank(8, 5, 39),
            { "title c120425b7d15bd08", "html 0343028af869755d", "text 374c140591756bcb",
              "latex dddbe962ada32036" });
        row("rank n - 3, 7 x 7", ofRank(7, 4, 40),
            { "title c120425b7d15bd08", "html e92e8850ef02f0b2", "text ae586eaa109a4422",
              "latex 924a3e4dd2af18b0" });
        row("rank 1, 8 x 8", ofRank(8, 1, 41),
            { "title c120425b7d15bd08", "html 493eff2534b6f460", "text b5eb563ac733caa3",
              "latex 70541b3f009f8595" });
        row("zero leading entries 8 x 8", withZeroCorner(integers(8, 8, 42), 5, 3),
            { "title c120425b7d15bd08", "html ae70aa273d280768", "text 235f2e26279c2525",
              "latex 2ac8a419f60b638c" });
        // Rows 1 to 4 have entries in three columns only, so they are dependent, and the matrix is
        // singular whatever the seed draws.
        row("a zero 4 x 4 corner, singular 7 x 7", withZeroCorner(fractions(7, 43), 4, 4),
            { "title c120425b7d15bd08", "html b66baf70285d6e35", "text 96f0dfae845a39a8",
              "latex 911b738119b4e9ce" });
        row("zero leading entries 5 x 5", withZeroCorner(integers(5, 5, 44), 3, 2),
            { "title c120425b7d15bd08", "html 051825f20a46d717", "text 8172bb2c862013d5",
              "latex 039c6aa6027ea121" });
        row("zero first column 8 x 8", withZeroCorner(integers(8, 8, 45), 8, 1),
            { "title c120425b7d15bd08", "html 89957bda59b9c0ab", "text 294c2b1309e5dcfc",
              "latex 0fe51ff4fa25947d" });
        // There is still one section with all its forms for a matrix that cannot have an inverse.
        row("not square", integers(3, 5, 46),
            { "title c120425b7d15bd08", "html 19e068b37bee9c6f", "text f9c1cdf7f4c55fca",
              "latex b87432f5493d13d8" });
        // The window has cells for 8 × 8 at most, but inverseSections takes any matrix, and 9 × 9
        // must give a section too.
        row("larger than the grid", integers(9, 9, 47),
            { "title c120425b7d15bd08", "html 47221bccf5fe3c16", "text 83f7a75b7c5474cb",
              "latex b0b25b4fa8734fd7" });
    }

    void sectionsStayAsTheyWere()
    {
        QFETCH(ExactMatrix, a);
        QFETCH(QStringList, expected);
        // For lists QCOMPARE reports the first index that differs, which tells the form: 0 is the
        // title, 1 the html, 2 the text and 3 the latex. A digest cannot show what changed, only
        // that something did.
        QCOMPARE(digests(minorlister::inverseSections(a)), expected);
    }
};

QTEST_GUILESS_MAIN(TestInverse)
#include "tst_inverse.moc"
