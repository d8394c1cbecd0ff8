#pragma once

#include "operations.h"

#include "frame/core/answers/answersection.h"
#include "frame/core/base/view.h"
#include "frame/core/exact/exactmatrix.h"

#include <QList>
#include <QString>

namespace matrixops {

// Every entry of the result written out, exactly:
//  - the product A · B (A m × k, B k × p): "c₁₂ = 1·1 + 2·(−1) + 1/2·2 = 0", row by row;
//  - the sum and the difference (equal shapes): "c₁₂ = 3 + (−1) = 2", "c₁₂ = 3 − (−1) = 4".
// None of the shapes fit: one line that says so. Matrices up to 6 × 6.
frame::AnswerSection entriesWorking(Operation operation, const frame::ExactMatrix &a,
                                    const frame::ExactMatrix &b);

// The working entriesWorking made last, and of what; it is made again when those differ.
struct KeptWorking
{
    Operation operation = Operation::Product;
    frame::ExactMatrix a;
    frame::ExactMatrix b;
    QChar mark;
    frame::AnswerSection section;
    bool made = false;
};

// The same for the window: A is the bb × aa cells z, B the cells q as the computation reads them
// (for the product aa × aa2, for the sum and the difference bb × aa, its entries beyond bb2 × aa2
// taken as 0), each cell frame::answerValue of its text. A cell that is no number, or no
// operation selected, gives one line that says why. With kept, the working of the same matrices
// (and decimal mark) as the last time is taken from it.
frame::AnswerSection entriesWorking(const frame::View &view, int selectedIndex,
                                    KeptWorking *kept = nullptr);

// Which row of A and which column of B make the entry c(i, j), as the next step:
// "c₂₃ — строка 2 матрицы A на столбец 3 матрицы B: c₂₃ = a₂₁·b₁₃ + a₂₂·b₂₃" (inner terms);
// for the sum and the difference "c₂₃ = a₂₃ + b₂₃".
QString entryHint(Operation operation, int i, int j, int inner);

// Why "Вычислить" would stop before it computes anything, read as it reads the window: A's
// size fields, A's cells inside them row by row, then B's size fields and B's cells, whatever the
// operation. A size field that holds no size from 0 to 6: "размер матрицы B не число от 0 до
// 6"; a cell whose text is no number: "в ячейке b₁₂ не число", named as the journal names it.
// Empty when the computation can read every one.
QString unreadableInput(const frame::View &view);

// "Что дальше" of the window: with no operation selected, which to select; while
// unreadableInput has a problem, that it is to be fixed first ("Сначала исправьте матрицу: в
// ячейке b₁₂ не число"); else entryHint for the entry (i, j) of the result.
QString nextStep(const frame::View &view, int selectedIndex, int i, int j);

} // namespace matrixops
