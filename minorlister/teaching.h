#pragma once

#include "frame/core/answers/answersection.h"
#include "frame/core/exact/exactmatrix.h"

#include <QList>
#include <QString>

#include <gmpxx.h>

namespace minorlister {

// A determinant worked out: for 1 × 1 its entry; 2 × 2 in full, "4·1 − 6·(−6) = 40"; 3 × 3 in
// full by the triangle rule, six products; larger along the first row with the complements'
// values, "1·(−3) + 2·5 + … = 7". The matrix itself, inline, as "det(4, 6; −6, 1)".
struct DeterminantWorking
{
    QString matrix; // "det(4, 6; −6, 1)"
    QString working; // "4·1 − 6·(−6)"; empty for 1 × 1 and 0 × 0
    QString latex; // "\begin{vmatrix} … \end{vmatrix} = 4 \cdot 1 - … = 40"
    mpq_class value;
};
DeterminantWorking determinantWorking(const frame::ExactMatrix &m);

// "Обратная матрица через алгебраические дополнения": det A along the first row; every minor
// Mij with its determinant worked out and Aij = (−1)^(i+j) Mij; the matrix of the complements,
// its transpose and A⁻¹ = (1/det A) · (Aji); or why there is no inverse (not square, det A = 0).
// Square matrices up to 8 × 8; a larger one is refused in one line.
QList<frame::AnswerSection> inverseSections(const frame::ExactMatrix &a);

// How the inverse follows from the listing, as the next step: for a square matrix with
// det A ≠ 0 the order of the work; otherwise why there is no inverse.
QString inverseHint(const frame::ExactMatrix &a);

// For the entry (i, j) of A⁻¹ of an n × n matrix: which minor of the listing, which sign, and
// that the indices are exchanged (the transpose): "(A⁻¹)₁₂ = A₂₁ / det A: минор № 4 листинга
// (вычеркнуты строка 2 и столбец 1), знак (−1)²⁺¹ = −1".
QString inverseEntryHint(int n, int i, int j);

} // namespace minorlister
