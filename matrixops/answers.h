#pragma once

#include "operations.h"

#include "frame/core/answers/answerformat.h"
#include "frame/core/base/view.h"
#include "frame/core/exact/exactmatrix.h"

#include <QList>
#include <QString>

#include <optional>

namespace matrixops {

// The window's grids: A, the cells z11 … z66, its elements named a₁₁ … a₆₆, and B, the cells
// q11 … q66, named b₁₁ … b₆₆.
// The journal and every answer name the cells by these: "в ячейке a₂₁ не число".
const QList<frame::GridShape> &grids();

// The exact result of the operation the selector names (an Operation's value; any other index
// is no operation), computed as "Вычислить" computes it: A is bb × aa, B is bb2 × aa2, and an
// entry of B outside its size reads 0. The product is bb × aa2 and sums over the aa columns of
// A; the sum and the difference are bb × aa. Cells are read by a frame::AnswerReader: a typed
// text exactly as written.
struct CalculatorAnswer
{
    // "A 3 × 2 · B 2 × 3 = C 3 × 3", "A 2 × 2 + B 2 × 2 = C 2 × 2", "A 2 × 2 − B …"; for shapes
    // that do not fit, no "=": "A 2 × 3 · B 2 × 2 → C 2 × 2"; empty with no operation.
    QString shape;
    // When the shapes do not fit the operation: that it is not defined and why, then what the
    // computation does instead ("Произведение не определено: число столбцов A (3) ≠ числу строк
    // B (2). Вместо него вычислено …"); else empty.
    QString mismatch;
    // Why there is no result: no operation selected, a cell that is no number.
    QString problem;
    // The reader's guessNote: cells taken for the fractions they round; empty when all are known.
    QString guessNote;
    std::optional<frame::ExactMatrix> result;
};
CalculatorAnswer calculatorAnswer(const frame::View &view, int selectedIndex);

// The companion window's section "Результат": the shape, the mismatch and the result matrix.
QList<frame::AnswerSection> calculatorSections(const CalculatorAnswer &answer);

// The tooltip of the compute button: the shape, then the mismatch a sentence a line; empty with
// no operation.
QString computeToolTip(const CalculatorAnswer &answer);

} // namespace matrixops
