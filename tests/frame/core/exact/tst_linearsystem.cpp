// Ranks, echelon forms and linear systems, exactly: tables of exercises with known answers.

#include "frame/core/exact/echelon.h"
#include "frame/core/exact/linearsystem.h"
#include "support/exactcases.h"

#include "support/systemcases.h"

#include <QTest>

using namespace frame;

namespace {

using testsupport::matrixOf;

// A · x(t) = b for the general solution at the parameters t.
bool solves(const ExactMatrix &augmented, const std::vector<AffineValue> &values,
            const std::vector<mpq_class> &t)
{
    // The last column of the augmented matrix holds b, so there is one unknown fewer than columns.
    // With a single column n is 0, the sum stays 0, and each row only asks whether its b is 0.
    const int n = augmented.columns() - 1;
    for (int i = 1; i <= augmented.rows(); ++i) {
        mpq_class left;
        for (int j = 1; j <= n; ++j) {
            // Unknowns and matrix entries count from 1 while the vector counts from 0, hence j -
            // 1. The values must therefore hold at least n entries; an inconsistent system has
            // none, and its callers do not come here.
            left += augmented.at(i, j) * evaluate(values[std::size_t(j - 1)], t);
        }
        // The arithmetic is rational and exact, so the two sides are compared without a tolerance.
        if (left != augmented.at(i, n + 1)) {
            return false;
        }
    }
    return true;
}

// The reduced echelon form's own rules: pivots 1, alone in their columns, moving right, zero
// rows last.
bool isReducedEchelon(const EchelonForm &form)
{
    const ExactMatrix &m = form.reduced;
    // Column 0 lies before the first column, so a first pivot in column 1 already counts as moving
    // right.
    int previous = 0;
    for (int r = 1; r <= m.rows(); ++r) {
        int lead = 0;
        for (int j = 1; j <= m.columns() && lead == 0; ++j) {
            // The loop ends as soon as lead is set, which leaves the column of the first entry
            // that is not zero, or 0 for a row of zeros.
            lead = sgn(m.at(r, j)) != 0 ? j : 0;
        }
        // Rows past the rank have no entry in pivotColumns, so they must be all zero and skip the
        // pivot checks below.
        if (r > form.rank()) {
            if (lead != 0) {
                return false;
            }
            continue;
        }
        // The order of the tests matters: a zero row has lead 0, which is never greater than
        // previous, so the condition is settled before at() could be asked for column 0.
        if (lead != form.pivotColumns[std::size_t(r - 1)] || lead <= previous
            || m.at(r, lead) != 1) {
            return false;
        }
        // Rows above the pivot are checked as well as rows below it; clearing both is what sets
        // the reduced form apart from a plain echelon form.
        for (int i = 1; i <= m.rows(); ++i) {
            if (i != r && sgn(m.at(i, lead)) != 0) {
                return false;
            }
        }
        previous = lead;
    }
    return true;
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name with _data adds, and QFETCH
// reads the current row by column name. Slots without such a partner run once and carry their
// cases in their own code.
class TestLinearSystem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The values are listed row by row, and pivot columns count from 1. Empty shapes are cases
    // too: rank 0 and no pivots.
    void rankOfKnownMatrices_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("rank");
        QTest::addColumn<QList<int>>("pivots");
        QTest::newRow("empty") << 0 << 0 << QStringList{} << 0 << QList<int>{};
        QTest::newRow("no columns") << 3 << 0 << QStringList{} << 0 << QList<int>{};
        QTest::newRow("zero 2 x 3")
            << 2 << 3 << QStringList{ "0", "0", "0", "0", "0", "0" } << 0 << QList<int>{};
        QTest::newRow("identity 3")
            << 3 << 3 << QStringList{ "1", "0", "0", "0", "1", "0", "0", "0", "1" } << 3
            << QList<int>{ 1, 2, 3 };
        // The third row is twice the second less the first (2·4 − 1 = 7, 2·5 − 2 = 8, 2·6 − 3 =
        // 9), so only two rows are independent.
        QTest::newRow("singular 3 x 3")
            << 3 << 3 << QStringList{ "1", "2", "3", "4", "5", "6", "7", "8", "9" } << 2
            << QList<int>{ 1, 2 };
        // Row 2 is twice row 1 and vanishes, so the last row has to move up to become the second
        // pivot row.
        QTest::newRow("zero first column")
            << 3 << 3 << QStringList{ "0", "1", "2", "0", "2", "4", "0", "0", "1" } << 2
            << QList<int>{ 2, 3 };
        // Column 2 is twice column 1 and gets no pivot. Row 2 less twice row 1 is 0 0 1 −2, so the
        // next pivot stands in column 3.
        QTest::newRow("wide 2 x 4")
            << 2 << 4 << QStringList{ "1", "2", "0", "1", "2", "4", "1", "0" } << 2
            << QList<int>{ 1, 3 };
        // Rows 2 and 3 are −1/2 and 3 times row 1, and row 4 is zero.
        QTest::newRow("tall 4 x 2 of rank 1")
            << 4 << 2 << QStringList{ "1", "-2", "-1/2", "1", "3", "-6", "0", "0" } << 1
            << QList<int>{ 1 };
        // Row 2 is exactly twice row 1. The rank is 1 only if 1/3 and 2/3 are kept as fractions
        // and the difference comes out as a true zero.
        QTest::newRow("fractions 2 x 2")
            << 2 << 2 << QStringList{ "1/3", "1/2", "2/3", "1" } << 1 << QList<int>{ 1 };
        QTest::newRow("row 1 x 3")
            << 1 << 3 << QStringList{ "0", "0", "5" } << 1 << QList<int>{ 3 };
    }

    void rankOfKnownMatrices()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QStringList, values);
        QFETCH(int, rank);
        QFETCH(QList<int>, pivots);
        // The strings are all stored before the first pointer is taken: push_back may move the
        // strings, and a pointer into a short one would then dangle. The vector must also outlive
        // its use through texts.
        std::vector<std::string> owned;
        for (const QString &v : values) {
            owned.push_back(v.toStdString());
        }
        std::vector<const char *> texts;
        for (const std::string &v : owned) {
            texts.push_back(v.c_str());
        }
        const ExactMatrix m = matrixOf(rows, columns, texts);
        const EchelonForm form = echelonForm(m);
        QCOMPARE(form.rank(), rank);
        // The local variable rank hides the function, so the call needs its namespace.
        QCOMPARE(frame::rank(m), rank);
        QCOMPARE(QList<int>(form.pivotColumns.begin(), form.pivotColumns.end()), pivots);
        QVERIFY(isReducedEchelon(form));
    }

    // rank = n exactly when det ≠ 0, over random square matrices with many zero pivots.
    void rankAgreesWithDeterminant()
    {
        // A fixed seed gives the same 300 matrices on every run, so a failure can be repeated.
        std::mt19937 random(7);
        for (int round = 0; round < 300; ++round) {
            const int n = 1 + int(random() % 8);
            ExactMatrix m(n, n);
            for (int i = 1; i <= n; ++i) {
                for (int j = 1; j <= n; ++j) {
                    // A third of the draws give 0 outright and the others a number from −2 to 2.
                    // The cast to long comes before the subtraction because the generator's
                    // numbers are unsigned, and 0 − 2 would wrap round.
                    m.at(i, j) = random() % 3 == 0 ? 0 : long(random() % 5) - 2;
                }
            }
            const EchelonForm form = echelonForm(m);
            QVERIFY(isReducedEchelon(form));
            // The determinant is an independent witness here: the matrix is square, and full rank
            // must go with a determinant that is not zero, in both directions.
            QCOMPARE(form.rank() == n, sgn(*determinant(m)) != 0);
        }
    }

    void systemsOfKnownAnswer_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("n");
        QTest::addColumn<unsigned>("seed");
        // The names are picked by the number of the kind, so their order must follow the
        // enumerators of systemcases, counted from 0.
        const char *names[] = { "unique", "inconsistent", "underdetermined" };
        for (int kind = systemcases::Unique; kind <= systemcases::Underdetermined; ++kind) {
            for (int n = 1; n <= 8; ++n) {
                for (unsigned seed = 1; seed <= 5; ++seed) {
                    // Since n stays below 100, seed · 100 + n differs for every pair of the two:
                    // seed 3 with n = 5 gives 305. The three kinds share these seeds.
                    QTest::addRow("%s %d x %d #%u", names[kind], n, n + 1, seed)
                        << kind << n << seed * 100 + unsigned(n);
                }
            }
        }
    }

    void systemsOfKnownAnswer()
    {
        QFETCH(int, kind);
        QFETCH(int, n);
        QFETCH(unsigned, seed);
        const systemcases::Case c = systemcases::makeCase(systemcases::Kind(kind), n, seed);
        const std::optional<SystemSolution> s = solveSystem(c.augmented);
        QVERIFY(s);
        QCOMPARE(s->unknowns, n);
        QCOMPARE(s->rankA, c.rank);
        // The rule is tried on all three kinds, though only the unique one may get an answer from
        // it.
        const std::optional<CramerSolution> rule = cramer(c.augmented);
        switch (systemcases::Kind(kind)) {
        case systemcases::Unique: {
            QCOMPARE(s->kind, SystemSolution::Unique);
            QCOMPARE(s->rankAugmented, n);
            QVERIFY(s->freeUnknowns.empty());
            std::vector<mpq_class> values;
            for (const AffineValue &v : s->values) {
                // With no free unknowns a value may not depend on a parameter, so its constant is
                // the whole value.
                QVERIFY(v.coefficients.empty());
                values.push_back(v.constant);
            }
            QVERIFY(values == c.solution);
            QVERIFY(rule);
            QVERIFY(rule->values == c.solution);
            QCOMPARE(int(rule->determinants.size()), n);
            // The determinants are compared one by one with those of cramerMatrix, so a wrong
            // intermediate figure is found even where the final quotients agree.
            for (int i = 1; i <= n; ++i) {
                QCOMPARE(rule->determinants[std::size_t(i - 1)],
                         *determinant(cramerMatrix(c.augmented, i)));
            }
            break;
        }
        case systemcases::Inconsistent:
            QCOMPARE(s->kind, SystemSolution::Inconsistent);
            // The column of b can add at most one pivot to those of A, and it adds one exactly
            // when the system has no solution.
            QCOMPARE(s->rankAugmented, c.rank + 1);
            QVERIFY(s->values.empty());
            QVERIFY(!rule);
            break;
        case systemcases::Underdetermined: {
            QCOMPARE(s->kind, SystemSolution::Infinite);
            QCOMPARE(s->rankAugmented, c.rank);
            QCOMPARE(int(s->freeUnknowns.size()), n - c.rank);
            QVERIFY(!rule);
            // Every choice of the free unknowns solves the system; the known solution is one
            // of them (its free unknowns' values as the parameters).
            std::vector<mpq_class> t;
            // The parameters go in the order of freeUnknowns, since coefficients are matched to
            // them by position. Unknowns are numbered from 1, hence u - 1.
            for (const int u : s->freeUnknowns) {
                t.push_back(c.solution[std::size_t(u - 1)]);
            }
            QVERIFY(solves(c.augmented, s->values, t));
            // Fixing the free unknowns fixes the others, so at these parameters the general
            // solution has to return the known one in every place, not just some solution.
            for (int j = 1; j <= n; ++j) {
                QCOMPARE(evaluate(s->values[std::size_t(j - 1)], t),
                         c.solution[std::size_t(j - 1)]);
            }
            std::mt19937 random(seed);
            for (int round = 0; round < 3; ++round) {
                for (mpq_class &p : t) {
                    p = systemcases::smallFraction(random);
                }
                QVERIFY(solves(c.augmented, s->values, t));
            }
            break;
        }
        }
    }

    // Systems that are not square: more or fewer equations than unknowns.
    void nonSquareSystems_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("freeCount");
        QTest::newRow("one equation, three unknowns")
            << 1 << 4 << QStringList{ "1", "2", "3", "6" } << int(SystemSolution::Infinite) << 2;
        // The first two equations give x1 = 2 and x2 = 1; the third, 2·x1 = 4, is their sum and
        // adds nothing.
        QTest::newRow("three equations, two unknowns, consistent")
            << 3 << 3 << QStringList{ "1", "1", "3", "1", "-1", "1", "2", "0", "4" }
            << int(SystemSolution::Unique) << 0;
        // The first two equations add up to 2·x1 = 4, so the third, 2·x1 = 5, contradicts them.
        QTest::newRow("three equations, two unknowns, inconsistent")
            << 3 << 3 << QStringList{ "1", "1", "3", "1", "-1", "1", "2", "0", "5" }
            << int(SystemSolution::Inconsistent) << 0;
        QTest::newRow("0 = 0 only") << 2 << 3 << QStringList{ "0", "0", "0", "0", "0", "0" }
                                    << int(SystemSolution::Infinite) << 2;
        QTest::newRow("0 = 1") << 1 << 2 << QStringList{ "0", "1" }
                               << int(SystemSolution::Inconsistent) << 0;
        // The only column is b, so there are no unknowns; with b = 0 the empty solution is the
        // single one.
        QTest::newRow("no unknowns, b = 0")
            << 2 << 1 << QStringList{ "0", "0" } << int(SystemSolution::Unique) << 0;
    }

    void nonSquareSystems()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QStringList, values);
        QFETCH(int, kind);
        QFETCH(int, freeCount);
        std::vector<std::string> owned;
        for (const QString &v : values) {
            owned.push_back(v.toStdString());
        }
        std::vector<const char *> texts;
        for (const std::string &v : owned) {
            texts.push_back(v.c_str());
        }
        const ExactMatrix m = matrixOf(rows, columns, texts);
        const std::optional<SystemSolution> s = solveSystem(m);
        QVERIFY(s);
        QCOMPARE(int(s->kind), kind);
        QCOMPARE(int(s->freeUnknowns.size()), freeCount);
        if (s->kind != SystemSolution::Inconsistent) {
            // Any parameters will do, so all are 3. In x1 + 2·x2 + 3·x3 = 6 with x2 and x3 free,
            // x1 = 6 − 6 − 9 = −9. An inconsistent system has no values to insert and is left out.
            QVERIFY(solves(m, s->values, std::vector<mpq_class>(std::size_t(freeCount), 3)));
        }
        // Two reasons meet here: most rows have unequal numbers of equations and unknowns, while
        // "0 = 0 only" and "0 = 1" are square but have determinant 0.
        QVERIFY(!cramer(m));
    }

    // A matrix without columns lacks even the column for b, which differs from a system with no
    // unknowns.
    void noColumnsIsNoSystem() { QVERIFY(!solveSystem(ExactMatrix(2, 0))); }

    // x1 + 2x2 − x3 = 1 and x2 + x3 = 2 with x3 free; a row 0 = 0; a contradiction; rows out of
    // order; the unknowns of exchanged columns.
    void backSubstitution()
    {
        // A row lists the numbers of its unknowns, their coefficients in the same order, and the
        // right side.
        const std::vector<EquationRow> underdetermined{
            { { 1, 2, 3 }, { 1, 2, -1 }, 1 },
            { { 2, 3 }, { 1, 1 }, 2 },
        };
        BackSubstitution r = backSubstitute(underdetermined, 3);
        QVERIFY(r.echelon && r.consistent);
        QVERIFY(r.freeUnknowns == std::vector<int>{ 3 });
        // x2 = 2 − t1, x1 = 1 − 2(2 − t1) + t1 = −3 + 3t1.
        QCOMPARE(r.values[0], (AffineValue{ -3, { 3 } }));
        QCOMPARE(r.values[1], (AffineValue{ 2, { -1 } }));
        QCOMPARE(r.values[2], (AffineValue{ 0, { 1 } }));
        // The rows are used from the bottom up: the second gives x2, which the first then needs
        // for x1.
        QCOMPARE(r.order, (std::vector<BackSubstitution::Use>{ { 2, 2 }, { 1, 1 } }));

        // Columns 1 and 2 exchanged: the first row leads with x2.
        const std::vector<EquationRow> exchanged{
            { { 2, 1 }, { 2, 1 }, 5 },
            { { 1 }, { 3 }, 3 },
            { {}, {}, 0 },
        };
        // Row 2 gives x1 = 1, then 2·x2 + 1 = 5 gives x2 = 2. The values are stored by the number
        // of the unknown, not by its place in the row, and the empty row 0 = 0 is passed over.
        r = backSubstitute(exchanged, 2);
        QVERIFY(r.echelon && r.consistent && r.freeUnknowns.empty());
        QCOMPARE(r.values[0], (AffineValue{ 1, {} }));
        QCOMPARE(r.values[1], (AffineValue{ 2, {} }));

        const std::vector<EquationRow> contradiction{
            { { 1, 2 }, { 1, 1 }, 1 },
            { { 2 }, { 0 }, 4 },
        };
        // The second row does name x2, but with coefficient 0, so it reads 0 = 4. A zero
        // coefficient must not be taken for a leading one; the contradiction is reported by its
        // row number, counted from 1.
        r = backSubstitute(contradiction, 2);
        QVERIFY(!r.consistent);
        QCOMPARE(r.contradiction, 2);
        QVERIFY(r.values.empty());

        const std::vector<EquationRow> outOfOrder{
            { { 2 }, { 1 }, 1 },
            { { 1, 2 }, { 1, 1 }, 1 },
        };
        // The second row leads with x1, to the left of the first row's x2, so the rows are not in
        // echelon form.
        QVERIFY(!backSubstitute(outOfOrder, 2).echelon);
        const std::vector<EquationRow> twiceLed{
            { { 1, 2 }, { 1, 1 }, 1 },
            { { 1, 2 }, { 2, 0 }, 1 },
        };
        // Both rows lead with x1, and each leading unknown has to lie further right than the one
        // above it.
        QVERIFY(!backSubstitute(twiceLed, 2).echelon);
        const std::vector<EquationRow> unknownBeyond{ { { 3 }, { 1 }, 1 } };
        // The row names x3 in a system said to have two unknowns.
        QVERIFY(!backSubstitute(unknownBeyond, 2).echelon);
    }
};

// This main makes no GUI application, so the tests run without a display.
QTEST_GUILESS_MAIN(TestLinearSystem)
#include "tst_linearsystem.moc"
