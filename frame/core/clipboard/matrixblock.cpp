#include "frame/core/clipboard/matrixblock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QRegularExpression>

#include <algorithm>

namespace frame {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isBlankLine(const QString &line)
{
    return std::all_of(line.cbegin(), line.cend(), isBlank);
}

QStringList linesOf(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
}

// The line without the blanks at its end.
QString withoutTrailingBlanks(const QString &line)
{
    qsizetype end = line.size();
    while (end > 0 && isBlank(line.at(end - 1))) {
        --end;
    }
    return line.left(end);
}

void dropTrailingEmpty(QStringList &values)
{
    while (!values.isEmpty() && values.last().isEmpty()) {
        values.removeLast();
    }
}

QStringList trimmed(const QStringList &values)
{
    QStringList out;
    out.reserve(values.size());
    for (const QString &value : values) {
        out << value.trimmed();
    }
    return out;
}

// The LaTeX escapes that latexOfBlock writes, longest first, and the characters they stand for.
struct LatexEscape
{
    QStringView written;
    QChar character;
};
constexpr LatexEscape latexEscapes[] = {
    { u"\\backslash{}", u'\\' },
    { u"\\backslash", u'\\' },
    { u"\\wedge{}", u'^' },
    { u"\\wedge", u'^' },
    { u"\\sim{}", u'~' },
    { u"\\sim", u'~' },
    { u"\\&", u'&' },
    { u"\\%", u'%' },
    { u"\\#", u'#' },
    { u"\\$", u'$' },
    { u"\\_", u'_' },
    { u"\\{", u'{' },
    { u"\\}", u'}' },
};

// Skips a group {...} (no nesting needed for environment names and column arguments) starting
// at i; returns the index after it, or i when there is none there.
qsizetype skipGroup(const QString &text, qsizetype i, QChar open, QChar close)
{
    if (i < text.size() && text.at(i) == open) {
        const qsizetype end = text.indexOf(close, i + 1);
        return end < 0 ? text.size() : end + 1;
    }
    return i;
}

qsizetype skipWhiteSpace(const QString &text, qsizetype i)
{
    while (i < text.size() && text.at(i).isSpace()) {
        ++i;
    }
    return i;
}

// Skips the delimiter after \left or \right: one character, or a control word such as \lbrack
// or an escaped brace.
qsizetype skipDelimiter(const QString &text, qsizetype i)
{
    if (i >= text.size()) {
        return i;
    }
    if (text.at(i) != u'\\') {
        return i + 1;
    }
    ++i;
    if (i < text.size() && !text.at(i).isLetter()) {
        return i + 1;
    }
    while (i < text.size() && text.at(i).isLetter()) {
        ++i;
    }
    return i;
}

QList<QStringList> latexRows(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString value;
    auto endValue = [&] {
        row << value.trimmed();
        value.clear();
    };
    auto endRow = [&] {
        endValue();
        if (!std::all_of(row.cbegin(), row.cend(), [](const QString &v) { return v.isEmpty(); })) {
            rows << row;
        }
        row.clear();
    };
    qsizetype i = 0;
    while (i < text.size()) {
        const QStringView rest = QStringView(text).mid(i);
        const QChar c = text.at(i);
        if (rest.startsWith(u"{,}")) {
            value += u',';
            i += 3;
        } else if (rest.startsWith(u"\\\\")) {
            endRow();
            i = skipGroup(text, skipWhiteSpace(text, i + 2), u'[', u']');
        } else if (rest.startsWith(u"\\begin{")) {
            const qsizetype after = skipGroup(text, i + 6, u'{', u'}');
            const bool array = rest.startsWith(u"\\begin{array}");
            i = array ? skipGroup(text, skipWhiteSpace(text, after), u'{', u'}') : after;
        } else if (rest.startsWith(u"\\end{")) {
            i = skipGroup(text, i + 4, u'{', u'}');
        } else if (rest.startsWith(u"\\[") || rest.startsWith(u"\\]")) {
            i += 2;
        } else if (rest.startsWith(u"\\hline")) {
            i += 6;
        } else if (rest.startsWith(u"\\left") || rest.startsWith(u"\\right")) {
            i = skipDelimiter(text, skipWhiteSpace(text, i + (rest.startsWith(u"\\left") ? 5 : 6)));
        } else if (c == u'\\') {
            const auto escape = std::find_if(
                std::begin(latexEscapes), std::end(latexEscapes),
                [&rest](const LatexEscape &e) { return rest.startsWith(e.written); });
            if (escape != std::end(latexEscapes)) {
                value += escape->character;
                i += escape->written.size();
            } else {
                value += c;
                ++i;
            }
        } else if (c == u'&') {
            endValue();
            ++i;
        } else if (c == u'$') {
            ++i;
        } else {
            value += c;
            ++i;
        }
    }
    endRow();
    return rows;
}

QString latexText(const QString &text)
{
    QString out;
    for (QChar c : text.trimmed()) {
        switch (c.unicode()) {
        case u',':
            out += u"{,}";
            break;
        case u'\\':
            out += u"\\backslash{}";
            break;
        case u'^':
            out += u"\\wedge{}";
            break;
        case u'~':
            out += u"\\sim{}";
            break;
        case u'&':
        case u'%':
        case u'#':
        case u'$':
        case u'_':
        case u'{':
        case u'}':
            out += u'\\';
            out += c;
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

const QString cellTextsMimeType = QStringLiteral("application/x-matrix-cell-texts+json");

MatrixBlock rectangularBlock(QList<QStringList> rows)
{
    qsizetype width = 0;
    for (const QStringList &row : std::as_const(rows)) {
        width = std::max(width, row.size());
    }
    for (QStringList &row : rows) {
        while (row.size() < width) {
            row << QString();
        }
    }
    return MatrixBlock{ std::move(rows) };
}

QString plainTextOfBlock(const MatrixBlock &block)
{
    QStringList lines;
    for (const QStringList &row : block.rows) {
        lines << row.join(u'\t');
    }
    return lines.join(u'\n');
}

QString htmlOfBlock(const MatrixBlock &block)
{
    QString html = QStringLiteral("<table>");
    for (const QStringList &row : block.rows) {
        html += QStringLiteral("<tr>");
        for (const QString &text : row) {
            html += QStringLiteral("<td>") + text.toHtmlEscaped() + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString latexOfBlock(const MatrixBlock &block)
{
    QStringList lines;
    for (const QStringList &row : block.rows) {
        QStringList texts;
        for (const QString &text : row) {
            texts << latexText(text);
        }
        lines << texts.join(QStringLiteral(" & "));
    }
    return QStringLiteral("\\begin{pmatrix}\n") + lines.join(QStringLiteral(" \\\\\n"))
        + QStringLiteral("\n\\end{pmatrix}");
}

QByteArray cellsOfBlock(const MatrixBlock &block)
{
    QJsonArray rows;
    for (const QStringList &row : block.rows) {
        rows.append(QJsonArray::fromStringList(row));
    }
    return QJsonDocument(rows).toJson(QJsonDocument::Compact);
}

MatrixBlock blockOfCells(const QByteArray &data)
{
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isArray()) {
        return {};
    }
    MatrixBlock block;
    for (const QJsonValue &rowValue : document.array()) {
        if (!rowValue.isArray()) {
            return {};
        }
        QStringList row;
        for (const QJsonValue &text : rowValue.toArray()) {
            if (!text.isString()) {
                return {};
            }
            row << text.toString();
        }
        if (!block.rows.isEmpty() && row.size() != block.rows.first().size()) {
            return {};
        }
        block.rows << row;
    }
    return block;
}

bool isBlockText(const QString &text)
{
    if (text.contains(u'\t')) {
        return true;
    }
    int filled = 0;
    for (const QString &line : linesOf(text)) {
        if (!isBlankLine(line) && ++filled > 1) {
            return true;
        }
    }
    return false;
}

MatrixBlock parseBlock(const QString &text)
{
    if (text.contains(u'&') || text.contains(u"\\\\") || text.contains(u"\\begin{")) {
        return rectangularBlock(latexRows(text));
    }
    QStringList lines;
    for (const QString &line : linesOf(text)) {
        if (!isBlankLine(line)) {
            lines << line;
        }
    }
    QList<QStringList> rows;
    const auto anyLine
        = [&lines](auto predicate) { return std::any_of(lines.cbegin(), lines.cend(), predicate); };
    if (anyLine([](const QString &line) { return line.contains(u'\t'); })) {
        for (const QString &line : std::as_const(lines)) {
            QStringList values = line.split(u'\t');
            dropTrailingEmpty(values);
            rows << values;
        }
    } else if (anyLine([](const QString &line) {
                   return withoutTrailingBlanks(line).endsWith(u'|');
               })) {
        for (const QString &line : std::as_const(lines)) {
            const QString row = withoutTrailingBlanks(line);
            if (row.endsWith(u'|')) {
                QStringList values = trimmed(row.split(u'|'));
                dropTrailingEmpty(values);
                rows << values;
            }
        }
    } else if (anyLine([](const QString &line) { return line.contains(u';'); })) {
        for (const QString &line : std::as_const(lines)) {
            QStringList values = trimmed(line.split(u';'));
            dropTrailingEmpty(values);
            rows << values;
        }
    } else {
        for (const QString &line : std::as_const(lines)) {
            rows << line.split(u' ', Qt::SkipEmptyParts);
        }
    }
    // Rows left without a value (a line of tabs, a line of bars) are no rows.
    rows.removeIf([](const QStringList &row) { return row.isEmpty(); });
    return rectangularBlock(rows);
}

} // namespace frame
