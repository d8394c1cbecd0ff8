#include "frame/core/journal/journal.h"

#include "frame/core/base/errors.h"
#include "frame/core/base/names.h"
#include "frame/core/base/sizerules.h"
#include "frame/core/exact/exact.h"
#include "frame/core/numbers/numbertext.h"

#include <QHash>

namespace frame {

namespace {

// The cell (row, column) a name stands for in one of the grids, with that grid; none otherwise.
struct CellPlace
{
    const GridShape *grid = nullptr;
    int row = 0;
    int column = 0;
};

CellPlace placeOf(const QString &name, const QList<GridShape> &grids)
{
    for (const GridShape &grid : grids) {
        if (name.size() == grid.prefix.size() + 2 && name.startsWith(grid.prefix)) {
            const int row = name.at(name.size() - 2).digitValue();
            const int column = name.at(name.size() - 1).digitValue();
            if (row >= 1 && row <= grid.capacity && column >= 1 && column <= grid.capacity) {
                return { &grid, row, column };
            }
        }
    }
    return {};
}

// The fraction exactValue finds in a text, when it is not the text's own decimal value. The
// journal shows the same texts in entry after entry: the answers are kept for the texts seen last
// (for the decimal mark they were found with).
std::optional<ExactValue> recognised(const QString &text)
{
    static QHash<QString, std::optional<ExactValue>> seen;
    static QChar seenMark;
    if (seenMark != decimalMark() || seen.size() > 20000) {
        seen.clear();
        seenMark = decimalMark();
    }
    const auto known = seen.constFind(text);
    if (known != seen.constEnd()) {
        return *known;
    }
    std::optional<ExactValue> value = exactValue(text);
    if (!value || value->kind == ExactValue::Exact) {
        value.reset();
    }
    seen.insert(text, value);
    return value;
}

QString matrixTitle(const GridShape &grid)
{
    return grid.title.isEmpty() ? QStringLiteral("Матрица")
                                : QStringLiteral("Матрица ") + grid.title;
}

} // namespace

JournalLayout::JournalLayout(const QStringList &sizeFields, const QList<GridShape> &grids,
                             const QStringList &otherNames)
    : m_names(sizeFields)
    , m_sizeCount(int(sizeFields.size()))
    , m_grids(grids)
{
    for (const GridShape &grid : grids) {
        for (int r = 1; r <= grid.capacity; ++r) {
            for (int c = 1; c <= grid.capacity; ++c) {
                m_names << cellName(grid.prefix, r, c);
            }
        }
    }
    m_names << otherNames;
    for (int i = 0; i < m_names.size(); ++i) {
        m_index.insert(m_names.at(i), i);
    }
}

int JournalLayout::indexOf(const QString &name) const
{
    return m_index.value(name, -1);
}

TextOrigin JournalLayout::origin(const Snapshot &snapshot, const QString &name) const
{
    return snapshot.origins.value(indexOf(name), TextOrigin::Typed);
}

QString JournalLayout::text(const Snapshot &snapshot, const QString &name) const
{
    const int i = indexOf(name);
    return i >= 0 && i < snapshot.texts.size() ? snapshot.texts.at(i) : QString();
}

QStringList JournalLayout::changed(const Snapshot &a, const Snapshot &b) const
{
    QStringList names;
    for (int i = 0; i < m_names.size(); ++i) {
        if (a.texts.value(i) != b.texts.value(i)) {
            names << m_names.at(i);
        }
    }
    return names;
}

QList<QStringList> JournalLayout::matrix(const Snapshot &snapshot, const GridShape &grid) const
{
    const int rows = sizeWithinCapacity(text(snapshot, grid.rows), grid.capacity).value_or(0);
    const int columns = sizeWithinCapacity(text(snapshot, grid.columns), grid.capacity).value_or(0);
    QList<QStringList> matrix;
    if (rows == 0 || columns == 0) {
        return matrix;
    }
    for (int r = 1; r <= rows; ++r) {
        QStringList row;
        for (int c = 1; c <= columns; ++c) {
            row << text(snapshot, cellName(grid.prefix, r, c));
        }
        matrix << row;
    }
    return matrix;
}

QString journalValue(const QString &text, TextOrigin origin)
{
    const std::optional<ExactValue> value
        = origin == TextOrigin::Written ? recognised(text) : std::nullopt;
    if (!value) {
        return text;
    }
    // A recognised fraction is a guess, whether or not formatReal writes it as this text.
    return QStringLiteral("≈ ") + fractionText(value->value);
}

QString valueTip(const QString &text, TextOrigin origin)
{
    const std::optional<ExactValue> value = valueOf(text, origin);
    if (!value || (!isGuess(*value) && value->value.get_den() == 1)) {
        return text;
    }
    if (isGuess(*value)) {
        return text + QStringLiteral("\n≈ ") + fractionText(value->value)
            + QStringLiteral(" (записано программой с округлением)");
    }
    return text + QStringLiteral("\n= ") + fractionText(value->value);
}

QString journalFactor(const QString &text)
{
    QString shown = journalValue(text.trimmed());
    const bool approximate = shown.startsWith(QStringLiteral("≈ "));
    if (approximate) {
        shown.remove(0, 2);
    }
    const QString approximately = approximate ? QStringLiteral("≈ ") : QString();
    if (shown.startsWith(QLatin1Char('-'))) {
        return QStringLiteral("(") + approximately + QStringLiteral("−") + shown.mid(1)
            + QLatin1Char(')');
    }
    return approximately + shown;
}

QString journalSize(const QString &rows, const QString &columns)
{
    return rows.trimmed() + QStringLiteral(" × ") + columns.trimmed();
}

QString editWording(const QStringList &changedNames, const QList<GridShape> &grids)
{
    QStringList cells;
    QStringList fields;
    for (const QString &name : changedNames) {
        const CellPlace place = placeOf(name, grids);
        if (place.grid) {
            cells << QStringLiteral("%1(%2, %3)")
                         .arg(place.grid->title)
                         .arg(place.row)
                         .arg(place.column);
        } else {
            fields << name;
        }
    }
    QStringList parts;
    if (!cells.isEmpty()) {
        parts << (cells.size() == 1 ? QStringLiteral("Изменена ячейка ")
                                    : QStringLiteral("Изменены ячейки "))
                + cells.join(QStringLiteral(", "));
    }
    if (!fields.isEmpty()) {
        const QString fieldWord
            = fields.size() == 1 ? QStringLiteral("поле ") : QStringLiteral("поля ");
        parts << (cells.isEmpty() ? (fields.size() == 1 ? QStringLiteral("Изменено ")
                                                        : QStringLiteral("Изменены "))
                                  : QString())
                + fieldWord + fields.join(QStringLiteral(", "));
    }
    return parts.join(QStringLiteral("; "));
}

QString journalText(const QList<JournalEntry> &entries, const JournalLayout &layout)
{
    QString out;
    for (int i = 0; i < entries.size(); ++i) {
        const JournalEntry &entry = entries.at(i);
        out += QStringLiteral("%1. %2\n").arg(i + 1).arg(entry.wording);
        if (!entry.error.isEmpty()) {
            out += QStringLiteral("Ошибка: ") + entry.error + QLatin1Char('\n');
        }
        for (const GridShape &grid : layout.grids()) {
            const QList<QStringList> matrix = layout.matrix(entry.after, grid);
            if (matrix.isEmpty()) {
                continue;
            }
            out += matrixTitle(grid) + QStringLiteral(":\n");
            for (int r = 0; r < matrix.size(); ++r) {
                const QStringList &row = matrix.at(r);
                QStringList shown;
                for (int c = 0; c < row.size(); ++c) {
                    shown << journalValue(
                        row.at(c), layout.origin(entry.after, cellName(grid.prefix, r + 1, c + 1)));
                }
                out += shown.join(QLatin1Char('\t')) + QLatin1Char('\n');
            }
        }
        bool answered = false;
        for (const QString &line : entry.answer) {
            answered = answered || !line.isEmpty();
        }
        if (answered) {
            out += QStringLiteral("Ответ:\n") + entry.answer.join(QLatin1Char('\n'))
                + QLatin1Char('\n');
        }
        out += QLatin1Char('\n');
    }
    return out;
}

QString latexText(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\textbackslash{}");
            break;
        case '{':
        case '}':
        case '$':
        case '&':
        case '#':
        case '_':
        case '%':
            out += QLatin1Char('\\') + c;
            break;
        case '^':
            out += QStringLiteral("\\^{}");
            break;
        case '~':
            out += QStringLiteral("\\~{}");
            break;
        case 0x2212: // minus sign
            out += QLatin1Char('-');
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString latexValue(const QString &text, TextOrigin origin)
{
    const std::optional<ExactValue> value
        = origin == TextOrigin::Written ? recognised(text) : std::nullopt;
    if (!value) {
        QString plain = latexText(text.trimmed());
        plain.replace(QLatin1Char(','), QStringLiteral("{,}"));
        return plain.isEmpty() ? QStringLiteral("\\;") : plain;
    }
    QString out = QStringLiteral("\\approx ");
    const mpq_class &q = value->value;
    if (q.get_den() == 1) {
        return out + QString::fromStdString(q.get_str());
    }
    if (sgn(q) < 0) {
        out += QLatin1Char('-');
    }
    const mpz_class numerator = abs(q.get_num());
    return out
        + QStringLiteral("\\frac{%1}{%2}")
              .arg(QString::fromStdString(numerator.get_str()),
                   QString::fromStdString(q.get_den().get_str()));
}

QString journalLatex(const QList<JournalEntry> &entries, const JournalLayout &layout)
{
    QStringList lines;
    for (int i = 0; i < entries.size(); ++i) {
        const JournalEntry &entry = entries.at(i);
        QString line = QStringLiteral("&\\text{%1. %2}").arg(i + 1).arg(latexText(entry.wording));
        if (!entry.error.isEmpty()) {
            line += QStringLiteral(" && \\text{Ошибка: %1}").arg(latexText(entry.error));
        }
        for (const GridShape &grid : layout.grids()) {
            const QList<QStringList> matrix = layout.matrix(entry.after, grid);
            if (matrix.isEmpty()) {
                continue;
            }
            QStringList rows;
            for (int r = 0; r < matrix.size(); ++r) {
                const QStringList &row = matrix.at(r);
                QStringList shown;
                for (int c = 0; c < row.size(); ++c) {
                    shown << latexValue(
                        row.at(c), layout.origin(entry.after, cellName(grid.prefix, r + 1, c + 1)));
                }
                rows << shown.join(QStringLiteral(" & "));
            }
            line += QStringLiteral(" && ");
            if (!grid.title.isEmpty()) {
                line += grid.title + QStringLiteral(" = ");
            }
            line += QStringLiteral("\\begin{pmatrix} ") + rows.join(QStringLiteral(" \\\\ "))
                + QStringLiteral(" \\end{pmatrix}");
        }
        lines << line;
        for (const QString &answerLine : entry.answer) {
            if (!answerLine.isEmpty()) {
                lines << QStringLiteral("&\\quad \\text{%1}").arg(latexText(answerLine));
            }
        }
    }
    return QStringLiteral("\\begin{align*}\n") + lines.join(QStringLiteral(" \\\\\n"))
        + QStringLiteral("\n\\end{align*}\n");
}

} // namespace frame
