#include "operations.h"

#include "frame/core/errors.h"
#include "frame/core/extended.h"
#include "frame/core/numbertext.h"

#include <algorithm>

namespace triangulator {

namespace {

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

int sizeOf(const Controls &ui, const QString &field)
{
    return parseInteger(ui.text(field));
}

// The cell z(r, c), checked before any array is indexed with r and c: a size of 9 is possible
// while the other size field holds a letter, and such a cell does not exist.
QString cellName(int r, int c)
{
    if (r < 1 || r > capacity) {
        throw rowMissing(formatInteger(r));
    }
    if (c < 1 || c > capacity) {
        throw columnMissing(formatInteger(c));
    }
    return QStringLiteral("z") + formatInteger(r) + formatInteger(c);
}

QString cellText(const Controls &ui, int r, int c)
{
    return ui.text(cellName(r, c));
}

void setCell(Controls &ui, int r, int c, const QString &text)
{
    ui.setText(cellName(r, c), text);
}

// The per-row field y(r) or ym(r).
QString rowFieldName(const Controls &ui, const QString &prefix, int r)
{
    const QString name = prefix + formatInteger(r);
    if (!ui.exists(name)) {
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
void requireLine(const Controls &ui, const QString &lineText, int count, bool lineIsRow)
{
    for (int i = 1; i <= count; ++i) {
        if (ui.exists(namedCell(lineText, i, lineIsRow))) {
            continue;
        }
        if (i == 1) {
            throw lineIsRow ? rowMissing(lineText) : columnMissing(lineText);
        }
        throw lineIsRow ? columnMissing(formatInteger(i)) : rowMissing(formatInteger(i));
    }
}

void exchangeLines(Controls &ui, WorkbenchState &state, bool rows)
{
    const QString firstField = rows ? QStringLiteral("men1") : QStringLiteral("menstolb1");
    const QString secondField = rows ? QStringLiteral("men2") : QStringLiteral("menstolb2");
    const QString sizeField = rows ? QStringLiteral("aa") : QStringLiteral("bb");
    const auto missing
        = [rows](const QString &text) { return rows ? rowMissing(text) : columnMissing(text); };

    // Everything that can fail without touching a cell is checked before anything changes.
    const int first = parseInteger(ui.text(firstField));
    const int second = parseInteger(ui.text(secondField));
    if (first < 1) {
        throw missing(ui.text(firstField));
    }
    if (second < 1) {
        throw missing(ui.text(secondField));
    }
    // No size field is written during an exchange, so the count read here holds throughout.
    const int count = sizeOf(ui, sizeField);
    if (count > capacity) {
        throw rows ? columnMissing(ui.text(sizeField)) : rowMissing(ui.text(sizeField));
    }

    if (first > capacity) {
        ui.setText(firstField, QStringLiteral("8"));
    }
    if (second > capacity) {
        ui.setText(secondField, QStringLiteral("8"));
    }
    const QString firstText = ui.text(firstField);
    const QString secondText = ui.text(secondField);
    requireLine(ui, firstText, count, rows);
    requireLine(ui, secondText, count, rows);

    // The first-named line is read as numbers, so it comes back in formatReal's form; the
    // second moves as text, exactly as it was typed or written.
    for (int i = 1; i <= count; ++i) {
        state.swapBuffer[i] = frame::storeDouble(parseReal(ui.text(namedCell(firstText, i, rows))));
    }
    for (int i = 1; i <= count; ++i) {
        ui.setText(namedCell(firstText, i, rows), ui.text(namedCell(secondText, i, rows)));
    }
    for (int i = 1; i <= count; ++i) {
        ui.setText(namedCell(secondText, i, rows), formatReal(state.swapBuffer[i]));
    }

    // Only an exchange of two different lines changes the determinant's sign.
    if (std::min(first, capacity) != std::min(second, capacity)) {
        state.signPositive = !state.signPositive;
        ui.showSign(state.signPositive);
    }
}

void scaleOrDivide(Controls &ui, bool divide)
{
    const int rows = sizeOf(ui, QStringLiteral("bb"));
    for (int r = 1; r <= rows; ++r) {
        const int columns = sizeOf(ui, QStringLiteral("aa"));
        for (int c = 1; c <= columns; ++c) {
            const Extended x = parseReal(cellText(ui, r, c));
            // The row's factor is read anew for every cell.
            const Extended m = parseReal(ui.text(rowFieldName(ui, QStringLiteral("ym"), r)));
            setCell(ui, r, c, formatReal(divide ? frame::div(x, m) : frame::mul(x, m)));
        }
    }
}

} // namespace

void eliminationStep(Controls &ui, WorkbenchState &state)
{
    ui.clearAnswer();

    // Every text is read before stepResult is written, so a text that does not convert leaves
    // the last result in place. The sizes are converted again where each loop begins.
    int rows = sizeOf(ui, QStringLiteral("bb"));
    for (int r = 1; r <= rows; ++r) {
        const int columns = sizeOf(ui, QStringLiteral("aa"));
        for (int c = 1; c <= columns; ++c) {
            const double value = frame::storeDouble(parseReal(cellText(ui, r, c)));
            state.gridValues[r][c] = value;
        }
    }
    rows = sizeOf(ui, QStringLiteral("bb"));
    for (int r = 2; r <= rows; ++r) {
        const QString name = rowFieldName(ui, QStringLiteral("y"), r);
        state.rowMultipliers[r] = frame::storeDouble(parseReal(ui.text(name)));
    }

    int columns = sizeOf(ui, QStringLiteral("aa"));
    for (int c = 1; c <= columns; ++c) {
        cellName(1, c); // the column exists
        state.stepResult[1][c] = state.gridValues[1][c];
    }
    for (int r = 2; r <= rows; ++r) {
        columns = sizeOf(ui, QStringLiteral("aa"));
        for (int c = 1; c <= columns; ++c) {
            cellName(r, c);
            const Extended product = frame::mul(state.gridValues[1][c], state.rowMultipliers[r]);
            state.stepResult[r][c]
                = frame::storeDouble(frame::add(product, state.gridValues[r][c]));
        }
    }

    ui.appendAnswer(state.signPositive ? QStringLiteral("+") : QStringLiteral("-"));
    rows = sizeOf(ui, QStringLiteral("bb"));
    for (int r = 1; r <= rows; ++r) {
        ui.addAnswerLine();
        columns = sizeOf(ui, QStringLiteral("aa"));
        for (int c = 1; c <= columns; ++c) {
            cellName(r, c);
            ui.appendAnswer(formatReal(frame::roundThousandths(state.stepResult[r][c])) + valueEnd);
        }
    }
}

void transferAnswer(Controls &ui, const WorkbenchState &state)
{
    // Each write runs the size validation nested inside it: a size of 0 becomes -1 and then 8.
    ui.setText(QStringLiteral("aa"), formatInteger(sizeOf(ui, QStringLiteral("aa")) - 1));
    ui.setText(QStringLiteral("bb"), formatInteger(sizeOf(ui, QStringLiteral("bb")) - 1));
    ui.refreshGrid();

    const int rows = sizeOf(ui, QStringLiteral("bb"));
    for (int r = 1; r <= rows; ++r) {
        const int columns = sizeOf(ui, QStringLiteral("aa"));
        for (int c = 1; c <= columns; ++c) {
            // After a transfer from size 0 the last row or column has no stored entry.
            const bool stored = r + 1 <= capacity && c + 1 <= capacity;
            setCell(ui, r, c,
                    stored ? formatReal(state.stepResult[r + 1][c + 1]) : QStringLiteral("0"));
        }
    }
}

void exchangeRows(Controls &controls, WorkbenchState &state)
{
    exchangeLines(controls, state, true);
}

void exchangeColumns(Controls &controls, WorkbenchState &state)
{
    exchangeLines(controls, state, false);
}

void scaleRows(Controls &controls)
{
    scaleOrDivide(controls, false);
}

void divideRows(Controls &controls)
{
    scaleOrDivide(controls, true);
}

void combineRows(Controls &ui)
{
    const QString sl1 = QStringLiteral("sl1");
    const QString sl2 = QStringLiteral("sl2");
    const QString ymn = QStringLiteral("ymn");
    // A row beyond bb is replaced by a fixed row, 1 or 2, not by one clamped to bb: with bb at 1
    // the combination then works on the hidden row 2.
    if (parseInteger(ui.text(sl1)) > sizeOf(ui, QStringLiteral("bb"))) {
        ui.setText(sl1, QStringLiteral("1"));
    }
    if (parseInteger(ui.text(sl2)) > sizeOf(ui, QStringLiteral("bb"))) {
        ui.setText(sl2, QStringLiteral("2"));
    }

    const int columns = sizeOf(ui, QStringLiteral("aa"));
    const QString source = ui.text(sl1);
    const QString target = ui.text(sl2);
    requireLine(ui, target, columns, true);
    requireLine(ui, source, columns, true);
    for (int c = 1; c <= columns; ++c) {
        const Extended t = parseReal(ui.text(namedCell(target, c, true)));
        const Extended s = parseReal(ui.text(namedCell(source, c, true)));
        const Extended k = parseReal(ui.text(ymn));
        ui.setText(namedCell(target, c, true), formatReal(frame::add(frame::mul(s, k), t)));
    }
}

void pickMultipliers(Controls &ui)
{
    const QString z11 = QStringLiteral("z11");
    if (parseReal(ui.text(z11)) == 0) {
        return;
    }
    const int rows = sizeOf(ui, QStringLiteral("bb"));
    for (int r = 2; r <= rows; ++r) {
        const Extended a = frame::mul(parseReal(cellText(ui, r, 1)), -1);
        const Extended b = parseReal(ui.text(z11));
        ui.setText(rowFieldName(ui, QStringLiteral("y"), r), formatReal(frame::div(a, b)));
    }
}

void resetScaling(Controls &ui)
{
    for (int r = 1; r <= capacity; ++r) {
        ui.setText(QStringLiteral("ym") + formatInteger(r), QStringLiteral("1"));
    }
}

void resetAll(Controls &ui, WorkbenchState &state)
{
    for (int r = 1; r <= capacity; ++r) {
        for (int c = 1; c <= capacity; ++c) {
            setCell(ui, r, c, QStringLiteral("0"));
        }
    }
    // The multipliers become "0", not the "1" they start with.
    for (int r = 2; r <= capacity; ++r) {
        ui.setText(QStringLiteral("y") + formatInteger(r), QStringLiteral("0"));
    }
    resetScaling(ui);
    // sl2 becomes "1", not the "2" it starts with.
    for (const char *field : { "sl1", "sl2", "ymn" }) {
        ui.setText(QString::fromLatin1(field), QStringLiteral("1"));
    }
    ui.clearAnswer();
    state.signPositive = true;
    ui.showSign(true);
}

} // namespace triangulator
