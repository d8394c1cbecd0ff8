#include "operations.h"

#include "frame/core/base/errors.h"
#include "frame/core/base/names.h"
#include "frame/core/base/sizerules.h"
#include "frame/core/numbers/extended.h"
#include "frame/core/numbers/numbertext.h"

#include <algorithm>

namespace triangulator {

namespace {

using frame::convertSizeField;
using frame::Extended;
using frame::formatInteger;
using frame::formatReal;
using frame::parseInteger;
using frame::parseReal;

const QString valueEnd = QStringLiteral(" | ");

frame::Error rowMissing(const QString &row)
{
    return frame::Error(QStringLiteral("Row '%1' does not exist").arg(row));
}

frame::Error columnMissing(const QString &column)
{
    return frame::Error(QStringLiteral("Column '%1' does not exist").arg(column));
}

// Row r and column c lie inside the grid; checked before any array is indexed with them: a size
// of 9 is possible while the other size field holds a letter, and such a cell does not exist.
void requireCell(int r, int c)
{
    if (r < 1 || r > capacity) {
        throw rowMissing(formatInteger(r));
    }
    if (c < 1 || c > capacity) {
        throw columnMissing(formatInteger(c));
    }
}

// The name of the cell z(r, c), which must lie inside the grid.
QString gridCell(int r, int c)
{
    requireCell(r, c);
    return frame::cellName(QStringLiteral("z"), r, c);
}

QString cellText(const frame::View &view, int r, int c)
{
    return view.text(gridCell(r, c));
}

void setCell(frame::View &view, int r, int c, const QString &text)
{
    view.setText(gridCell(r, c), text);
}

// The per-row field y(r) or ym(r).
QString rowFieldName(const frame::View &view, const QString &prefix, int r)
{
    const QString name = frame::cellName(prefix, r);
    if (!view.exists(name)) {
        throw rowMissing(formatInteger(r));
    }
    return name;
}

// A cell whose row or column is named by a field's text, as typed: the name is the text itself,
// so "0", a sign, a blank or a leading zero names no cell.
QString namedCell(const QString &lineText, int index, bool lineIsRow)
{
    return lineIsRow ? QStringLiteral("z") + lineText + formatInteger(index)
                     : QStringLiteral("z") + formatInteger(index) + lineText;
}

// Checks that every cell 1 ... count of the line named by lineText exists. When its first cell
// is missing the line itself does not exist; otherwise the count runs past the grid.
void requireLine(const frame::View &view, const QString &lineText, int count, bool lineIsRow)
{
    for (int i = 1; i <= count; ++i) {
        if (view.exists(namedCell(lineText, i, lineIsRow))) {
            continue;
        }
        if (i == 1) {
            throw lineIsRow ? rowMissing(lineText) : columnMissing(lineText);
        }
        throw lineIsRow ? columnMissing(formatInteger(i)) : rowMissing(formatInteger(i));
    }
}

// The row (column) number of an exchange field: above 8 it is put back as "8" at once, so the
// clamp stays whatever fails later; a number below 1 names no row (column).
int exchangeField(frame::View &view, const QString &field, bool rows)
{
    const int number = parseInteger(view.text(field));
    if (number > capacity) {
        view.setText(field, QStringLiteral("8"));
    }
    if (number < 1) {
        throw rows ? rowMissing(view.text(field)) : columnMissing(view.text(field));
    }
    return std::min(number, capacity);
}

void exchangeLines(frame::View &view, WorkbenchState &state, bool rows)
{
    const QString firstField = rows ? QStringLiteral("men1") : QStringLiteral("menstolb1");
    const QString secondField = rows ? QStringLiteral("men2") : QStringLiteral("menstolb2");
    const QString sizeField = rows ? QStringLiteral("aa") : QStringLiteral("bb");

    // The fields in their order: men1, men2, then the size. Everything that can fail is checked
    // before a cell changes.
    const int first = exchangeField(view, firstField, rows);
    const int second = exchangeField(view, secondField, rows);
    // No size field is written during an exchange, so the count read here holds throughout.
    const int count = convertSizeField(view, sizeField);
    if (count > capacity) {
        throw rows ? columnMissing(view.text(sizeField)) : rowMissing(view.text(sizeField));
    }
    const QString firstText = view.text(firstField);
    const QString secondText = view.text(secondField);
    requireLine(view, firstText, count, rows);
    requireLine(view, secondText, count, rows);

    // The first-named line is read as numbers, so it comes back in formatReal's form; the
    // second moves as text, exactly as it was typed or written.
    for (int i = 1; i <= count; ++i) {
        state.swapBuffer[i] = frame::storedNumber(view.text(namedCell(firstText, i, rows)));
    }
    for (int i = 1; i <= count; ++i) {
        view.setText(namedCell(firstText, i, rows), view.text(namedCell(secondText, i, rows)));
    }
    for (int i = 1; i <= count; ++i) {
        view.setText(namedCell(secondText, i, rows), formatReal(state.swapBuffer[i]));
    }

    // Only an exchange of two different lines changes the determinant's sign.
    if (first != second) {
        state.signPositive = !state.signPositive;
        view.setText(QStringLiteral("Znak"), signText(state.signPositive));
    }
}

void scaleOrDivide(frame::View &view, bool divide)
{
    const int rows = convertSizeField(view, QStringLiteral("bb"));
    for (int r = 1; r <= rows; ++r) {
        const int columns = convertSizeField(view, QStringLiteral("aa"));
        for (int c = 1; c <= columns; ++c) {
            const Extended x = parseReal(cellText(view, r, c));
            // The row's factor is read anew for every cell.
            const Extended m = parseReal(view.text(rowFieldName(view, QStringLiteral("ym"), r)));
            setCell(view, r, c, formatReal(divide ? frame::div(x, m) : frame::mul(x, m)));
        }
    }
}

} // namespace

QString signText(bool positive)
{
    return positive ? QStringLiteral("+") : QStringLiteral("-");
}

void eliminationStep(frame::View &view, frame::AnswerView &answer, WorkbenchState &state)
{
    answer.clear();

    // Every text is read before stepResult is written, so a text that does not convert leaves
    // the last result in place. The sizes are converted again where each loop begins.
    int rows = convertSizeField(view, QStringLiteral("bb"));
    for (int r = 1; r <= rows; ++r) {
        const int columns = convertSizeField(view, QStringLiteral("aa"));
        for (int c = 1; c <= columns; ++c) {
            state.gridValues[r][c] = frame::storedNumber(cellText(view, r, c));
        }
    }
    rows = convertSizeField(view, QStringLiteral("bb"));
    for (int r = 2; r <= rows; ++r) {
        const QString name = rowFieldName(view, QStringLiteral("y"), r);
        state.rowMultipliers[r] = frame::storedNumber(view.text(name));
    }

    int columns = convertSizeField(view, QStringLiteral("aa"));
    for (int c = 1; c <= columns; ++c) {
        requireCell(1, c);
        state.stepResult[1][c] = state.gridValues[1][c];
    }
    for (int r = 2; r <= rows; ++r) {
        columns = convertSizeField(view, QStringLiteral("aa"));
        for (int c = 1; c <= columns; ++c) {
            requireCell(r, c);
            const Extended product = frame::mul(state.gridValues[1][c], state.rowMultipliers[r]);
            state.stepResult[r][c]
                = frame::storeDouble(frame::add(product, state.gridValues[r][c]));
        }
    }

    answer.append(signText(state.signPositive));
    rows = convertSizeField(view, QStringLiteral("bb"));
    for (int r = 1; r <= rows; ++r) {
        answer.addLine();
        columns = convertSizeField(view, QStringLiteral("aa"));
        for (int c = 1; c <= columns; ++c) {
            requireCell(r, c);
            answer.append(formatReal(frame::roundThousandths(state.stepResult[r][c])) + valueEnd);
        }
    }
}

void transferAnswer(frame::View &view, frame::AnswerView &, WorkbenchState &state)
{
    // Each write runs the size validation nested inside it: a size of 0 becomes -1 and then 8.
    view.setText(QStringLiteral("aa"),
                 formatInteger(convertSizeField(view, QStringLiteral("aa")) - 1));
    view.setText(QStringLiteral("bb"),
                 formatInteger(convertSizeField(view, QStringLiteral("bb")) - 1));
    view.refreshGrid();

    const int rows = convertSizeField(view, QStringLiteral("bb"));
    for (int r = 1; r <= rows; ++r) {
        const int columns = convertSizeField(view, QStringLiteral("aa"));
        for (int c = 1; c <= columns; ++c) {
            // After a transfer from size 0 the last row or column has no stored entry.
            const bool stored = r + 1 <= capacity && c + 1 <= capacity;
            setCell(view, r, c,
                    stored ? formatReal(state.stepResult[r + 1][c + 1]) : QStringLiteral("0"));
        }
    }
}

void exchangeRows(frame::View &view, frame::AnswerView &, WorkbenchState &state)
{
    exchangeLines(view, state, true);
}

void exchangeColumns(frame::View &view, frame::AnswerView &, WorkbenchState &state)
{
    exchangeLines(view, state, false);
}

void scaleRows(frame::View &view, frame::AnswerView &, WorkbenchState &)
{
    scaleOrDivide(view, false);
}

void divideRows(frame::View &view, frame::AnswerView &, WorkbenchState &)
{
    scaleOrDivide(view, true);
}

void combineRows(frame::View &view, frame::AnswerView &, WorkbenchState &)
{
    const QString sl1 = QStringLiteral("sl1");
    const QString sl2 = QStringLiteral("sl2");
    const QString ymn = QStringLiteral("ymn");
    // A row beyond bb is replaced by a fixed row, 1 or 2, not by one clamped to bb: with bb at 1
    // the combination then works on the hidden row 2.
    if (parseInteger(view.text(sl1)) > convertSizeField(view, QStringLiteral("bb"))) {
        view.setText(sl1, QStringLiteral("1"));
    }
    if (parseInteger(view.text(sl2)) > convertSizeField(view, QStringLiteral("bb"))) {
        view.setText(sl2, QStringLiteral("2"));
    }

    const int columns = convertSizeField(view, QStringLiteral("aa"));
    const QString source = view.text(sl1);
    const QString target = view.text(sl2);
    requireLine(view, target, columns, true);
    requireLine(view, source, columns, true);
    for (int c = 1; c <= columns; ++c) {
        const Extended t = parseReal(view.text(namedCell(target, c, true)));
        const Extended s = parseReal(view.text(namedCell(source, c, true)));
        const Extended k = parseReal(view.text(ymn));
        view.setText(namedCell(target, c, true), formatReal(frame::add(frame::mul(s, k), t)));
    }
}

void pickMultipliers(frame::View &view, frame::AnswerView &, WorkbenchState &)
{
    const QString z11 = QStringLiteral("z11");
    if (parseReal(view.text(z11)) == 0) {
        return;
    }
    const int rows = convertSizeField(view, QStringLiteral("bb"));
    for (int r = 2; r <= rows; ++r) {
        const Extended a = frame::mul(parseReal(cellText(view, r, 1)), -1);
        const Extended b = parseReal(view.text(z11));
        view.setText(rowFieldName(view, QStringLiteral("y"), r), formatReal(frame::div(a, b)));
    }
}

void resetScaling(frame::View &view, frame::AnswerView &, WorkbenchState &)
{
    for (int r = 1; r <= capacity; ++r) {
        view.setText(frame::cellName(QStringLiteral("ym"), r), QStringLiteral("1"));
    }
}

void resetAll(frame::View &view, frame::AnswerView &answer, WorkbenchState &state)
{
    for (int r = 1; r <= capacity; ++r) {
        for (int c = 1; c <= capacity; ++c) {
            setCell(view, r, c, QStringLiteral("0"));
        }
    }
    // The multipliers become "0", not the "1" they start with.
    for (int r = 2; r <= capacity; ++r) {
        view.setText(frame::cellName(QStringLiteral("y"), r), QStringLiteral("0"));
    }
    resetScaling(view, answer, state);
    // sl2 becomes "1", not the "2" it starts with.
    for (const char *field : { "sl1", "sl2", "ymn" }) {
        view.setText(QString::fromLatin1(field), QStringLiteral("1"));
    }
    answer.clear();
    state.signPositive = true;
    view.setText(QStringLiteral("Znak"), signText(true));
}

} // namespace triangulator
