/*
 * Checks the wording of the conversion, arithmetic and I/O errors, and the rule that ends a
 * message with a full stop. The message rows build an error, take its message() and pass it
 * through messageWithStop, so they cover both together. The full stop rows feed that function
 * plain texts to find where its rule changes. The last test looks at the I/O error's code, its
 * what() text and the common base type by which all the kinds can be caught.
 */
#include "frame/core/base/errors.h"

#include <QTest>

#include <functional>

using namespace frame;

class TestErrors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void messages_data();
    void messages();
    void fullStop_data();
    void fullStop();
    void inOutCode();
};

void TestErrors::messages_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("integer") << EConvertError::notInteger(QStringLiteral("abc")).message()
                             << QStringLiteral("'abc' is not a valid integer value.");
    QTest::newRow("real") << EConvertError::notReal(QStringLiteral("abc")).message()
                          << QStringLiteral("'abc' is not a valid floating point value.");
    // The text is quoted exactly as given, neither trimmed nor with its comma changed.
    QTest::newRow("text quoted with its spaces")
        << EConvertError::notReal(QStringLiteral("  2,5 x ")).message()
        << QStringLiteral("'  2,5 x ' is not a valid floating point value.");
    QTest::newRow("empty text") << EConvertError::notInteger(QString()).message()
                                << QStringLiteral("'' is not a valid integer value.");
    // A text holding %1 must not be taken for a pattern when it is put into the message.
    QTest::newRow("placeholder in the text is not expanded")
        << EConvertError::notReal(QStringLiteral("%1%s")).message()
        << QStringLiteral("'%1%s' is not a valid floating point value.");
    QTest::newRow("Cyrillic text") << EConvertError::notInteger(QStringLiteral("два")).message()
                                   << QStringLiteral("'два' is not a valid integer value.");
    QTest::newRow("division by zero")
        << EZeroDivide().message() << QStringLiteral("Floating point division by zero.");
    QTest::newRow("overflow") << EOverflow().message()
                              << QStringLiteral("Floating point overflow.");
    QTest::newRow("invalid operation")
        << EInvalidOp().message() << QStringLiteral("Invalid floating point operation.");
    // Codes 2 to 5 have wordings of their own; 101 below shows the general form, which carries the
    // number.
    QTest::newRow("file not found")
        << EInOutError(2).message() << QStringLiteral("File not found.");
    QTest::newRow("invalid filename")
        << EInOutError(3).message() << QStringLiteral("Invalid filename.");
    QTest::newRow("too many open files")
        << EInOutError(4).message() << QStringLiteral("Too many open files.");
    QTest::newRow("access denied")
        << EInOutError(5).message() << QStringLiteral("File access denied.");
    QTest::newRow("other I/O error")
        << EInOutError(101).message() << QStringLiteral("I/O error 101.");
}

void TestErrors::messages()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(messageWithStop(message), shown);
}

// The last character decides: a stop is added when its code lies above that of the full stop, and
// otherwise the text stays as it is.
void TestErrors::fullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    // There is no last character to look at, and no lone stop is made.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("ends with a full stop") << QStringLiteral("Done.") << QStringLiteral("Done.");
    QTest::newRow("ends with a code below the full stop")
        << QStringLiteral("Stop!") << QStringLiteral("Stop!");
    QTest::newRow("ends with a comma") << QStringLiteral("a,") << QStringLiteral("a,");
    // The slash comes directly after the full stop in the character table, so this row marks the
    // lower edge of the codes that get a stop.
    QTest::newRow("ends with a slash") << QStringLiteral("a/") << QStringLiteral("a/.");
    QTest::newRow("ends with a digit")
        << QStringLiteral("I/O error 7") << QStringLiteral("I/O error 7.");
    QTest::newRow("ends with a Cyrillic letter")
        << QStringLiteral("Ошибка") << QStringLiteral("Ошибка.");
}

void TestErrors::fullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(messageWithStop(message), shown);
}

void TestErrors::inOutCode()
{
    const EInOutError error(5);
    QCOMPARE(error.code(), 5);
    // what() gives bytes, which must read as UTF-8 to the same text as message().
    QCOMPARE(QString::fromUtf8(error.what()), error.message());

    // Each kind is caught as the system's error.
    const std::function<void()> raisers[] = {
        [] { throw EConvertError::notReal(QStringLiteral("x")); },
        [] { throw EZeroDivide(); },
        [] { throw EOverflow(); },
        [] { throw EInvalidOp(); },
        [] { throw EInOutError(2); },
    };
    // Each raiser throws its own type, and the check for Error also accepts types derived from it.
    // An error that did not derive from Error would fail here.
    for (const auto &raise : raisers) {
        QVERIFY_THROWS_EXCEPTION(Error, raise());
    }
}

QTEST_GUILESS_MAIN(TestErrors)
#include "tst_errors.moc"
