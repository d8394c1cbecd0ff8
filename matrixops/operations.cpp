/*
 * Runs the calculator on the window's controls: cell texts become stored doubles, go through the
 * arithmetic and end as lines in the answer panel. computeAnswer clears the state, loads both
 * matrices and hands over to one compute function, which has a build function fill the state and
 * then prints from it. The build functions need no view but rely on that preparation. Matrices are
 * indexed column first from 1: values[c][r] is row r, column c.
 */
#include "operations.h"

#include "frame/core/base/names.h"
#include "frame/core/base/sizerules.h"
#include "frame/core/numbers/extended.h"
#include "frame/core/numbers/numbertext.h"

namespace matrixops {

namespace {

// The number in a cell as the state stores it (storedNumber).
double cellNumber(const frame::View &view, const QString &name)
{
    return frame::storedNumber(view.text(name));
}

// Stores only the cells within the size; the rest keep what the caller left there. The column
// field is converted once per row, so with no rows it is not read at all.
void readMatrix(const frame::View &view, const QString &prefix, const QString &rowsField,
                const QString &columnsField, CalculatorState::Matrix &values)
{
    const int rows = frame::convertSizeField(view, rowsField);
    for (int r = 1; r <= rows; ++r) {
        const int columns = frame::convertSizeField(view, columnsField);
        for (int c = 1; c <= columns; ++c) {
            values[c][r] = cellNumber(view, frame::cellName(prefix, r, c));
        }
    }
}

// Prints a line per row of A's size, a bar after each value: 5 and 7 give "5 | 7 | ". The line
// break comes before each row, so the panel's first line stays empty.
void computeEntrywise(const frame::View &view, frame::AnswerView &panel, CalculatorState &state,
                      Entrywise operation)
{
    const int rows = frame::convertSizeField(view, QStringLiteral("bb"));
    const int columns = frame::convertSizeField(view, QStringLiteral("aa"));
    buildEntrywise(state, operation, rows, columns);

    const QString valueEnd = QStringLiteral(" | ");
    for (int r = 1; r <= rows; ++r) {
        panel.addLine();
        for (int c = 1; c <= columns; ++c) {
            panel.append(frame::formatReal(state.entrywiseValues[c][r]) + valueEnd);
        }
    }
}

} // namespace

void computeAnswer(const frame::View &view, frame::AnswerView &panel, CalculatorState &state,
                   int selectedIndex)
{
    panel.clear();
    // buildProduct adds onto productValues, so old sums must go first. Zeroed matrices make
    // entries beyond a typed size count as 0: with A 2 × 3 and B 2 × 2, the third term of each sum
    // is multiplied by 0.
    state.productValues.fill(0.0);
    for (auto *matrix : { &state.firstValues, &state.secondValues }) {
        for (auto &column : *matrix) {
            column.fill(0.0);
        }
    }
    readMatrix(view, QStringLiteral("z"), QStringLiteral("bb"), QStringLiteral("aa"),
               state.firstValues);
    readMatrix(view, QStringLiteral("q"), QStringLiteral("bb2"), QStringLiteral("aa2"),
               state.secondValues);
    // buildProduct appends to these lines, so text of the previous calculation would run into the
    // new one.
    for (QString &line : state.workingLines) {
        line.clear();
    }

    switch (selectedIndex) {
    case int(Operation::Product):
        computeProduct(view, panel, state);
        break;
    case int(Operation::Sum):
        computeSum(view, panel, state);
        break;
    case int(Operation::Difference):
        computeDifference(view, panel, state);
        break;
    default:
        break;
    }
}

void computeProduct(const frame::View &view, frame::AnswerView &panel, CalculatorState &state)
{
    const int rows = frame::convertSizeField(view, QStringLiteral("bb"));
    const int columns = frame::convertSizeField(view, QStringLiteral("aa"));
    const int resultColumns = frame::convertSizeField(view, QStringLiteral("aa2"));
    buildProduct(state, rows, columns, resultColumns);

    const QString equals = QStringLiteral(" |     =");
    panel.append(QStringLiteral("+"));
    // An empty line after every result row, so each block holds one row of the product.
    int written = 0;
    for (int entry = 1; entry <= rows * resultColumns; ++entry) {
        panel.addLine();
        // The gap precedes the next row's first entry, so none follows the last row. A 2 × 2
        // product prints "+", entries 1 and 2, an empty line, entries 3 and 4.
        if (written == resultColumns) {
            written = 0;
            panel.addLine();
        }
        panel.append(state.workingLines[entry] + equals
                     + frame::formatReal(state.productValues[entry]));
        ++written;
    }
}

void computeSum(const frame::View &view, frame::AnswerView &panel, CalculatorState &state)
{
    computeEntrywise(view, panel, state, Entrywise::Sum);
}

void computeDifference(const frame::View &view, frame::AnswerView &panel, CalculatorState &state)
{
    computeEntrywise(view, panel, state, Entrywise::Difference);
}

void copyFirstMatrix(frame::View &view)
{
    // A different text is a change of bb2: its handler validates and refreshes the second grid
    // before the cells are written.
    view.setText(QStringLiteral("bb2"), view.text(QStringLiteral("bb")));
    const int rows = frame::convertSizeField(view, QStringLiteral("bb"));
    for (int r = 1; r <= rows; ++r) {
        const int columns = frame::convertSizeField(view, QStringLiteral("aa"));
        for (int c = 1; c <= columns; ++c) {
            view.setText(frame::cellName(QStringLiteral("q"), r, c),
                         view.text(frame::cellName(QStringLiteral("z"), r, c)));
        }
    }
}

// Covers the full capacity of both grids, cells outside the current sizes included; the size
// fields are not written.
void resetCells(frame::View &view)
{
    const QString zero = QStringLiteral("0");
    for (const QString &prefix : { QStringLiteral("z"), QStringLiteral("q") }) {
        for (int r = 1; r <= capacity; ++r) {
            for (int c = 1; c <= capacity; ++c) {
                view.setText(frame::cellName(prefix, r, c), zero);
            }
        }
    }
}

int answerLineCount(const frame::View &view)
{
    const int rows = frame::convertSizeField(view, QStringLiteral("bb"));
    const int columns2 = frame::convertSizeField(view, QStringLiteral("aa2"));
    // Counts the product's layout: the "+" line, bb * aa2 entries and bb - 1 gaps; for 2 × 2 that
    // is 1 + 4 + 1 = 6.
    return rows * columns2 + frame::convertSizeField(view, QStringLiteral("bb"));
}

void buildProduct(CalculatorState &state, int bb, int aa, int aa2)
{
    const QString times = QStringLiteral("*");
    const QString plus = QStringLiteral("+");
    const QString bar = QStringLiteral(" | ");
    int k = 0;
    for (int i = 1; i <= bb; ++i) {
        for (int m = 1; m <= aa2; ++m) {
            // Entries are numbered row by row from 1, k = (i - 1) * aa2 + m: with aa2 = 3, row 2,
            // column 1 is entry 4. computeProduct prints in this order.
            ++k;
            QString &working = state.workingLines[k];
            for (int j = 1; j <= aa; ++j) {
                const double a = state.firstValues[j][i];
                const double b = state.secondValues[m][j];
                working += frame::formatReal(a) + times + frame::formatReal(b);
                // Each partial sum goes through storeDouble before the next term is added;
                // converting only the final sum could change the last digits.
                state.productValues[k]
                    = frame::storeDouble(frame::add(frame::mul(a, b), state.productValues[k]));
                if (j < aa) {
                    working += plus;
                } else {
                    // The last term closes the line with the entry's row and column: 2, 3 times 4,
                    // 5 in the first entry gives "2*4+3*5 | 11", where 11 is the position and the
                    // sum is 23.
                    working += bar + frame::formatInteger(i) + frame::formatInteger(m);
                }
            }
        }
    }
}

void buildEntrywise(CalculatorState &state, Entrywise operation, int bb, int aa)
{
    // The loops cover A's size; a smaller B contributes the zeros left by computeAnswer.
    for (int r = 1; r <= bb; ++r) {
        for (int c = 1; c <= aa; ++c) {
            const double a = state.firstValues[c][r];
            const double b = state.secondValues[c][r];
            state.entrywiseValues[c][r] = frame::storeDouble(
                operation == Entrywise::Sum ? frame::add(a, b) : frame::sub(a, b));
        }
    }
}

} // namespace matrixops
