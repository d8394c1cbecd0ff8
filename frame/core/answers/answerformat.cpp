/*
 * Writes exact rationals and matrices of them as window HTML, plain text and LaTeX, and takes that
 * HTML apart again. Each value passes through fractionDisplay, shortDisplay or fractionLatex;
 * matrixHtml, matrixText and matrixLatex lay the results out as tables. On screen a long value is
 * shortened and valueHtml hides the exact one in an "exact:" link, which exactOfLink turns back
 * into text. answerPieces splits a section's HTML by comparing it literally with the tags that
 * tableHtml, matrixHtml and valueHtml write, so writers and parser must change together.
 * AnswerReader supplies values read from a window and collects the recognised fractions among them
 * for guessNote.
 */
#include "frame/core/answers/answerformat.h"

#include "frame/core/exact/exact.h"
#include "frame/core/numbers/numbertext.h"

#include <algorithm>
#include <cstring>

namespace frame {

namespace {

const QChar minusSign(0x2212);

// Applies write to each entry; ExactMatrix is indexed from 1, the resulting lists from 0. A matrix
// with rows but no columns gives empty rows, which the table writers turn into "()".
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
    if (std::optional<ExactValue> value = valueOf(text, TextOrigin::Written)) {
        return std::move(value->value);
    }
    return std::nullopt;
}

std::optional<mpq_class> AnswerReader::value(const QString &name)
{
    const QString text = m_view.text(name);
    // The same text can mean different values depending on where it came from, so the origin is
    // worked out from the view, the control and its text before parsing.
    std::optional<ExactValue> value = valueOf(text, originFor(m_view, name, text));
    if (!value) {
        return std::nullopt;
    }
    if (isGuess(*value)) {
        const QString guess = elementNameOf(m_grids, name) + QStringLiteral(" = ") + text.trimmed()
            + QStringLiteral(" как ") + fractionDisplay(value->value);
        // An answer may read one control repeatedly; comparing the whole phrase keeps it from
        // being listed or counted twice. The list is never cleared here, so it covers all reads
        // made through this reader.
        if (!m_guesses.contains(guess)) {
            m_guesses << guess;
        }
    }
    return std::move(value->value);
}

QString AnswerReader::guessNote() const
{
    if (m_guesses.isEmpty()) {
        return {};
    }
    constexpr int named = 4;
    // With six guesses the first four are written out and " и ещё 2" follows; with four or fewer
    // mid returns them all and nothing is added.
    QString list = m_guesses.mid(0, named).join(QStringLiteral(", "));
    if (m_guesses.size() > named) {
        list += QStringLiteral(" и ещё %1").arg(m_guesses.size() - named);
    }
    return QStringLiteral("≈ Числа, записанные программой с округлением до 15 цифр, взяты как "
                          "дроби, которые они округляют: ")
        + list + QStringLiteral(". Ответ точен для этих дробей, но они лишь предположение.");
}

QString fractionDisplay(const mpq_class &value)
{
    // For a reduced fraction GMP writes the sign once, in front of the numerator, and leaves out a
    // denominator of 1, so replacing the first character is enough.
    QString text = QString::fromStdString(value.get_str());
    if (text.startsWith(QLatin1Char('-'))) {
        text[0] = minusSign;
    }
    return text;
}

QString shortDisplay(const mpq_class &value)
{
    // The sign is not counted, nor is a denominator of 1: −1/5 counts as two digits, 7 as one.
    const std::size_t digits = mpz_sizeinbase(value.get_num_mpz_t(), 10)
        + (value.get_den() == 1 ? 0 : mpz_sizeinbase(value.get_den_mpz_t(), 10));
    // mpz_sizeinbase may count one digit too many: the exact text decides at the bound.
    if (digits <= std::size_t(maxShownDigits)
        || (digits == std::size_t(maxShownDigits) + 1
            && fractionDisplay(value).remove(QLatin1Char('/')).remove(minusSign).size()
                <= maxShownDigits)) {
        return fractionDisplay(value);
    }
    constexpr int significant = 6;
    // 256 bits hold about 77 decimal digits, far more than the six that mpf_get_str then rounds
    // to.
    const mpf_class approximate(value, 256);
    mp_exp_t exponent = 0;
    // The result has no decimal point and drops trailing zeros, so the mantissa may be shorter
    // than six digits: 10⁴⁰ gives "1" with exponent 41.
    char *raw = mpf_get_str(nullptr, &exponent, 10, significant, approximate.get_mpf_t());
    QString mantissa = QString::fromLatin1(raw);
    // GMP allocated the string with its own allocator, so it must go back through GMP's matching
    // release function, which also wants the block's size. The QString above already holds a copy,
    // and strlen runs before the block is gone.
    void (*release)(void *, size_t) = nullptr;
    mp_get_memory_functions(nullptr, nullptr, &release);
    release(raw, std::strlen(raw) + 1);
    const bool negative = mantissa.startsWith(QLatin1Char('-'));
    if (negative) {
        mantissa.remove(0, 1);
    }
    // 0.d1d2… · 10^exponent = d1,d2… · 10^(exponent - 1).
    const long power = long(exponent) - 1;
    // Rebuilds as an exact rational the number the shortened text stands for, so that the last
    // line can tell whether rounding changed anything. Mantissa 123457 with power 300 has shift
    // 300 − 5 = 295, thus 123457 · 10²⁹⁵; mantissa 1 with power 40 gives exactly 10⁴⁰, which needs
    // no "≈".
    mpq_class shown(mpz_class(mantissa.toStdString(), 10));
    const long shift = power - long(mantissa.size() - 1);
    mpz_class scale;
    // The power function takes an unsigned exponent, so the sign of shift is applied afterwards by
    // dividing or multiplying.
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(shift < 0 ? -shift : shift));
    shown = shift < 0 ? mpq_class(shown / scale) : mpq_class(shown * scale);
    shown.canonicalize();
    if (negative) {
        shown = -shown;
    }
    QString text;
    if (power >= -3 && power < significant) {
        // A long fraction of ordinary magnitude: its six digits in fixed form.
        const QString whole = power >= 0 ? mantissa.left(power + 1).leftJustified(power + 1, u'0')
                                         : QStringLiteral("0");
        const QString fraction
            = power >= 0 ? mantissa.mid(power + 1) : QString(-power - 1, u'0') + mantissa;
        text = fraction.isEmpty() ? whole : whole + decimalMark() + fraction;
    } else {
        text = mantissa.left(1);
        if (mantissa.size() > 1) {
            text += decimalMark() + mantissa.mid(1);
        }
        QString exponentText = QString::number(power);
        // Superscript digits do not lie in one consecutive Unicode run, hence the lookup string;
        // −41 becomes "⁻⁴¹".
        for (QChar &c : exponentText) {
            c = c == QLatin1Char('-') ? QChar(0x207B)
                                      : QChar(QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹").at(c.unicode() - u'0'));
        }
        text += QStringLiteral(" · 10") + exponentText;
    }
    if (negative) {
        text.prepend(minusSign);
    }
    return shown == value ? text : QStringLiteral("≈ ") + text;
}

// The link is made whenever the text differs from the plain fraction. That includes shortened
// values in fixed form and a value such as 10⁴⁰, whose scientific form is exact.
QString valueHtml(const mpq_class &value)
{
    const QString shown = shortDisplay(value);
    if (shown == fractionDisplay(value)) {
        return shown.toHtmlEscaped();
    }
    // One value, never broken across lines.
    QString html = shown.toHtmlEscaped();
    // Must follow the escaping, which would otherwise turn the "&" of "&nbsp;" into "&amp;". Only
    // the visible text is changed, not the spaces inside the tag.
    html.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    return QStringLiteral("<a href=\"exact:%1\" style=\"text-decoration: none\">%2</a>")
        .arg(fractionText(value), html);
}

// The minus is taken off before cutting, so the first line holds 64 characters besides the sign. A
// "/" counts as a character: 130 characters give lines of 64, 64 and 2.
QString exactOfLink(const QString &link)
{
    if (!link.startsWith(QLatin1String("exact:"))) {
        return {};
    }
    QString exact = link.mid(6);
    const bool negative = exact.startsWith(QLatin1Char('-'));
    if (negative) {
        exact.remove(0, 1);
    }
    constexpr int width = 64;
    QStringList lines;
    for (qsizetype i = 0; i < exact.size(); i += width) {
        lines << exact.mid(i, width);
    }
    return (negative ? QString(minusSign) : QString()) + lines.join(QLatin1Char('\n'));
}

QString fractionLatex(const mpq_class &value)
{
    const QString sign = sgn(value) < 0 ? QStringLiteral("-") : QString();
    // The sign stands before the whole fraction, so the numerator is written from its absolute
    // value; the denominator of a reduced fraction is positive.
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
        // The "-" of a negative number is no digit and stays an ordinary character.
        if (c.isDigit()) {
            c = QChar(0x2080 + (c.unicode() - u'0'));
        }
    }
    return text;
}

// Entries are plain text and are escaped here. Only the first row is tested for emptiness, as rows
// are expected to have equal length.
QString tableHtml(const QList<QStringList> &rows)
{
    if (rows.isEmpty() || rows.first().isEmpty()) {
        return QStringLiteral("()");
    }
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
    for (const QStringList &row : rows) {
        html += QStringLiteral("<tr>");
        for (const QString &entry : row) {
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
    // Sized by the first row, so no later row may be longer. Rows "1", "−1/5" and "10", "2" give
    // widths 2 and 4, and the shorter entries are filled with blanks on the left.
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
        // Entries go in unescaped: they must already be valid LaTeX.
        lines << row.join(QStringLiteral(" & "));
    }
    return QStringLiteral("\\begin{pmatrix} ") + lines.join(QStringLiteral(" \\\\ "))
        + QStringLiteral(" \\end{pmatrix}");
}

namespace {

// Has to equal, character for character, the opening tag written by tableHtml and matrixHtml;
// otherwise answerPieces no longer finds their tables and returns them as other HTML.
const QString tableOpen
    = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
const QString linkOpen = QStringLiteral("<a href=\"");
// Together with linkOpen this frames the address in valueHtml's anchor and must match it exactly.
const QString linkRest = QStringLiteral("\" style=\"text-decoration: none\">");

// The text of HTML that toHtmlEscaped (and valueHtml's non-breaking spaces) wrote; none for a
// tag or another entity.
std::optional<QString> unescaped(QStringView html)
{
    if (html.contains(u'<') || html.contains(u'>')) {
        return std::nullopt;
    }
    static const std::pair<QStringView, QChar> entities[] = {
        { u"&amp;", u'&' },  { u"&lt;", u'<' },   { u"&gt;", u'>' },
        { u"&quot;", u'"' }, { u"&#39;", u'\'' }, { u"&nbsp;", QChar(0x00a0) },
    };
    // A single pass, so decoded text is not decoded again: "&amp;lt;" yields "&lt;", not "<". A
    // non-breaking space stays U+00A0 instead of becoming an ordinary blank.
    QString text;
    text.reserve(html.size());
    for (qsizetype i = 0; i < html.size();) {
        if (html.at(i) != u'&') {
            text += html.at(i++);
            continue;
        }
        bool known = false;
        for (const auto &[entity, c] : entities) {
            if (html.sliced(i).startsWith(entity)) {
                text += c;
                i += entity.size();
                known = true;
                break;
            }
        }
        if (!known) {
            return std::nullopt;
        }
    }
    return text;
}

// The table starting at html[from], as tableHtml and matrixHtml write one; its end in end.
std::optional<AnswerPiece> tableAt(const QString &html, qsizetype from, qsizetype *end)
{
    AnswerPiece table;
    table.kind = AnswerPiece::Table;
    qsizetype at = from + tableOpen.size();
    // Steps over the expected text only if it comes next, and otherwise leaves the position alone,
    // so the loops below can test for a closing tag first and then demand an opening one.
    // Truncated HTML fails both tests and ends the parse.
    const auto take = [&](QStringView expected) {
        if (QStringView(html).sliced(at).startsWith(expected)) {
            at += expected.size();
            return true;
        }
        return false;
    };
    while (!take(u"</table>")) {
        if (!take(u"<tr>")) {
            return std::nullopt;
        }
        QStringList row;
        QStringList links;
        while (!take(u"</tr>")) {
            if (!take(u"<td align=\"right\">")) {
                return std::nullopt;
            }
            const qsizetype close = html.indexOf(QStringLiteral("</td>"), at);
            if (close < 0) {
                return std::nullopt;
            }
            QStringView entry = QStringView(html).sliced(at, close - at);
            QString link;
            // An entry of valueHtml: the address up to the closing quote is kept as the link, and
            // what lies between the opening tag and "</a>" (four characters) becomes the shown
            // text.
            if (entry.startsWith(linkOpen)) {
                const qsizetype quote = entry.indexOf(u'"', linkOpen.size());
                if (quote < 0 || !entry.sliced(quote).startsWith(linkRest)
                    || !entry.endsWith(u"</a>")) {
                    return std::nullopt;
                }
                link = entry.sliced(linkOpen.size(), quote - linkOpen.size()).toString();
                entry = entry.sliced(quote + linkRest.size());
                entry.chop(4);
            }
            // A tag left inside the entry makes this fail, and with it the whole table, so a table
            // is never returned with some entries missing.
            const std::optional<QString> text = unescaped(entry);
            if (!text) {
                return std::nullopt;
            }
            row << *text;
            links << link;
            at = close + 5;
        }
        table.cells << row;
        // Every entry adds to both lists, an empty link included, so cells and links have the same
        // shape.
        table.links << links;
    }
    *end = at;
    return table;
}

} // namespace

// Walks through the HTML once, and every branch moves the position forward. Nothing is dropped:
// whatever does not parse as a table or plain paragraph goes to addHtml unchanged.
QList<AnswerPiece> answerPieces(const QString &html)
{
    QList<AnswerPiece> pieces;
    const auto addHtml = [&pieces](QStringView part) {
        if (part.isEmpty()) {
            return;
        }
        // Extends the preceding piece if it is HTML too, so adjacent fragments come out as one.
        if (!pieces.isEmpty() && pieces.constLast().kind == AnswerPiece::Html) {
            pieces.last().html += part;
        } else {
            pieces << AnswerPiece{ AnswerPiece::Html, part.toString(), {}, {} };
        }
    };
    qsizetype at = 0;
    while (at < html.size()) {
        if (QStringView(html).sliced(at).startsWith(tableOpen)) {
            qsizetype end = 0;
            if (std::optional<AnswerPiece> table = tableAt(html, at, &end)) {
                pieces << std::move(*table);
                at = end;
                continue;
            }
            // A table that did not parse is kept whole up to its first "</table>" (eight
            // characters), or to the end if there is none, so that paragraphs inside it are not
            // split off.
            const qsizetype close = html.indexOf(QStringLiteral("</table>"), at);
            end = close < 0 ? html.size() : close + 8;
            addHtml(QStringView(html).sliced(at, end - at));
            at = end;
            continue;
        }
        // Also matches "<p" with attributes or a longer tag name; those fail the stricter "<p>"
        // test below and stay HTML.
        if (QStringView(html).sliced(at).startsWith(u"<p")) {
            const qsizetype close = html.indexOf(QStringLiteral("</p>"), at);
            const qsizetype end = close < 0 ? html.size() : close + 4;
            std::optional<QString> text;
            if (close >= 0 && QStringView(html).sliced(at).startsWith(u"<p>")) {
                text = unescaped(QStringView(html).sliced(at + 3, close - at - 3));
            }
            if (text) {
                pieces << AnswerPiece{ AnswerPiece::Line, *text, {}, {} };
            } else {
                addHtml(QStringView(html).sliced(at, end - at));
            }
            at = end;
            continue;
        }
        // Anything else, up to the next paragraph or table.
        qsizetype next = html.size();
        for (const QString &start : { QStringLiteral("<p"), QStringLiteral("<table") }) {
            // The search starts one character on because the current position may itself hold a
            // "<table" with other attributes; finding that again would leave the loop standing
            // still.
            const qsizetype found = html.indexOf(start, at + 1);
            if (found >= 0) {
                next = std::min(next, found);
            }
        }
        addHtml(QStringView(html).sliced(at, next - at));
        at = next;
    }
    return pieces;
}

// Writes the same tags as tableHtml but does not escape the entries, because valueHtml already
// returns HTML and its links would be destroyed.
QString matrixHtml(const ExactMatrix &m)
{
    if (m.rows() == 0 || m.columns() == 0) {
        return QStringLiteral("()");
    }
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
    for (int i = 1; i <= m.rows(); ++i) {
        html += QStringLiteral("<tr>");
        for (int j = 1; j <= m.columns(); ++j) {
            html += QStringLiteral("<td align=\"right\">") + valueHtml(m.at(i, j))
                + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString matrixText(const ExactMatrix &m)
{
    // The copies use the full fraction however long it is; shortening applies to the screen only.
    return tableText(entries(m, fractionDisplay));
}

QString matrixLatex(const ExactMatrix &m)
{
    return tableLatex(entries(m, fractionLatex));
}

} // namespace frame
