#pragma once

#include "operations.h"

#include "frame/core/answers/answertext.h"
#include "frame/core/base/view.h"
#include "frame/core/exact/exactmatrix.h"

#include <QList>
#include <QString>

#include <optional>

namespace matrixops {

// The exact result of the operation the selector names (an Operation's value; any other index
// is no operation), computed as "Вычислить" computes it: A is bb × aa, B is bb2 × aa2, and an
// entry of B outside its size reads 0. The product is bb × aa2 and sums over the aa columns of
// A; the sum and the difference are bb × aa. Cells are taken for frame::answerValue of their
// texts.
struct CalculatorAnswer
{
    // "A 3 × 2 · B 2 × 3 = C 3 × 3", "A 2 × 2 + B 2 × 2 = C 2 × 2", "A 2 × 2 − B …"; empty with
    // no operation.
    QString shape;
    // When the shapes do not fit the operation, what the computation does instead, in words:
    // "столбцов в A (2) ≠ строк в B (3): недостающие элементы считаются нулями"; else empty.
    QString mismatch;
    // Why there is no result: no operation selected, a cell that is no number.
    QString problem;
    std::optional<frame::ExactMatrix> result;
};
CalculatorAnswer calculatorAnswer(const frame::View &view, int selectedIndex);

// The companion window's section "Результат": the shape, the mismatch and the result matrix.
QList<frame::AnswerText> calculatorSections(const CalculatorAnswer &answer);

// The tooltip of the compute button: the shape and the mismatch, one a line; empty with no
// operation.
QString computeToolTip(const CalculatorAnswer &answer);

} // namespace matrixops
