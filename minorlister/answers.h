#pragma once

#include "operations.h"

#include "frame/core/answers/answerformat.h"
#include "frame/core/base/view.h"
#include "frame/core/exact/exactmatrix.h"

#include <QList>
#include <QString>

#include <optional>

namespace minorlister {

// The window's one grid, z11 … z88, its elements named a₁₁ … a₈₈.
// The journal and every answer name the cells by these: "в ячейке a₂₁ не число".
const QList<frame::GridShape> &grids();

// The exact answers for the matrix inside the sizes: for a square matrix the minors Mij (the
// determinants of the submatrices the listing shows), the algebraic complements
// Aij = (-1)^(i+j) Mij, det A expanded along the first row and, when det A is not 0, the inverse
// (1/det A) (Aji). Cells are read by a frame::AnswerReader: a typed text exactly as written.
struct MinorAnswers
{
    int rows = 0;
    int columns = 0;
    // The reader's guessNote: the cells taken for fractions they round; empty when every value
    // is known.
    QString guessNote;
    // Why nothing is computed: a size that is no number from 0 to 8, a cell that is no number.
    QString problem;
    std::optional<frame::ExactMatrix> matrix;
    std::optional<frame::ExactMatrix> minorValues;
    std::optional<frame::ExactMatrix> complements;
    std::optional<frame::FirstRowExpansion> expansion;
    std::optional<frame::ExactMatrix> inverse;
};
MinorAnswers minorAnswers(const frame::View &view);
// minorAnswers for the view as it is now, computed again only when the texts it reads (the size
// fields and the cells inside them) or their origins changed since the last call: the window's
// sections and the teaching's all ask for the same answers after each step.
const MinorAnswers &currentMinorAnswers(const frame::View &view);
// How many times currentMinorAnswers has computed its answers: what is made from them is made
// again only when this changed (the window asks for its sections after each step, and again once
// every model has taken the step).
quint64 currentMinorAnswersMade();

// The companion window's sections: the minors, the complements, the determinant and the inverse
// (each a table or a line); for a matrix that is not square, or has no cells, or has a cell that
// is no number, one section that says why they are absent.
QList<frame::AnswerSection> minorSections(const MinorAnswers &answers);
// minorSections of currentMinorAnswers(view), made again only when those answers are.
const QList<frame::AnswerSection> &currentMinorSections(const frame::View &view);

// The tooltip of cell z r c: "минор № k = Mrc = …; Arc = …" for a cell inside a square matrix
// (k its number in the listing), what stands in the way otherwise; empty outside the sizes.
QString cellToolTip(const frame::View &view, int r, int c);

// The tooltip of panel line lineNumber (from 0) holding text: for the header of a minor in the
// listing (the first line "1", or a number followed by two blanks) the cell the minor struck
// out, "минор № k: вычеркнута ячейка aᵢⱼ (строка i, столбец j)". The listing's shape comes from
// the state it left; with no rows collected, from the sizes. Empty for any other line.
QString panelToolTip(const frame::View &view, const ListerState &state, int lineNumber,
                     const QString &text);

} // namespace minorlister
