#pragma once

#include "frame/core/answers/answersection.h"
#include "frame/core/base/view.h"
#include "frame/core/exact/exactmatrix.h"
#include "frame/core/journal/journal.h"

#include <QString>
#include <QStringList>

#include <gmpxx.h>

#include <optional>
#include <utility>

namespace frame {

// How the computed answers write exact values and matrices: for the companion window (HTML), for
// the clipboard as plain text and as LaTeX. Fractions are reduced; a minus is the sign "−"
// (U+2212) on screen and in plain text, "-" in LaTeX.

// What the answers take a text an operation wrote for: valueOf(text, TextOrigin::Written), the
// fraction exactValue finds, else its decimal value; none for a text parseReal rejects. For a
// control of a window, AnswerReader (which knows where its text came from) is the way.
std::optional<mpq_class> answerValue(const QString &text);

// The values one answer reads from a window (fieldValue: typed texts exactly as written, a text an
// operation wrote as the fraction it rounds when one is recognised), and the guesses among them.
// An answer that read a guess says so: guessNote() is the sentence, approx(…) the "≈", naming
// the cells of grids as the journal does (elementNameOf).
class AnswerReader
{
public:
    AnswerReader(const View &view, QList<GridShape> grids)
        : m_view(view)
        , m_grids(std::move(grids))
    { }

    // The control's value; none for a text that is no number.
    std::optional<mpq_class> value(const QString &name);
    // Whether a value read was a recognised fraction (Recovered or Approximate) rather than the
    // text's own decimal value.
    bool guessed() const { return !m_guesses.isEmpty(); }
    // "≈ Числа, записанные программой с округлением до 15 цифр, взяты как дроби, которые они
    // округляют: a₁₂ = 0,333… как 1/3. …" with at most four controls named; empty without
    // guesses.
    QString guessNote() const;

private:
    const View &m_view;
    QList<GridShape> m_grids;
    QStringList m_guesses; // "a₁₂ = 0,333333333333333 как 1/3"
};

// "=" for an answer resting on known values, "≈" for one resting on guesses.
inline QString equalsSign(bool guessed)
{
    return guessed ? QStringLiteral("≈") : QStringLiteral("=");
}

// "5/3", "−1/5", "7", "0".
QString fractionDisplay(const mpq_class &value);
// The most digits (numerator and denominator together) a value is shown with on screen; a longer
// one is shown in scientific form.
inline constexpr int maxShownDigits = 30;
// A value as the window shows it: fractionDisplay, or beyond maxShownDigits six significant
// digits, in scientific form "≈ 1,23457 · 10³⁰⁰" ("≈" unless that is the value itself), from
// 0,001 to below a million in fixed form "≈ −4,21162".
QString shortDisplay(const mpq_class &value);
// shortDisplay as HTML; a value in scientific form is a link "exact:" + fractionText(value),
// whose hover shows the exact value (the copies carry it too).
QString valueHtml(const mpq_class &value);
// The exact value a link of valueHtml names, its digits broken into lines of 64 for a tooltip;
// empty for any other link.
QString exactOfLink(const QString &link);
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

// A section's HTML in the pieces a window may show apart: a table tableHtml or matrixHtml wrote
// (each entry's text as shown, and for an entry valueHtml made a link of, that link), a
// paragraph "<p>…</p>" of plain text (its text), and any other HTML as it is (consecutive
// pieces of it joined). A table or paragraph not in exactly those forms is other HTML.
struct AnswerPiece
{
    enum Kind { Html, Line, Table };
    Kind kind = Html;
    QString html; // Html: the HTML; Line: the paragraph's text
    QList<QStringList> cells; // Table: the entries' texts, by row
    QList<QStringList> links; // Table: each entry's link ("exact:…"), empty for none
    bool operator==(const AnswerPiece &) const = default;
};
QList<AnswerPiece> answerPieces(const QString &html);

// An exact matrix in those three forms, each entry written by valueHtml on screen, exactly by
// fractionDisplay (fractionLatex) in the copies.
QString matrixHtml(const ExactMatrix &m);
QString matrixText(const ExactMatrix &m);
QString matrixLatex(const ExactMatrix &m);

} // namespace frame
