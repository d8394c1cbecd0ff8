/*
 * Collects the lines and matrices of one answer in HTML, plain text and LaTeX side by side, and
 * writes linear combinations for them. Each call to line or matrix appends to all three forms, so
 * they keep the same order, and section joins what has been gathered so far without changing the
 * builder. The combination functions share one template that handles signs and zero terms, while a
 * passed-in writer formats each magnitude.
 */
#include "sectionbuilder.h"

#include "answerformat.h"

namespace frame {

namespace {

const QString minus = QString(QChar(0x2212));

// A coefficient written before a name: "2", "1/2·", "" for 1.
QString coefficientBefore(const mpq_class &magnitude)
{
    if (magnitude == 1) {
        return {};
    }
    const QString value = fractionDisplay(magnitude);
    return magnitude.get_den() == 1 ? value : value + QStringLiteral("·");
}

QString coefficientBeforeLatex(const mpq_class &magnitude)
{
    // No dot is needed, because \frac already closes its denominator with a brace.
    return magnitude == 1 ? QString() : fractionLatex(magnitude);
}

// Writes the constant first, then the terms in the given order, skipping zeros. Constant 3 with
// coefficients 2 and −1/2 gives "3 + 2x₁ − 1/2·x₂". The first part written carries its minus
// without blanks.
template <typename Write>
QString combination(const std::vector<Term> &terms, const mpq_class &constant, bool withConstant,
                    const QString &minusSign, Write write)
{
    QString out;
    const auto add = [&out, &minusSign](bool negative, const QString &body) {
        if (out.isEmpty()) {
            out = (negative ? minusSign : QString()) + body;
        } else {
            out += (negative ? QStringLiteral(" ") + minusSign + QStringLiteral(" ")
                             : QStringLiteral(" + "))
                + body;
        }
    };
    if (withConstant && sgn(constant) != 0) {
        // The empty name tells the writer to print the bare number; otherwise a constant of 1
        // would vanish like a coefficient of 1.
        add(sgn(constant) < 0, write(mpq_class(abs(constant)), QString()));
    }
    for (const Term &term : terms) {
        if (sgn(term.coefficient) != 0) {
            add(sgn(term.coefficient) < 0, write(mpq_class(abs(term.coefficient)), term.name));
        }
    }
    // Reached with nothing written when everything is zero or left out; the result is still a
    // number.
    return out.isEmpty() ? QStringLiteral("0") : out;
}

} // namespace

SectionBuilder::SectionBuilder(QString title)
    : m_title(std::move(title))
{
    // The title opens the plain text only; the HTML and LaTeX do not contain it.
    m_text << m_title;
}

void SectionBuilder::line(const QString &text, const QString &latex)
{
    m_html += QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
    m_text << text;
    // Without a LaTeX form of its own the line is set as \text, with its characters unescaped.
    m_latex << (latex.isEmpty() ? QStringLiteral("\\text{") + text + QLatin1Char('}') : latex);
}

void SectionBuilder::matrix(const QString &label, const QString &labelLatex, const ExactMatrix &m)
{
    if (label.isEmpty()) {
        m_html += matrixHtml(m);
        m_text << matrixText(m);
        m_latex << matrixLatex(m);
        return;
    }
    // The label becomes a paragraph of its own before the table, and a line of its own in plain
    // text, but stays on the matrix's line in LaTeX.
    m_html += QStringLiteral("<p>") + (label + QStringLiteral(" =")).toHtmlEscaped()
        + QStringLiteral("</p>") + matrixHtml(m);
    m_text << label + QStringLiteral(" =") << matrixText(m);
    m_latex << labelLatex + QStringLiteral(" = ") + matrixLatex(m);
}

AnswerSection SectionBuilder::section() const
{
    return { m_title, m_html, m_text.join(QLatin1Char('\n')),
             m_latex.join(QStringLiteral(" \\\\\n")) };
}

QString combinationDisplay(const std::vector<Term> &terms, const mpq_class &constant,
                           bool withConstant)
{
    return combination(terms, constant, withConstant, minus,
                       [](const mpq_class &magnitude, const QString &name) {
                           return name.isEmpty() ? fractionDisplay(magnitude)
                                                 : coefficientBefore(magnitude) + name;
                       });
}

QString combinationLatex(const std::vector<Term> &terms, const mpq_class &constant,
                         bool withConstant)
{
    // The template reads only name, so a copy of the terms carries the LaTeX names there and the
    // caller's list stays untouched.
    std::vector<Term> latexTerms = terms;
    for (Term &term : latexTerms) {
        term.name = term.latex;
    }
    return combination(latexTerms, constant, withConstant, QStringLiteral("-"),
                       [](const mpq_class &magnitude, const QString &name) {
                           return name.isEmpty() ? fractionLatex(magnitude)
                                                 : coefficientBeforeLatex(magnitude) + name;
                       });
}

QString unknownName(int i)
{
    return QStringLiteral("x") + subscript(i);
}

QString unknownLatex(int i)
{
    return QStringLiteral("x_{%1}").arg(i);
}

QString parameterName(int k)
{
    return QStringLiteral("t") + subscript(k);
}

QString parameterLatex(int k)
{
    return QStringLiteral("t_{%1}").arg(k);
}

} // namespace frame
