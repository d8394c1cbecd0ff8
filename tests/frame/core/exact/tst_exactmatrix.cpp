/*
 * Checks exact matrix arithmetic over fractions: determinant, minors, algebraic complements,
 * expansion along the first row, inverse, product, sum and difference. A plain recursive expansion
 * serves as the independent reference for random and singular matrices, and small worked matrices
 * pin the results as text. Fractions carry no rounding error, so results are compared for equality
 * without a tolerance. Operations that a matrix shape does not allow are expected to return an
 * empty optional.
 */
#include "frame/core/exact/exact.h"
#include "frame/core/exact/exactmatrix.h"
#include "support/exactcases.h"

#include <QTest>

#include <random>

using namespace frame;

namespace {

using testsupport::matrixOf;

// Entries like the cells': integers -9 … 9 or decimals of up to two places, some fractions.
ExactMatrix randomMatrix(std::mt19937 &random, int rows, int columns)
{
    // Rows and columns are counted from 1 throughout.
    ExactMatrix m(rows, columns);
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= columns; ++j) {
            const long numerator = long(random() % 1999) - 999;
            // Two of the six choices are 1, so about a third of the entries are whole numbers from
            // -999 to 999; 3 and 7 bring in values without a finite decimal.
            const long denominators[] = { 1, 1, 10, 100, 3, 7 };
            mpq_class v(numerator, denominators[random() % 6]);
            // Needed for the comparisons later: 10/100 and 1/10 would not count as equal
            // unreduced.
            v.canonicalize();
            m.at(i, j) = v;
        }
    }
    return m;
}

// The cofactor (Laplace) expansion along the first row, recursively: the reference.
mpq_class laplace(const ExactMatrix &a)
{
    // The determinant of the empty matrix is 1. This ends the recursion, so a 1 × 1 matrix gives
    // its entry times 1.
    if (a.rows() == 0) {
        return 1;
    }
    mpq_class value;
    for (int j = 1; j <= a.columns(); ++j) {
        // A zero entry adds nothing, and skipping it saves the expansion of a whole submatrix.
        if (sgn(a.at(1, j)) != 0) {
            const mpq_class term = a.at(1, j) * laplace(submatrix(a, 1, j));
            // Columns count from 1, so odd ones carry the plus sign. The explicit mpq_class is
            // needed because -term is a GMP expression type, and both branches must have one type.
            value += j % 2 ? term : mpq_class(-term);
        }
    }
    return value;
}

QString textOf(const ExactMatrix &m)
{
    QStringList rows;
    for (int i = 1; i <= m.rows(); ++i) {
        QStringList row;
        for (int j = 1; j <= m.columns(); ++j) {
            row << fractionText(m.at(i, j));
        }
        rows << row.join(QLatin1Char(' '));
    }
    return rows.join(QLatin1String("; "));
}

} // namespace

class TestExactMatrix : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workedExample();
    void randomMatricesAgainstReferences_data();
    void randomMatricesAgainstReferences();
    void singular_data();
    void singular();
    void nonSquare();
    void productSumDifference();
};

void TestExactMatrix::workedExample()
{
    // By hand: 2 · 5 - 1 · 40 + 3 · 30 = 60. The terms are entry times complement, here 10, -40
    // and 90, and minors and complements stand at the place of their entry, not transposed.
    const ExactMatrix a = matrixOf(3, 3, { "2", "1", "3", "4", "5", "6", "-6", "0", "1" });
    QCOMPARE(fractionText(*determinant(a)), QStringLiteral("60"));
    QCOMPARE(textOf(*minors(a)), QStringLiteral("5 40 30; 1 20 6; -9 0 6"));
    QCOMPARE(textOf(*algebraicComplements(a)), QStringLiteral("5 -40 30; -1 20 -6; -9 0 6"));
    const FirstRowExpansion expansion = *expandAlongFirstRow(a);
    QCOMPARE(expansion.terms, (std::vector<mpq_class>{ 10, -40, 90 }));
    QCOMPARE(expansion.complements, (std::vector<mpq_class>{ 5, -40, 30 }));
    QCOMPARE(fractionText(expansion.value), QStringLiteral("60"));
}

void TestExactMatrix::randomMatricesAgainstReferences_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("count");
    for (int n = 1; n <= 8; ++n) {
        // The reference grows like n factorial, 40320 products for one 8 × 8 determinant and 64
        // further expansions for its minors, so the large sizes get 3 matrices in place of 40.
        QTest::addRow("%d x %d", n, n) << n << (n <= 6 ? 40 : 3);
    }
}

// det by elimination and along the first row, every minor, and A · A^-1 = E, exactly.
void TestExactMatrix::randomMatricesAgainstReferences()
{
    QFETCH(int, n);
    QFETCH(int, count);
    std::mt19937 random(unsigned(100 + n));
    for (int k = 0; k < count; ++k) {
        const ExactMatrix a = randomMatrix(random, n, n);
        const mpq_class reference = laplace(a);
        QCOMPARE(*determinant(a), reference);
        QCOMPARE(expandAlongFirstRow(a)->value, reference);
        const ExactMatrix m = *minors(a);
        const ExactMatrix c = *algebraicComplements(a);
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= n; ++j) {
                QCOMPARE(m.at(i, j), laplace(submatrix(a, i, j)));
                // The complement is the minor with its sign changed where i + j is odd.
                QCOMPARE(c.at(i, j), (i + j) % 2 ? mpq_class(-m.at(i, j)) : m.at(i, j));
            }
        }
        // Must come before the inverse is dereferenced, since a singular matrix has none. The seed
        // is fixed, so the outcome is the same in each run.
        QVERIFY(sgn(reference) != 0);
        const ExactMatrix inv = *inverse(a);
        // Checked from both sides, as a left and as a right inverse.
        QCOMPARE(*product(a, inv), ExactMatrix::identity(n));
        QCOMPARE(*product(inv, a), ExactMatrix::identity(n));
    }
}

void TestExactMatrix::singular_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("values");
    QTest::newRow("zero row") << 3 << "1 2 3 0 0 0 4 5 6";
    QTest::newRow("proportional rows") << 3 << "1/2 1 3/2 1 2 3 7 -1 2";
    // The one regular matrix in this table, with determinant -1: it has an inverse, but
    // elimination has to exchange rows to find it.
    QTest::newRow("zero pivot, regular") << 2 << "0 1 1 0";
    QTest::newRow("zero matrix") << 2 << "0 0 0 0";
    QTest::newRow("1 x 1 zero") << 1 << "0";
}

// Singular matrices have det 0 and no inverse; a zero pivot is exchanged, not taken.
void TestExactMatrix::singular()
{
    QFETCH(int, n);
    QFETCH(QString, values);
    const QStringList texts = values.split(QLatin1Char(' '));
    std::vector<std::string> storage;
    for (const QString &t : texts) {
        storage.push_back(t.toStdString());
    }
    std::vector<const char *> pointers;
    // Pointers are taken only after the last string is stored. Growing the vector moves the
    // strings, and the characters of a short one move with it, which would leave earlier pointers
    // dangling. storage must also outlive the call to matrixOf.
    for (const std::string &s : storage) {
        pointers.push_back(s.c_str());
    }
    const ExactMatrix a = matrixOf(n, n, pointers);
    QCOMPARE(*determinant(a), laplace(a));
    QCOMPARE(expandAlongFirstRow(a)->value, laplace(a));
    if (sgn(laplace(a)) == 0) {
        QVERIFY(!inverse(a));
    } else {
        QCOMPARE(*product(a, *inverse(a)), ExactMatrix::identity(n));
    }
    // Minors exist for singular matrices too; for the 1 × 1 matrix the submatrix is empty and the
    // minor is 1.
    QCOMPARE(minors(a)->at(1, 1), laplace(submatrix(a, 1, 1)));
}

void TestExactMatrix::nonSquare()
{
    std::mt19937 random(9);
    const ExactMatrix a = randomMatrix(random, 2, 3);
    QVERIFY(!determinant(a));
    QVERIFY(!minors(a));
    QVERIFY(!algebraicComplements(a));
    QVERIFY(!expandAlongFirstRow(a));
    QVERIFY(!inverse(a));
    // The empty matrix has a determinant but is given no inverse.
    QCOMPARE(*determinant(ExactMatrix()), mpq_class(1));
    QVERIFY(!inverse(ExactMatrix()));
    const ExactMatrix one = matrixOf(1, 1, { "-5/3" });
    // Removing the one row and column leaves the empty matrix, hence 1, and the inverse is then 1
    // divided by -5/3.
    QCOMPARE(minors(one)->at(1, 1), mpq_class(1));
    QCOMPARE(fractionText(inverse(one)->at(1, 1)), QStringLiteral("-3/5"));
}

void TestExactMatrix::productSumDifference()
{
    const ExactMatrix a = matrixOf(3, 2, { "1", "2", "1/2", "0", "-1", "3" });
    const ExactMatrix b = matrixOf(2, 3, { "2", "0", "1", "1/3", "1", "-1" });
    // The first entry is 1 · 2 + 2 · 1/3 = 8/3.
    QCOMPARE(textOf(*product(a, b)), QStringLiteral("8/3 2 -1; 1 0 1/2; -1 3 -4"));
    // a is 3 × 2, so its 2 columns do not match its own 3 rows; b times a does fit and gives 2 ×
    // 2.
    QVERIFY(!product(a, a));
    QCOMPARE(product(b, a)->rows(), 2);
    QCOMPARE(textOf(*sum(a, a)), QStringLiteral("2 4; 1 0; -2 6"));
    QCOMPARE(textOf(*difference(a, a)), QStringLiteral("0 0; 0 0; 0 0"));
    QVERIFY(!sum(a, b));
    QVERIFY(!difference(a, b));
}

QTEST_GUILESS_MAIN(TestExactMatrix)
#include "tst_exactmatrix.moc"
