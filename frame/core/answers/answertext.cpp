/*
 * Turns texts into exact rationals and writes rationals and matrices of them as HTML, plain text
 * and LaTeX. Single values are written by fractionDisplay or fractionLatex, always in full. The
 * matrix functions first turn every entry into text through entries and then hand the rows to the
 * matching table function, so layout and number format stay separate.
 */
#include "frame/core/answers/answertext.h"

#include "frame/core/exact/exact.h"

#include <algorithm>

namespace frame {

namespace {

const QChar minusSign(0x2212);

// The function pointer chooses the number format, so one loop over the 1-based matrix serves all
// three outputs.
QList<QStringList> entries(const ExactMatrix &m, QString (*write)(const mpq_class &))
{
    QList<QStringList> rows;
    for (int i = 1; i <= m.rows(); ++i) {
        QStringList row;
        for (int j = 1; j <= m.columns(); ++j) {
            row << write(m.at(i, j));
        }
        rows << row;
    }
    return rows;
}

} // namespace

std::optional<mpq_class> answerValue(const QString &text)
{
    // The order matters: a recognised fraction takes precedence, and the decimal value is used
    // only when there is none.
    if (const std::optional<ExactValue> exact = exactValue(text)) {
        return exact->value;
    }
    return decimalValue(text);
}

QString fractionDisplay(const mpq_class &value)
{
    QString text = QString::fromStdString(value.get_str());
    if (text.startsWith(QLatin1Char('-'))) {
        // Only the first character can be a minus, since a reduced fraction carries its sign on
        // the numerator.
        text[0] = minusSign;
    }
    return text;
}

QString fractionLatex(const mpq_class &value)
{
    const QString sign = sgn(value) < 0 ? QStringLiteral("-") : QString();
    // Without the absolute value a negative fraction would get its sign twice, once outside \frac
    // and once inside.
    const QString numerator = QString::fromStdString(mpz_class(abs(value.get_num())).get_str());
    if (value.get_den() == 1) {
        return sign + numerator;
    }
    return sign
        + QStringLiteral("\\frac{%1}{%2}")
              .arg(numerator, QString::fromStdString(value.get_den().get_str()));
}

QString factorDisplay(const mpq_class &value)
{
    // Parentheses keep a product readable when a factor is negative; zero and positive values stay
    // bare.
    return sgn(value) < 0 ? QLatin1Char('(') + fractionDisplay(value) + QLatin1Char(')')
                          : fractionDisplay(value);
}

QString factorLatex(const mpq_class &value)
{
    return sgn(value) < 0 ? QLatin1Char('(') + fractionLatex(value) + QLatin1Char(')')
                          : fractionLatex(value);
}

QString subscript(int n)
{
    QString text = QString::number(n);
    for (QChar &c : text) {
        if (c.isDigit()) {
            // The subscript digits follow one another from U+2080, so 7 becomes U+2087.
            c = QChar(0x2080 + (c.unicode() - u'0'));
        }
    }
    return text;
}

QString tableHtml(const QList<QStringList> &rows)
{
    if (rows.isEmpty() || rows.first().isEmpty()) {
        return QStringLiteral("()");
    }
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
    for (const QStringList &row : rows) {
        html += QStringLiteral("<tr>");
        for (const QString &entry : row) {
            // Escaping happens here, so callers pass plain text; markup in an entry would be shown
            // literally.
            html += QStringLiteral("<td align=\"right\">") + entry.toHtmlEscaped()
                + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString tableText(const QList<QStringList> &rows)
{
    if (rows.isEmpty() || rows.first().isEmpty()) {
        return QStringLiteral("()");
    }
    // One width per column of the first row; a longer row later on would index past the end.
    QList<qsizetype> widths(rows.first().size(), 0);
    for (const QStringList &row : rows) {
        for (qsizetype j = 0; j < row.size(); ++j) {
            widths[j] = std::max(widths[j], row.at(j).size());
        }
    }
    QStringList lines;
    for (const QStringList &row : rows) {
        QStringList padded;
        for (qsizetype j = 0; j < row.size(); ++j) {
            padded << row.at(j).rightJustified(widths[j]);
        }
        lines << padded.join(QStringLiteral("  "));
    }
    return lines.join(QLatin1Char('\n'));
}

QString tableLatex(const QList<QStringList> &rows)
{
    if (rows.isEmpty() || rows.first().isEmpty()) {
        return QStringLiteral("()");
    }
    QStringList lines;
    for (const QStringList &row : rows) {
        // Nothing is escaped, so entries must be LaTeX already.
        lines << row.join(QStringLiteral(" & "));
    }
    return QStringLiteral("\\begin{pmatrix} ") + lines.join(QStringLiteral(" \\\\ "))
        + QStringLiteral(" \\end{pmatrix}");
}

QString matrixHtml(const ExactMatrix &m)
{
    // Fractions contain no markup, so passing them through tableHtml's escaping leaves them as
    // they are.
    return tableHtml(entries(m, fractionDisplay));
}

QString matrixText(const ExactMatrix &m)
{
    return tableText(entries(m, fractionDisplay));
}

QString matrixLatex(const ExactMatrix &m)
{
    return tableLatex(entries(m, fractionLatex));
}

} // namespace frame
