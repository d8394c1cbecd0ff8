/*
 * Holds the wording of the error kinds: each constructor or factory passes its finished message to
 * Error, which stores it, and messageWithStop later prepares such a message for display.
 */
#include "frame/core/base/errors.h"

namespace frame {

EConvertError EConvertError::notInteger(const QString &text)
{
    return EConvertError(QLatin1Char('\'') + text
                         + QLatin1String("' is not a valid integer value"));
}

EConvertError EConvertError::notReal(const QString &text)
{
    return EConvertError(QLatin1Char('\'') + text
                         + QLatin1String("' is not a valid floating point value"));
}

EZeroDivide::EZeroDivide()
    : Error(QStringLiteral("Floating point division by zero"))
{ }

EOverflow::EOverflow()
    : Error(QStringLiteral("Floating point overflow"))
{ }

EInvalidOp::EInvalidOp()
    : Error(QStringLiteral("Invalid floating point operation"))
{ }

namespace {

// Codes without a wording of their own, zero and negative ones included, keep their number: 32
// gives "I/O error 32".
QString inOutMessage(int code)
{
    switch (code) {
    case 2:
        return QStringLiteral("File not found");
    case 3:
        return QStringLiteral("Invalid filename");
    case 4:
        return QStringLiteral("Too many open files");
    case 5:
        return QStringLiteral("File access denied");
    default:
        return QStringLiteral("I/O error ") + QString::number(code);
    }
}

} // namespace

EInOutError::EInOutError(int code)
    : Error(inOutMessage(code))
    , m_code(code)
{ }

QString messageWithStop(const QString &message)
{
    // The emptiness test must come first, as back() needs a character. Letters and digits have
    // codes above the full stop's and get one; a final "." or "!" does not.
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + QLatin1Char('.');
    }
    return message;
}

} // namespace frame
