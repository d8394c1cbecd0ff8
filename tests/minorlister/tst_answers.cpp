// The minors window's exact answers without a window: minors, complements, det and inverse
// of matrices typed into a plain fake of the cells, checked against exact references.

#include "minorlister/answers.h"

#include "frame/core/base/names.h"
#include "frame/core/exact/exactmatrix.h"
#include "frame/core/numbers/numbertext.h"
#include "support/fakeview.h"

#include <QRandomGenerator>
#include <QTest>

using frame::ExactMatrix;

namespace {

// The cells and size fields by name, without size rules: the answers only read them.
using Cells = testsupport::FakeView;

// bb takes the number of rows and aa the number of columns. Names count from 1 and the lists from
// 0, so z21 gets rows.at(1).at(0). The width is read from the first row alone, so the rows of a
// matrix have to be equally long.
void typeMatrix(Cells &cells, const QList<QStringList> &rows)
{
    cells.type(QStringLiteral("bb"), QString::number(rows.size()));
    // first() may not be called on an empty list, so a matrix without rows is typed as 0 × 0. The
    // "no cells" row relies on this.
    cells.type(QStringLiteral("aa"), QString::number(rows.isEmpty() ? 0 : rows.first().size()));
    for (int r = 1; r <= rows.size(); ++r) {
        for (int c = 1; c <= rows.at(r - 1).size(); ++c) {
            cells.type(frame::cellName(QStringLiteral("z"), r, c), rows.at(r - 1).at(c - 1));
        }
    }
}

// det by cofactor expansion along the first row, recursively: the reference for the minors.
mpq_class cofactorDeterminant(const ExactMatrix &a)
{
    // The empty product ends the recursion. It is also the answer for the one minor of a 1 × 1
    // matrix, whose submatrix is 0 × 0.
    if (a.rows() == 0) {
        return 1;
    }
    mpq_class sum = 0;
    for (int j = 1; j <= a.columns(); ++j) {
        const mpq_class term = a.at(1, j) * cofactorDeterminant(frame::submatrix(a, 1, j));
        // The sign is (−1)^(1 + j), plus for odd j. Negating an mpq_class yields a GMP expression
        // object, so it is converted to give both branches of the conditional the same type.
        sum += j % 2 ? term : mpq_class(-term);
    }
    return sum;
}

// Joins the plain texts alone, with an empty line between sections. That is why the expected texts
// below carry "\n\n" between the minors, the complements, the determinant and the inverse.
QString sectionTexts(const QList<frame::AnswerSection> &sections)
{
    QStringList texts;
    for (const frame::AnswerSection &s : sections) {
        texts << s.text;
    }
    return texts.join(QStringLiteral("\n\n"));
}

} // namespace

// Qt Test pairs each slot with the _data slot of the same name and runs it once per table row.
// randomMatrices has no table and builds its own cases. Each case fills a fresh Cells object, so
// the only thing the cases share is the decimal mark.
class TestMinorAnswers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the other slots. Cells such as "0,5" and expected texts such as "−1,5 ·
    // 10³⁰⁰" are written with this mark.
    void initTestCase() { frame::setDecimalMark(QLatin1Char(',')); }
    void sections_data();
    void sections();
    void randomMatrices();
    void cellToolTips_data();
    void cellToolTips();
    void panelToolTips_data();
    void panelToolTips();
};

void TestMinorAnswers::sections_data()
{
    QTest::addColumn<QList<QStringList>>("matrix");
    // Cells the program wrote (as a transfer or an undo would), the others typed.
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("texts");

    // Shared by two rows. Striking a row and a column of 1 2 / 3 4 leaves the opposite entry,
    // hence the minors 4 3 / 2 1. The inverse is the transposed complements 4 −2 / −3 1 divided by
    // −2.
    const QString twoByTwo = "Миноры Mᵢⱼ\n4  3\n2  1\n\n"
                             "Алгебраические дополнения: Aᵢⱼ = (−1)ⁱ⁺ʲ Mᵢⱼ\n 4  −3\n−2   1\n\n"
                             "det A = a₁₁·A₁₁ + a₁₂·A₁₂ = 1 · 4 + 2 · (−3) = −2\n\n"
                             "Обратная матрица: A⁻¹ = (1 / det A) · (Aᵢⱼ)ᵀ\n −2     1\n"
                             "3/2  −1/2";
    QTest::newRow("2 x 2") << QList<QStringList>{ { "1", "2" }, { "3", "4" } } << QStringList()
                           << twoByTwo;
    // Same matrix and same expected text as above, though z11 and z22 are written by the program:
    // "1" and "4" are short, so no fraction is assumed and no note appears.
    QTest::newRow("short written texts are what they say")
        << QList<QStringList>{ { "1", "2" }, { "3", "4" } } << QStringList{ "z11", "z22" }
        << twoByTwo;
    // Typed digits count as they stand: the cell is 333333333333333/10¹⁵, not 1/3. The determinant
    // is 1 minus that, 666666666666667/10¹⁵, and is given with a plain "=".
    QTest::newRow("a typed long third is the decimal it says")
        << QList<QStringList>{ { "0,5", "1" }, { "0,333333333333333", "2" } } << QStringList()
        << "Миноры Mᵢⱼ\n2  333333333333333/1000000000000000\n1                               "
           "1/2\n\n"
           "Алгебраические дополнения: Aᵢⱼ = (−1)ⁱ⁺ʲ Mᵢⱼ\n 2  −333333333333333/1000000000000000\n"
           "−1                                1/2\n\n"
           "det A = a₁₁·A₁₁ + a₁₂·A₁₂ = 1/2 · 2 + 1 · (−333333333333333/1000000000000000) = "
           "666666666666667/1000000000000000\n\n"
           "Обратная матрица: A⁻¹ = (1 / det A) · (Aᵢⱼ)ᵀ\n"
           "2000000000000000/666666666666667  −1000000000000000/666666666666667\n"
           "−333333333333333/666666666666667    500000000000000/666666666666667";
    // The note names the cell, its text and the fraction taken for it. It is expected in front of
    // each of the four sections, so that a section read alone still says what it assumes.
    const QString note = "≈ Числа, записанные программой с округлением до 15 цифр, взяты как "
                         "дроби, которые они округляют: a₂₁ = 0,333333333333333 как 1/3. Ответ "
                         "точен для этих дробей, но они лишь предположение.\n";
    // The matrix is that of the typed third; only the column "written" differs. With a₂₁ as 1/3
    // the determinant is 1 − 1/3 = 2/3, introduced by "≈", and the inverse has short entries such
    // as 3 and −3/2.
    QTest::newRow("a written third is taken for 1/3, and says so")
        << QList<QStringList>{ { "0,5", "1" }, { "0,333333333333333", "2" } }
        << QStringList{ "z21" }
        << note + "Миноры Mᵢⱼ\n2  1/3\n1  1/2\n\n" + note
            + "Алгебраические дополнения: Aᵢⱼ = (−1)ⁱ⁺ʲ Mᵢⱼ\n 2  −1/3\n−1   1/2\n\n" + note
            + "det A = a₁₁·A₁₁ + a₁₂·A₁₂ = 1/2 · 2 + 1 · (−1/3) ≈ 2/3\n\n" + note
            + "Обратная матрица: A⁻¹ = (1 / det A) · (Aᵢⱼ)ᵀ\n   3  −3/2\n−1/2   3/4";
    // The determinant is 1,00000000000001 − 1 = 1/10¹⁴. It is tiny but not zero, so the inverse
    // has to be given; a tolerance for "nearly zero" would fail this row.
    QTest::newRow("nearly singular paste has an inverse")
        << QList<QStringList>{ { "1", "1" }, { "1", "1,00000000000001" } } << QStringList()
        << "Миноры Mᵢⱼ\n100000000000001/100000000000000  1\n                              1  1\n\n"
           "Алгебраические дополнения: Aᵢⱼ = (−1)ⁱ⁺ʲ Mᵢⱼ\n"
           "100000000000001/100000000000000  −1\n                             −1   1\n\n"
           "det A = a₁₁·A₁₁ + a₁₂·A₁₂ = 1 · 100000000000001/100000000000000 + 1 · (−1) = "
           "1/100000000000000\n\n"
           "Обратная матрица: A⁻¹ = (1 / det A) · (Aᵢⱼ)ᵀ\n"
           " 100000000000001  −100000000000000\n−100000000000000   100000000000000";
    // The only submatrix is 0 × 0, so the minor and the complement are 1 whatever the entry is,
    // and the determinant is (−4) · 1.
    QTest::newRow("1 x 1") << QList<QStringList>{ { "-4" } } << QStringList()
                           << "Миноры Mᵢⱼ\n1\n\nАлгебраические дополнения: Aᵢⱼ = (−1)ⁱ⁺ʲ Mᵢⱼ\n1\n\n"
                              "det A = a₁₁·A₁₁ = (−4) · 1 = −4\n\n"
                              "Обратная матрица: A⁻¹ = (1 / det A) · (Aᵢⱼ)ᵀ\n−1/4";
    // A zero determinant removes the inverse only. The minors, the complements and the expansion 1
    // · 4 + 2 · (−2) = 0 are still listed, and the last section gives the reason in place of a
    // matrix.
    QTest::newRow("singular") << QList<QStringList>{ { "1", "2" }, { "2", "4" } } << QStringList()
                              << "Миноры Mᵢⱼ\n4  2\n2  1\n\n"
                                 "Алгебраические дополнения: Aᵢⱼ = (−1)ⁱ⁺ʲ Mᵢⱼ\n 4  −2\n−2   1\n\n"
                                 "det A = a₁₁·A₁₁ + a₁₂·A₁₂ = 1 · 4 + 2 · (−2) = 0\n\n"
                                 "A⁻¹ = (1 / det A) · (Aᵢⱼ)ᵀ\ndet A = 0: обратной матрицы нет";
    // One explanation replaces the four sections. Striking a row and a column of 2 × 3 leaves 1 ×
    // 2, which has no determinant, while square submatrices of orders 1 and 2 do exist.
    QTest::newRow("not square")
        << QList<QStringList>{ { "1", "2", "3" }, { "4", "5", "6" } } << QStringList()
        << "Матрица 2 × 3 не квадратная. Миноры у неё есть — порядков 1 … 2 (определители "
           "квадратных подматриц из k строк и k столбцов, k ≤ 2). Нет миноров Mᵢⱼ: подматрица "
           "без строки i и столбца j имеет размер 1 × 2 и определителя не имеет; поэтому нет ни "
           "алгебраических дополнений, ни определителя, ни обратной матрицы. Листинг показывает "
           "эти подматрицы.";
    // With one row the only order left is 1, so the wording changes from a range of orders to the
    // elements themselves, and the submatrix is 0 × 2.
    QTest::newRow("one row")
        << QList<QStringList>{ { "1", "2", "3" } } << QStringList()
        << "Матрица 1 × 3 не квадратная. Миноры у неё есть — порядка 1 (сами элементы). Нет "
           "миноров Mᵢⱼ: подматрица без строки i и столбца j имеет размер 0 × 2 и определителя не "
           "имеет; поэтому нет ни алгебраических дополнений, ни определителя, ни обратной "
           "матрицы. Листинг показывает эти подматрицы.";
    QTest::newRow("no cells") << QList<QStringList>{} << QStringList()
                              << "Матрица 0 × 0 пуста: миноров нет; det A = 1 (по соглашению)";
    // The message names the cell by row and column as a₂₁, which is the cell typed as z21.
    QTest::newRow("not a number") << QList<QStringList>{ { "1", "2" }, { "x", "4" } }
                                  << QStringList()
                                  << "Миноры не вычисляются: в ячейке a₂₁ не число";
}

void TestMinorAnswers::sections()
{
    QFETCH(QList<QStringList>, matrix);
    QFETCH(QStringList, written);
    QFETCH(QString, texts);
    Cells cells;
    typeMatrix(cells, matrix);
    for (const QString &name : written) {
        // Writes the cell's own text back, so its content stays the same and only the way it got
        // there changes. This must follow typeMatrix, which puts the text there in the first
        // place.
        cells.setText(name, cells.text(name));
    }
    QCOMPARE(sectionTexts(minorlister::minorSections(minorlister::minorAnswers(cells))), texts);
}

// Random integer and decimal matrices from 1 × 1 to 8 × 8: A · A^-1 = E exactly, det A equals its
// expansion, every minor the cofactor expansion of its submatrix (up to 6 × 6, where that
// reference is quick), every complement the signed minor; singular matrices have no inverse.
void TestMinorAnswers::randomMatrices()
{
    // The fixed seed repeats the same 160 matrices on each run, so a failure can be reproduced.
    QRandomGenerator random(16);
    for (int trial = 0; trial < 160; ++trial) {
        // Sizes 1 to 8 take turns, 20 trials each. Since 8 is even, the size and the kind of entry
        // both follow the parity of trial: sizes 1, 3, 5, 7 get integers, sizes 2, 4, 6, 8 get
        // eighths.
        const int n = 1 + trial % 8;
        // A repeated row needs two rows, so a 1 × 1 trial, such as trial 24, is left as drawn.
        const bool singular = trial % 5 == 4 && n >= 2;
        QList<QStringList> rows;
        for (int r = 0; r < n; ++r) {
            QStringList row;
            for (int c = 0; c < n; ++c) {
                const int v = int(random.bounded(21)) - 10;
                // v lies in −10 … 10. An eighth has at most three decimals, −7/8 being −0,875, so
                // a short decimal text can hold it exactly and the exact checks below remain
                // meaningful.
                row << (trial % 2 ? frame::formatReal(v / 8.0L) : QString::number(v));
            }
            rows << row;
        }
        if (singular) {
            // The last row becomes a copy of the first, which makes the determinant zero whatever
            // the other rows hold.
            rows[n - 1] = rows[0];
        }
        Cells cells;
        typeMatrix(cells, rows);
        const minorlister::MinorAnswers answers = minorlister::minorAnswers(cells);
        // Has to come before the optional answers are dereferenced; on failure QVERIFY leaves the
        // function.
        QVERIFY(answers.problem.isEmpty());
        const ExactMatrix &a = *answers.matrix;
        const mpq_class det = *frame::determinant(a);
        QCOMPARE(answers.expansion->value, det);
        QCOMPARE(*answers.complements, *frame::algebraicComplements(a));
        QCOMPARE(*answers.expansion, *frame::expandAlongFirstRow(a));
        // Compares the optionals themselves, not their contents, because for a singular matrix
        // both sides are expected to be empty.
        QCOMPARE(answers.inverse, frame::inverse(a));
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= n; ++j) {
                const mpq_class minor = answers.minorValues->at(i, j);
                // Expansion takes (n − 1)! products per minor: for n = 6 that is 36 minors of 120
                // products, for n = 8 it would be 64 minors of 5040.
                if (n <= 6) {
                    QCOMPARE(minor, cofactorDeterminant(frame::submatrix(a, i, j)));
                }
                QCOMPARE(answers.complements->at(i, j), (i + j) % 2 ? mpq_class(-minor) : minor);
            }
        }
        if (singular) {
            QCOMPARE(det, mpq_class(0));
            QVERIFY(!answers.inverse);
            continue;
        }
        // A matrix that was not made singular may still be so by chance, for example a 1 × 1 zero.
        // It must have no inverse either, and the products below would dereference an empty one.
        if (sgn(det) == 0) {
            QVERIFY(!answers.inverse);
            continue;
        }
        QVERIFY(answers.inverse);
        QCOMPARE(*frame::product(a, *answers.inverse), ExactMatrix::identity(n));
        QCOMPARE(*frame::product(*answers.inverse, a), ExactMatrix::identity(n));
    }
}

void TestMinorAnswers::cellToolTips_data()
{
    QTest::addColumn<QList<QStringList>>("matrix");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("tip");

    const QList<QStringList> threeByThree{ { "2", "1", "3" },
                                           { "4", "5", "6" },
                                           { "-6", "0", "1" } };
    QTest::newRow("first cell") << threeByThree << 1 << 1 << "минор № 1 = M₁₁ = 5; A₁₁ = 5";
    // The number counts row by row: (2 − 1) · 3 + 3 = 6. M₂₃ is 2 · 0 − 1 · (−6) = 6, and its
    // complement changes sign because 2 + 3 is odd.
    QTest::newRow("odd place") << threeByThree << 2 << 3 << "минор № 6 = M₂₃ = 6; A₂₃ = −6";
    QTest::newRow("last cell") << threeByThree << 3 << 3 << "минор № 9 = M₃₃ = 6; A₃₃ = 6";
    QTest::newRow("outside the size") << threeByThree << 4 << 1 << "";
    QTest::newRow("1 x 1") << QList<QStringList>{ { "7" } } << 1 << 1
                           << "минор № 1 = M₁₁ = 1; A₁₁ = 1";
    QTest::newRow("not square") << QList<QStringList>{ { "1", "2", "3" }, { "4", "5", "6" } } << 2
                                << 1
                                << "минор № 4: подматрица без строки 2 и столбца 1 имеет размер "
                                   "1 × 2 и определителя не имеет, поэтому минора M₂₁ нет";
    // A value of more than 30 digits in scientific form, its exact digits below, 64 a line.
    const QString digits = QStringLiteral("15") + QString(299, QLatin1Char('0'));
    QStringList lines;
    // 1,5 · 10³⁰⁰ has 301 digits, which make four lines of 64 and one of 45; mid() returns the
    // shorter rest by itself.
    for (qsizetype i = 0; i < digits.size(); i += 64) {
        lines << digits.mid(i, 64);
    }
    // The minus goes in after the cutting: it does not count towards the 64 digits, so the first
    // line has 65 characters.
    lines[0].prepend(QChar(0x2212));
    QTest::newRow("huge minor")
        << QList<QStringList>{ { "1e300", "3" }, { "7", "-1,5e300" } } << 1 << 1
        << "минор № 1 = M₁₁ = −1,5 · 10³⁰⁰; A₁₁ = −1,5 · 10³⁰⁰\nточно: M₁₁ =\n"
            + lines.join(QLatin1Char('\n'));
    // Striking row 1 and column 2 leaves z21 = 7, so the huge z22 does not enter this tip.
    QTest::newRow("huge rounded minor")
        << QList<QStringList>{ { "1", "3" }, { "7", "1234567,891e300" } } << 1 << 2
        << "минор № 2 = M₁₂ = 7; A₁₂ = −7";
    // The minor asked for is z11 alone, a valid 1, yet the tip reports a₁₂: one cell that is not a
    // number withholds the tips of the others too.
    QTest::newRow("not a number") << QList<QStringList>{ { "1", "a" }, { "3", "4" } } << 2 << 2
                                  << "минор № 4: в ячейке a₁₂ не число";
}

void TestMinorAnswers::cellToolTips()
{
    QFETCH(QList<QStringList>, matrix);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, tip);
    Cells cells;
    typeMatrix(cells, matrix);
    QCOMPARE(minorlister::cellToolTip(cells, row, column), tip);
}

void TestMinorAnswers::panelToolTips_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");

    QTest::newRow("first minor") << 2 << 3 << 0 << "1"
                                 << "минор № 1: вычеркнута ячейка a₁₁ (строка 1, столбец 1)";
    QTest::newRow("fourth of 2 x 3") << 2 << 3 << 9 << "4  "
                                     << "минор № 4: вычеркнута ячейка a₂₁ (строка 2, столбец 1)";
    // With eight rows a minor takes nine lines, so the 15th starts at 14 · 9 = 126. Its place is
    // row 14 / 8 + 1 = 2, column 14 % 8 + 1 = 7.
    QTest::newRow("15th of 8 x 8: row 2, column 7")
        << 8 << 8 << 126 << "15  "
        << "минор № 15: вычеркнута ячейка a₂₇ (строка 2, "
           "столбец 7)";
    QTest::newRow("last of 8 x 8") << 8 << 8 << 573 << "64  "
                                   << "минор № 64: вычеркнута ячейка a₈₈ (строка 8, столбец 8)";
    QTest::newRow("beyond the listing") << 2 << 3 << 9 << "7  "
                                        << "";
    QTest::newRow("a row of values") << 2 << 3 << 1 << "5 | 6 | "
                                     << "";
    QTest::newRow("one at another line") << 2 << 3 << 4 << "1"
                                         << "";
    QTest::newRow("single row, no rows collected")
        << 1 << 3 << 0 << "1"
        << "минор № 1: вычеркнута ячейка a₁₁ (строка 1, столбец 1)";
}

// The listing's shape is the one the state holds, whatever the sizes read since.
void TestMinorAnswers::panelToolTips()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QString, tip);
    // The values do not matter here, so a matrix of zeros will do: the tips depend on the shape of
    // what is collected.
    minorlister::Matrix z{};
    minorlister::ListerState state;
    state.minorValues = minorlister::collectMinorValues(z, rows, columns);
    Cells cells;
    // Disagrees with the columns in the table on purpose of the check: with five columns the
    // fourth minor would strike a₁₄, while the state's three columns give a₂₁.
    cells.type(QStringLiteral("aa"), QStringLiteral("5"));
    cells.type(QStringLiteral("bb"), QString::number(rows));
    QCOMPARE(minorlister::panelToolTip(cells, state, line, text), tip);
}

QTEST_GUILESS_MAIN(TestMinorAnswers)
#include "tst_answers.moc"
