/*
 * Checks how integers and reals are read from text and written back, and how doubles are rounded
 * to thousandths. The decimal separator is shared state set through setDecimalMark, so a test sets
 * it before calling a function that depends on it, and cleanup() puts the full stop back. Most
 * tables go through addRows, which enters every case once for the comma and once for the full
 * stop. Real-number rows are written with a comma and pass through localized to suit the separator
 * under test. Rejected text must raise EConvertError with the message built from that same text.
 */
#include "frame/core/base/errors.h"
#include "frame/core/numbers/extended.h"
#include "frame/core/numbers/numbertext.h"

#include "support/localized.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

using namespace frame;

namespace {

using testsupport::localized;

const QChar marks[] = { QLatin1Char(','), QLatin1Char('.') };

// Meant for the entries of marks only: whatever is not a comma is called a full stop.
const char *markName(QChar mark)
{
    return mark == QLatin1Char(',') ? "comma" : "full stop";
}

// Adds one row per separator; the row name reads "<separator>: <case>".
template <typename AddColumns> void addRows(const char *name, AddColumns addColumns)
{
    for (const QChar mark : marks) {
        // The separator is streamed first, so a table filled through addRows must declare "mark"
        // as its first column; addColumns then supplies the rest in declaration order.
        auto &&row = QTest::addRow("%s: %s", markName(mark), name) << mark;
        addColumns(row, mark);
    }
}

using Expected = std::optional<Extended>; // nullopt: the text is not a number

} // namespace

Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(Expected)

class TestNumberText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every data row, even a failed one, so a separator set by one row
    // cannot leak into the next.
    void cleanup() { setDecimalMark(QLatin1Char('.')); }

    void parseInteger_data();
    void parseInteger();
    void parseReal_data();
    void parseReal();
    void parseRealExplicitMark();
    void storedNumber();
    void formatInteger_data();
    void formatInteger();
    void formatReal_data();
    void formatReal();
    void formatRealExplicitMark();
    void roundThousandths_data();
    void roundThousandths();
};

void TestNumberText::parseInteger_data()
{
    QTest::addColumn<QChar>("mark");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("value");

    // The separator is ignored in the callback because integer text has none: each case must give
    // the same result under both settings.
    const auto row = [](const char *name, const char *text, std::optional<int> value) {
        addRows(name, [&](QTestData &r, QChar) { r << QString::fromUtf8(text) << value; });
    };
    // An empty optional marks text that must be refused.
    const std::optional<int> bad;
    row("seven", "7", 7);
    row("leading spaces", "  5", 5);
    row("leading zeros", "0000000000012", 12);
    row("plus sign", "+7", 7);
    row("minus zero", "-0", 0);
    row("largest", "2147483647", 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the literal could not
    // simply be negated.
    row("smallest", "-2147483648", -2147483647 - 1);
    row("dollar hex", "$1F", 31);
    row("x hex", "x1F", 31);
    row("capital X hex, small digits", "X1f", 31);
    row("0x hex", "0x1F", 31);
    row("0X hex", "0X1f", 31);
    // The sign comes before the prefix and applies to the hex value: $1F is 31, so the result is
    // -31.
    row("signed hex", "-$1F", -31);
    // Hex digits give the 32-bit pattern, read as two's complement: $FFFFFFFF is -1 and $80000000
    // the smallest int. Decimal text has no such wrap; 2147483648 is refused.
    row("hex all ones is minus one", "$FFFFFFFF", -1);
    row("hex top bit is negative", "$80000000", -2147483647 - 1);
    // Nine digits are accepted here because eight of them are leading zeros; $123456789 has nine
    // significant digits and is refused.
    row("leading hex zeros are not significant", "$000000001", 1);
    // Integers allow spaces in front but not behind, unlike parseReal, which allows both.
    row("trailing space", "5 ", bad);
    row("empty", "", bad);
    row("spaces only", "   ", bad);
    row("lone minus", "-", bad);
    row("lone plus", "+", bad);
    row("sign then space", "- 5", bad);
    row("two signs", "+-5", bad);
    row("two minus signs", "--5", bad);
    row("fraction with comma", "2,5", bad);
    row("fraction with full stop", "2.5", bad);
    row("exponent", "1e3", bad);
    row("one past the largest", "2147483648", bad);
    row("one below the smallest", "-2147483649", bad);
    row("far too many digits", "99999999999999999999", bad);
    row("nine hex digits", "$123456789", bad);
    row("prefix alone", "$", bad);
    row("0x alone", "0x", bad);
    row("not a hex digit", "$1G", bad);
    row("space after the prefix", "$ 1", bad);
    row("two prefixes", "0x$1", bad);
    row("tab", "\t5", bad);
    // Unicode classes this character and the next one as decimal digits, so a test based on
    // QChar::isDigit would let them in; only ASCII digits may count.
    row("Arabic-Indic digit", "\xd9\xa3", bad);
    row("fullwidth digit", "\xef\xbc\x95", bad);
}

void TestNumberText::parseInteger()
{
    QFETCH(QChar, mark);
    QFETCH(QString, text);
    QFETCH(std::optional<int>, value);

    setDecimalMark(mark);
    if (value) {
        QCOMPARE(frame::parseInteger(text), *value);
    } else {
        try {
            frame::parseInteger(text);
            // Reached only when nothing was thrown; QFAIL records the failure and returns from the
            // test.
            QFAIL("accepted");
        } catch (const EConvertError &e) {
            // The expected message is built from the untouched text, so leading spaces and the
            // like must appear in it as typed.
            QCOMPARE(e.message(), EConvertError::notInteger(text).message());
        }
    }
}

void TestNumberText::parseReal_data()
{
    QTest::addColumn<QChar>("mark");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Expected>("value");

    const auto row = [](const char *name, const char *text, Expected value) {
        addRows(name, [&](QTestData &r, QChar mark) {
            r << localized(QString::fromUtf8(text), mark) << value;
        });
    };
    const Expected bad;
    row("fraction", "2,5", 2.5L);
    row("the other separator", "2.5", bad);
    // A separator with no digits on either side still reads as zero, while an empty text or a lone
    // sign does not.
    row("lone separator", ",", Extended(0));
    row("lone separator between spaces", " , ", Extended(0));
    row("signed lone separator", "-,", -0.0L);
    row("separator first", ",5", 0.5L);
    row("separator last", "5,", Extended(5));
    // An exponent letter without digits, with or without a sign, counts as exponent zero, so the
    // value stays 1.
    row("E without digits", "1e", Extended(1));
    row("E and sign without digits", "1e-", Extended(1));
    row("positive exponent", "1e+2", Extended(100));
    row("capital E", "1E2", Extended(100));
    row("negative exponent", "1E-2", 0.01L);
    row("fraction and exponent cancel", "12,5e1", Extended(125));
    row("fraction and negative exponent", ",5e-1", 0.05L);
    row("leading spaces", "   2,5", 2.5L);
    row("trailing spaces", "2,5   ", 2.5L);
    row("minus", "-2,5", -2.5L);
    row("plus", "+3", Extended(3));
    row("minus zero", "-0", -0.0L);
    row("tenth rounded to nearest", "0,1", 0.1L);
    row("leading exponent zeros", "7e-0001", 0.7L);
    // The smallest extended subnormal is about 3.6E-4951, so this value becomes zero without an
    // error.
    row("tiny value underflows to zero", "1e-4999", Extended(0));
    // The text stands for 1e-5201. The string only has to outlive the call to row, which converts
    // the characters to a QString at once.
    const std::string longFraction = "0," + std::string(5200, '0') + "1";
    row("many fraction digits underflow to zero", longFraction.c_str(), Extended(0));
    // About 1e6000, above the extended maximum of roughly 1.19E4932. The excess must surface as a
    // conversion error, not as EOverflow.
    const std::string manyDigits = std::string(6000, '9');
    row("digits beyond the extended range", manyDigits.c_str(), bad);
    row("empty", "", bad);
    row("spaces only", "   ", bad);
    row("lone minus", "-", bad);
    row("lone plus", "+", bad);
    row("exponent alone", "e5", bad);
    row("separator then exponent alone", "-e5", bad);
    row("sign then space", "- 1", bad);
    row("two signs", "+-1", bad);
    row("two separators", "1,2,3", bad);
    row("space before exponent", "1 e5", bad);
    row("space inside", "1 2", bad);
    row("fraction in exponent", "1e5,5", bad);
    row("two exponents", "1e2e3", bad);
    row("two exponent signs", "1e+-2", bad);
    row("letters", "abc", bad);
    row("hex", "0x10", bad);
    row("tab", "\t1", bad);
    row("no-break space", "1\xc2\xa0", bad);
    row("Arabic-Indic digit", "\xd9\xa3", bad);
    // With 5000 the reader has reached 500 before the last zero, which stays behind as stray text.
    // With 4999 it stands at 499 and still takes the final 9. That is why 1e-4999 gives zero but
    // 1e-5000 is refused.
    row("exponent reading stops at 500", "1e5000", bad);
    row("negative exponent reading stops at 500", "1e-5000", bad);
    // The exponent itself is readable here; the failure comes from the value, which exceeds the
    // extended range.
    row("scaling overflows", "1e4999", bad);
}

void TestNumberText::parseReal()
{
    QFETCH(QChar, mark);
    QFETCH(QString, text);
    QFETCH(Expected, value);

    setDecimalMark(mark);
    if (value) {
        const Extended v = frame::parseReal(text);
        // The comparison is exact, with no tolerance, so a last-bit rounding error fails the row.
        // formatReal only supplies the text for the failure message.
        QVERIFY2(v == *value, qPrintable(frame::formatReal(v)));
        // Tells -0 from 0, which the comparison above cannot do.
        QCOMPARE(std::signbit(v), std::signbit(*value));
    } else {
        try {
            frame::parseReal(text);
            QFAIL("accepted");
        } catch (const EConvertError &e) {
            QCOMPARE(e.message(), EConvertError::notReal(text).message());
        }
    }
}

void TestNumberText::parseRealExplicitMark()
{
    // The global separator differs on purpose from the one passed in, which shows that the
    // argument takes precedence.
    setDecimalMark(QLatin1Char('.'));
    QVERIFY(frame::parseReal(QStringLiteral("2,5"), QLatin1Char(',')) == 2.5L);
    QVERIFY_THROWS_EXCEPTION(EConvertError,
                             frame::parseReal(QStringLiteral("2.5"), QLatin1Char(',')));
    // A separator outside Latin-1.
    QVERIFY(frame::parseReal(QStringLiteral("2\u066B5"), QChar(0x066B)) == 2.5L);
}

void TestNumberText::storedNumber()
{
    // storedNumber takes no separator argument, so it follows the global setting.
    setDecimalMark(QLatin1Char(','));
    QCOMPARE(frame::storedNumber(QStringLiteral(" -1,5")), -1.5);
    // Rounded to the nearest double: the extended value of 0,1 is not the double's.
    QCOMPARE(frame::storedNumber(QStringLiteral("0,1")), 0.1);
    // Within the extended range but too small for a double: the result is zero, with no exception,
    // unlike the overflow case below.
    QCOMPARE(frame::storedNumber(QStringLiteral("1E-400")), 0.0);
    try {
        frame::storedNumber(QStringLiteral("1,2,"));
        QFAIL("no conversion error");
    } catch (const EConvertError &e) {
        QCOMPARE(e.message(), QStringLiteral("'1,2,' is not a valid floating point value"));
    }
    QVERIFY_THROWS_EXCEPTION(EConvertError, frame::storedNumber(QString()));
    // Within the extended range but beyond a double's.
    QVERIFY_THROWS_EXCEPTION(EOverflow, frame::storedNumber(QStringLiteral("1E309")));
    // These 17 digits are enough to identify DBL_MAX, so reading them must give back exactly that
    // double and no overflow.
    QCOMPARE(frame::storedNumber(QStringLiteral("1,7976931348623157E308")), DBL_MAX);
}

void TestNumberText::formatInteger_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << QStringLiteral("0");
    QTest::newRow("positive") << 42 << QStringLiteral("42");
    QTest::newRow("negative") << -7 << QStringLiteral("-7");
    QTest::newRow("largest") << 2147483647 << QStringLiteral("2147483647");
    QTest::newRow("smallest") << -2147483647 - 1 << QStringLiteral("-2147483648");
}

void TestNumberText::formatInteger()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    // Looping here, instead of adding a column, shows that integer output does not depend on the
    // separator.
    for (const QChar mark : marks) {
        setDecimalMark(mark);
        QCOMPARE(frame::formatInteger(value), text);
    }
}

void TestNumberText::formatReal_data()
{
    QTest::addColumn<QChar>("mark");
    QTest::addColumn<Extended>("value");
    QTest::addColumn<QString>("text");

    const auto row = [](const char *name, Extended value, const char *text) {
        addRows(name, [&](QTestData &r, QChar mark) {
            r << value << localized(QString::fromLatin1(text), mark);
        });
    };
    row("zero", 0, "0");
    // The sign of zero is dropped in the output, although parseReal keeps it when reading "-0".
    row("negative zero", -0.0L, "0");
    row("two and a half", 2.5L, "2,5");
    row("negative thousandths", -0.004L, "-0,004");
    row("one third", 1.0L / 3, "0,333333333333333");
    // Output has at most 15 significant digits, and the last one is rounded: the sixes end in a 7.
    row("two thirds", 2.0L / 3, "0,666666666666667");
    row("one seventh", 1.0L / 7, "0,142857142857143");
    row("ten-thousandth", 0.0001L, "0,0001");
    row("four places", 0.000123L, "0,000123");
    // The plain layout ends at 0,0001; one power of ten lower the exponent form takes over.
    row("hundred-thousandth", 0.00001L, "1E-5");
    row("small with fraction", 0.0000123L, "1,23E-5");
    row("ten to the 14", 1e14L, "100000000000000");
    row("fifteen nines", 999999999999999.0L, "999999999999999");
    // Fifteen digits before the separator are the limit of the plain layout, so 1e14 is written
    // out and 1e15 is not.
    row("ten to the 15", 1e15L, "1E15");
    row("sixteen digits", 1234567890123456.0L, "1,23456789012346E15");
    // Rounding to 15 digits comes before the choice of layout: the carry turns fifteen nines into
    // 1E15, which no longer fits the plain form. The next row is the opposite case, where the
    // carry lifts a value from the exponent form into the plain one.
    row("carry out of fifteen nines", 999999999999999.5L, "1E15");
    row("carry into the plain layout", 0.000099999999999999995L, "0,0001");
    // An exact tie is rounded up; rounding half to even would leave 100000000000000. This differs
    // from roundThousandths, where ties go to even.
    row("16th digit five carries", 100000000000000.5L, "100000000000001");
    row("16th digit four does not", 100000000000000.4L, "100000000000000");
    row("fraction rounded at 15 digits", 12345678901234.56L, "12345678901234,6");
    row("integer", 100, "100");
    row("fraction", 123.456L, "123,456");
    row("double tenth", 0.1, "0,1");
    // The double sum is about 0.30000000000000004; the excess lies beyond the 15th digit and
    // vanishes.
    row("double sum", 0.1 + 0.2, "0,3");
    row("negative large", -1e100L, "-1E100");
    row("small", 1e-100L, "1E-100");
    row("large with fraction", 1.5e300L, "1,5E300");
    row("thousandth", 0.001L, "0,001");
    row("largest extended", LDBL_MAX, "1,18973149535723E4932");
    // This value belongs to the 80-bit x87 format with its 64-bit significand; another long double
    // format would have a different smallest subnormal.
    row("smallest subnormal", LDBL_TRUE_MIN, "3,64519953188247E-4951");
    row("infinity", std::numeric_limits<Extended>::infinity(), "INF");
    row("negative infinity", -std::numeric_limits<Extended>::infinity(), "-INF");
    row("not a number", std::numeric_limits<Extended>::quiet_NaN(), "NAN");
}

void TestNumberText::formatReal()
{
    QFETCH(QChar, mark);
    QFETCH(Extended, value);
    QFETCH(QString, text);

    setDecimalMark(mark);
    QCOMPARE(frame::formatReal(value), text);
}

void TestNumberText::formatRealExplicitMark()
{
    setDecimalMark(QLatin1Char('.'));
    QCOMPARE(frame::formatReal(-2.5L, QLatin1Char(',')), QStringLiteral("-2,5"));
    QCOMPARE(frame::formatReal(1.5e-7L, QLatin1Char(',')), QStringLiteral("1,5E-7"));
}

void TestNumberText::roundThousandths_data()
{
    QTest::addColumn<QChar>("mark");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text"); // empty: "Invalid floating point operation"

    const auto row = [](const char *name, const char *typed, const char *text) {
        addRows(name, [&](QTestData &r, QChar mark) {
            r << localized(QString::fromLatin1(typed), mark)
              << localized(QString::fromLatin1(text), mark);
        });
    };
    // 0.0625 is exact in binary, so this is a true tie: 62.5 thousandths go to the even 62. In the
    // next row 187.5 goes to 188.
    row("exact tie down to even", ",0625", "0,062");
    row("exact tie up to even", ",1875", "0,188");
    // The double nearest to 0.0025 is slightly larger, so it rounds up to 3 thousandths. Scaling
    // by 1000 in double precision would yield exactly 2.5 and then 2, so the tiny excess must
    // survive the scaling.
    row("double just above the tie", ",0025", "0,003");
    row("smallest double above the tie", ",0005", "0,001");
    row("double just below the tie", "1,0005", "1");
    row("negative tie", "-,0625", "-0,062");
    // The minus sign must not show once the value has rounded to zero; formatReal writes a
    // negative zero as "0" too.
    row("negative rounds to zero", "-,0004", "0");
    row("tiny", "1e-9", "0");
    row("already thousandths", "123,45", "123,45");
    // The limit applies to the count of thousandths: 9e15 gives 9e18, below 2^63 (about 9.22e18),
    // while 9.3e15 gives 9.3e18 and is refused.
    row("nine to the 15", "9e15", "9E15");
    row("near the 64-bit limit", "9,2e15", "9,2E15");
    row("beyond the 64-bit limit", "9,3e15", "");
    row("ten to the 16", "1e16", "");
    row("negative beyond the 64-bit limit", "-1e16", "");
}

void TestNumberText::roundThousandths()
{
    QFETCH(QChar, mark);
    QFETCH(QString, typed);
    QFETCH(QString, text);

    setDecimalMark(mark);
    // The text is narrowed to double before rounding, because the rows about values just above or
    // below a tie depend on the double's own representation error.
    const double cell = storeDouble(frame::parseReal(typed));
    if (text.isEmpty()) {
        try {
            frame::roundThousandths(cell);
            QFAIL("rounded");
        } catch (const EInvalidOp &e) {
            // The expected text ends in a full stop because the message is passed through
            // messageWithStop first.
            QCOMPARE(messageWithStop(e.message()),
                     QStringLiteral("Invalid floating point operation."));
        }
    } else {
        QCOMPARE(frame::formatReal(frame::roundThousandths(cell)), text);
    }
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
