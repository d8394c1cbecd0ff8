// Runs under a real Russian locale with the application object alive: from then on the C
// library formats numbers with a comma, and nothing in the number texts may follow it.
#include "frame/core/base/errors.h"
#include "frame/core/numbers/extended.h"
#include "frame/core/numbers/numbertext.h"

#include <QApplication>
#include <QTest>

#include <cfloat>
#include <cstdio>
#include <random>

using namespace frame;

// The tests call formatReal() and parseReal() mostly without naming a mark, so the application's
// own decimal mark applies and a comma is expected.
class TestNumberTextLocale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void decimalMarkIsComma();
    void formatReal_data();
    void formatReal();
    void formatRealIgnoresTheCLibrary();
    void parseReal_data();
    void parseReal();
    void roundThousandths();
};

void TestNumberTextLocale::initTestCase()
{
    QVERIFY(qApp != nullptr);
    char buffer[16];
    // snprintf follows the C library's locale, so "2,5" here proves the precondition of the whole
    // class. Otherwise a skip or failure in initTestCase() keeps the tests below from running.
    std::snprintf(buffer, sizeof buffer, "%.1f", 2.5);
    if (qstrcmp(buffer, "2,5") != 0) {
        const QByteArray reason = "the C library does not use a Russian locale (snprintf gives \""
            + QByteArray(buffer)
            + "\"): generate it with 'localedef -i ru_RU -f UTF-8 "
              "ru_RU.UTF-8' and run with LANG=ru_RU.UTF-8";
        if (qEnvironmentVariable("MW_REQUIRE_RU_LOCALE") == QLatin1String("1")) {
            QFAIL(reason.constData());
        }
        QSKIP(reason.constData());
    }
}

void TestNumberTextLocale::decimalMarkIsComma()
{
    QCOMPARE(decimalMark(), QLatin1Char(','));
    // The mark is first set wrong on purpose; without that, the last comparison would hold even if
    // refreshDecimalMark() did nothing.
    setDecimalMark(QLatin1Char('.'));
    refreshDecimalMark();
    QCOMPARE(decimalMark(), QLatin1Char(','));
}

void TestNumberTextLocale::formatReal_data()
{
    QTest::addColumn<Extended>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("two and a half") << Extended(2.5L) << QStringLiteral("2,5");
    QTest::newRow("negative thousandths") << Extended(-0.004L) << QStringLiteral("-0,004");
    QTest::newRow("one third") << Extended(1.0L / 3) << QStringLiteral("0,333333333333333");
    QTest::newRow("small with fraction") << Extended(0.0000123L) << QStringLiteral("1,23E-5");
    // Sixteen digits before the mark are too many for the plain form, so an exponent appears, and
    // the sixteenth digit, 6, rounds 123456789012345 up to 123456789012346.
    QTest::newRow("sixteen digits")
        << Extended(1234567890123456.0L) << QStringLiteral("1,23456789012346E15");
    QTest::newRow("carry out of fifteen nines")
        << Extended(999999999999999.5L) << QStringLiteral("1E15");
}

void TestNumberTextLocale::formatReal()
{
    QFETCH(Extended, value);
    QFETCH(QString, text);
    QCOMPARE(frame::formatReal(value), text);
}

void TestNumberTextLocale::formatRealIgnoresTheCLibrary()
{
    // The same digits as with an explicit full stop, whatever the C library's locale says.
    std::mt19937_64 random(7);
    // The exponent is lowered by 64 to make up for the 64 random bits, so values stay below
    // 2^16380 and reach down among the subnormals.
    std::uniform_int_distribution<int> exponent(-16400, 16380);
    for (int i = 0; i < 2000; ++i) {
        const Extended v = std::ldexp(static_cast<Extended>(random()), exponent(random) - 64);
        QString expected = frame::formatReal(v, QLatin1Char('.'));
        expected.replace(QLatin1Char('.'), QLatin1Char(','));
        QCOMPARE(frame::formatReal(v), expected);
        // The two parsed values are compared with each other and not with v, which fifteen digits
        // cannot generally restore.
        QVERIFY(frame::parseReal(expected)
                == frame::parseReal(frame::formatReal(v, QLatin1Char('.')), QLatin1Char('.')));
    }
}

void TestNumberTextLocale::parseReal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<Extended>("value");
    QTest::newRow("comma fraction") << QStringLiteral("2,5") << true << Extended(2.5L);
    QTest::newRow("lone comma") << QStringLiteral(",") << true << Extended(0);
    QTest::newRow("exponent") << QStringLiteral("-1,5e+2") << true << Extended(-150);
    QTest::newRow("full stop is not the separator")
        << QStringLiteral("2.5") << false << Extended(0);
}

void TestNumberTextLocale::parseReal()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(Extended, value);
    if (valid) {
        QVERIFY(frame::parseReal(text) == value);
    } else {
        try {
            frame::parseReal(text);
            // QFAIL returns from the test and throws nothing, so the handler below cannot swallow
            // it. The expected message quotes 2.5, so another invalid row would need its own text.
            QFAIL("accepted");
        } catch (const EConvertError &e) {
            QCOMPARE(messageWithStop(e.message()),
                     QStringLiteral("'2.5' is not a valid floating point value."));
        }
    }
}

void TestNumberTextLocale::roundThousandths()
{
    const auto rounded = [](const char *typed) {
        return frame::formatReal(
            frame::roundThousandths(storeDouble(frame::parseReal(QString::fromLatin1(typed)))));
    };
    // 0.0625 is exact in binary, a true tie, and goes to the even 62. The double nearest 0.0025
    // lies slightly above it, so it goes up to 3.
    QCOMPARE(rounded(",0625"), QStringLiteral("0,062"));
    QCOMPARE(rounded(",0025"), QStringLiteral("0,003"));
    // In thousandths 9e15 is 9e18, below 2^63 (about 9.22e18), but 1e16 is 1e19, above it, and
    // must raise EInvalidOp.
    QCOMPARE(rounded("9e15"), QStringLiteral("9E15"));
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, rounded("1e16"));
}

QTEST_MAIN(TestNumberTextLocale)
#include "tst_numbertext_locale.moc"
