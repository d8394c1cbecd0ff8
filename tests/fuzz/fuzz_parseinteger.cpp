// Integer texts: whatever the bytes, parseInteger either raises the conversion error quoting the
// text or returns a value; an accepted text has the integer shape, a plain decimal text in range
// is always accepted with its value, and the value formats back to its canonical text.

#include "frame/core/base/errors.h"
#include "frame/core/numbers/numbertext.h"
#include "require.h"

#include <QRegularExpression>
#include <QString>

#include <charconv>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Bytes that are not valid UTF-8 become replacement characters, so every input gives some text
    // to parse.
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // \z matches at the very end only, while $ would let "12\n" through. The hexadecimal forms are
    // "$1F", "x1F" and "0x1F", each with an optional sign.
    static const QRegularExpression shape(
        QStringLiteral("^ *[+-]?(?:[0-9]+|(?:\\$|0?[xX])[0-9a-fA-F]+)\\z"));
    static const QRegularExpression decimal(QStringLiteral("^ *([+-]?)([0-9]+)\\z"));

    bool accepted = false;
    std::int32_t value = 0;
    try {
        value = frame::parseInteger(text);
        accepted = true;
    } catch (const frame::EConvertError &error) {
        require(error.message() == QStringLiteral("'%1' is not a valid integer value").arg(text),
                "the message quotes the text as given");
    }

    if (accepted) {
        // Holds in one direction only: a text of this shape may still be refused, for instance
        // when its value is out of range.
        require(shape.match(text).hasMatch(), "an accepted text has the shape of an integer");
        const QString canonical = frame::formatInteger(value);
        require(frame::parseInteger(canonical) == value, "the canonical text parses back");
        static const QRegularExpression canonicalShape(QStringLiteral("^(?:0|-?[1-9][0-9]*)\\z"));
        require(canonicalShape.match(canonical).hasMatch(), "formatInteger is canonical");
    }

    const auto m = decimal.match(text);
    if (m.hasMatch()) {
        QString digits = m.captured(2);
        // Leading zeros must not count towards the length tested below; the last digit stays, so
        // "000" becomes "0".
        while (digits.size() > 1 && digits.startsWith(QLatin1Char('0'))) {
            digits.remove(0, 1);
        }
        // Eleven digits fit easily in a long long, so neither the conversion nor the negation can
        // overflow. Twelve digits without a leading zero are already beyond 32 bits.
        if (digits.size() <= 11) {
            const QByteArray bytes = digits.toLatin1();
            long long magnitude = 0;
            std::from_chars(bytes.data(), bytes.data() + bytes.size(), magnitude);
            const long long exact = m.captured(1) == QLatin1String("-") ? -magnitude : magnitude;
            // The sign is applied before the range test, since 2147483648 is in range only with a
            // minus.
            const bool inRange = exact >= INT32_MIN && exact <= INT32_MAX;
            require(accepted == inRange, "a decimal text is accepted exactly when in range");
            if (accepted) {
                require(value == exact, "a decimal text gives its value");
            }
        } else {
            require(!accepted, "a decimal text of more than 11 digits is out of range");
        }
    }
    return 0;
}
