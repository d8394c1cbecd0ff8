/*
 * Turns text into integers and extended reals and turns them back into text, without touching the
 * C library's locale. Reading a real gathers its digits into one whole number, counts the fraction
 * digits, and applies the net power of ten once at the end. Writing goes the other way:
 * std::to_chars gives exact decimal digits, and the second rounding and the layout are done on
 * those characters. The calls that take no separator share one cached decimal mark, filled on
 * first use and replaced by a refresh or an explicit set.
 */
#include "frame/core/numbers/numbertext.h"

#include "frame/core/base/errors.h"

#include <QLocale>

#include <cfloat>
#include <charconv>
#include <cmath>

namespace frame {

namespace {

// Powers of ten for the scaling of parseReal, each the exact power rounded to the nearest
// extended value (written as exact hexadecimal significand and binary exponent).
// 10^0 … 10^31:
constexpr Extended powersSmall[32] = {
    0x0000000000000001p+0L,  0x000000000000000Ap+0L,  0x0000000000000064p+0L,
    0x00000000000003E8p+0L,  0x0000000000002710p+0L,  0x00000000000186A0p+0L,
    0x00000000000F4240p+0L,  0x0000000000989680p+0L,  0x0000000005F5E100p+0L,
    0x000000003B9ACA00p+0L,  0x00000002540BE400p+0L,  0x000000174876E800p+0L,
    0x000000E8D4A51000p+0L,  0x000009184E72A000p+0L,  0x00005AF3107A4000p+0L,
    0x00038D7EA4C68000p+0L,  0x002386F26FC10000p+0L,  0x016345785D8A0000p+0L,
    0x0DE0B6B3A7640000p+0L,  0x8AC7230489E80000p+0L,  0xAD78EBC5AC620000p+3L,
    0xD8D726B7177A8000p+6L,  0x878678326EAC9000p+10L, 0xA968163F0A57B400p+13L,
    0xD3C21BCECCEDA100p+16L, 0x84595161401484A0p+20L, 0xA56FA5B99019A5C8p+23L,
    0xCECB8F27F4200F3Ap+26L, // 10^27 is the last exact one
    0x813F3978F8940984p+30L, 0xA18F07D736B90BE5p+33L, 0xC9F2C9CD04674EDFp+36L,
    0xFC6F7C4045812296p+39L,
};
// 10^(32·k), k = 1 … 15:
constexpr Extended powersMiddle[15] = {
    0x9DC5ADA82B70B59Ep+43L,   0xC2781F49FFCFA6D5p+149L,  0xEFB3AB16C59B14A3p+255L,
    0x93BA47C980E98CE0p+362L,  0xB616A12B7FE617AAp+468L,  0xE070F78D3927556Bp+574L,
    0x8A5296FFE33CC930p+681L,  0xAA7EEBFB9DF9DE8Ep+787L,  0xD226FC195C6A2F8Cp+893L,
    0x81842F29F2CCE376p+1000L, 0x9FA42700DB900AD2p+1106L, 0xC4C5E310AEF8AA17p+1212L,
    0xF28A9C07E9B09C59p+1318L, 0x957A4AE1EBF7F3D4p+1425L, 0xB83ED8DC0795A262p+1531L,
};
// 10^(512·k), k = 1 … 9 (10^5120 is beyond the extended range; such scalings give 0 or fail):
constexpr Extended powersLarge[9] = {
    0xE319A0AEA60E91C7p+1637L,  0xC976758681750C17p+3338L,  0xB2B8353B3993A7E4p+5039L,
    0x9E8B3B5DC53D5DE5p+6740L,  0x8CA554C020A1F0A6p+8441L,  0xF9895D25D88B5A8Bp+10141L,
    0xDD5DC8A2BF27F3F8p+11842L, 0xC46052028A20979Bp+13543L, 0xAE3511626ED559F0p+15244L,
};

// value × 10^n (or ÷ 10^-n) by at most three rounded constants, each step rounded to nearest.
// The exponent reading stops at 500, so a positive n never reaches 5120.
Extended scaleByPowerOfTen(Extended value, qint64 n)
{
    if (n == 0) {
        return value;
    }
    // Keeps the table index in range: 5119 = 9·512 + 15·32 + 31 uses the last entry of all three
    // tables, and 5120 would need a tenth large power.
    if (n <= -5120) {
        return 0;
    }
    // The exponent splits into one index per table, e.g. 600 = 1·512 + 2·32 + 24. The middle and
    // large tables have no entry for 10^0, hence the zero checks and the index minus one.
    const qint64 m = n < 0 ? -n : n;
    const qint64 middle = (m / 32) % 16;
    const qint64 large = m / 512;
    if (n > 0) {
        value *= powersSmall[m % 32];
        if (middle != 0) {
            value *= powersMiddle[middle - 1];
        }
        if (large != 0) {
            value *= powersLarge[large - 1];
        }
    } else {
        // Dividing by a positive power, not multiplying by a rounded negative one, keeps short
        // fractions accurate: up to 10^27 the divisor is exact, so the division is the only
        // rounding.
        value /= powersSmall[m % 32];
        if (middle != 0) {
            value /= powersMiddle[middle - 1];
        }
        if (large != 0) {
            value /= powersLarge[large - 1];
        }
    }
    return value;
}

inline bool isDigit(char16_t c, unsigned &digit)
{
    // A character below '0' wraps round to a huge unsigned value, so the single comparison rejects
    // both sides. digit is overwritten even when the answer is false.
    digit = static_cast<unsigned>(c) - u'0';
    return digit < 10;
}

inline int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return -1;
}

// parseReal compares the mark with a single UTF-16 unit, so a system symbol that is empty or
// longer than one unit is replaced by a point.
QChar readSystemMark()
{
    const QString point = QLocale::system().decimalPoint();
    return point.size() == 1 ? point.front() : QLatin1Char('.');
}

// The cached mark means nothing until the flag is set; decimalMark() fills it on demand.
QChar g_decimalMark;
bool g_decimalMarkRead = false;

// Both number texts begin alike: leading spaces, then one optional sign. Moves p past them and
// tells whether the sign was a minus.
bool skipSpacesAndSign(const char16_t *&p, const char16_t *end)
{
    while (p != end && *p == u' ') {
        ++p;
    }
    if (p != end && (*p == u'-' || *p == u'+')) {
        // Compares the sign and steps past it in one go. A second sign stays in place and fails
        // later as a non-digit.
        return *p++ == u'-';
    }
    return false;
}

} // namespace

std::int32_t parseInteger(const QString &text)
{
    const char16_t *p = QStringView(text).utf16();
    const char16_t *const end = p + text.size();
    const bool negative = skipSpacesAndSign(p, end);
    if (p == end) {
        throw EConvertError::notInteger(text);
    }

    // p is not at the end here, so *p can be read; p[1] needs the length check first.
    const bool hex = *p == u'$' || *p == u'x' || *p == u'X'
        || (*p == u'0' && end - p >= 2 && (p[1] == u'x' || p[1] == u'X'));
    if (hex) {
        p += *p == u'0' ? 2 : 1;
        if (p == end) {
            throw EConvertError::notInteger(text);
        }
        std::uint32_t pattern = 0;
        int significant = 0;
        for (; p != end; ++p) {
            const int d = hexDigit(*p);
            if (d < 0) {
                throw EConvertError::notInteger(text);
            }
            // Counting starts at the first non-zero digit, so leading zeros are free. The ninth
            // significant digit is refused before the shift could push bits out of the pattern.
            if (significant > 0 || d != 0) {
                if (++significant > 8) {
                    throw EConvertError::notInteger(text);
                }
            }
            pattern = (pattern << 4) | static_cast<std::uint32_t>(d);
        }
        // The digits are a 32-bit pattern: from 80000000 upwards the value is negative.
        if (negative) {
            pattern = 0u - pattern;
        }
        return static_cast<std::int32_t>(pattern);
    }

    // The negative side reaches one further, so -2147483648 is accepted while 2147483648 is not.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    std::uint64_t value = 0;
    for (; p != end; ++p) {
        unsigned d;
        if (!isDigit(*p, d)) {
            throw EConvertError::notInteger(text);
        }
        value = value * 10 + d;
        // Testing after every digit keeps value within the limit, so the next multiplication by
        // ten stays far inside 64 bits however long the text is.
        if (value > limit) {
            throw EConvertError::notInteger(text);
        }
    }
    return static_cast<std::int32_t>(negative ? 0 - value : value);
}

Extended parseReal(const QString &text)
{
    return parseReal(text, decimalMark());
}

Extended parseReal(const QString &text, QChar mark)
{
    const char16_t separator = mark.unicode();
    const char16_t *p = QStringView(text).utf16();
    const char16_t *const end = p + text.size();

    const bool negative = skipSpacesAndSign(p, end);

    // The digits on both sides of the separator build one whole number: "12.34E3" gives 1234 with
    // two fraction digits and exponent 3, so the scaling is by 10^1.
    Extended value = 0;
    bool taken = false;
    unsigned d;
    while (p != end && isDigit(*p, d)) {
        value = value * 10 + static_cast<Extended>(d);
        taken = true;
        ++p;
    }
    qint64 fractionDigits = 0;
    if (p != end && *p == separator) {
        // The separator alone counts as content, so "5." and ".5" both match with a point as mark,
        // and a lone separator reads as zero.
        taken = true;
        ++p;
        while (p != end && isDigit(*p, d)) {
            value = value * 10 + static_cast<Extended>(d);
            ++fractionDigits;
            ++p;
        }
    }
    if (!taken) {
        throw EConvertError::notReal(text);
    }

    // An E with no digits after it leaves the exponent at zero, so "5E" reads as 5.
    qint64 exponent = 0;
    if (p != end && (*p == u'E' || *p == u'e')) {
        ++p;
        bool exponentNegative = false;
        if (p != end && (*p == u'-' || *p == u'+')) {
            exponentNegative = *p == u'-';
            ++p;
        }
        // Reading stops once the exponent has reached 500: a digit after that is left over.
        while (p != end && exponent < 500 && isDigit(*p, d)) {
            // 499 may still take one more digit, so the exponent never exceeds 4999, which the
            // power tables cover.
            exponent = exponent * 10 + d;
            ++p;
        }
        if (exponentNegative) {
            exponent = -exponent;
        }
    }

    while (p != end && *p == u' ') {
        ++p;
    }
    // Also catches an exponent digit left unread: "1E5000" stops at 500 and fails on the last
    // zero.
    if (p != end) {
        throw EConvertError::notReal(text);
    }

    value = scaleByPowerOfTen(value, exponent - fractionDigits);
    if (!std::isfinite(value)) {
        throw EConvertError::notReal(text);
    }
    // The sign goes on last, so "-0" yields a negative zero, which formatReal writes as plain "0".
    return negative ? -value : value;
}

// The two range limits differ: "1E400" fits the extended range and passes parseReal, then fails in
// storeDouble.
double storedNumber(const QString &text)
{
    return storeDouble(parseReal(text));
}

QString formatInteger(std::int32_t n)
{
    return QString::number(n);
}

QString formatReal(Extended v)
{
    return formatReal(v, decimalMark());
}

QString formatReal(Extended v, QChar mark)
{
    if (v == 0) {
        return QStringLiteral("0");
    }
    if (std::isnan(v)) {
        return QStringLiteral("NAN");
    }
    if (std::isinf(v)) {
        return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    }

    // |v| rounded to 18 significant digits, exactly from its binary value, ties to even:
    // "d.ddddddddddddddddde±x". A rounding that reaches 10^18 comes out as 1.000…e(x+1).
    // A value that is exactly a double has the same exact expansion as that double, whose
    // conversion is several times faster.
    char buffer[40];
    // Without a sign, the digits sit at fixed places in the buffer; the sign is taken from v again
    // when the output is built.
    const Extended magnitude = std::fabs(v);
    std::to_chars_result r;
    // The range test must come first, because converting a value beyond the double range is
    // undefined.
    if (magnitude <= DBL_MAX
        && static_cast<Extended>(static_cast<double>(magnitude)) == magnitude) {
        r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(magnitude),
                          std::chars_format::scientific, 17);
    } else {
        r = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                          17);
    }
    // Index 0 holds the first digit, 1 the point, 2 to 18 the other seventeen digits, 19 the 'e'
    // and 20 the exponent's sign.
    const char *q = buffer + 20;
    int exponent = 0;
    const char *const exponentEnd = r.ptr;
    for (const char *s = q + 1; s != exponentEnd; ++s) {
        exponent = exponent * 10 + (*s - '0');
    }
    if (*q == '-') {
        exponent = -exponent;
    }
    int e = exponent + 1; // 10^(e-1) <= |v| < 10^e

    // The first 15 of the 18 digits, the 16th carrying into them.
    char digits[16];
    digits[0] = buffer[0];
    for (int i = 1; i < 15; ++i) {
        digits[i] = buffer[i + 1];
    }
    int count = 15;
    // buffer[16] is the 16th digit; the two after it play no part. If all fifteen kept digits are
    // nines, the carry runs off the front and leaves a single 1 with e one higher.
    if (buffer[16] >= '5') {
        int i = 14;
        while (i >= 0 && digits[i] == '9') {
            digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';
            count = 1;
            ++e;
        }
    }
    // The first digit is never dropped. Zeros removed here that belong to the whole part are put
    // back by the plain layout.
    while (count > 1 && digits[count - 1] == '0') {
        --count;
    }

    char16_t out[40];
    int n = 0;
    if (v < 0) {
        out[n++] = u'-';
    }
    const char16_t separator = mark.unicode();
    // With e = 3, digits 12345 become 123.45; with e = 4, digits 12 are padded to 1200 and get no
    // separator.
    if (e >= 1 && e <= 15) {
        for (int i = 0; i < e; ++i) {
            out[n++] = i < count ? static_cast<char16_t>(digits[i]) : u'0';
        }
        if (count > e) {
            out[n++] = separator;
            for (int i = e; i < count; ++i) {
                out[n++] = static_cast<char16_t>(digits[i]);
            }
        }
    } else if (e >= -3 && e <= 0) {
        // The smallest plain form has three zeros after the separator: 0.00012 has e = -3, while
        // 0.000012 has e = -4 and becomes 1.2E-5.
        out[n++] = u'0';
        out[n++] = separator;
        for (int i = 0; i < -e; ++i) {
            out[n++] = u'0';
        }
        for (int i = 0; i < count; ++i) {
            out[n++] = static_cast<char16_t>(digits[i]);
        }
    } else {
        out[n++] = static_cast<char16_t>(digits[0]);
        if (count > 1) {
            out[n++] = separator;
            for (int i = 1; i < count; ++i) {
                out[n++] = static_cast<char16_t>(digits[i]);
            }
        }
        out[n++] = u'E';
        // The exponent shown belongs to a single digit before the separator, so it is one less
        // than e. A positive one gets no plus sign: 10^15 has e = 16 and is written 1E15.
        int shown = e - 1;
        if (shown < 0) {
            out[n++] = u'-';
            shown = -shown;
        }
        char16_t reversed[8];
        int k = 0;
        do {
            reversed[k++] = static_cast<char16_t>(u'0' + shown % 10);
            shown /= 10;
        } while (shown != 0);
        while (k > 0) {
            out[n++] = reversed[--k];
        }
    }
    return QString(reinterpret_cast<const QChar *>(out), n);
}

Extended roundThousandths(double x)
{
    // A double times 1000 is exact in extended precision.
    const Extended thousandfold = static_cast<Extended>(x) * 1000;
    if (!std::isfinite(thousandfold)) {
        throw EInvalidOp();
    }
    // For example 0.0625 gives 62.5, which goes to 62 and returns 0.062, while 0.1875 gives 187.5
    // and goes to 188.
    const Extended rounded = std::nearbyint(thousandfold); // ties to even
    // The upper bound is excluded because 2^63 itself does not fit a signed 64-bit integer, while
    // -2^63 does.
    if (!(rounded >= -0x1p63L && rounded < 0x1p63L)) {
        throw EInvalidOp();
    }
    const auto integer = static_cast<std::int64_t>(rounded);
    // Passing through an integer also turns a negative zero, as from -0.0001, into plain zero.
    return static_cast<Extended>(integer) / 1000;
}

QChar decimalMark()
{
    if (!g_decimalMarkRead) {
        refreshDecimalMark();
    }
    return g_decimalMark;
}

// Replaces whatever mark is cached, including one given to setDecimalMark.
void refreshDecimalMark()
{
    g_decimalMark = readSystemMark();
    g_decimalMarkRead = true;
}

void setDecimalMark(QChar mark)
{
    g_decimalMark = mark;
    // Without the flag, the next decimalMark() would overwrite this mark with the system's.
    g_decimalMarkRead = true;
}

} // namespace frame
