/*
 * Turns decimal number texts into exact fractions and, for texts that look rounded, searches for
 * the simple fraction behind them. parseReal first decides whether a text is acceptable;
 * readDecimal then splits it into digits and a power of ten, from which the exact decimal value is
 * built. exactValue widens that value to an interval, lets simplestFraction pick a candidate, and
 * sends the candidate back through toExtended and formatReal to see whether the same number comes
 * out. Nothing is kept between calls.
 */
#include "frame/core/exact/exact.h"

#include "frame/core/base/errors.h"
#include "frame/core/numbers/numbertext.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace frame {

namespace {

// The decimal content of a number text: ±significand · 10^exponent, the significand without
// leading or trailing zeros (0 for a zero text), and the count of its digits.
struct Decimal
{
    bool negative = false;
    mpz_class significand;
    long exponent = 0;
    int significantDigits = 0;
};

// Reads a text of parseReal's shape with the given mark; none for any other text. Does not
// check the range: parseReal decides that.
std::optional<Decimal> readDecimal(const QString &text, QChar mark)
{
    const char16_t separator = mark.unicode();
    const char16_t *p = QStringView(text).utf16();
    const char16_t *const end = p + text.size();
    while (p != end && *p == u' ') {
        ++p;
    }
    Decimal d;
    if (p != end && (*p == u'-' || *p == u'+')) {
        d.negative = *p++ == u'-';
    }
    std::string digits;
    long fractionDigits = 0;
    // A mark alone also counts as taken and reads as zero here, so refusing such a text is left to
    // parseReal.
    bool taken = false;
    while (p != end && *p >= u'0' && *p <= u'9') {
        digits.push_back(char(*p++));
        taken = true;
    }
    if (p != end && *p == separator) {
        taken = true;
        ++p;
        while (p != end && *p >= u'0' && *p <= u'9') {
            digits.push_back(char(*p++));
            ++fractionDigits;
        }
    }
    if (!taken) {
        return std::nullopt;
    }
    long exponent = 0;
    if (p != end && (*p == u'E' || *p == u'e')) {
        ++p;
        bool exponentNegative = false;
        if (p != end && (*p == u'-' || *p == u'+')) {
            exponentNegative = *p++ == u'-';
        }
        // As in parseReal: reading stops once the exponent has reached 500.
        while (p != end && exponent < 500 && *p >= u'0' && *p <= u'9') {
            exponent = exponent * 10 + (*p++ - u'0');
        }
        if (exponentNegative) {
            exponent = -exponent;
        }
    }
    while (p != end && *p == u' ') {
        ++p;
    }
    // Exponent digits left unread by the limit of 500 end here too: "1E5000" stops after 500 with
    // a "0" remaining and gives none.
    if (p != end) {
        return std::nullopt;
    }

    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        // The exponent stays 0 whatever the text said, and valueOf turns a negative zero into
        // plain 0.
        return d; // zero of either sign
    }
    const std::size_t last = digits.find_last_not_of('0');
    d.significantDigits = int(last - first + 1);
    d.significand = mpz_class(digits.substr(first, last - first + 1), 10);
    // Each fraction digit lowers the exponent by one and each stripped trailing zero raises it by
    // one. "12,500" has the digits 12500, three of them after the mark; two zeros are stripped, so
    // it becomes 125 · 10^(0 - 3 + 2) = 12.5.
    d.exponent = exponent - fractionDigits + long(digits.size() - 1 - last);
    return d;
}

mpz_class powerOfTen(unsigned long n)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, n);
    return power;
}

// ±significand · 10^exponent as a fraction.
mpq_class valueOf(const Decimal &d)
{
    mpq_class value;
    if (d.exponent >= 0) {
        value = mpq_class(d.significand * powerOfTen(static_cast<unsigned long>(d.exponent)));
    } else {
        value = mpq_class(d.significand, powerOfTen(static_cast<unsigned long>(-d.exponent)));
        // The two-argument constructor does not reduce, and GMP's rational arithmetic and
        // comparisons expect reduced operands: 375/1000 becomes 3/8 here.
        value.canonicalize();
    }
    return d.negative ? mpq_class(-value) : value;
}

// The integer nearest value, halves away from zero.
mpz_class nearestInteger(const mpq_class &value)
{
    mpz_class twice = 2 * value.get_num() + value.get_den();
    mpz_class twiceDen = 2 * value.get_den();
    mpz_class result;
    mpz_fdiv_q(result.get_mpz_t(), twice.get_mpz_t(), twiceDen.get_mpz_t());
    return result;
}

mpz_class floorOf(const mpq_class &value)
{
    mpz_class result;
    // Rounds toward minus infinity, whereas the division operator of mpz_class rounds toward zero.
    mpz_fdiv_q(result.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    return result;
}

} // namespace

mpq_class simplestFraction(const mpq_class &low, const mpq_class &high)
{
    if (sgn(low) <= 0 && sgn(high) >= 0) {
        return 0;
    }
    if (sgn(high) < 0) {
        // Negating swaps the ends, so the mirrored interval is positive and the recursion goes one
        // level deep.
        return -simplestFraction(-high, -low);
    }
    // 0 < low <= high. Each round takes the integer part a of low: if [low, high] holds an
    // integer, the smallest one ends the expansion; otherwise both ends lie in (a, a + 1) and
    // the search goes on in the interval of the reciprocals of their fractional parts.
    std::vector<mpz_class> terms;
    mpq_class l = low;
    mpq_class h = high;
    for (;;) {
        const mpz_class a = floorOf(l);
        // Tested before the reciprocals are taken, since l - a would then be a zero divisor. h - a
        // cannot be zero further down, because h >= l > a there.
        if (l == mpq_class(a)) {
            terms.push_back(a);
            break;
        }
        if (mpq_class(a + 1) <= h) {
            terms.push_back(a + 1);
            break;
        }
        terms.push_back(a);
        // A reciprocal reverses order, so the new low comes from h and the new high from l; both
        // are computed before either end is overwritten. For [0.3, 0.4] the first term is 0 and
        // the interval becomes [2.5, 3.33…], whose smallest integer 3 ends the search.
        const mpq_class nextLow = 1 / (h - a);
        const mpq_class nextHigh = 1 / (l - a);
        l = nextLow;
        h = nextHigh;
    }
    // Folds the terms from the innermost outwards: 0 and 3 give 0 + 1/3. Only the first term can
    // be 0, as later intervals lie above 1, so no division here meets a zero.
    mpq_class value(terms.back());
    for (auto term = terms.rbegin() + 1; term != terms.rend(); ++term) {
        value = *term + 1 / value;
    }
    return value;
}

QString fractionText(const mpq_class &value)
{
    return QString::fromStdString(value.get_str());
}

Extended toExtended(const mpq_class &value)
{
    if (sgn(value) == 0) {
        return 0;
    }
    const bool negative = sgn(value) < 0;
    mpz_class n = abs(value.get_num());
    mpz_class d = value.get_den();
    // Scale so that the quotient has 65 or 66 bits, then round it to 64.
    const long shift
        = 65 - (long(mpz_sizeinbase(n.get_mpz_t(), 2)) - long(mpz_sizeinbase(d.get_mpz_t(), 2)));
    // Only one side is ever shifted left, so no bit of the value is lost before the division.
    if (shift > 0) {
        n <<= static_cast<mp_bitcnt_t>(shift);
    } else {
        d <<= static_cast<mp_bitcnt_t>(-shift);
    }
    mpz_class q;
    mpz_class r;
    mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
    // The quotient has one or two bits too many, so drop is 1 or 2 and half is the midpoint of the
    // dropped part.
    long drop = long(mpz_sizeinbase(q.get_mpz_t(), 2)) - 64;
    const mpz_class low = q & ((mpz_class(1) << static_cast<mp_bitcnt_t>(drop)) - 1);
    const mpz_class half = mpz_class(1) << static_cast<mp_bitcnt_t>(drop - 1);
    q >>= static_cast<mp_bitcnt_t>(drop);
    // An exact tie needs both low == half and a zero remainder; any remainder puts the value above
    // the midpoint. The parity test must come after the shift, because it looks at the last bit
    // that is kept.
    if (low > half || (low == half && (sgn(r) != 0 || mpz_odd_p(q.get_mpz_t())))) {
        ++q;
        // Rounding up 64 one-bits gives 2^64, which has 65 bits. Halving it loses nothing, and
        // drop makes up for it in the exponent.
        if (mpz_sizeinbase(q.get_mpz_t(), 2) > 64) {
            q >>= 1;
            ++drop;
        }
    }
    const long binaryExponent = drop - shift; // value = q · 2^binaryExponent
    Extended result;
    // With exactly 64 bits in q the leading bit stands for 2^(binaryExponent + 63), which is what
    // both range tests compare. The conversion below needs an unsigned long that holds 64 bits.
    if (binaryExponent + 63 > LDBL_MAX_EXP - 1) {
        result = HUGE_VALL;
    } else if (binaryExponent + 63 < LDBL_MIN_EXP - 1) {
        result = 0;
    } else {
        result = std::ldexp(static_cast<Extended>(mpz_get_ui(q.get_mpz_t())),
                            static_cast<int>(binaryExponent));
    }
    return negative ? -result : result;
}

long recoveredDenominatorBound(long unitExponent)
{
    const double unit = std::pow(10.0, double(unitExponent));
    const double bound = std::sqrt(falseFractionRate / (1.2 * recoveryToleranceUnits * unit));
    // Written as a negation so that an infinite bound, which arises when unit underflows to 0,
    // takes the cap as well and is never converted to long. A unit of 10^-13 gives 5270, 10^-14
    // reaches the cap, and 10^-5 gives 0.
    if (!(bound < maxRecoveredDenominator)) {
        return maxRecoveredDenominator;
    }
    return long(bound);
}

std::optional<mpq_class> decimalValue(const QString &text)
{
    return decimalValue(text, decimalMark());
}

std::optional<mpq_class> decimalValue(const QString &text, QChar mark)
{
    // Called only for its verdict. The value is built from the digits themselves, so no binary
    // rounding enters it.
    try {
        (void)parseReal(text, mark);
    } catch (const EConvertError &) {
        return std::nullopt;
    }
    const std::optional<Decimal> decimal = readDecimal(text, mark);
    if (!decimal) {
        return std::nullopt;
    }
    return valueOf(*decimal);
}

bool mayBeRounded(const QString &text)
{
    int digits = 0;
    for (const QChar c : text) {
        if (c.isDigit() && ++digits >= minRoundedDigits) {
            return true;
        }
        if (c == QLatin1Char('e') || c == QLatin1Char('E')) {
            break;
        }
    }
    return false;
}

std::optional<ExactValue> valueOf(const QString &text, TextOrigin origin)
{
    if (origin == TextOrigin::Written) {
        // A 15-digit text without a recognised fraction gives none here and falls through to its
        // decimal value below.
        if (std::optional<ExactValue> recognised = exactValue(text)) {
            return recognised;
        }
    }
    if (std::optional<mpq_class> decimal = decimalValue(text)) {
        return ExactValue{ std::move(*decimal), ExactValue::Exact };
    }
    return std::nullopt;
}

std::optional<ExactValue> fieldValue(const View &view, const QString &name)
{
    const QString text = view.text(name);
    return valueOf(text, originFor(view, name, text));
}

TextOrigin originFor(const View &view, const QString &name, const QString &text)
{
    return mayBeRounded(text) ? view.origin(name) : TextOrigin::Typed;
}

std::optional<ExactValue> exactValue(const QString &text)
{
    return exactValue(text, decimalMark());
}

std::optional<ExactValue> exactValue(const QString &text, QChar mark)
{
    try {
        (void)parseReal(text, mark);
    } catch (const EConvertError &) {
        return std::nullopt;
    }
    const std::optional<Decimal> decimal = readDecimal(text, mark);
    if (!decimal) {
        return std::nullopt;
    }
    const mpq_class x = valueOf(*decimal);
    const bool fifteenDigits = decimal->significantDigits == 15;
    if (decimal->significantDigits < minRoundedDigits || decimal->significantDigits > 15) {
        return ExactValue{ x, ExactValue::Exact };
    }

    // Taken as rounded to 15 digits: the unit of the 15th digit is 10^unitExponent.
    const long unitExponent = decimal->exponent - (15 - decimal->significantDigits);
    // A text of 10 digits is measured on the same 15-digit scale: "0,3333333333" has the unit
    // 10^-15, so 1/3 lies far outside its tolerance and the text stays Exact.
    const mpq_class unit = unitExponent >= 0
        ? mpq_class(powerOfTen(static_cast<unsigned long>(unitExponent)))
        : mpq_class(1, powerOfTen(static_cast<unsigned long>(-unitExponent)));
    const mpq_class tolerance = recoveryToleranceUnits * unit;
    // The nearest integer is tried first because simplestFraction would return the integer closest
    // to zero when the interval holds several. For 123456789012345 the unit is 1 and the tolerance
    // 30, and the search would answer 123456789012315.
    mpq_class fraction(nearestInteger(x));
    if (abs(x - fraction) > tolerance) {
        fraction = simplestFraction(x - tolerance, x + tolerance);
    }
    // Where even the integers lie too close together to be told from noise, only a text that is
    // an integer itself keeps its value.
    if (fraction.get_den() > recoveredDenominatorBound(unitExponent)
        && !(fraction == x && fraction.get_den() == 1)) {
        return fifteenDigits ? std::nullopt : std::optional(ExactValue{ x, ExactValue::Exact });
    }
    // A short text that equals its fraction involves no guess: 1234567891 gets past the bound as
    // an integer and ends here.
    if (!fifteenDigits && fraction == x) {
        return ExactValue{ x, ExactValue::Exact };
    }

    const Extended nearest = toExtended(fraction);
    bool same = false;
    // A fraction that rounds to infinity has no text to compare with and stays Approximate.
    if (std::isfinite(nearest)) {
        const std::optional<Decimal> written = readDecimal(formatReal(nearest, mark), mark);
        // "0,333333333333333" finds 1/3, which is written back as the same number, so it is
        // Recovered. "0,333333333333343" also finds 1/3, about ten units away, but does not come
        // back and is Approximate.
        same = written && valueOf(*written) == x;
    }
    return ExactValue{ fraction, same ? ExactValue::Recovered : ExactValue::Approximate };
}

} // namespace frame
