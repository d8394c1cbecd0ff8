#pragma once

#include "exactmatrix.h"

#include <QString>

#include <gmpxx.h>

#include <optional>

namespace frame {

// The student's own answer, typed or pasted, read exactly and compared with a known value
// without showing it.

// The longest text read as one number, and as a whole matrix; a longer one is refused before it
// is read.
inline constexpr int maxAnswerNumberLength = 100;
inline constexpr int maxAnswerMatrixLength = 20000;

// A number as a student writes it: blanks around it; a sign "-", "−" or "+"; digits with at most
// one decimal mark, a comma or a point ("0,5", "0.5", ",5", "5,"); or two such numbers with "/"
// between them, p/q (blanks around the slash allowed, the sign before either). Equal values are
// equal whatever their form: "0,5", "1/2" and "2/4" are all 1/2. None for anything else, and then
// problem (when given) holds a sentence that says why and what to type.
std::optional<mpq_class> readAnswerNumber(const QString &text, QString *problem = nullptr);

// The verdict on an answer.
//  - Right: "верно".
//  - Wrong: "неверно"; for a matrix "неверно: первый неверный элемент a₂₃" (the first in row
//    order, the rest not told), or the sizes when they differ: "неверно: в ответе 2 × 3, а в
//    матрице 3 × 3".
//  - Refused: the answer is not a number (a matrix of numbers); the sentence says which text
//    and what is accepted. Nothing is compared.
struct CheckVerdict
{
    enum Kind { Right, Wrong, Refused };
    Kind kind = Refused;
    QString sentence;
    int row = 0; // the first wrong entry of a matrix, 1-based; 0 otherwise
    int column = 0;

    bool operator==(const CheckVerdict &) const = default;
};

// One number against a known value (det A, a minor, an entry).
CheckVerdict checkAnswer(const QString &answer, const mpq_class &known);

// A whole matrix against a known one: the rows on lines, the entries separated as a matrix paste
// separates them (tabs, the answer panel's bars, semicolons, blanks, LaTeX's & and \\). entry is
// how an entry is named before its indices: "a" gives "a₂₃", "c" gives "c₁₂".
CheckVerdict checkMatrixAnswer(const QString &answer, const ExactMatrix &known,
                               const QString &entry);

} // namespace frame
