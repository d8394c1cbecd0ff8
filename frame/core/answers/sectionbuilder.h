#pragma once

#include "answersection.h"

#include "frame/core/exact/exactmatrix.h"

#include <QString>
#include <QStringList>

#include <gmpxx.h>

#include <utility>
#include <vector>

namespace frame {

// Builds one section of worked text, line by line, in the three forms of AnswerSection: the HTML a
// paragraph per line and a bordered table per matrix; the plain text the title, then the lines
// and the matrices one under another; the LaTeX the lines as math, joined by "\\".
class SectionBuilder
{
public:
    explicit SectionBuilder(QString title);

    // A line of words and numbers; latex is its math-mode form, or empty for \text{line}.
    void line(const QString &text, const QString &latex = {});
    // "label =" and the matrix under it (in LaTeX "label = \begin{pmatrix}…"); the matrix
    // alone when label is empty.
    void matrix(const QString &label, const QString &labelLatex, const ExactMatrix &m);

    AnswerSection section() const;

private:
    QString m_title;
    QString m_html;
    QStringList m_text;
    QStringList m_latex;
};

// A term of a linear combination: its coefficient and how its unknown is written.
struct Term
{
    mpq_class coefficient;
    QString name; // "x₁", "t₂"
    QString latex; // "x_{1}", "t_{2}"
};

// "2x₁ − x₂ + 1/2·x₃": zero terms left out, a coefficient 1 not written, −1 as "−"; a constant
// first when withConstant (left out when 0 and a term follows). All zero is "0".
QString combinationDisplay(const std::vector<Term> &terms, const mpq_class &constant = 0,
                           bool withConstant = false);
QString combinationLatex(const std::vector<Term> &terms, const mpq_class &constant = 0,
                         bool withConstant = false);

// "x₃", "x_{3}"; "t₁", "t_{1}".
QString unknownName(int i);
QString unknownLatex(int i);
QString parameterName(int k);
QString parameterLatex(int k);

} // namespace frame
