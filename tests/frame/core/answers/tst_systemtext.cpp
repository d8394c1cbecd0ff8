// The worked texts of ranks and linear systems, compared whole as the window and the clipboard
// take them.

#include "frame/core/answers/sectionbuilder.h"
#include "frame/core/answers/systemtext.h"
#include "support/exactcases.h"

#include <QTest>

using namespace frame;

namespace {

using testsupport::lines;
using testsupport::matrixOf;

} // namespace

// The expected texts are written out in full where the layout matters; elsewhere the last lines
// are enough to tell which case was recognised.
class TestSystemText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void combinations_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Builds a constant plus a sum of coefficients times parameters; the place in the list
        // gives the parameter's number, from t₁.
        const auto affine = [](mpq_class c, std::vector<mpq_class> k) {
            return affineDisplay(AffineValue{ std::move(c), std::move(k) });
        };
        QTest::newRow("constant") << affine(mpq_class(5, 3), {}) << "5/3";
        // Terms with a zero coefficient are dropped, and 0 is written once nothing is left.
        QTest::newRow("zero") << affine(0, { 0, 0 }) << "0";
        QTest::newRow("parameter alone") << affine(0, { 1 }) << "t₁";
        // A coefficient of 1 or −1 leaves just its sign, and a leading minus stands without a
        // space, unlike the signs between terms.
        QTest::newRow("minus parameter first") << affine(0, { -1, 2 }) << "−t₁ + 2t₂";
        // A fraction is parted from its parameter by a dot, while a whole coefficient, as in 2t₂,
        // is not.
        QTest::newRow("constant and fractions")
            << affine(-3, { mpq_class(1, 2), mpq_class(-2, 3) }) << "−3 + 1/2·t₁ − 2/3·t₂";
        // A row holds the numbers of its unknowns, their coefficients and the right side. The
        // coefficient of x₂ is 0, so x₂ is not shown.
        QTest::newRow("equation") << equationDisplay(
            { { 1, 2, 3 }, { -1, 0, mpq_class(3, 4) }, -2 })
                                  << "−x₁ + 3/4·x₃ = −2";
        // With every coefficient zero the left side is written as 0, so the equation keeps two
        // sides.
        QTest::newRow("equation of zeros") << equationDisplay({ { 1, 2 }, { 0, 0 }, 0 }) << "0 = 0";
        // LaTeX uses the ASCII minus and needs no dot after a fraction.
        QTest::newRow("latex") << affineLatex({ -3, { mpq_class(1, 2), -1 } })
                               << "-3 + \\frac{1}{2}t_{1} - t_{2}";
    }

    void combinations()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    // One solution, checked by hand: Δ = 1·(−1) − 1·1 = −2, Δ₁ = 3·(−1) − 1·1 = −4, Δ₂ = 1·1 − 3·1
    // = −2, so x₁ = 2 and x₂ = 1.
    void uniqueSystem()
    {
        // The entries go row by row, and the last column is the right side b.
        const QList<AnswerSection> sections
            = systemSections(matrixOf(2, 3, { "1", "1", "3", "1", "-1", "1" }));
        // The count comes first, so the indexing below stays within the list.
        QCOMPARE(sections.size(), 2);
        QCOMPARE(sections[0].text,
                 lines({ "Система уравнений",
                         "Матрица 2 × 3 — расширенная матрица (A | b) системы; уравнений 2, "
                         "неизвестных 2:",
                         "x₁ + x₂ = 3", "x₁ − x₂ = 1",
                         "rang A = rang (A | b) = 2 = n: система совместна, решение единственно",
                         "x₁ = 2, x₂ = 1" }));
        // Matrix columns are aligned to the right, which puts the extra space in the row 1   1
        // above 1  −1. A negative divisor stands in brackets.
        QCOMPARE(sections[1].text,
                 lines({ "Правило Крамера", "A =", "1   1", "1  −1", "Δ = det A = −2",
                         "Δ₁ = −4 — столбец 1 матрицы A заменён столбцом b:", "3   1", "1  −1",
                         "Δ₂ = −2 — столбец 2 матрицы A заменён столбцом b:", "1  3", "1  1",
                         "x₁ = Δ₁ / Δ = −4 / (−2) = 2", "x₂ = Δ₂ / Δ = −2 / (−2) = 1" }));
        // Each line but the last ends with a LaTeX line break, and the quotients go straight to
        // their values.
        QCOMPARE(sections[1].latex,
                 lines({ "A = \\begin{pmatrix} 1 & 1 \\\\ 1 & -1 \\end{pmatrix} \\\\",
                         "\\Delta = \\det A = -2 \\\\", "\\Delta_{1} = -4 \\\\",
                         "\\begin{pmatrix} 3 & 1 \\\\ 1 & -1 \\end{pmatrix} \\\\",
                         "\\Delta_{2} = -2 \\\\",
                         "\\begin{pmatrix} 1 & 3 \\\\ 1 & 1 \\end{pmatrix} \\\\",
                         "x_{1} = \\frac{\\Delta_{1}}{\\Delta} = 2 \\\\",
                         "x_{2} = \\frac{\\Delta_{2}}{\\Delta} = 1" }));
        QVERIFY(sections[0].html.contains(QStringLiteral("<p>x₁ − x₂ = 1</p>")));
        QVERIFY(sections[0].html.contains(QStringLiteral("(A | b)")));
    }

    // Twice the first equation taken from the second leaves 0 = 1, so the extended matrix has rank
    // 2 and the coefficients have rank 1.
    void inconsistentSystem()
    {
        const QList<AnswerSection> sections
            = systemSections(matrixOf(2, 3, { "1", "2", "3", "2", "4", "7" }));
        QCOMPARE(sections.size(), 2);
        QCOMPARE(sections[0].text.split(QLatin1Char('\n')).last(),
                 QStringLiteral("rang A = 1, rang (A | b) = 2: ранги различны — система "
                                "несовместна (теорема Кронекера — Капелли)"));
        // The coefficients are square, so the Cramer section is still made, but with Δ = 1·4 − 2·2
        // = 0 it ends in the refusal.
        QCOMPARE(sections[1].text.split(QLatin1Char('\n')).last(),
                 QStringLiteral("Δ = det A = 0: правило Крамера неприменимо"));
    }

    void underdeterminedSystem()
    {
        const QList<AnswerSection> sections
            = systemSections(matrixOf(2, 4, { "1", "2", "-1", "1", "0", "1", "1", "2" }));
        // Two equations in three unknowns: no Cramer's rule.
        QCOMPARE(sections.size(), 1);
        // The first four lines are skipped: the title, the description of the matrix and the two
        // equations. From x₃ = t₁ follow x₂ = 2 − t₁ and x₁ = 1 − 2(2 − t₁) + t₁ = −3 + 3t₁.
        QCOMPARE(
            sections[0].text.split(QLatin1Char('\n')).mid(4),
            QStringList({ QStringLiteral("rang A = rang (A | b) = 2 < n = 3: система "
                                         "совместна, решений бесконечно много; свободные "
                                         "неизвестные: x₃ = t₁"),
                          QStringLiteral("Общее решение: x₁ = −3 + 3t₁, x₂ = 2 − t₁, x₃ = t₁") }));
        QCOMPARE(sections[0].latex.split(QLatin1Char('\n')).last(),
                 QStringLiteral("x_{1} = -3 + 3t_{1},\\ x_{2} = 2 - t_{1},\\ x_{3} = t_{1}"));
    }

    void boundsAndEmpty()
    {
        QCOMPARE(systemSections(ExactMatrix(0, 0))[0].text,
                 lines({ "Система уравнений", "Матрица пуста: системы нет" }));
        // One past the limit in the number of equations: the section names the sizes and gives no
        // solution.
        QCOMPARE(systemSections(ExactMatrix(maxWorkedSize + 1, maxWorkedSize + 2))[0].text,
                 lines({ "Система уравнений",
                         "Матрица 17 × 18 больше 16 × 16: решение не расписывается" }));
        // At the limit itself the system is worked. Its 17 columns are allowed, since the last one
        // is the right side, and 16 unknowns in 16 equations also give the Cramer section.
        QCOMPARE(systemSections(ExactMatrix(maxWorkedSize, maxWorkedSize + 1)).size(), 2);
        // Two rows without columns count as an empty matrix.
        QCOMPARE(rankSection(ExactMatrix(2, 0)).text,
                 lines({ "Ранг матрицы A", "Матрица пуста: rang A = 0" }));
    }

    void rank()
    {
        // Clearing column 1 leaves (0, −3, −6) and (0, −6, −12). The first becomes (0, 1, 2), the
        // second vanishes, and twice (0, 1, 2) taken from row 1 gives (1, 0, −1).
        QCOMPARE(rankSection(matrixOf(3, 3, { "1", "2", "3", "4", "5", "6", "7", "8", "9" })).text,
                 lines({ "Ранг матрицы A",
                         "Приведённый ступенчатый вид (элементарные преобразования строк):",
                         "1  0  −1", "0  1   2", "0  0   0",
                         "rang A = 2 — число ненулевых строк ступенчатого вида" }));
    }

    // The rows are given already reduced, each listing the unknowns it mentions, so a case can
    // start from any form, even a wrong one.
    void backSubstitutionTexts_data()
    {
        QTest::addColumn<int>("unknowns");
        QTest::addColumn<QList<EquationRow>>("rows");
        QTest::addColumn<QString>("expected");
        // Solved from the last row up. x₃ has coefficient 0 in row 2 and is not substituted there;
        // row 1 gives (13 − 1 − 6) / 2 = 3.
        QTest::newRow("unique, every value substituted")
            << 3
            << QList<EquationRow>{ { { 1, 2, 3 }, { 2, 1, 3 }, 13 },
                                   { { 2, 3 }, { 3, 0 }, 3 },
                                   { { 3 }, { 10 }, 20 } }
            << lines({ "Обратный ход", "Ступенчатые строки:", "2x₁ + x₂ + 3x₃ = 13", "3x₂ = 3",
                       "10x₃ = 20", "Из строки 3: x₃ = 20 / 10 = 2", "Из строки 2: x₂ = 3 / 3 = 1",
                       "Из строки 1: x₁ = (13 − 1·1 − 3·2) / 2 = 3",
                       "Решение: x₁ = 3, x₂ = 1, x₃ = 2" });
        // Division by a pivot of 1 is not written. Moving −2x₂ to the right turns its sign, so the
        // line reads 1 + 2·(−3) = −5.
        QTest::newRow("pivot 1, a negative coefficient and value")
            << 2 << QList<EquationRow>{ { { 1, 2 }, { 1, -2 }, 1 }, { { 2 }, { -1 }, 3 } }
            << lines({ "Обратный ход", "Ступенчатые строки:", "x₁ − 2x₂ = 1", "−x₂ = 3",
                       "Из строки 2: x₂ = 3 / (−1) = −3", "Из строки 1: x₁ = 1 + 2·(−3) = −5",
                       "Решение: x₁ = −5, x₂ = −3" });
        // No row starts with x₃, so it becomes the parameter t₁ and is named before the
        // substitution begins.
        QTest::newRow("free unknown")
            << 3
            << QList<EquationRow>{ { { 1, 2, 3 }, { 1, 2, -1 }, 1 }, { { 2, 3 }, { 1, 1 }, 2 } }
            << lines({ "Обратный ход", "Ступенчатые строки:", "x₁ + 2x₂ − x₃ = 1", "x₂ + x₃ = 2",
                       "Свободные неизвестные: x₃ = t₁", "Из строки 2: x₂ = 2 − t₁",
                       "Из строки 1: x₁ = −3 + 3t₁",
                       "Общее решение: x₁ = −3 + 3t₁, x₂ = 2 − t₁, x₃ = t₁" });
        // A zero coefficient beside a right side of 4 is reported as a contradiction, and no
        // unknown is worked out.
        QTest::newRow("contradiction")
            << 2 << QList<EquationRow>{ { { 1, 2 }, { 1, 1 }, 1 }, { { 2 }, { 0 }, 4 } }
            << lines({ "Обратный ход", "Ступенчатые строки:", "x₁ + x₂ = 1", "0 = 4",
                       "Строка 2: 0 = 4 — противоречие: система несовместна" });
        // Row 2 starts with x₁, to the left of the start of row 1. The rows are still listed, but
        // nothing is solved.
        QTest::newRow("not an echelon form")
            << 2 << QList<EquationRow>{ { { 2 }, { 1 }, 1 }, { { 1, 2 }, { 1, 1 }, 1 } }
            << lines({ "Обратный ход", "Ступенчатые строки:", "x₂ = 1", "x₁ + x₂ = 1",
                       "Строки не образуют ступенчатый вид: обратный ход невозможен" });
    }

    void backSubstitutionTexts()
    {
        QFETCH(int, unknowns);
        QFETCH(QList<EquationRow>, rows);
        QFETCH(QString, expected);
        // The QList is turned into the container the function takes by passing its two ends.
        QCOMPARE(backSubstitutionSection({ rows.begin(), rows.end() }, unknowns).text, expected);
    }
};

QTEST_GUILESS_MAIN(TestSystemText)
#include "tst_systemtext.moc"
