// Real texts under either decimal mark: parseReal either raises the conversion error quoting the
// text or returns a value, and an accepted text holds only the characters a number may hold, in
// the order a number has them.

#include "frame/core/base/errors.h"
#include "frame/core/numbers/numbertext.h"
#include "require.h"

#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const QChar mark = (data[0] & 1) ? QLatin1Char(',') : QLatin1Char('.');
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    static const QRegularExpression commaShape(
        QStringLiteral("^ *[+-]?(?:[0-9]+,?[0-9]*|,[0-9]*)(?:[eE][+-]?[0-9]*)? *\\z"));
    static const QRegularExpression stopShape(
        QStringLiteral("^ *[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]*)(?:[eE][+-]?[0-9]*)? *\\z"));

    try {
        const frame::Extended value = frame::parseReal(text, mark);
        const auto &shape = mark == QLatin1Char(',') ? commaShape : stopShape;
        require(shape.match(text).hasMatch(), "an accepted text has the shape of a number");
        require(std::isfinite(value), "an accepted text gives a finite value");
    } catch (const frame::EConvertError &error) {
        require(error.message()
                    == QStringLiteral("'%1' is not a valid floating point value").arg(text),
                "the message quotes the text as given");
    }
    return 0;
}
