// The matrix clipboard's reading. The first byte chooses the room (1 ... 8 rows and columns),
// the decimal mark and what is done with the rest:
//  - read as a pasted text, an HTML table or the exact texts: the reading is refused with an
//    empty block, or gives a block that fits the room, whose every value is no longer than a
//    cell text and holds no character a user cannot type (no control character, line break or
//    tab), with a fraction for each value or none;
//  - taken as the cells of a block of typeable texts: the block comes back exactly from its
//    LaTeX, HTML and exact forms, and from its plain text as the same numbers (a number may come
//    back with the user's decimal mark).

#include "frame/core/base/errors.h"
#include "frame/core/clipboard/matrixblock.h"
#include "frame/core/numbers/numbertext.h"
#include "require.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace {

using frame::BlockLimits;
using frame::BlockReading;
using frame::MatrixBlock;

QString describe(const MatrixBlock &block)
{
    QStringList rows;
    for (const QStringList &row : block.rows) {
        rows << u'[' + row.join(QStringLiteral("|")) + u']';
    }
    return rows.join(u' ');
}

void checkReading(const BlockReading &reading, const BlockLimits &limits, const QString &input)
{
    if (!reading.ok()) {
        require(reading.block.isEmpty(), "a refused reading writes nothing", input);
        return;
    }
    const MatrixBlock &block = reading.block;
    require(!block.isEmpty(), "a reading gives a value", input);
    require(block.rowCount() <= limits.rows && block.columnCount() <= limits.columns,
            "the block fits the room", input);
    require(reading.fractions.size() == block.rows.size(), "a fraction row for each row", input);
    for (int r = 0; r < block.rowCount(); ++r) {
        require(block.rows.at(r).size() == block.columnCount(), "the block is rectangular", input);
        require(reading.fractions.at(r).size() == block.columnCount(), "a fraction for each value",
                input);
        for (const QString &value : block.rows.at(r)) {
            require(value.size() <= frame::longestCellText, "no value is longer than a cell text",
                    input);
            require(frame::untypeableCharacter(value).isEmpty(),
                    "no value holds a character no one can type", input);
        }
    }
}

// Characters a user can type into a cell, one or two code units each.
const QStringList &typeable()
{
    static const QStringList characters = [] {
        QStringList out;
        for (QChar c : QStringLiteral("0123456789,.-+eE /[]{}()&\\%#$_^~|;:<>\"'xaЯж*=!?@`")) {
            out << QString(c);
        }
        out << QString(QChar(0x2212)) << QString(QChar(0x2013)) << QString(QChar(0x00A0))
            << QString(QChar(0x2009)) << QString::fromUcs4(U"\U0001F600", 1);
        return out;
    }();
    return characters;
}

const QString numberCharacters = QStringLiteral("0123456789,.-+E");

// A block of cells from the bytes: texts of typeable characters (numbers only: of the number
// characters), up to five characters as typed.
MatrixBlock cellsOf(const std::uint8_t *data, std::size_t size, const BlockLimits &limits,
                    bool numbersOnly)
{
    std::size_t at = 0;
    auto next = [&]() -> unsigned { return at < size ? data[at++] : 0u; };
    const int rows = 1 + int(next() % unsigned(limits.rows));
    const int columns = 1 + int(next() % unsigned(limits.columns));
    MatrixBlock block;
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        for (int c = 0; c < columns; ++c) {
            const int length = int(next() % 6) + (numbersOnly ? 1 : 0);
            QString text;
            for (int i = 0; i < length; ++i) {
                text += numbersOnly ? QString(numberCharacters.at(next() % numberCharacters.size()))
                                    : typeable().at(next() % typeable().size());
            }
            row << text.left(numbersOnly ? 5 : text.size());
        }
        block.rows << row;
    }
    return block;
}

std::optional<frame::Extended> numberOf(const QString &text, QChar mark)
{
    try {
        return frame::parseReal(text, mark);
    } catch (const frame::Error &) {
        return std::nullopt;
    }
}

void checkRoundTrips(const std::uint8_t *data, std::size_t size, const BlockLimits &limits)
{
    const MatrixBlock cells = cellsOf(data, size, limits, false);
    const QString shown = describe(cells);
    require(frame::readBlock(frame::latexOfBlock(cells), limits).block == cells,
            "the LaTeX form gives the cells back", shown);
    require(frame::readHtmlTable(frame::htmlOfBlock(cells), limits).block == cells,
            "the HTML form gives the cells back", shown);
    require(frame::readCellTexts(frame::cellsOfBlock(cells), limits).block == cells,
            "the exact form gives the cells back", shown);

    const MatrixBlock numbers = cellsOf(data, size, limits, true);
    const QString numbersShown = describe(numbers);
    const BlockReading plain = frame::readBlock(frame::plainTextOfBlock(numbers), limits);
    require(plain.ok() && plain.block.rowCount() == numbers.rowCount()
                && plain.block.columnCount() == numbers.columnCount(),
            "the plain form gives a block of the same size", numbersShown);
    const QChar other = limits.mark == u',' ? u'.' : u',';
    for (int r = 0; r < numbers.rowCount(); ++r) {
        for (int c = 0; c < numbers.columnCount(); ++c) {
            const QString &typed = numbers.rows.at(r).at(c);
            const QString &read = plain.block.rows.at(r).at(c);
            if (typed == read) {
                continue;
            }
            const std::optional<frame::Extended> before = numberOf(typed, other);
            const std::optional<frame::Extended> after = numberOf(read, limits.mark);
            require(before && after && *before == *after,
                    "the plain form changes a value only into the same number", numbersShown);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const BlockLimits limits{ .rows = 1 + (data[0] & 7),
                              .columns = 1 + ((data[0] >> 3) & 7),
                              .mark = (data[0] & 64) ? u',' : u'.' };
    const std::uint8_t *rest = data + 1;
    const std::size_t restSize = size - 1;
    if (data[0] & 128) {
        checkRoundTrips(rest, restSize, limits);
        return 0;
    }
    const QByteArray bytes(reinterpret_cast<const char *>(rest), qsizetype(restSize));
    const QString text = QString::fromUtf8(bytes);
    checkReading(frame::readBlock(text, limits), limits, text);
    checkReading(frame::readHtmlTable(text, limits), limits, text);
    checkReading(frame::readCellTexts(bytes, limits), limits, text);
    return 0;
}
