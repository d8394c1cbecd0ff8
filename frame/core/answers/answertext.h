#pragma once

#include "frame/core/answers/answersection.h"
#include "frame/core/exact/exactmatrix.h"

#include <QString>
#include <QStringList>

#include <gmpxx.h>

#include <optional>

namespace frame {

// How the computed answers write exact values and matrices: for the companion window (HTML), for
// the clipboard as plain text and as LaTeX. Fractions are reduced; a minus is the sign "−"
// (U+2212) on screen and in plain text, "-" in LaTeX.

// What the answers take a text for: the fraction exactValue finds, else its decimal value (a
// value rounded to 15 digits without a small fraction); none for a text parseReal rejects.
std::optional<mpq_class> answerValue(const QString &text);

// "5/3", "−1/5", "7", "0".
QString fractionDisplay(const mpq_class &value);
// "\frac{5}{3}", "-\frac{1}{5}", "7".
QString fractionLatex(const mpq_class &value);
// A factor of a product: a negative value in parentheses, "(−5)", "(−\frac{1}{5})".
QString factorDisplay(const mpq_class &value);
QString factorLatex(const mpq_class &value);

// The digits of n as subscripts: 12 gives "₁₂".
QString subscript(int n);

// A matrix of texts, rows of equal length: an HTML table with a border, plain text with every
// column padded to its widest entry and two blanks between columns (one line per row, no line
// break after the last), a LaTeX pmatrix. An empty matrix is "()", in LaTeX "()" as well.
QString tableHtml(const QList<QStringList> &rows);
QString tableText(const QList<QStringList> &rows);
QString tableLatex(const QList<QStringList> &rows);

// An exact matrix in those three forms, each entry written by fractionDisplay (fractionLatex).
QString matrixHtml(const ExactMatrix &m);
QString matrixText(const ExactMatrix &m);
QString matrixLatex(const ExactMatrix &m);

} // namespace frame
