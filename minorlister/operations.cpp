#include "operations.h"

#include "frame/core/base/names.h"
#include "frame/core/numbers/numbertext.h"

#include <QHash>

#include <bit>

namespace minorlister {

namespace {

const QString sizeColumns = QStringLiteral("aa");
const QString sizeRows = QStringLiteral("bb");
const QString cellPrefix = QStringLiteral("z");

// The number of cell z row column stored as a double (storedNumber: a text that does not convert
// raises the conversion error naming it, a number beyond the range of a double the overflow error).
double cellNumber(const frame::View &view, int row, int column)
{
    return frame::storedNumber(view.text(frame::cellName(cellPrefix, row, column)));
}

// The text each value is listed as, formatReal(roundThousandths(value)) followed by " | ", formed
// once per distinct value: the listing repeats each number of the matrix up to 49 times. A value
// that cannot be rounded raises EInvalidOp at its first use, where the listing reaches it.
class ListedTexts
{
public:
    const QString &operator()(double value)
    {
        const auto key = std::bit_cast<quint64>(value);
        auto found = m_texts.constFind(key);
        if (found == m_texts.cend()) {
            found = m_texts.insert(key, frame::formatReal(frame::roundThousandths(value)) + m_end);
        }
        return *found;
    }

private:
    const QString m_end = QStringLiteral(" | ");
    QHash<quint64, QString> m_texts;
};

} // namespace

std::vector<std::vector<double>> collectMinorValues(const Matrix &z, int rows, int columns)
{
    std::vector<std::vector<double>> minorValues;
    if (rows <= 1 || columns <= 0) {
        return minorValues;
    }
    minorValues.reserve(std::size_t(rows) * std::size_t(columns) * std::size_t(rows - 1));
    for (int struckRow = 1; struckRow <= rows; ++struckRow) {
        for (int struckColumn = 1; struckColumn <= columns; ++struckColumn) {
            for (int row = 1; row <= rows; ++row) {
                if (row == struckRow) {
                    continue;
                }
                std::vector<double> values;
                values.reserve(std::size_t(columns - 1));
                for (int column = 1; column <= columns; ++column) {
                    if (column != struckColumn) {
                        values.push_back(z[row][column]);
                    }
                }
                minorValues.push_back(std::move(values));
            }
        }
    }
    return minorValues;
}

void listMinors(frame::View &view, frame::AnswerView &answer, ListerState &state)
{
    answer.clear();

    // Every cell inside the size is converted before anything is written, so a bad cell leaves
    // the answer empty. The columns are converted at the start of each row: with no rows, aa is
    // never read.
    Matrix z{};
    const int rows = frame::parseInteger(view.text(sizeRows));
    int columns = 0;
    for (int row = 1; row <= rows; ++row) {
        columns = frame::parseInteger(view.text(sizeColumns));
        for (int column = 1; column <= columns; ++column) {
            z[row][column] = cellNumber(view, row, column);
        }
    }

    state.minorValues = collectMinorValues(z, rows, columns);

    ListedTexts listed;
    const QString headerEnd = QStringLiteral("  ");
    answer.append(QStringLiteral("1"));
    int next = 2; // the number of the next minor's header
    int written = 0; // rows written since the last header
    for (const std::vector<double> &values : state.minorValues) {
        answer.addLine();
        if (written == rows - 1) {
            answer.addLine();
            answer.append(frame::formatInteger(next) + headerEnd);
            answer.addLine();
            ++next;
            written = 0;
        }
        ++written;
        for (double value : values) {
            answer.append(listed(value));
        }
    }
}

void resetCells(frame::View &view)
{
    const QString zero = QStringLiteral("0");
    for (int row = 1; row <= capacity; ++row) {
        for (int column = 1; column <= capacity; ++column) {
            view.setText(frame::cellName(cellPrefix, row, column), zero);
        }
    }
}

int answerLineCount(const frame::View &view)
{
    const int columns = frame::parseInteger(view.text(sizeColumns));
    const int rows = frame::parseInteger(view.text(sizeRows));
    return columns * rows * frame::parseInteger(view.text(sizeRows));
}

} // namespace minorlister
