#include "frame/core/base/sizerules.h"

#include "frame/core/base/errors.h"
#include "frame/core/base/view.h"
#include "frame/core/numbers/numbertext.h"

#include <QByteArray>

namespace frame {

namespace {

// The first byte of the text in the local 8-bit encoding, or -1 for the empty text.
int firstCode(const QByteArray &bytes)
{
    return bytes.isEmpty() ? -1 : int(static_cast<unsigned char>(bytes.front()));
}

bool outsideDigits(const QString &text)
{
    return sortsBeforeZero(text) || sortsAfterNine(text);
}

bool outsideRange(const QString &text, int capacity)
{
    const std::int32_t n = parseInteger(text);
    return n > capacity || n < 0;
}

} // namespace

bool sortsBeforeZero(const QString &text)
{
    // Against the one-byte text "0": the empty text is a proper prefix and sorts first; a first
    // byte equal to '0' means equal or longer, which is not before.
    const int code = firstCode(text.toLocal8Bit());
    return code < '0';
}

bool sortsAfterNine(const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    const int code = firstCode(bytes);
    return code > '9' || (code == '9' && bytes.size() > 1);
}

void applyEightByEightRules(SizeFields &fields)
{
    constexpr int capacity = 8;
    const QString full = QStringLiteral("8");
    if (sortsBeforeZero(fields.columns())) {
        fields.setColumns(full);
    }
    if (sortsBeforeZero(fields.rows())) {
        fields.setRows(full);
    }
    // A letter (or a longer text starting with 9) stays in place and the grid keeps its
    // visibility; the first run after it is replaced puts both fields right.
    if (outsideDigits(fields.columns())) {
        return;
    }
    if (outsideDigits(fields.rows())) {
        return;
    }
    if (outsideRange(fields.columns(), capacity)) {
        fields.setColumns(full);
    }
    if (outsideRange(fields.rows(), capacity)) {
        fields.setRows(full);
    }
    fields.refresh();
}

void applySixBySixRules(SizeFields &fields)
{
    constexpr int capacity = 6;
    const QString one = QStringLiteral("1");
    const QString full = QStringLiteral("6");
    if (outsideDigits(fields.columns())) {
        fields.setColumns(one);
    }
    if (outsideDigits(fields.rows())) {
        fields.setRows(one);
    }
    if (outsideRange(fields.columns(), capacity)) {
        fields.setColumns(full);
    }
    if (outsideRange(fields.rows(), capacity)) {
        fields.setRows(full);
    }
    fields.couple();
    fields.refresh();
}

int convertSizeField(const View &view, const QString &field)
{
    return parseInteger(view.text(field));
}

std::optional<int> sizeWithinCapacity(const QString &text, int capacity)
{
    try {
        const int n = parseInteger(text);
        if (n >= 0 && n <= capacity) {
            return n;
        }
    } catch (const Error &) { }
    return std::nullopt;
}

} // namespace frame
