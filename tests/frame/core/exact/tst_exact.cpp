/*
 * Checks how number texts are read as exact fractions: which value a text stands for, when a
 * rounded decimal may be taken for the fraction behind it, and how often such a guess goes wrong.
 * Table-driven slots pin single texts, while seeded random slots compare against slow references
 * or against fractions known beforehand. A simulated matrix reduction carries written texts and
 * exact values side by side and measures how many fractions survive the rounding. Functions called
 * without a mark argument depend on the mark last given to setDecimalMark, so the tests set it
 * before such calls.
 */
#include "frame/core/exact/exact.h"
#include "frame/core/numbers/extended.h"
#include "frame/core/numbers/numbertext.h"
#include "support/localized.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

using namespace frame;

// Both types are columns of test tables below, and addColumn and QFETCH work only with types known
// to Qt's meta-type system.
Q_DECLARE_METATYPE(ExactValue::Kind)
Q_DECLARE_METATYPE(frame::TextOrigin)

namespace {

// The tables are written with a comma; tests that loop over this array run their texts under both
// marks.
const QChar marks[] = { QLatin1Char(','), QLatin1Char('.') };

using testsupport::localized;

mpq_class fraction(const char *text)
{
    // GMP does not reduce a fraction read from a string, and its arithmetic and equality expect
    // reduced operands, so 6/4 has to become 3/2 here before it is compared with anything.
    mpq_class q(text);
    q.canonicalize();
    return q;
}

// The fraction of smallest denominator, then smallest numerator, in [low, high] (0 < low),
// found by trying every denominator in turn; none up to maxDenominator gives 0/1 back.
mpq_class bruteForceSimplest(const mpq_class &low, const mpq_class &high, long maxDenominator)
{
    // Going upwards makes the first hit the smallest denominator. For [3/10, 2/5], q = 1 gives 1/1
    // and q = 2 gives 1/2, both too large, and q = 3 gives 1/3, which fits.
    for (long q = 1; q <= maxDenominator; ++q) {
        const mpq_class scaled = low * q;
        mpz_class p;
        // Division rounding up gives the smallest p with p/q >= low. If that one is already above
        // high, no other numerator fits this q either.
        mpz_cdiv_q(p.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
        const mpq_class candidate(p, q);
        if (candidate <= high) {
            mpq_class reduced = candidate;
            reduced.canonicalize();
            return reduced;
        }
    }
    // A real hit is positive because low is, so 0 cannot be mistaken for a result; the caller
    // tests for it with sgn.
    return 0;
}

// The counts of a simulated use of the workbench, see reductionsFindTheirFractions.
struct ReductionCounts
{
    // Equal to found + wrong, since a cell counted here goes on to exactly one of those two.
    long small = 0; // transferred cells whose exact value has q <= maxRecoveredDenominator
    long found = 0; // ... whose text gives exactly that value
    long wrong = 0; // ... whose text gives another value or none
    long wrongZero = 0; // ... of them exactly 0, written as a residue
    long large = 0; // cells whose exact value has a larger denominator
    long largeGiven = 0; // ... whose text still gives a fraction
    std::vector<double> errorUnits; // |text - exact| in units of the 15th digit
};

// Reduces random integer matrices with entries in -9 … 9, of sizes 2 … 8, by the workbench's
// own steps until 1 × 1: pick writes formatReal(-z(r,1) / z11) into y(r); the step reads the
// cells and fields with parseReal, stores the double of z(1,c) · y(r) + z(r,c) formed in
// extended precision; the transfer writes formatReal of those doubles into the cells. The exact
// matrix is reduced beside it. A matrix whose exact pivot is 0 stops there.
ReductionCounts simulateReductions(int matrices, unsigned seed)
{
    std::mt19937 random(seed);
    ReductionCounts counts;
    const QChar mark = QLatin1Char(',');
    for (int m = 0; m < matrices; ++m) {
        // The remainder 0 … 6 gives the sizes 2 … 8.
        int n = 2 + int(random() % 7);
        std::vector<std::vector<QString>> cells(static_cast<std::size_t>(n),
                                                std::vector<QString>(static_cast<std::size_t>(n)));
        std::vector<std::vector<mpq_class>> exact(
            std::size_t(n), std::vector<mpq_class>(static_cast<std::size_t>(n)));
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                const int v = int(random() % 19) - 9;
                // The text and the exact number start from the same integer, so a later difference
                // between them comes from the rounding in the steps alone.
                cells[r][c] = formatInteger(v);
                exact[r][c] = v;
            }
        }
        while (n >= 2) {
            // Both pivots are tested because both are divided by: the exact one in the exact
            // update, the written one in the multiplier. An exact zero may stand in its cell as a
            // small residue, and a nonzero test on the text alone would then let the exact
            // division by zero through.
            if (sgn(exact[0][0]) == 0 || parseReal(cells[0][0], mark) == 0) {
                break;
            }
            // Indexed by row number like the matrix, so entry 0 stays unused.
            std::vector<double> multipliers(static_cast<std::size_t>(n));
            for (int r = 1; r < n; ++r) {
                const Extended a = mul(parseReal(cells[r][0], mark), -1);
                const Extended b = parseReal(cells[0][0], mark);
                // The quotient goes through its text before it becomes a double, so it loses
                // digits as a field in the workbench does. With pivot 3 and cell 1 the multiplier
                // is -0.333333333333333 and no longer the nearest double to -1/3. Skipping the
                // text would make the simulation more accurate than real use.
                multipliers[r] = double(parseReal(formatReal(div(a, b), mark), mark));
            }
            std::vector<std::vector<double>> result(
                static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(n)));
            for (int r = 1; r < n; ++r) {
                for (int c = 0; c < n; ++c) {
                    const double first = double(parseReal(cells[0][c], mark));
                    const double own = double(parseReal(cells[r][c], mark));
                    // Takes over the multiplier's error. For the rows 3 2 and 1 1 the new cell is
                    // 2 · -0.333333333333333 + 1 = 0.333333333333334, while the exact value is 1 -
                    // 1/3 · 2 = 1/3: one unit more in the last digit than the correctly rounded
                    // text.
                    result[r][c] = storeDouble(add(mul(first, multipliers[r]), own));
                }
            }
            // Row 0 and column 0 are finished after the step, so the next matrix is one smaller in
            // both directions and indices shift down by one.
            std::vector<std::vector<QString>> next(
                std::size_t(n - 1), std::vector<QString>(static_cast<std::size_t>(n - 1)));
            std::vector<std::vector<mpq_class>> nextExact(
                std::size_t(n - 1), std::vector<mpq_class>(static_cast<std::size_t>(n - 1)));
            for (int r = 1; r < n; ++r) {
                for (int c = 1; c < n; ++c) {
                    const QString text = formatReal(result[r][c], mark);
                    // The same elimination step without rounding. GMP keeps results of arithmetic
                    // on reduced fractions reduced, which the test of the denominator below relies
                    // on.
                    const mpq_class value = exact[r][c] - exact[r][0] / exact[0][0] * exact[0][c];
                    next[r - 1][c - 1] = text;
                    nextExact[r - 1][c - 1] = value;
                    const std::optional<ExactValue> shown = exactValue(text, mark);
                    if (value.get_den() <= maxRecoveredDenominator) {
                        ++counts.small;
                        // Compares the value and ignores the kind: a text slightly off its
                        // fraction that is still read as that fraction counts as found, such as
                        // 0,333333333333334 for 1/3.
                        if (shown && shown->value == value) {
                            ++counts.found;
                        } else {
                            ++counts.wrong;
                            // Adds 1 when the comparison holds. These misses are kept apart
                            // because the final check takes them out of the total.
                            counts.wrongZero += sgn(value) == 0;
                        }
                    } else {
                        ++counts.large;
                        // The kind Exact means the text was taken as its own decimal, so it does
                        // not count as a fraction guessed for the cell.
                        counts.largeGiven += shown && shown->kind != ExactValue::Exact;
                    }
                    // Exact zeros are left out: the unit is derived from the leading digit of the
                    // written number, and for a residue that digit has no relation to the exact
                    // value.
                    if (sgn(value) != 0) {
                        // The text's own value, read exactly, against the exact value.
                        const mpq_class written = *decimalValue(text, mark);
                        // The place value of the 15th significant digit. For 0.333333333333334 the
                        // logarithm rounds down to -1, the unit is 10^-15, and the distance of
                        // about 0.67 · 10^-15 from 1/3 is recorded as 0.67.
                        const double unit
                            = std::pow(10.0, std::floor(std::log10(std::fabs(result[r][c]))) - 14);
                        counts.errorUnits.push_back(mpq_class(abs(written - value)).get_d() / unit);
                    }
                }
            }
            // Texts and exact values are replaced together with n, so that cells[r][c] and
            // exact[r][c] keep describing the same cell in the next round.
            cells = std::move(next);
            exact = std::move(nextExact);
            --n;
        }
    }
    return counts;
}

} // namespace

// Qt Test finds the private slots through the meta object and runs them in the order declared; a
// slot with a _data partner runs once per row of that table.
class TestExact : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exactValueOfText_data();
    void exactValueOfText();
    void valueByOrigin_data();
    void valueByOrigin();
    void originMattersOnlyForLongTexts();
    void roundedFractionsAreRecovered_data();
    void roundedFractionsAreRecovered();
    void simplestFractionMatchesBruteForce();
    void fractionTextOfValue_data();
    void fractionTextOfValue();
    void toExtendedRoundsToNearest();
    void reductionsFindTheirFractions();
    void randomTextsRarelyGiveFractions();
};

// Rows for exactValue, with valid telling whether the text is a number and value the expected
// fraction, which need not be reduced.
void TestExact::exactValueOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("mark");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("value");
    QTest::addColumn<ExactValue::Kind>("kind");

    struct Row
    {
        const char *name;
        const char *text;
        bool valid;
        const char *value;
        ExactValue::Kind kind;
    };
    // Several rows fix limits. 1/7 is 0.142857142857142857…, so the text ending in 113 lies 29.9
    // units of the 15th digit away and still gives 1/7, while the one ending in 112 lies 30.9 away
    // and gives nothing. 578498/61 rounds to 9483,57377049180, and the text without that last zero
    // must still count as a correct rounding. The three rows beyond the bound round 3/10007,
    // 1/10009 and 1/60000, whose denominators exceed 10^4.
    const Row rows[] = {
        { "short decimal reduced", "0,375", true, "3/8", ExactValue::Exact },
        { "four threes stay a decimal", "0,3333", true, "3333/10000", ExactValue::Exact },
        { "integer", "7", true, "7", ExactValue::Exact },
        { "negative decimal", "-2,5", true, "-5/2", ExactValue::Exact },
        { "plus sign and spaces", "  +1,25  ", true, "5/4", ExactValue::Exact },
        { "lone separator is zero", ",", true, "0", ExactValue::Exact },
        { "zero", "0", true, "0", ExactValue::Exact },
        { "negative zero", "-0", true, "0", ExactValue::Exact },
        { "negative zero with decimals", "-0,000", true, "0", ExactValue::Exact },
        { "exponent", "2,5E-3", true, "1/400", ExactValue::Exact },
        { "exponent with plus", "1,5e+2", true, "150", ExactValue::Exact },
        { "exponent without digits", "1E", true, "1", ExactValue::Exact },
        { "large exponent", "3E20", true, "300000000000000000000", ExactValue::Exact },
        { "nine digits are exact", "0,333333333", true, "333333333/1000000000", ExactValue::Exact },
        { "fourteen digits near a fraction", "0,33333333333333", true, "1/3",
          ExactValue::Approximate },
        { "fourteen digits without a fraction", "0,12345678901234", true,
          "6172839450617/50000000000000", ExactValue::Exact },
        { "fifteenth digit zero dropped", "9483,5737704918", true, "578498/61",
          ExactValue::Recovered },
        { "sixteen digits were typed", "0,3333333333333333", true,
          "3333333333333333/10000000000000000", ExactValue::Exact },
        { "five thirds", "1,66666666666667", true, "5/3", ExactValue::Recovered },
        { "one third", "0,333333333333333", true, "1/3", ExactValue::Recovered },
        { "one third one unit above", "0,333333333333334", true, "1/3", ExactValue::Approximate },
        { "two thirds", "0,666666666666667", true, "2/3", ExactValue::Recovered },
        { "one seventh", "0,142857142857143", true, "1/7", ExactValue::Recovered },
        { "minus a fifth one unit off", "-0,199999999999999", true, "-1/5",
          ExactValue::Approximate },
        { "six units off", "0,142857142857137", true, "1/7", ExactValue::Approximate },
        { "thirty units off", "0,142857142857113", true, "1/7", ExactValue::Approximate },
        { "thirty-one units off", "0,142857142857112", true, "", ExactValue::Exact },
        { "fifteen digits without a fraction", "0,123456789012345", true, "", ExactValue::Exact },
        { "rounded value with exponent", "1,66666666666667E-3", true, "1/600",
          ExactValue::Recovered },
        { "rounded value in exponent form", "16,6666666666667e-1", true, "5/3",
          ExactValue::Recovered },
        { "prime denominator at the bound", "0,000100270730973629", true, "1/9973",
          ExactValue::Recovered },
        { "denominator beyond the bound", "0,000299790146897172", true, "", ExactValue::Exact },
        { "denominator beyond the bound in exponent form", "9,99100809271656E-5", true, "",
          ExactValue::Exact },
        { "fraction beyond the bound by exponent", "1,66666666666667E-5", true, "",
          ExactValue::Exact },
        { "large integer", "123456789012345", true, "123456789012345", ExactValue::Recovered },
        { "large rounded integer", "1,23456789012346E20", true, "123456789012346000000",
          ExactValue::Recovered },
        { "letters", "abc", false, "", ExactValue::Exact },
        { "empty", "", false, "", ExactValue::Exact },
        { "other separator", "2.5", false, "", ExactValue::Exact },
        { "trailing letter", "2,5x", false, "", ExactValue::Exact },
        { "exponent beyond reading", "1e5000", false, "", ExactValue::Exact },
        { "overflow", "1e4933", false, "", ExactValue::Exact },
        { "infinity text", "INF", false, "", ExactValue::Exact },
    };
    // The mark goes into the row name as well, so a failure tells which of the two runs it came
    // from.
    for (const QChar mark : marks) {
        for (const Row &row : rows) {
            QTest::addRow("%s: %s", mark == QLatin1Char(',') ? "comma" : "full stop", row.name)
                << localized(QString::fromUtf8(row.text), mark) << mark << row.valid
                << QString::fromLatin1(row.value) << row.kind;
        }
    }
}

// An empty expected value on a valid text means no fraction at all.
void TestExact::exactValueOfText()
{
    QFETCH(QString, text);
    QFETCH(QChar, mark);
    QFETCH(bool, valid);
    QFETCH(QString, value);
    QFETCH(ExactValue::Kind, kind);

    const std::optional<ExactValue> result = exactValue(text, mark);
    if (!valid || value.isEmpty()) {
        // On failure the message shows the fraction that was given although none was expected.
        QVERIFY2(!result, qPrintable(result ? fractionText(result->value) : QString()));
        return;
    }
    QVERIFY(result);
    // Compared as text so that a failure prints both fractions; the expected one is reduced first,
    // which lets the table hold values such as 3333/10000 or an unreduced fraction.
    QCOMPARE(fractionText(result->value), fractionText(fraction(value.toLatin1().constData())));
    QCOMPARE(result->kind, kind);

    // The call without a mark reads with the current decimal mark, so the mark has to be set
    // first; the answer must then equal the one for the explicit mark.
    setDecimalMark(mark);
    QCOMPARE(exactValue(text), result);
}

// Most texts come in pairs, once typed and once written, to show that the origin alone changes the
// result. guess is true where the value is a fraction other than the text's own decimal.
void TestExact::valueByOrigin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextOrigin>("origin");
    QTest::addColumn<QString>("value"); // empty: no value
    QTest::addColumn<bool>("guess");

    const TextOrigin typed = TextOrigin::Typed;
    const TextOrigin written = TextOrigin::Written;
    QTest::newRow("typed fifteen digits are exact")
        << "1,00000000000001" << typed << "100000000000001/100000000000000" << false;
    QTest::newRow("written fifteen digits near 1") << "1,00000000000001" << written << "1" << true;
    QTest::newRow("typed fourteen digits are exact")
        << "1,0000000000001" << typed << "10000000000001/10000000000000" << false;
    QTest::newRow("written fourteen digits near 1") << "1,0000000000001" << written << "1" << true;
    QTest::newRow("typed third is its decimal")
        << "0,333333333333333" << typed << "333333333333333/1000000000000000" << false;
    QTest::newRow("written third is taken for 1/3")
        << "0,333333333333333" << written << "1/3" << true;
    // With no simple fraction close enough, a written text falls back to its own decimal:
    // 123456789012345/10^15, divided through by 5, is 24691357802469/200000000000000.
    QTest::newRow("written without a fraction is its decimal")
        << "0,123456789012345" << written << "24691357802469/200000000000000" << false;
    QTest::newRow("short written text is what it says") << "0,375" << written << "3/8" << false;
    QTest::newRow("typed thirty digits") << "0,333333333333333333333333333333" << typed
                                         << "333333333333333333333333333333/"
                                            "1000000000000000000000000000000"
                                         << false;
    // The expected text is spelled out as 1 and 300 zeros, so the exponent must be expanded
    // exactly and not by way of a floating-point number.
    QTest::newRow("typed huge") << "1e300" << typed << QStringLiteral("1") + QString(300, u'0')
                                << false;
    QTest::newRow("typed no number") << "abc" << typed << "" << false;
    QTest::newRow("written no number") << "" << written << "" << false;
}

// Where a text came from decides whether it may be taken for a fraction it rounds: a typed or
// pasted text never is, whatever its length.
void TestExact::valueByOrigin()
{
    QFETCH(QString, text);
    QFETCH(TextOrigin, origin);
    QFETCH(QString, value);
    QFETCH(bool, guess);
    for (const QChar mark : marks) {
        // valueOf takes no mark argument, so the text and the current mark must be switched
        // together.
        setDecimalMark(mark);
        const std::optional<ExactValue> result = valueOf(localized(text, mark), origin);
        if (value.isEmpty()) {
            QVERIFY(!result);
            // Goes on to the next mark; a return here would leave the full stop unchecked.
            continue;
        }
        QVERIFY(result);
        // The table's text is compared as it stands, so expected values have to be entered in
        // lowest terms and without a denominator of 1.
        QCOMPARE(fractionText(result->value), value);
        QCOMPARE(isGuess(*result), guess);
    }
}

// A text with fewer than minRoundedDigits digits before its exponent has one value whatever its
// origin, so that a reader may skip the origin of such a text: texts at the edge, then random
// ones of up to nine digits with signs, blanks, separators and exponents.
void TestExact::originMattersOnlyForLongTexts()
{
    struct Edge
    {
        const char *text;
        // What mayBeRounded must answer for the text.
        bool long_;
    };
    // The edge lies between nine and ten digits. Leading zeros count, so 0,000000001 has ten and
    // is long; exponent digits do not, so 0,33333333e123456 has nine and is short. Texts that are
    // no number are short too.
    const Edge edges[] = {
        { "123456789", false },
        { "1234567,89", false },
        { "-0,00000001", false },
        { "9,99999999e5", false },
        { "1,2345678e-300", false },
        { "0,33333333e123456", false },
        { "1234567890", true },
        { "0,000000001", true },
        { "0,333333333333333", true },
        { "1,00000000000001", true },
        { "", false },
        { "abc", false },
    };
    // A fixed seed gives the same texts in each run, so a failure can be repeated.
    std::mt19937 random(20270102);
    std::vector<QString> texts;
    // The edges go in first, so that below an index under std::size(edges) finds the matching
    // edge.
    for (const Edge &edge : edges) {
        texts.push_back(QString::fromUtf8(edge.text));
    }
    const QString pieces[] = { "-", " ", "0", ",", "e", "E-", "+" };
    for (int i = 0; i < 3000; ++i) {
        QString text;
        int digits = 0;
        const int length = int(random() % 14);
        for (int k = 0; k < length; ++k) {
            // The cap at nine also counts digits that land after an exponent letter, so no random
            // text can reach the ten digits of a long one. Once it is reached, the remaining
            // places are filled from pieces.
            if (random() % 3 != 0 && digits < 9) {
                text += QChar(u'0' + char16_t(random() % 10));
                ++digits;
            } else {
                text += pieces[random() % std::size(pieces)];
            }
        }
        texts.push_back(text);
    }
    for (const QChar mark : marks) {
        setDecimalMark(mark);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const QString text = localized(texts[i], mark);
            // Random texts have no expected answer in the table; they serve only for the
            // comparison of origins further down.
            if (i < std::size(edges)) {
                QVERIFY2(mayBeRounded(text) == edges[i].long_, qPrintable(text));
            }
            // For a long text the two origins may rightly differ, as 0,333333333333333 does in the
            // table above.
            if (mayBeRounded(text)) {
                continue;
            }
            const std::optional<ExactValue> typed = valueOf(text, TextOrigin::Typed);
            const std::optional<ExactValue> written = valueOf(text, TextOrigin::Written);
            // Many random texts are no number at all, and then both origins must agree on that
            // before a value is looked at.
            QVERIFY2(typed.has_value() == written.has_value(), qPrintable(text));
            if (typed) {
                QVERIFY2(typed->value == written->value && typed->kind == written->kind,
                         qPrintable(text));
            }
        }
    }
    // The loop ends with the full stop set, and the mark outlives this test, so it is put back to
    // the comma.
    setDecimalMark(QLatin1Char(','));
}

void TestExact::roundedFractionsAreRecovered_data()
{
    QTest::addColumn<QChar>("mark");
    for (const QChar mark : marks) {
        QTest::newRow(mark == QLatin1Char(',') ? "comma" : "full stop") << mark;
    }
}

// formatReal of any p/q with q up to the bound of its magnitude comes back as exactly p/q: the
// text it writes is the fraction's own exact decimal (Exact) or recognised as the fraction
// (Recovered). Beyond the bound it is given no other fraction.
void TestExact::roundedFractionsAreRecovered()
{
    QFETCH(QChar, mark);
    std::mt19937 random(7);
    int recovered = 0;
    for (int i = 0; i < 20000; ++i) {
        // Denominators run from 1 to the bound and numerators from -1000000 to 1000000, so
        // magnitudes range from 0 to a million and the bound varies from case to case.
        const long q = 1 + long(random() % maxRecoveredDenominator);
        const long p = long(random() % 2000001) - 1000000;
        mpq_class value(p, q);
        // The bound is compared with the reduced denominator: 50/100 has to count as q = 2.
        value.canonicalize();
        const QString text = formatReal(toExtended(value), mark);
        const std::optional<ExactValue> result = exactValue(text, mark);
        const double magnitude = std::fabs(value.get_d());
        // The exponent of the 15th significant digit: 1000/3 is about 333, its logarithm rounds
        // down to 2, and the unit is 10^-12. Zero has no logarithm and needs its own branch, where
        // -14 is the unit of numbers from 1 to below 10.
        const long unitExponent
            = magnitude == 0 ? -14 : long(std::floor(std::log10(magnitude))) - 14;
        if (value.get_den() <= recoveredDenominatorBound(unitExponent)) {
            // Approximate is refused here because the text is the direct rounding of p/q, and
            // Approximate marks a text that lies near a fraction without being its rounding.
            QVERIFY2(result && result->value == value && result->kind != ExactValue::Approximate,
                     qPrintable(text + QLatin1String(" for ") + fractionText(value)));
            ++recovered;
        } else {
            // Beyond the bound three answers are allowed: none, p/q itself, or the text's own
            // decimal. A different fraction offered as a guess fails.
            QVERIFY2(!result || result->value == value || result->kind == ExactValue::Exact,
                     qPrintable(text + QLatin1String(" for ") + fractionText(value)));
        }
    }
    // Guards the loop itself: if the bound became too small, nearly all cases would fall into the
    // weaker branch and the test would pass without showing much.
    QVERIFY(recovered > 5000);
    // The bound shrinks with magnitude: 10^4 up to |x| < 10, then about 1700 at 100, 170 at 10^4.
    QCOMPARE(recoveredDenominatorBound(-14), long(maxRecoveredDenominator));
    QCOMPARE(recoveredDenominatorBound(-12), 1666L);
    QCOMPARE(recoveredDenominatorBound(-10), 166L);
    // At 10^8 the bound is down to 1, which leaves whole numbers, and for still larger units it
    // reaches 0.
    QCOMPARE(recoveredDenominatorBound(-6), 1L);
    QCOMPARE(recoveredDenominatorBound(10), 0L);
    // 333.3… has the unit 10^-12 and so the bound 1666, far above the denominator 3.
    const mpq_class large(1000, 3);
    QCOMPARE(exactValue(formatReal(toExtended(large), mark), mark)->value, large);
    // About 123.8, so the bound is again 1666, and 9973 lies beyond it although it is below
    // maxRecoveredDenominator.
    const std::optional<ExactValue> beyond
        = exactValue(formatReal(toExtended(mpq_class(1234567, 9973)), mark), mark);
    QVERIFY(!beyond || beyond->kind == ExactValue::Exact);
}

void TestExact::simplestFractionMatchesBruteForce()
{
    std::mt19937_64 random(11);
    for (int i = 0; i < 3000; ++i) {
        // Intervals of every width from 10^-12 to about 1 around values below 50.
        const long centreDen = 1 + long(random() % 1000000);
        // The numerator starts at 1, so the centre is positive, at least 1/1000000 and at most 50.
        mpq_class centre(long(random() % (50 * centreDen)) + 1, centreDen);
        centre.canonicalize();
        // The denominator is a random power of two from 2^0 to 2^39 plus up to 999, which spreads
        // the widths over many orders of magnitude and not just around one size.
        mpq_class halfWidth(1, (1L << (random() % 40)) + long(random() % 1000));
        halfWidth.canonicalize();
        mpq_class low = centre - halfWidth;
        const mpq_class high = centre + halfWidth;
        // The reference needs a positive lower end. The replacement stays below high, because the
        // centre alone is at least 1/1000000 and the half width comes on top.
        if (sgn(low) <= 0) {
            low = mpq_class(1, 1000000);
        }
        const mpq_class expected = bruteForceSimplest(low, high, 20000);
        const mpq_class found = simplestFraction(low, high);
        // The reference gave up at 20000, so all that can be asked is that the simplest fraction
        // has a larger denominator.
        if (sgn(expected) == 0) {
            QVERIFY2(found.get_den() > 20000, qPrintable(fractionText(found)));
        } else {
            QCOMPARE(fractionText(found), fractionText(expected));
        }
        // The reference covers positive intervals only; negative ones are checked by symmetry, as
        // the mirrored interval must give the mirrored fraction.
        QCOMPARE(fractionText(simplestFraction(-high, -low)), fractionText(-found));
    }
    // An interval that contains 0 gives 0, and one reduced to a single point gives that point.
    QCOMPARE(fractionText(simplestFraction(mpq_class(-1, 3), mpq_class(1, 2))),
             QStringLiteral("0"));
    QCOMPARE(fractionText(simplestFraction(mpq_class(5, 3), mpq_class(5, 3))),
             QStringLiteral("5/3"));
}

void TestExact::fractionTextOfValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("proper fraction") << "5/3"
                                     << "5/3";
    QTest::newRow("negative fraction") << "-1/5"
                                       << "-1/5";
    QTest::newRow("reduced") << "6/4"
                             << "3/2";
    QTest::newRow("integer without denominator") << "14/2"
                                                 << "7";
    QTest::newRow("negative integer") << "-3"
                                      << "-3";
    QTest::newRow("zero") << "0/5"
                          << "0";
}

void TestExact::fractionTextOfValue()
{
    QFETCH(QString, value);
    QFETCH(QString, text);
    // fraction has already reduced 6/4 to 3/2, so what is tested of fractionText is the sign and
    // the dropping of a denominator of 1: 14/2 arrives as 7/1 and must read 7.
    QCOMPARE(fractionText(fraction(value.toLatin1().constData())), text);
}

// Against the x87 division, which rounds p / q to nearest for p and q exact in extended.
void TestExact::toExtendedRoundsToNearest()
{
    std::mt19937_64 random(3);
    for (int i = 0; i < 20000; ++i) {
        // The varying shift gives numbers of many lengths and not almost exclusively 63-bit ones.
        // They fit the 64-bit significand of the x87 format, so the conversions below are exact
        // and the division is the single rounding. Adding 1 to q keeps it from being 0.
        const auto p = static_cast<long>(random() >> 1) >> (random() % 60);
        const auto q = static_cast<long>((random() >> 1) >> (random() % 62)) + 1;
        mpq_class value(p, q);
        value.canonicalize();
        const Extended expected = static_cast<Extended>(p) / static_cast<Extended>(q);
        QCOMPARE(toExtended(value), expected);
        QCOMPARE(toExtended(-value), -expected);
    }
    QCOMPARE(toExtended(mpq_class(0)), 0.0L);
    // The largest extended value lies just below 2^16384, so 2^16400 has to come out as infinity.
    QVERIFY(std::isinf(toExtended(mpq_class(mpz_class(1) << 16400))));
    QCOMPARE(toExtended(mpq_class(mpz_class(1), mpz_class(1) << 16400)), 0.0L);
    // A tie between two extended values goes to the even one.
    QCOMPARE(toExtended(mpq_class((mpz_class(1) << 64) + 1)), 0x1p64L);
    // From 2^64 on, neighbouring extended values are 2 apart, so + 3 lies halfway between + 2 and
    // + 4 and goes up to + 4, whose significand is even. The + 1 above goes down to 2^64 by the
    // same rule, so rounding ties in one fixed direction would fail one of the two lines.
    QCOMPARE(toExtended(mpq_class((mpz_class(1) << 64) + 3)), 0x1p64L + 4);
}

// The tolerance is chosen here: every transferred cell whose exact value has a denominator up
// to 10^4 must show that value.
void TestExact::reductionsFindTheirFractions()
{
    ReductionCounts counts = simulateReductions(3000, 2024);
    // quantile and the back() used as the maximum below both rely on ascending order.
    std::sort(counts.errorUnits.begin(), counts.errorUnits.end());
    // Takes the element at the given share of the last index, rounded down: of 101 values, 0.5
    // picks index 50. The vector must not be empty, as size() - 1 would wrap around.
    const auto quantile = [&counts](double share) {
        return counts.errorUnits[std::size_t(share * double(counts.errorUnits.size() - 1))];
    };
    qInfo("reductions: %ld cells with q <= %d, %ld found (%.4f%%), %ld not, %ld of them exact "
          "zeros written as residues; %ld cells with larger q, %ld given a fraction (%.4f%%)",
          counts.small, maxRecoveredDenominator, counts.found,
          100.0 * double(counts.found) / double(counts.small), counts.wrong, counts.wrongZero,
          counts.large, counts.largeGiven,
          100.0 * double(counts.largeGiven) / double(std::max(1L, counts.large)));
    qInfo("distance of the non-zero transferred texts from their exact values, units of the 15th "
          "digit: "
          "median %.2f, 99%% %.2f, 99.9%% %.2f, max %.2f (%zu texts)",
          quantile(0.5), quantile(0.99), quantile(0.999), counts.errorUnits.back(),
          counts.errorUnits.size());
    // Makes sure that the share tested next rests on enough cells.
    QVERIFY(counts.small > 10000);
    // Up to 3% of the cells may miss their value. Zeros that came out as residues are taken from
    // the total first, since they are misses of another sort than a fraction not recognised.
    QVERIFY(double(counts.found) >= 0.97 * double(counts.small - counts.wrongZero));
}

// Random 15-digit texts of the magnitudes the operations write: the share that gives a
// fraction.
void TestExact::randomTextsRarelyGiveFractions()
{
    std::mt19937_64 random(5);
    const QChar mark = QLatin1Char(',');
    // A round covers three decades, 10^(e-1) up to 10^(e+2), and the step of 3 joins the rounds
    // without gap or overlap.
    for (int e = -3; e <= 12; e += 3) {
        long texts = 0;
        long given = 0;
        for (int i = 0; i < 50000; ++i) {
            // From 10^14 to 10^15 - 1, so the number has 15 digits and no leading zero. With e = 0
            // and a drawn 1, 123456789012345 is scaled by 10^-14 to 1.23456789012345.
            const auto significand = 100000000000000ULL + random() % 900000000000000ULL;
            const Extended value
                = static_cast<Extended>(significand) * std::pow(10.0L, e + int(random() % 3) - 15);
            const QString text = formatReal(value, mark);
            const std::optional<ExactValue> result = exactValue(text, mark);
            if (result && result->kind == ExactValue::Exact) {
                continue; // trailing zeros dropped: fewer than 15 digits
            }
            // Counted after the skip, so the share refers to texts that could have been guessed
            // at.
            ++texts;
            given += result.has_value();
        }
        qInfo("random 15-digit texts of %g <= |x| < %g: %ld of %ld give a fraction (%.4f%%)",
              std::pow(10.0, e - 1), std::pow(10.0, e + 2), given, texts,
              100.0 * double(given) / double(texts));
        // Random texts round no particular fraction, so a hit is a false one. The limit is four
        // times falseFractionRate, which leaves room for the scatter of a small count.
        QVERIFY(double(given) <= 4 * falseFractionRate * double(texts));
    }
}

// Nothing here needs a window, so a main without GUI is enough. The included moc file holds the
// meta object of the class, which is defined in this source file and not in a header; without it
// linking fails.
QTEST_GUILESS_MAIN(TestExact)
#include "tst_exact.moc"
