/*
 * Checks number formatting and parsing against results worked out by independent means. Formatted
 * texts are compared with a reference built on exact big-integer arithmetic: a value is first cut
 * to 18 exact digits, then turned into the 15-digit text. The same integers give the correctly
 * rounded powers of ten that parsing must reproduce, while other parsed values are held against
 * strtold and strtod in the "C" locale. The reference code relies on an extended type with a
 * 64-bit significand. Random values come from a generator with a fixed seed, and one test walks
 * through all short texts instead.
 */
#include "frame/core/base/errors.h"
#include "frame/core/numbers/extended.h"
#include "frame/core/numbers/numbertext.h"

#include <QTest>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <random>
#include <string>
#include <vector>

using namespace frame;

namespace {

// An unsigned integer of any size, just enough for exact decimal and binary expansions.
class BigUInt
{
public:
    // Splits v into two 32-bit limbs, the low one first; trim() then drops the upper limb when v
    // fits in 32 bits.
    explicit BigUInt(std::uint64_t v)
    {
        m_limbs.push_back(static_cast<std::uint32_t>(v));
        m_limbs.push_back(static_cast<std::uint32_t>(v >> 32));
        trim();
    }

    // The product of two 32-bit numbers plus a 32-bit carry still fits in 64 bits. The factor must
    // not be zero: nothing is trimmed here, so zero limbs would stay on top.
    void multiply(std::uint32_t f)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : m_limbs) {
            const std::uint64_t p = std::uint64_t(limb) * f + carry;
            limb = static_cast<std::uint32_t>(p);
            carry = p >> 32;
        }
        if (carry != 0) {
            m_limbs.push_back(static_cast<std::uint32_t>(carry));
        }
    }

    // 10^9 is the largest power of ten that fits in a limb, so the work goes in steps of nine
    // digits. For n = 20 that is twice 10^9 and then a rest of 100.
    void multiplyByPowerOfTen(int n)
    {
        for (; n >= 9; n -= 9) {
            multiply(1000000000u);
        }
        std::uint32_t rest = 1;
        while (n-- > 0) {
            rest *= 10;
        }
        multiply(rest);
    }

    // Floor division; returns whether a remainder was dropped.
    bool divide(std::uint32_t d)
    {
        std::uint64_t remainder = 0;
        for (std::size_t i = m_limbs.size(); i-- > 0;) {
            const std::uint64_t cur = (remainder << 32) | m_limbs[i];
            m_limbs[i] = static_cast<std::uint32_t>(cur / d);
            remainder = cur % d;
        }
        trim();
        return remainder != 0;
    }

    // Floor division by 5^n (floor of floors is the floor of the whole quotient).
    bool divideByPowerOfFive(int n)
    {
        bool lost = false;
        for (; n >= 13; n -= 13) {
            lost |= divide(1220703125u);
        }
        std::uint32_t rest = 1;
        while (n-- > 0) {
            rest *= 5;
        }
        lost |= divide(rest);
        return lost;
    }

    // Whole limbs are put in as zeros at the low end and the remaining bits are shifted through:
    // 40 bits are one limb and 8 bits. The number must not be zero, or the inserted limbs would
    // remain as leading zeros.
    void shiftLeft(int bits)
    {
        const int whole = bits / 32;
        const int part = bits % 32;
        m_limbs.insert(m_limbs.begin(), static_cast<std::size_t>(whole), 0u);
        // With part = 0 the expression 32 - part would shift a 32-bit limb by its full width,
        // which is undefined.
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t &limb : m_limbs) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0) {
                m_limbs.push_back(carry);
            }
        }
    }

    // Floor division by 2^bits; returns whether non-zero bits were dropped.
    bool shiftRight(int bits)
    {
        bool lost = false;
        const std::size_t whole = static_cast<std::size_t>(bits / 32);
        const int part = bits % 32;
        // The shift passes the top limb, so the result is zero, and bits were lost unless the
        // number was zero already.
        if (whole >= m_limbs.size()) {
            lost = !isZero();
            m_limbs.assign(1, 0u);
            return lost;
        }
        for (std::size_t i = 0; i < whole; ++i) {
            lost |= m_limbs[i] != 0;
        }
        m_limbs.erase(m_limbs.begin(), m_limbs.begin() + static_cast<std::ptrdiff_t>(whole));
        if (part != 0) {
            // The low bits must be tested before the loop below overwrites the limb that holds
            // them.
            lost |= (m_limbs[0] & ((1u << part) - 1)) != 0;
            for (std::size_t i = 0; i < m_limbs.size(); ++i) {
                const std::uint32_t high = i + 1 < m_limbs.size() ? m_limbs[i + 1] : 0u;
                m_limbs[i] = (m_limbs[i] >> part) | (high << (32 - part));
            }
        }
        trim();
        return lost;
    }

    // Enough as a test because trim() leaves zero as one single limb.
    bool isZero() const { return m_limbs.size() == 1 && m_limbs[0] == 0; }

    // Long multiplication limb by limb. The sum in cur cannot overflow: (2^32-1)^2 + 2·(2^32-1) is
    // exactly 2^64-1.
    static BigUInt product(const BigUInt &a, const BigUInt &b)
    {
        BigUInt r(0);
        r.m_limbs.assign(a.m_limbs.size() + b.m_limbs.size(), 0u);
        for (std::size_t i = 0; i < a.m_limbs.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < b.m_limbs.size(); ++j) {
                const std::uint64_t cur
                    = std::uint64_t(a.m_limbs[i]) * b.m_limbs[j] + r.m_limbs[i + j] + carry;
                r.m_limbs[i + j] = static_cast<std::uint32_t>(cur);
                carry = cur >> 32;
            }
            // This limb has not been touched by earlier rows, so the carry can be assigned instead
            // of added.
            r.m_limbs[i + b.m_limbs.size()] = static_cast<std::uint32_t>(carry);
        }
        r.trim();
        return r;
    }

    // Returns -1, 0 or 1. Comparing the limb counts first is right only while neither number has
    // zero limbs on top.
    static int compare(const BigUInt &a, const BigUInt &b)
    {
        if (a.m_limbs.size() != b.m_limbs.size()) {
            return a.m_limbs.size() < b.m_limbs.size() ? -1 : 1;
        }
        for (std::size_t i = a.m_limbs.size(); i-- > 0;) {
            if (a.m_limbs[i] != b.m_limbs[i]) {
                return a.m_limbs[i] < b.m_limbs[i] ? -1 : 1;
            }
        }
        return 0;
    }

    // Position of the highest set bit, counted from 1, or 0 for zero. 2^32 has the limbs 0 and 1,
    // which gives 32 + 1 = 33.
    int bitLength() const
    {
        const std::uint32_t top = m_limbs.back();
        int bits = 0;
        while (bits < 32 && (top >> bits) != 0) {
            ++bits;
        }
        return int(m_limbs.size() - 1) * 32 + bits;
    }

    // Higher limbs are dropped without notice, so callers check bitLength() first, shift the
    // number down, or want just the lowest bit.
    std::uint64_t low64() const
    {
        std::uint64_t v = m_limbs[0];
        if (m_limbs.size() > 1) {
            v |= std::uint64_t(m_limbs[1]) << 32;
        }
        return v;
    }

private:
    // Restores the form the other methods count on, keeping one limb even for zero so that back()
    // and m_limbs[0] stay valid.
    void trim()
    {
        while (m_limbs.size() > 1 && m_limbs.back() == 0) {
            m_limbs.pop_back();
        }
    }

    // Base 2^32 digits, least significant first, with at least one element and no zero on top
    // except for the number zero itself.
    std::vector<std::uint32_t> m_limbs;
};

// A rounded power of ten; exact tells whether value equals the power with no bit lost.
struct Rounded
{
    Extended value;
    bool exact;
};

// 10^n rounded to the nearest extended value (ties to even), from its exact expansion.
Rounded nearestPowerOfTen(int n)
{
    BigUInt power(1);
    power.multiplyByPowerOfTen(n);
    const int length = power.bitLength();
    // Up to 64 bits fit the significand, so the conversion loses nothing.
    if (length <= 64) {
        return { static_cast<Extended>(power.low64()), true };
    }
    int shift = length - 64;
    // Shifting by one bit less keeps 65 bits, the lowest being the rounding bit; the return value
    // tells whether anything non-zero lay below it. For 10^28, 94 bits long, shift is 30 and this
    // copy moves by 29.
    BigUInt withRoundingBit = power;
    const bool belowRoundingBit = withRoundingBit.shiftRight(shift - 1);
    const bool roundingBit = (withRoundingBit.low64() & 1) != 0;
    power.shiftRight(shift);
    std::uint64_t m = power.low64();
    const bool exact = !roundingBit && !belowRoundingBit;
    // Above half goes up, exactly half goes up just when m is odd. If m was all ones, the
    // increment wraps to 0 and stands for 2^64, which is rewritten as 2^63 with shift one higher.
    if (roundingBit && (belowRoundingBit || (m & 1) != 0)) {
        ++m;
        if (m == 0) { // carried out of 64 bits
            m = std::uint64_t(1) << 63;
            ++shift;
        }
    }
    return { std::ldexp(static_cast<Extended>(m), shift), exact };
}

// |x| rounded to 18 significant digits from its exact binary value, ties to even, with the
// decimal exponent E (10^(E-1) <= |x| < 10^E, taken after the rounding).
struct Eighteen
{
    // From 10^17 to 10^18 - 1, so the number is digits · 10^(e-18). For 2.5 digits is
    // 250000000000000000 and e is 1.
    std::uint64_t digits;
    int e;
};

// 5^n, built once by exact multiplication.
const BigUInt &powerOfFive(int n)
{
    // Kept between calls, since formatting thousands of values asks for the same powers. A later
    // call may grow the vector and move its elements, so the returned reference must be used or
    // copied before the next call.
    static std::vector<BigUInt> powers{ BigUInt(1) };
    while (int(powers.size()) <= n) {
        BigUInt next = powers.back();
        next.multiply(5);
        powers.push_back(std::move(next));
    }
    return powers[static_cast<std::size_t>(n)];
}

// Looks for the e that makes |x| · 10^(18-e) an 18-digit integer, computing that integer exactly
// and trying again with a neighbouring e when it has too few or too many digits. x must be finite
// and not zero, because the logarithm gives the starting point.
Eighteen exactEighteen(Extended x)
{
    int k = 0;
    const Extended magnitude = std::fabs(x);
    const Extended fraction = std::frexp(magnitude, &k);
    // frexp returns a fraction from 0.5 up to 1, also for subnormals, so m lies between 2^63 and
    // 2^64 - 1 and holds every significant bit.
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int binaryExponent = k - 64; // |x| = m · 2^binaryExponent
    constexpr std::uint64_t low = 100000000000000000ull;
    // Only a first guess: near a power of ten the logarithm may round to the wrong side, and the
    // loop then corrects e.
    int e = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    for (;;) {
        // twice = floor(2 · |x| · 10^s) = floor(m · 5^s · 2^c), and whether that is exact.
        const int s = 18 - e;
        // 2 · m · 2^b · 10^s is m · 5^s · 2^(b+s+1), where b is binaryExponent. For 2.5, b is -62
        // and s is 17, so c is -44 and twice comes out as 500000000000000000.
        const int c = binaryExponent + s + 1;
        std::uint64_t twice = 0;
        bool lost = false;
        if (s >= 0) {
            BigUInt n = BigUInt::product(powerOfFive(s), BigUInt(m));
            if (c >= 0) {
                n.shiftLeft(c);
            } else {
                lost = n.shiftRight(-c);
            }
            // More than 64 bits means at least 2^64, far above the 2 · 10^18 that an 18-digit
            // result allows, so e was too small. low64() would cut such a number.
            if (n.bitLength() > 64) {
                ++e;
                continue;
            }
            twice = n.low64();
        } else {
            // twice = floor(n / d): start from an estimate and step to the exact floor.
            BigUInt d = powerOfFive(-s);
            BigUInt n(m);
            if (c >= 0) {
                n.shiftLeft(c);
            } else {
                d.shiftLeft(-c);
            }
            const Extended estimate = 2 * (magnitude * std::pow(10.0L, s));
            // A correct e gives less than 2 · 10^18, well under 2^63, so a larger estimate means e
            // is too small; it also keeps the conversion below in range.
            if (!(estimate < 0x1p63L)) {
                ++e;
                continue;
            }
            std::uint64_t t = static_cast<std::uint64_t>(estimate);
            // The estimate carries floating-point error, so t is moved down and then up by exact
            // comparison until d · t <= n < d · (t+1).
            while (t > 0 && BigUInt::compare(BigUInt::product(d, BigUInt(t)), n) > 0) {
                --t;
            }
            while (BigUInt::compare(BigUInt::product(d, BigUInt(t + 1)), n) <= 0) {
                ++t;
            }
            lost = BigUInt::compare(BigUInt::product(d, BigUInt(t)), n) != 0;
            twice = t;
        }
        // twice holds one extra binary digit: halving gives the integer part, and the bit dropped
        // here says whether the rest is at least one half.
        std::uint64_t y = twice >> 1;
        if (y < low) {
            --e;
            continue;
        }
        if (y >= 10 * low) {
            ++e;
            continue;
        }
        // Goes up above one half, or at exactly one half when y is odd. 2^-27 gives y =
        // 745058059692382812 with a rest of exactly one half, and stays because y is even.
        if ((twice & 1) != 0 && (lost || (y & 1) != 0)) {
            ++y;
        }
        // The rounding may carry 18 nines into 10^18, which has 19 digits; it becomes 10^17 with e
        // one higher.
        if (y == 10 * low) {
            y = low;
            ++e;
        }
        return { y, e };
    }
}

// The general 15-digit format applied to the exact 18 digits, with a full stop.
std::string referenceFormat(Extended x)
{
    if (x == 0) {
        return "0";
    }
    Eighteen r = exactEighteen(x);
    // The first fifteen digits are rounded by the sixteenth alone, half up, after the rounding to
    // eighteen. The order matters: 1.000000000000004996 first ends in 500 at 18 digits and then
    // goes up, where rounding straight to fifteen digits would go down.
    std::uint64_t head = r.digits / 1000;
    if ((r.digits / 100) % 10 >= 5) {
        ++head;
        if (head == 1000000000000000ull) {
            head = 100000000000000ull;
            ++r.e;
        }
    }
    std::string d = std::to_string(head);
    // head has fifteen digits and does not start with zero, so at least its first digit survives.
    while (d.size() > 1 && d.back() == '0') {
        d.pop_back();
    }
    const int e = r.e;
    std::string out = std::signbit(x) ? "-" : "";
    // Up to fifteen digits before the point are written plainly: "25" with e = 1 gives 2.5, and
    // "1" with e = 3 is filled up to 100.
    if (e >= 1 && e <= 15) {
        const auto whole = static_cast<std::size_t>(e);
        if (d.size() <= whole) {
            out += d + std::string(whole - d.size(), '0');
        } else {
            out += d.substr(0, whole) + "." + d.substr(whole);
        }
    } else if (e >= -3 && e <= 0) {
        // e = -3 puts three zeros after the point, so "125" gives 0.000125. One step smaller
        // already takes the exponent form.
        out += "0." + std::string(static_cast<std::size_t>(-e), '0') + d;
    } else {
        out += d.substr(0, 1);
        if (d.size() > 1) {
            out += "." + d.substr(1);
        }
        // One digit stands before the point here, while e counts from a number below 1, hence e -
        // 1. The exponent gets no plus sign.
        out += "E" + std::to_string(e - 1);
    }
    return out;
}

// Created once on first use. The conversions that take it read a full stop whatever locale the
// process runs under.
locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

Extended fromText(const std::string &text)
{
    return strtold_l(text.c_str(), nullptr, cLocale());
}

// The hexadecimal form shows each bit, so a failure message tells apart values that differ in the
// last one.
QByteArray hexOf(Extended x)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%La", x);
    return buffer;
}

// Compares the bytes because == would take 0.0 and -0.0 for equal.
bool sameDouble(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Only EConvertError counts as a rejection; another exception passes through and fails the calling
// test.
bool isInvalid(const QString &text, QChar mark)
{
    try {
        parseReal(text, mark);
    } catch (const EConvertError &) {
        return true;
    }
    return false;
}

} // namespace

// Each call in these tests names its decimal mark, so the application's own mark plays no part in
// the results.
class TestNumberTextProperties : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void powerTables();
    void scalingIsTheDefinedResult();
    void rangeLimits_data();
    void rangeLimits();
    void formatRealMatchesExactRule();
    void shortTextsStoreTheNearestDouble();
};

void TestNumberTextProperties::powerTables()
{
    // Exponents below 32, multiples of 32 up to 480 and multiples of 512 up to 4608. One from each
    // group adds up to any exponent through 4999, which is 4608 + 384 + 7.
    std::vector<int> powers;
    for (int n = 0; n < 32; ++n) {
        powers.push_back(n);
    }
    for (int k = 1; k <= 15; ++k) {
        powers.push_back(32 * k);
    }
    for (int k = 1; k <= 9; ++k) {
        powers.push_back(512 * k);
    }
    for (const int n : powers) {
        // 1 × a single table constant (the other factors are 10^0 and absent).
        const Extended scaled = parseReal(QStringLiteral("1e%1").arg(n), QLatin1Char('.'));
        const Rounded expected = nearestPowerOfTen(n);
        QVERIFY2(scaled == expected.value,
                 qPrintable(QStringLiteral("10^%1: %2, expected %3")
                                .arg(n)
                                .arg(QString::fromLatin1(hexOf(scaled)),
                                     QString::fromLatin1(hexOf(expected.value)))));
        // Powers up to 10^27 fit the 64-bit significand (5^27 < 2^64); none above does.
        QCOMPARE(expected.exact, n <= 27);
    }
}

void TestNumberTextProperties::scalingIsTheDefinedResult()
{
    const QChar stop = QLatin1Char('.');
    // Scaled by different rounded constants, the two texts of one number differ in the last bit.
    const Extended a = parseReal(QStringLiteral("70e348"), stop);
    // 348 is 320 + 28 and 347 is 320 + 27. 10^27 is exact but 10^28 is rounded, so the first text
    // goes through one more rounding.
    const Extended b = parseReal(QStringLiteral("700E+347"), stop);
    QVERIFY2(a != b, hexOf(a));
    // One unit in the last place is at most about 1.1e-19 of the value, so the bound leaves room
    // for a few units and no more.
    QVERIFY(std::fabs(a / b - 1) < 1e-18L);

    // 1e126 is 10^30 × 10^96, each rounded: stored, it is not the nearest double but its neighbour.
    const double stored = storeDouble(parseReal(QStringLiteral("1e126"), stop));
    const double nearest = strtod_l("1e126", nullptr, cLocale());
    QVERIFY(!sameDouble(stored, nearest));
    QVERIFY(sameDouble(stored, std::nextafter(nearest, 0.0))
            || sameDouble(stored, std::nextafter(nearest, HUGE_VAL)));

    // A division by one rounded constant is correctly rounded.
    QVERIFY(parseReal(QStringLiteral("1e-5"), stop) == 1e-5L);
}

void TestNumberTextProperties::rangeLimits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("storable"); // converts to a double without overflow

    QTest::newRow("1e400 is an extended value") << QStringLiteral("1e400") << true << false;
    QTest::newRow("1e500 is an extended value") << QStringLiteral("1e500") << true << false;
    QTest::newRow("leading exponent zero is a digit read")
        << QStringLiteral("1e0500") << true << false;
    QTest::newRow("largest double range") << QStringLiteral("1.7e308") << true << true;
    // The largest extended value is about 1.1897e4932, so this row and the next lie on either side
    // of it.
    QTest::newRow("near the top of the extended range")
        << QStringLiteral("1.18e4932") << true << false;
    QTest::newRow("beyond the extended range") << QStringLiteral("1.19e4932") << false << false;
    QTest::newRow("scaling overflows") << QStringLiteral("1e4999") << false << false;
    QTest::newRow("scaling of zero never overflows") << QStringLiteral("0e4999") << true << true;
    QTest::newRow("exponent reading leaves a digit") << QStringLiteral("1e5000") << false << false;
    QTest::newRow("negative exponent leaves a digit")
        << QStringLiteral("1e-5000") << false << false;
    // Too small for the smallest subnormal, about 3.6e-4951, so the result is zero and no error.
    // The row after it is an extended subnormal that becomes zero only when stored as a double.
    QTest::newRow("underflow accepted") << QStringLiteral("1e-4999") << true << true;
    QTest::newRow("subnormal extended") << QStringLiteral("1e-4940") << true << true;
    QTest::newRow("negative large") << QStringLiteral("-1e400") << true << false;
}

void TestNumberTextProperties::rangeLimits()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(bool, storable);

    for (const QChar mark : { QLatin1Char(','), QLatin1Char('.') }) {
        // The rows are written with a full stop and retyped with the mark under test, while
        // strtold below still gets the original text.
        const QString typed = QString(text).replace(QLatin1Char('.'), mark);
        if (!valid) {
            QVERIFY(isInvalid(typed, mark));
            continue;
        }
        const Extended v = parseReal(typed, mark);
        QVERIFY(std::isfinite(v));
        const Extended nearest = fromText(text.toStdString());
        // A ratio to zero says nothing, so an underflowed reference demands zero itself. The
        // tolerance leaves room for several roundings during scaling; at 1e-4940 neighbouring
        // values lie further apart than that, so there it means equality.
        if (nearest != 0) {
            QVERIFY2(std::fabs(v / nearest - 1) < 1e-17L, hexOf(v));
        } else {
            QVERIFY(v == 0);
        }
        if (storable) {
            // No comparison is needed: an exception leaving this call fails the test.
            storeDouble(v);
        } else {
            QVERIFY_THROWS_EXCEPTION(EOverflow, storeDouble(v));
        }
    }
}

void TestNumberTextProperties::formatRealMatchesExactRule()
{
    std::vector<Extended> values;
    std::mt19937_64 random(20261222);

    // Anywhere in the range, subnormals included.
    std::uniform_int_distribution<int> binaryExponent(-16445, LDBL_MAX_EXP - 1);
    for (int i = 0; i < 20000; ++i) {
        // Setting the top bit makes m a full 64-bit significand, so the value lies between 2^E and
        // 2^(E+1) for the drawn exponent E.
        const std::uint64_t m = random() | (std::uint64_t(1) << 63);
        Extended x = std::ldexp(static_cast<Extended>(m), binaryExponent(random) - 63);
        values.push_back((random() & 1) != 0 ? -x : x);
    }
    // Values that are exactly doubles, and powers of two with small odd multiples over the whole
    // range: 2^-27 = 7.450580596923828125e-9 is an exact tie at the 18th digit.
    std::uniform_int_distribution<int> doubleExponent(-1074, 1023);
    for (int i = 0; i < 5000; ++i) {
        // The shift leaves 53 bits and the top one is set, a full double significand. Low
        // exponents make subnormal doubles.
        const std::uint64_t m = (random() >> 11) | (std::uint64_t(1) << 52);
        const double d = std::ldexp(static_cast<double>(m), doubleExponent(random) - 52);
        values.push_back(static_cast<Extended>(d));
    }
    for (int k = -16445; k < LDBL_MAX_EXP; ++k) {
        values.push_back(std::ldexp(Extended(1), k));
        if (k % 5 == 0) {
            // These are 1.5 · 2^k and 1.25 · 2^k, so neither overflows when k is near the top.
            values.push_back(std::ldexp(Extended(3), k - 1));
            values.push_back(std::ldexp(Extended(5), k - 2));
        }
    }
    // Short decimals, as operations produce them.
    for (int i = 0; i < 4000; ++i) {
        const auto whole = static_cast<Extended>(random() % 100000000);
        values.push_back(whole / std::pow(10.0L, static_cast<int>(random() % 12)));
        values.push_back(static_cast<Extended>(random() >> (random() % 64)));
    }
    // At and beside the 15th-digit ties, and where the 16th to 18th digits lie at 500.
    std::uniform_int_distribution<int> decimalExponent(-4940, 4900);
    std::uniform_int_distribution<std::uint64_t> fifteen(100000000000000ull, 999999999999999ull);
    for (int i = 0; i < 1500; ++i) {
        // The tail lengthens the integer before the exponent: at most 26 digits with e4900 stay
        // below 10^4926 and inside the range.
        const std::string head = std::to_string(fifteen(random));
        const std::string exponent = "e" + std::to_string(decimalExponent(random));
        for (const char *tail :
             { "5", "4999999", "5000001", "500", "49999999999", "50000000001" }) {
            const Extended x = fromText(head + tail + exponent);
            values.push_back(x);
            // A decimal tie is seldom a binary value, so the neighbours on both sides are added to
            // catch a rounding that turns at the wrong place.
            values.push_back(std::nextafter(x, Extended(0)));
            values.push_back(std::nextafter(x, LDBL_MAX));
        }
    }
    // At and beside the powers of ten, and where fifteen nines carry into one.
    for (int p = -4950; p <= 4931; p += 3) {
        for (const char *head :
             { "1", "9.999999999999995", "9.99999999999999949", "9.9999999999999999" }) {
            const Extended x = fromText(head + ("e" + std::to_string(p)));
            values.push_back(x);
            values.push_back(std::nextafter(x, Extended(0)));
            values.push_back(std::nextafter(x, LDBL_MAX));
        }
    }
    values.push_back(LDBL_MAX);
    values.push_back(LDBL_MIN);
    values.push_back(LDBL_TRUE_MIN);

    for (const Extended x : values) {
        QVERIFY(std::isfinite(x));
        // The random integers above can be zero, which has no decimal exponent to compare.
        if (x == 0) {
            continue;
        }
        const QString text = formatReal(x, QLatin1Char('.'));
        const std::string expected = referenceFormat(x);
        if (text.toStdString() != expected) {
            QFAIL(qPrintable(
                QStringLiteral("%1: %2, expected %3")
                    .arg(QString::fromLatin1(hexOf(x)), text, QString::fromStdString(expected))));
        }
    }
}

void TestNumberTextProperties::shortTextsStoreTheNearestDouble()
{
    // Every text of up to five characters from digits, the separator, signs and spaces.
    const char alphabet[] = "0123456789,+- ";
    // The terminating NUL is left out, which leaves 14 characters and 14 + 14^2 + ... + 14^5 =
    // 579194 texts.
    const int size = int(sizeof alphabet) - 1;
    int numbers = 0;
    for (int length = 1; length <= 5; ++length) {
        std::vector<int> index(static_cast<std::size_t>(length), 0);
        for (;;) {
            std::string text;
            for (const int i : index) {
                text += alphabet[i];
            }

            // The reference: without its outer spaces, strtod (exact) must take the whole text,
            // except that a separator without digits, signed or not, is zero.
            const std::size_t first = text.find_first_not_of(' ');
            const std::size_t last = text.find_last_not_of(' ');
            // Spaces inside the text remain, so strtod stops at them and the text counts as
            // invalid, as in "1 2".
            std::string core
                = first == std::string::npos ? "" : text.substr(first, last - first + 1);
            for (char &c : core) {
                if (c == ',') {
                    c = '.';
                }
            }
            bool valid = false;
            double expected = 0;
            if (core == "." || core == "+.") {
                valid = true;
            } else if (core == "-.") {
                valid = true;
                // The sign of zero matters here because sameDouble() compares bits.
                expected = -0.0;
            } else if (!core.empty()) {
                char *end = nullptr;
                expected = strtod_l(core.c_str(), &end, cLocale());
                // strtod leaves end at the start when it reads no number, and core is not empty,
                // so that case is invalid too.
                valid = end == core.c_str() + core.size();
            }

            const QString qtext = QString::fromLatin1(text);
            try {
                const double stored = storeDouble(parseReal(qtext, QLatin1Char(',')));
                if (!valid) {
                    // QFAIL returns and does not throw, so the handler below does not see this
                    // failure.
                    QFAIL(qPrintable(QStringLiteral("'%1' accepted").arg(qtext)));
                }
                if (!sameDouble(stored, expected)) {
                    QFAIL(qPrintable(QStringLiteral("'%1' gives %2, nearest %3")
                                         .arg(qtext)
                                         .arg(stored, 0, 'g', 17)
                                         .arg(expected, 0, 'g', 17)));
                }
                ++numbers;
            } catch (const EConvertError &e) {
                if (valid) {
                    QFAIL(qPrintable(QStringLiteral("'%1' rejected").arg(qtext)));
                }
                // The message must quote the text as typed, outer spaces included, and not the
                // trimmed core.
                QCOMPARE(e.message(), EConvertError::notReal(qtext).message());
            }

            int position = length - 1;
            // Counts like an odometer: the last place advances, and a place that reaches 14
            // returns to 0 and moves the one on its left. The indexes 0, 13 become 1, 0; position
            // falls below 0 once every place has wrapped.
            while (position >= 0 && ++index[static_cast<std::size_t>(position)] == size) {
                index[static_cast<std::size_t>(position)] = 0;
                --position;
            }
            if (position < 0) {
                break;
            }
        }
    }
    qInfo("%d number texts checked", numbers);
}

QTEST_GUILESS_MAIN(TestNumberTextProperties)
#include "tst_numbertext_properties.moc"
