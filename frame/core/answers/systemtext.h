#pragma once

#include "answersection.h"

#include "frame/core/exact/exactmatrix.h"
#include "frame/core/exact/linearsystem.h"

#include <QList>
#include <QString>

#include <vector>

namespace frame {

// The worked texts of ranks and of systems of linear equations, as a textbook writes them.

// "1 − 2t₁ + t₂", "5/3", "t₁"; in LaTeX "1 - 2t_{1} + t_{2}".
QString affineDisplay(const AffineValue &value);
QString affineLatex(const AffineValue &value);

// "2x₁ − x₂ = 3": an equation of the system from its coefficients and right-hand side.
QString equationDisplay(const EquationRow &row);
QString equationLatex(const EquationRow &row);

// The largest matrix the texts below work through: more rows or columns than this, and the
// section says so instead of doing work proportional to the input.
inline constexpr int maxWorkedSize = 16;

// "Ранг матрицы": the echelon form by row operations and "rang A = 2" (name and nameLatex name
// the matrix).
AnswerSection rankSection(const ExactMatrix &m, const QString &name = QStringLiteral("A"),
                          const QString &nameLatex = QStringLiteral("A"));

// The matrix taken as (A | b), its last column b:
//  - "Система уравнений": the equations, the ranks of A and (A | b) and what they say, and the
//    solution (the unique values, or the general solution with its free unknowns), or
//    "система несовместна";
//  - for n equations in n unknowns, "Правило Крамера": Δ and Δ1 … Δn with their matrices and
//    xi = Δi / Δ, or why the rule does not apply (Δ = 0).
// A matrix without columns has one section that says there is no system.
QList<AnswerSection> systemSections(const ExactMatrix &augmented);

// "Обратный ход": the echelon rows as equations, then each unknown from the last row up with the
// values already found substituted ("x₂ = (5 − 2·2) / 3 = 1/3"), the free unknowns named; or the
// row 0 = c that makes the system inconsistent; or that the rows are not an echelon form.
AnswerSection backSubstitutionSection(const std::vector<EquationRow> &rows, int unknowns);

} // namespace frame
