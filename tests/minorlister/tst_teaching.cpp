// The inverse worked through its cofactors, each minor's determinant written out, and the hints
// that lead from the listing to the inverse; without a window.

#include "minorlister/answers.h"
#include "minorlister/teaching.h"
#include "support/exactcases.h"

#include "frame/core/answers/answerformat.h"
#include "frame/core/base/names.h"
#include "frame/core/exact/exactmatrix.h"
#include "frame/core/numbers/numbertext.h"
#include "support/fakeview.h"

#include <QTest>

#include <random>

using frame::ExactMatrix;

namespace {

using testsupport::lines;

// Builds an exact matrix from values given row by row. The matrix counts from 1 and the vector
// from 0, so in a 2 x 3 matrix the element (2, 1) is values[3]. The vector must hold at least rows
// · columns values, since the access is not checked.
ExactMatrix matrixOf(int rows, int columns, const std::vector<long> &values)
{
    ExactMatrix m(rows, columns);
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= columns; ++j) {
            m.at(i, j) = values[std::size_t((i - 1) * columns + j - 1)];
        }
    }
    return m;
}

} // namespace

// The expected texts are compared character by character. The plain texts use the typographic
// minus "−", raised and lowered digits and "·", while the LaTeX text uses the ASCII hyphen; mixing
// up the two signs makes a comparison fail although both look alike.
class TestTeaching : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { frame::setDecimalMark(QLatin1Char(',')); }

    void determinantWorkings_data()
    {
        QTest::addColumn<ExactMatrix>("m");
        QTest::addColumn<QString>("matrix");
        QTest::addColumn<QString>("working");
        QTest::addColumn<QString>("value");
        // A 1 x 1 determinant is its element, so there is nothing to work out and the working
        // stays empty.
        QTest::newRow("1 x 1") << matrixOf(1, 1, { -4 }) << "det(−4)"
                               << ""
                               << "−4";
        // Negative factors after an operator go in brackets: 4·1 − 6·(−6) = 4 + 36 = 40. In the
        // matrix text commas separate the elements and semicolons the rows.
        QTest::newRow("2 x 2") << matrixOf(2, 2, { 4, 6, -6, 1 }) << "det(4, 6; −6, 1)"
                               << "4·1 − 6·(−6)"
                               << "40";
        // The three products with a plus give 50 + 84 + 96 = 230, the three with a minus 105 + 48
        // + 80 = 233, hence −3.
        QTest::newRow("3 x 3, the triangle rule")
            << matrixOf(3, 3, { 1, 2, 3, 4, 5, 6, 7, 8, 10 }) << "det(1, 2, 3; 4, 5, 6; 7, 8, 10)"
            << "1·5·10 + 2·6·7 + 3·4·8 − 3·5·7 − 1·6·8 − 2·4·10"
            << "−3";
        // The second factors are cofactors with their sign already in them, so the terms are
        // joined by plus alone: the minor for the 2 is −101 and appears as 101. The term with the
        // factor 0 is still written. The sum is −34 + 202 + 0 − 128 = 40.
        QTest::newRow("4 x 4, along the first row")
            << matrixOf(4, 4, { 1, 2, 0, 1, -1, 4, 7, 9, 2, 6, 1, 5, 0, 2, -7, -4 })
            << "det(1, 2, 0, 1; −1, 4, 7, 9; 2, 6, 1, 5; 0, 2, −7, −4)"
            << "1·(−34) + 2·101 + 0·102 + 1·(−128)"
            << "40";
    }

    void determinantWorkings()
    {
        QFETCH(ExactMatrix, m);
        QFETCH(QString, matrix);
        QFETCH(QString, working);
        QFETCH(QString, value);
        const minorlister::DeterminantWorking w = minorlister::determinantWorking(m);
        QCOMPARE(w.matrix, matrix);
        QCOMPARE(w.working, working);
        QCOMPARE(frame::fractionDisplay(w.value), value);
        // Besides the written value, the result is checked against the determinant computed
        // independently of the working. The matrices here are square, so there is a value to
        // dereference.
        QCOMPARE(w.value, *frame::determinant(m));
    }

    void inverseOfATwoByTwo()
    {
        const QList<frame::AnswerSection> sections
            = minorlister::inverseSections(matrixOf(2, 2, { 2, 1, 5, 3 }));
        QCOMPARE(sections.size(), 1);
        // The whole solution is compared, the padding of the matrix columns included. The
        // transposition is the step to watch: A₁₂ = −5 stands in row 1, column 2 of the cofactor
        // matrix but in row 2, column 1 of the adjugate. As det A is 1, the inverse looks the same
        // as the adjugate.
        QCOMPARE(sections[0].text,
                 lines({ "Обратная матрица через алгебраические дополнения", "A =", "2  1", "5  3",
                         "M₁₁ = det(3) = 3; A₁₁ = (−1)¹⁺¹·M₁₁ = 3",
                         "M₁₂ = det(5) = 5; A₁₂ = (−1)¹⁺²·M₁₂ = −5",
                         "M₂₁ = det(1) = 1; A₂₁ = (−1)²⁺¹·M₂₁ = −1",
                         "M₂₂ = det(2) = 2; A₂₂ = (−1)²⁺²·M₂₂ = 2",
                         "det A = a₁₁·A₁₁ + a₁₂·A₁₂ = 2·3 + 1·(−5) = 1",
                         "Матрица алгебраических дополнений (Aᵢⱼ) =", " 3  −5", "−1   2",
                         "Присоединённая матрица — транспонированная (Aⱼᵢ) =", " 3  −1", "−5   2",
                         "A⁻¹ = (1/det A)·(Aⱼᵢ) = (1/1)·(Aⱼᵢ) =", " 3  −1", "−5   2" }));
        QCOMPARE(sections[0].latex.split(QLatin1Char('\n')).last(),
                 QStringLiteral("A^{-1} = \\begin{pmatrix} 3 & -1 \\\\ -5 & 2 \\end{pmatrix}"));
    }

    void inverseOfTheWorkedExample()
    {
        const QStringList text
            = minorlister::inverseSections(matrixOf(3, 3, { 2, 1, 3, 4, 5, 6, -6, 0, 1 }))[0]
                  .text.split(QLatin1Char('\n'));
        QVERIFY(text.contains(
            QStringLiteral("M₁₂ = det(4, 6; −6, 1) = 4·1 − 6·(−6) = 40; A₁₂ = (−1)¹⁺²·M₁₂ = −40")));
        QVERIFY(text.contains(
            QStringLiteral("det A = a₁₁·A₁₁ + a₁₂·A₁₂ + a₁₃·A₁₃ = 2·5 + 1·(−40) + 3·30 = 60")));
        // Here det A = 60, so the division shows, and the fractions must be reduced: A₁₁ = 5 gives
        // 5/60 = 1/12, and A₁₂ = −40 lands in row 2, column 1 as −2/3. A zero is written as a
        // plain 0.
        QCOMPARE(text.mid(text.size() - 4),
                 QStringList({ QStringLiteral("A⁻¹ = (1/det A)·(Aⱼᵢ) = (1/60)·(Aⱼᵢ) ="),
                               QStringLiteral("1/12  −1/60  −3/20"),
                               QStringLiteral("−2/3    1/3      0"),
                               QStringLiteral(" 1/2  −1/10   1/10") }));
    }

    // Every size of the window: the worked inverse ends with the inverse computed exactly.
    void inverseOfEverySize()
    {
        // The fixed seed yields the same matrices on each run, so a failure can be repeated.
        std::mt19937 random(1);
        for (int n = 1; n <= minorlister::capacity; ++n) {
            ExactMatrix a(n, n);
            // Singular matrices are drawn again, because they have no inverse to dereference
            // below. The remainder is cast to long before 4 is taken away: the generator is
            // unsigned, and 3 − 4 would wrap around instead of giving −1. The elements range from
            // −4 to 4.
            do {
                for (int i = 1; i <= n; ++i) {
                    for (int j = 1; j <= n; ++j) {
                        a.at(i, j) = long(random() % 9) - 4;
                    }
                }
            } while (sgn(*frame::determinant(a)) == 0);
            const QString text = minorlister::inverseSections(a)[0].text;
            QVERIFY(text.endsWith(frame::matrixText(*frame::inverse(a))));
            // Each cofactor line has the form "M… = …; A… = …", so the text must hold one "; A"
            // per element. Semicolons between matrix rows are followed by a number and don't
            // count.
            QCOMPARE(text.count(QStringLiteral("; A")), n * n);
        }
    }

    void noInverse_data()
    {
        QTest::addColumn<ExactMatrix>("a");
        QTest::addColumn<QString>("last");
        QTest::newRow("det A = 0") << matrixOf(2, 2, { 1, 2, 2, 4 })
                                   << "det A = 0: матрица вырожденная, обратной матрицы нет";
        QTest::newRow("not square")
            << matrixOf(2, 3, { 1, 2, 3, 4, 5, 6 })
            << "Матрица 2 × 3 не квадратная или пуста: обратной матрицы нет";
        // An empty matrix has equal numbers of rows and columns but still gets the message for
        // matrices that are not square or are empty, not a determinant.
        QTest::newRow("empty") << ExactMatrix(0, 0)
                               << "Матрица 0 × 0 не квадратная или пуста: обратной матрицы нет";
        QTest::newRow("larger than the grid")
            << ExactMatrix(9, 9) << "Матрица больше 8 × 8: решение не расписывается";
    }

    void noInverse()
    {
        QFETCH(ExactMatrix, a);
        QFETCH(QString, last);
        // Only the last line is compared, so a case may show some working before it states why
        // there is no inverse.
        QCOMPARE(minorlister::inverseSections(a)[0].text.split(QLatin1Char('\n')).last(), last);
        // Within the grid the hint must give the same reason, word for word, as the solution. The
        // 9 x 9 case is left out, so nothing is required of the hint there.
        if (a.rows() <= minorlister::capacity) {
            QCOMPARE(minorlister::inverseHint(a), last);
        }
    }

    void oneByOne()
    {
        const QString text = minorlister::inverseSections(matrixOf(1, 1, { 4 }))[0].text;
        // Striking the only row and column leaves nothing, and the cofactor must then count as 1
        // for (1/4)·(Aⱼᵢ) to give 1/4.
        QVERIFY(text.endsWith(QStringLiteral("(1/4)·(Aⱼᵢ) =\n1/4")));
    }

    // The minor the entry hint names is the one the listing numbers for the cell it strikes
    // out, as the cell's tooltip tells it.
    void entryHintNamesTheListingsMinor()
    {
        for (int n = 1; n <= minorlister::capacity; ++n) {
            testsupport::FakeView cells;
            cells.type(QStringLiteral("aa"), QString::number(n));
            cells.type(QStringLiteral("bb"), QString::number(n));
            for (int r = 1; r <= n; ++r) {
                for (int c = 1; c <= n; ++c) {
                    // The comparison becomes "1" on the diagonal and "0" elsewhere, so the window
                    // holds the identity matrix and each cell within the size has a valid number.
                    cells.type(frame::cellName(QStringLiteral("z"), r, c), QString::number(r == c));
                }
            }
            for (int i = 1; i <= n; ++i) {
                for (int j = 1; j <= n; ++j) {
                    const QString hint = minorlister::inverseEntryHint(n, i, j);
                    // The indices are swapped on purpose: entry (i, j) of the inverse comes from
                    // the cofactor of row j and column i, so the tip is asked for cell (j, i).
                    // With i and j in the same order the test would agree only on the diagonal.
                    const QString tip = minorlister::cellToolTip(cells, j, i);
                    const QString number = tip.section(QLatin1Char(' '), 0, 2);
                    // The tip's first three words, such as "минор № 4", are looked for together
                    // with the word that follows the number in the hint. Without that word, number
                    // 1 would also be found in 12.
                    QVERIFY2(hint.contains(number + QStringLiteral(" листинга")),
                             qPrintable(hint + QStringLiteral(" / ") + tip));
                }
            }
        }
        // Entry (1, 2) strikes row 2 and column 1, which in a 3 x 3 listing is number (2 − 1) · 3
        // + 1 = 4. The remark on swapped indices belongs to entries off the diagonal; the next
        // case, on the diagonal, goes without it and writes its sign as +1.
        QCOMPARE(minorlister::inverseEntryHint(3, 1, 2),
                 QStringLiteral("(A⁻¹)₁₂ = A₂₁ / det A: минор № 4 листинга (вычеркнуты строка 2 и "
                                "столбец 1), знак (−1)²⁺¹ = −1; индексы переставлены — матрица "
                                "дополнений транспонируется"));
        QCOMPARE(minorlister::inverseEntryHint(2, 2, 2),
                 QStringLiteral("(A⁻¹)₂₂ = A₂₂ / det A: минор № 4 листинга (вычеркнуты строка 2 и "
                                "столбец 2), знак (−1)²⁺² = +1"));
    }

    void hintForAnInvertibleMatrix()
    {
        // Only the opening of the hint is fixed, so the later steps can be reworded without
        // touching this test. The matrix has the determinant 1 and so takes the invertible branch.
        QVERIFY(minorlister::inverseHint(matrixOf(2, 2, { 2, 1, 5, 3 }))
                    .startsWith(QStringLiteral("Обратная матрица из листинга: 1) найдите "
                                               "определитель каждой подматрицы")));
    }
};

QTEST_GUILESS_MAIN(TestTeaching)
#include "tst_teaching.moc"
