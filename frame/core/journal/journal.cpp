/*
 * Turns snapshots of a form's field texts into journal steps and renders them as plain text or
 * LaTeX. A layout maps field names to indices, and a snapshot's texts and origins are read by
 * those indices, so a snapshot must be used with the layout it was made for. Two snapshots give a
 * step's heading and its matrices with the differing cells marked; the renderers then need only
 * those matrices. A text's origin decides its display: one written by the program may appear as a
 * recognised fraction after "≈", a typed one is not replaced by a fraction.
 */
#include "frame/core/journal/journal.h"

#include "frame/core/answers/answerformat.h"
#include "frame/core/base/errors.h"
#include "frame/core/base/names.h"
#include "frame/core/base/sizerules.h"
#include "frame/core/exact/exact.h"
#include "frame/core/numbers/numbertext.h"

#include <QVarLengthArray>

#include <algorithm>

namespace frame {

namespace {

// One UTF-16 unit, like the hyphen it replaces, so the swap never changes a text's length or the
// column widths taken from it.
const QChar minusSign(0x2212);

// The cell (row, column) a name stands for in one of the grids, with that grid; none otherwise.
struct CellPlace
{
    // Points into the list that was searched, so it lives no longer than that list. Null means
    // that the name is not a cell.
    const GridShape *grid = nullptr;
    int row = 0;
    int column = 0;
};

// The last two characters are the row and the column, one digit each: with prefix a and capacity
// 5, a23 is row 2, column 3, while a60 is no cell. digitValue gives −1 for anything but a digit,
// which the range check rejects. A grid that does not match leaves the search to the next one.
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
    // Shared by all calls without a lock, so callers must stay on one thread.
    static QHash<QString, std::optional<ExactValue>> seen;
    static QChar seenMark;
    // The whole cache is dropped when the decimal mark changes, since the same text may then read
    // as another number, or when it has grown past 20000 texts.
    if (seenMark != decimalMark() || seen.size() > 20000) {
        seen.clear();
        seenMark = decimalMark();
    }
    const auto known = seen.constFind(text);
    if (known != seen.constEnd()) {
        return *known;
    }
    std::optional<ExactValue> value = exactValue(text);
    // Texts with nothing to recognise, exact decimals included, are stored as an empty answer, so
    // they too are worked out only once.
    if (!value || value->kind == ExactValue::Exact) {
        value.reset();
    }
    seen.insert(text, value);
    return value;
}

// A shown value with the minus sign "−" for a leading "-" (after "≈ " too).
QString displayed(QString text)
{
    // "≈ " is two characters long, so the sign to replace is at 2 after it and at 0 otherwise: "≈
    // -1/3" becomes "≈ −1/3".
    const int at = text.startsWith(QStringLiteral("≈ ")) ? 2 : 0;
    if (text.size() > at && text.at(at) == QLatin1Char('-')) {
        text[at] = minusSign;
    }
    return text;
}

bool latexKnows(char16_t c);
const QHash<char16_t, QString> &declaredSigns();

// LaTeX a program wrote, as it stands but for the characters the document cannot set: those
// written as their code ("[U+2603]").
QString latexSigns(const QString &latex)
{
    QString out;
    out.reserve(latex.size());
    for (const QChar c : latex) {
        const char16_t u = c.unicode();
        // ASCII passes untouched, backslashes and braces included, because the text is LaTeX
        // already. latexText is the one that escapes.
        if (u < 0x80 || latexKnows(u) || declaredSigns().contains(u)) {
            out += c;
        } else {
            // The loop goes by UTF-16 units, so a character beyond U+FFFF comes out as two codes,
            // one for each surrogate.
            out += QStringLiteral("[U+%1]").arg(int(u), 4, 16, QLatin1Char('0')).toUpper();
        }
    }
    return out;
}

QString matrixTitle(const ShownMatrix &matrix)
{
    return matrix.title.isEmpty() ? QStringLiteral("Матрица") : matrix.title;
}

// The Unicode signs a LaTeX document declares, with what it writes for them.
const QHash<char16_t, QString> &declaredSigns()
{
    // Built once, on first use. Both escaping functions let these signs through and solutionLatex
    // declares each of them in its preamble, so a sign added here is accepted and defined
    // together.
    static const QHash<char16_t, QString> signs = [] {
        QHash<char16_t, QString> s{
            { 0x2212, QStringLiteral("-") },        { 0x00B7, QStringLiteral("\\cdot") },
            { 0x00D7, QStringLiteral("\\times") },  { 0x2192, QStringLiteral("\\rightarrow") },
            { 0x2248, QStringLiteral("\\approx") }, { 0x2260, QStringLiteral("\\neq") },
            { 0x0394, QStringLiteral("\\Delta") },  { 0x1D62, QStringLiteral("_{i}") },
            { 0x2C7C, QStringLiteral("_{j}") },     { 0x2071, QStringLiteral("^{i}") },
            { 0x02B2, QStringLiteral("^{j}") },     { 0x207A, QStringLiteral("^{+}") },
            { 0x207B, QStringLiteral("^{-}") },     { 0x00B9, QStringLiteral("^{1}") },
            { 0x00B2, QStringLiteral("^{2}") },     { 0x00B3, QStringLiteral("^{3}") },
            { 0x2264, QStringLiteral("\\leq") },    { 0x2265, QStringLiteral("\\geq") },
            { 0x1D40, QStringLiteral("^{T}") },     { 0x00B1, QStringLiteral("\\pm") },
            { 0x221E, QStringLiteral("\\infty") },  { 0x2070, QStringLiteral("^{0}") },
            { 0x2026, QStringLiteral("\\dots") },
        };
        // Superscripts 1, 2 and 3 have codes outside this block and are listed above with 0. Here
        // d = 4 gives U+2074, written as ^{4}.
        for (char16_t d = 4; d <= 9; ++d) {
            s.insert(char16_t(0x2070 + d), QStringLiteral("^{%1}").arg(int(d)));
        }
        for (char16_t d = 0; d <= 9; ++d) {
            s.insert(char16_t(0x2080 + d), QStringLiteral("_{%1}").arg(int(d)));
        }
        return s;
    }();
    return signs;
}

// Characters LaTeX with T2A and utf8 input takes as they are, beside ASCII and the declared
// signs: Cyrillic, the dashes, the ellipsis, the guillemets, the numero sign.
bool latexKnows(char16_t c)
{
    // Ё and ё (U+0401, U+0451) lie outside the unbroken range from А to я and need tests of their
    // own.
    return (c >= 0x0410 && c <= 0x044F) || c == 0x0401 || c == 0x0451 || c == 0x2013 || c == 0x2014
        || c == 0x2026 || c == 0x00AB || c == 0x00BB || c == 0x2116;
}

QString latexMatrix(const ShownMatrix &matrix)
{
    QStringList rows;
    for (int r = 0; r < matrix.texts.size(); ++r) {
        QStringList shown;
        const QStringList &row = matrix.texts.at(r);
        for (int c = 0; c < row.size(); ++c) {
            // origin counts rows and columns from 0, marked from 1, hence the shift in the next
            // call only.
            const QString value = latexValue(row.at(c), matrix.origin(r, c));
            shown << (matrix.marked(r + 1, c + 1) ? QStringLiteral("\\mathbf{%1}").arg(value)
                                                  : value);
        }
        rows << shown.join(QStringLiteral(" & "));
    }
    QString out = QStringLiteral("\\[ ");
    out += matrix.title.isEmpty() ? QString()
                                  : QStringLiteral("\\text{%1} = ").arg(latexText(matrix.title));
    return out + QStringLiteral("\\begin{pmatrix} ") + rows.join(QStringLiteral(" \\\\ "))
        + QStringLiteral(" \\end{pmatrix} \\]\n");
}

QString latexLines(const QStringList &lines)
{
    QStringList escaped;
    for (const QString &line : lines) {
        const QString text = latexText(line.trimmed());
        // An empty box keeps an empty line as a line of its own between two line breaks.
        escaped << (text.isEmpty() ? QStringLiteral("\\mbox{}") : text);
    }
    return QStringLiteral("{\\small\\noindent ") + escaped.join(QStringLiteral("\\\\\n"))
        + QStringLiteral("\\par}\n");
}

} // namespace

// Fixes the index order that snapshots follow: the size fields, then each grid's cells row by row
// up to its full capacity, then the other names. Changing this order changes which text every
// stored index means.
JournalLayout::JournalLayout(const QStringList &sizeFields, const QList<GridShape> &grids,
                             const QStringList &otherNames, const QHash<QString, QString> &titles)
    : m_names(sizeFields)
    , m_sizeCount(int(sizeFields.size()))
    , m_grids(grids)
    , m_titles(titles)
{
    for (const GridShape &grid : grids) {
        // Noted before the grid's cells are added, so that cellIndex can compute a cell's index
        // without building its name.
        m_gridStarts << int(m_names.size());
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
    // An unknown name has index −1, for which value falls back to Typed.
    return snapshot.origins.value(indexOf(name), TextOrigin::Typed);
}

QString JournalLayout::text(const Snapshot &snapshot, const QString &name) const
{
    const int i = indexOf(name);
    // An unknown name and a snapshot shorter than the layout both read as an empty text.
    return i >= 0 && i < snapshot.texts.size() ? snapshot.texts.at(i) : QString();
}

QStringList JournalLayout::changed(const Snapshot &a, const Snapshot &b) const
{
    QStringList names;
    for (int i = 0; i < m_names.size(); ++i) {
        // value gives an empty string past the end, so against an empty snapshot the changed names
        // are those of the non-empty fields.
        if (a.texts.value(i) != b.texts.value(i)) {
            names << m_names.at(i);
        }
    }
    return names;
}

int JournalLayout::cellIndex(const GridShape &grid, int row, int column) const
{
    if (row < 1 || column < 1 || row > grid.capacity || column > grid.capacity) {
        return -1;
    }
    qsizetype g = &grid - m_grids.constData();
    if (g < 0 || g >= m_grids.size()) {
        // A copy of one of the grids: found by its prefix.
        g = 0;
        while (g < m_grids.size() && m_grids.at(g).prefix != grid.prefix) {
            ++g;
        }
        if (g == m_grids.size()) {
            return -1;
        }
    }
    const GridShape &own = m_grids.at(g);
    // A grid passed as a copy has to agree with the layout's own in capacity as well, because the
    // capacity is the row length in the index.
    if (own.prefix != grid.prefix || own.capacity != grid.capacity) {
        return -1;
    }
    // Rows take their full capacity whatever the matrix's current size: with start 2 and capacity
    // 5, row 2, column 3 is 2 + 5 + 2 = 9.
    return m_gridStarts.at(g) + (row - 1) * own.capacity + column - 1;
}

QList<QStringList> JournalLayout::matrix(const Snapshot &snapshot, const GridShape &grid) const
{
    // The size is read from the same snapshot as the cells. A size text that gives no value counts
    // as 0 and makes the matrix empty, so a non-empty result always has a first row with at least
    // one column.
    const int rows = sizeWithinCapacity(text(snapshot, grid.rows), grid.capacity).value_or(0);
    const int columns = sizeWithinCapacity(text(snapshot, grid.columns), grid.capacity).value_or(0);
    QList<QStringList> matrix;
    if (rows == 0 || columns == 0) {
        return matrix;
    }
    matrix.reserve(rows);
    for (int r = 1; r <= rows; ++r) {
        QStringList row;
        row.reserve(columns);
        for (int c = 1; c <= columns; ++c) {
            const int i = cellIndex(grid, r, c);
            row << (i >= 0 && i < snapshot.texts.size() ? snapshot.texts.at(i) : QString());
        }
        matrix << row;
    }
    return matrix;
}

bool ShownMatrix::marked(int row, int column) const
{
    // Row and column count from 1, as the marks do. A marked row or column covers all its cells.
    return markedRows.contains(row) || markedColumns.contains(column)
        || markedCells.contains(std::pair(row, column));
}

TextOrigin ShownMatrix::origin(int row, int column) const
{
    // Counts from 0. A matrix without origins counts as written by the program, so its values may
    // be shown as fractions; for a snapshot the layout's default is Typed instead.
    return origins.value(row).value(column, TextOrigin::Written);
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

QString shownValue(const QString &text, TextOrigin origin)
{
    // journalValue leaves a typed hyphen alone; the typographic minus is put in only at this last
    // step, for display.
    return displayed(journalValue(text.trimmed(), origin));
}

QString valueTip(const QString &text, TextOrigin origin)
{
    const std::optional<ExactValue> value = valueOf(text, origin);
    // An exact whole number needs no second line. A guess gets one even when it is whole, since it
    // is not the text's own value.
    if (!value || (!isGuess(*value) && value->value.get_den() == 1)) {
        return text;
    }
    if (isGuess(*value)) {
        return text + QStringLiteral("\n≈ ") + fractionText(value->value)
            + QStringLiteral(" (записано программой с округлением)");
    }
    return text + QStringLiteral("\n= ") + fractionText(value->value);
}

QString journalFactor(const QString &text, TextOrigin origin)
{
    QString shown = journalValue(text.trimmed(), origin);
    const bool approximate = shown.startsWith(QStringLiteral("≈ "));
    if (approximate) {
        shown.remove(0, 2);
    }
    const QString approximately = approximate ? QStringLiteral("≈ ") : QString();
    // Either form of minus may begin the text. The brackets let a negative factor follow another
    // sign: "-2" becomes "(−2)" and "≈ -1/3" becomes "(≈ −1/3)", with the mark inside.
    if (shown.startsWith(QLatin1Char('-')) || shown.startsWith(minusSign)) {
        return QStringLiteral("(") + approximately + minusSign + shown.mid(1) + QLatin1Char(')');
    }
    return approximately + shown;
}

QString journalSize(const QString &rows, const QString &columns)
{
    return rows.trimmed() + QStringLiteral(" × ") + columns.trimmed();
}

QString romanRow(int row)
{
    // Entry 0 only fills the place, so that the row number is the index. Rows outside 1 to 10 are
    // written in digits.
    static const char *const numerals[]
        = { "", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X" };
    return row >= 1 && row <= 10 ? QString::fromLatin1(numerals[row]) : QString::number(row);
}

// Words the step that adds a multiple of one row to another. The factor's sign becomes the
// operator and only its magnitude is printed: target 2, source 1 and factor -3 give "II − 3 · I →
// II".
QString combinationText(int target, int source, const QString &factor, TextOrigin origin)
{
    const QString into = QStringLiteral(" → ") + romanRow(target);
    const std::optional<ExactValue> value = valueOf(factor, origin);
    if (!value) {
        // A factor without a numeric value has no sign to move out, so it stays in brackets as
        // typed.
        return romanRow(target) + QStringLiteral(" + (") + factor.trimmed() + QStringLiteral(") · ")
            + romanRow(source) + into;
    }
    const QString sign = sgn(value->value) < 0 ? QStringLiteral(" − ") : QStringLiteral(" + ");
    QString magnitude = journalValue(factor.trimmed(), origin);
    const bool approximate = magnitude.startsWith(QStringLiteral("≈ "));
    if (approximate) {
        magnitude.remove(0, 2);
    }
    // The operator already carries the sign; left here, it would appear twice.
    if (magnitude.startsWith(QLatin1Char('-')) || magnitude.startsWith(minusSign)) {
        magnitude.remove(0, 1);
    }
    // Factors of 1 and −1 are left out, as in "II − I → II". The text is compared, not the value,
    // so "1.0" is still printed, and so is an approximate 1.
    if (!approximate && magnitude == QLatin1String("1")) {
        return romanRow(target) + sign + romanRow(source) + into;
    }
    if (approximate) {
        magnitude = QStringLiteral("(≈ ") + magnitude + QLatin1Char(')');
    }
    return romanRow(target) + sign + magnitude + QStringLiteral(" · ") + romanRow(source) + into;
}

QString elementName(const GridShape &grid, int row, int column)
{
    // A grid without a title calls its elements a.
    const QString letter = grid.title.isEmpty() ? QStringLiteral("a") : grid.title.toLower();
    return letter + subscript(row) + subscript(column);
}

QString elementNameOf(const QList<GridShape> &grids, const QString &name)
{
    const CellPlace place = placeOf(name, grids);
    // The name of any other field comes back unchanged.
    return place.grid ? elementName(*place.grid, place.row, place.column) : name;
}

// Shows the state after the step; before serves only to find the marks. Grids without a usable
// size are left out, so positions in the result need not match those in the layout's list.
QList<ShownMatrix> gridMatrices(const JournalLayout &layout, const Snapshot &before,
                                const Snapshot &after)
{
    QList<ShownMatrix> matrices;
    for (const GridShape &grid : layout.grids()) {
        ShownMatrix shown;
        shown.title = grid.title;
        shown.texts = layout.matrix(after, grid);
        if (shown.texts.isEmpty()) {
            continue;
        }
        shown.origins.reserve(shown.texts.size());
        for (int r = 0; r < shown.texts.size(); ++r) {
            QList<TextOrigin> row;
            row.reserve(shown.texts.at(r).size());
            for (int c = 0; c < shown.texts.at(r).size(); ++c) {
                row << after.origins.value(layout.cellIndex(grid, r + 1, c + 1), TextOrigin::Typed);
            }
            shown.origins << row;
        }
        const QList<QStringList> old = layout.matrix(before, grid);
        // Cells are compared only between matrices of equal size, so neither a resize nor an empty
        // first snapshot marks anything. The row counts are compared first: shown.texts is not
        // empty, so when they agree old.first() exists.
        if (!before.texts.isEmpty() && old.size() == shown.texts.size()
            && old.first().size() == shown.texts.first().size()) {
            for (int r = 0; r < old.size(); ++r) {
                for (int c = 0; c < old.at(r).size(); ++c) {
                    if (old.at(r).at(c) != shown.texts.at(r).at(c)) {
                        shown.markedCells.append({ r + 1, c + 1 });
                    }
                }
            }
        }
        matrices << shown;
    }
    return matrices;
}

// Each grid adds at most one phrase to the heading, then the changed fields outside the grids are
// named together.
StepView editView(const JournalLayout &layout, const Snapshot &before, const Snapshot &after)
{
    StepView view;
    view.matrices = gridMatrices(layout, before, after);
    const QStringList changed = layout.changed(before, after);
    QStringList parts;
    QStringList fields;
    // Per grid: typed anew (a size changed, or every cell inside), or its changed elements.
    for (const GridShape &grid : layout.grids()) {
        const bool resized = changed.contains(grid.rows) || changed.contains(grid.columns);
        const QList<QStringList> matrix = layout.matrix(after, grid);
        QStringList elements;
        int inside = 0;
        for (const QString &name : changed) {
            const CellPlace place = placeOf(name, layout.grids());
            if (place.grid && place.grid->prefix == grid.prefix) {
                // An empty matrix already fails the row test, because rows start at 1; the second
                // test only keeps first() from being called on it.
                const bool within = place.row <= matrix.size()
                    && (matrix.isEmpty() || place.column <= matrix.first().size());
                if (within) {
                    elements << elementName(grid, place.row, place.column);
                    ++inside;
                }
            }
        }
        const int cells = matrix.isEmpty() ? 0 : int(matrix.size() * matrix.first().size());
        const QString title = grid.title.isEmpty() ? QString() : grid.title + QLatin1Char(' ');
        // In a 2 × 2 matrix four changed cells count as a new matrix, three are listed one by one.
        // A 1 × 1 matrix is excepted, so a change to its single cell reads as a changed element
        // unless the size changed too.
        if ((resized || (cells > 1 && inside == cells)) && !matrix.isEmpty()) {
            parts << QStringLiteral("Введена матрица ") + title
                    + journalSize(QString::number(matrix.size()),
                                  QString::number(matrix.first().size()));
        } else if (resized) {
            // Reached only with an empty matrix, where the size fields give no usable size, so
            // their texts are quoted as they stand.
            parts << QStringLiteral("Изменён размер матрицы ") + title
                    + journalSize(layout.text(after, grid.rows), layout.text(after, grid.columns));
        } else if (!elements.isEmpty()) {
            parts << (elements.size() == 1 ? QStringLiteral("Изменён элемент ")
                                           : QStringLiteral("Изменены элементы "))
                    + elements.join(QStringLiteral(", "));
        }
    }
    for (const QString &name : changed) {
        if (placeOf(name, layout.grids()).grid) {
            continue;
        }
        bool size = false;
        for (const GridShape &grid : layout.grids()) {
            size = size || name == grid.rows || name == grid.columns;
        }
        // A size field is already covered by its grid's phrase above.
        if (!size) {
            fields << layout.title(name);
        }
    }
    if (!fields.isEmpty()) {
        parts << QStringLiteral("Изменены поля: ") + fields.join(QStringLiteral(", "));
    }
    if (parts.isEmpty()) {
        // Only cells beyond the sizes changed: they are not part of the matrix.
        parts << QStringLiteral("Изменены ячейки за пределами матрицы");
    }
    // One sentence: the parts after the first begin in lower case.
    for (int i = 1; i < parts.size(); ++i) {
        // Each part begins with a fixed word, so its first character exists.
        parts[i][0] = parts[i].at(0).toLower();
    }
    view.heading = parts.join(QStringLiteral("; "));
    return view;
}

// Works in two passes, because a column's width is known only after all its values have been
// formatted: the first collects texts and widths, the second draws the lines. starts and lengths
// tell where each value stands in its line, so that a caller can place marks.
MatrixArt matrixArt(const ShownMatrix &matrix)
{
    MatrixArt art;
    const int rows = int(matrix.texts.size());
    if (rows == 0) {
        return art;
    }
    // The values as shown, row after row (row r's from first[r]), and each column's width.
    QVarLengthArray<QString, 64> shown;
    // The extra entry makes first[r + 1] − first[r] the number of values in row r for the last row
    // too. Rows may differ in length.
    QVarLengthArray<qsizetype, 16> first(rows + 1);
    QVarLengthArray<qsizetype, 16> widths;
    for (int r = 0; r < rows; ++r) {
        const QStringList &row = matrix.texts.at(r);
        first[r] = shown.size();
        for (int c = 0; c < row.size(); ++c) {
            shown.append(shownValue(row.at(c), matrix.origin(r, c)));
            if (widths.size() <= c) {
                widths.append(0);
            }
            widths[c] = std::max(widths[c], shown.back().size());
        }
    }
    first[rows] = shown.size();
    // Four characters for the two borders, then each column with a gap of two. That is one gap
    // more than a line needs, and it only sizes the reservation.
    qsizetype widest = 4;
    for (const qsizetype width : widths) {
        widest += width + 2;
    }
    art.lines.reserve(rows);
    art.starts.reserve(rows);
    art.lengths.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        QStringView open = u"│ ";
        QStringView close = u" │";
        if (rows == 1) {
            open = u"[ ";
            close = u" ]";
        } else if (r == 0) {
            open = u"┌ ";
            close = u" ┐";
        } else if (r == rows - 1) {
            open = u"└ ";
            close = u" ┘";
        }
        QString line;
        line.reserve(widest);
        line += open;
        const qsizetype count = first[r + 1] - first[r];
        QList<int> starts;
        QList<int> lengths;
        starts.reserve(count);
        lengths.reserve(count);
        for (qsizetype c = 0; c < count; ++c) {
            if (c > 0) {
                line += u"  ";
            }
            const QString &value = shown[first[r] + c];
            // Padding goes before the value, so columns are aligned to the right: in a column of
            // width 4, "−2" gets two spaces first, and its start is noted after them.
            line.resize(line.size() + widths[c] - value.size(), QLatin1Char(' '));
            starts << int(line.size());
            lengths << int(value.size());
            line += value;
        }
        line += close;
        art.lines << std::move(line);
        art.starts << std::move(starts);
        art.lengths << std::move(lengths);
    }
    return art;
}

QString entryHeading(const SolutionEntry &entry)
{
    // The heading is put in last, so a percent sign followed by a digit in it is not taken for a
    // placeholder.
    return QStringLiteral("%1. %2").arg(entry.number).arg(entry.view.heading);
}

QString solutionText(const Solution &solution)
{
    QString out;
    if (!solution.title.isEmpty()) {
        out += solution.title + QStringLiteral("\n\n");
    }
    for (const SolutionEntry &entry : solution.entries) {
        out += entryHeading(entry) + QLatin1Char('\n');
        // An entry with an error still shows its matrices and answer below.
        if (!entry.error.isEmpty()) {
            out += QStringLiteral("Ошибка: ") + entry.error + QLatin1Char('\n');
        }
        for (const ShownMatrix &matrix : entry.view.matrices) {
            out += matrixTitle(matrix) + QStringLiteral(" =\n");
            const MatrixArt art = matrixArt(matrix);
            for (int r = 0; r < art.lines.size(); ++r) {
                out += art.lines.at(r)
                    + (matrix.markedRows.contains(r + 1) ? QStringLiteral("  ←") : QString())
                    + QLatin1Char('\n');
            }
            if (!matrix.markedColumns.isEmpty() && !art.lines.isEmpty()) {
                // One line of arrows under the whole matrix, as wide as its rows.
                QString marks(art.lines.first().size(), QLatin1Char(' '));
                for (const int column : matrix.markedColumns) {
                    // Column numbers outside the first row are ignored.
                    if (column >= 1 && column <= art.starts.first().size()) {
                        const int c = column - 1;
                        // The arrow goes under the last character of the first row's value, which
                        // is the column's right edge because of the alignment: start 2 and length
                        // 3 give position 4.
                        marks[art.starts.first().at(c) + art.lengths.first().at(c) - 1]
                            = QChar(0x2191);
                    }
                }
                // When none of the marked columns exists the line holds only spaces and is
                // dropped.
                out += marks.trimmed().isEmpty() ? QString() : marks + QLatin1Char('\n');
            }
        }
        if (!entry.answer.isEmpty()) {
            out += entry.answer.join(QLatin1Char('\n')) + QLatin1Char('\n');
        }
        out += QLatin1Char('\n');
    }
    if (!solution.answers.isEmpty()) {
        out += QStringLiteral("Ответ\n");
        for (const AnswerSection &section : solution.answers) {
            out += section.title + QLatin1Char('\n') + section.text + QStringLiteral("\n\n");
        }
    }
    return out;
}

QString latexText(const QString &text)
{
    QString out;
    const QHash<char16_t, QString> &declared = declaredSigns();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // A continue in these cases moves on to the next character of the text; only the default
        // case reaches the tests after the switch.
        switch (u) {
        case '\\':
            out += QStringLiteral("\\textbackslash{}");
            continue;
        case '{':
        case '}':
        case '$':
        case '&':
        case '#':
        case '_':
        case '%':
            out += QLatin1Char('\\') + c;
            continue;
        case '^':
            out += QStringLiteral("\\^{}");
            continue;
        case '~':
            out += QStringLiteral("\\~{}");
            continue;
        case '|':
            out += QStringLiteral("\\textbar{}");
            continue;
        case '<':
            out += QStringLiteral("\\textless{}");
            continue;
        case '>':
            out += QStringLiteral("\\textgreater{}");
            continue;
        // A blank line would end the paragraph inside a command's argument such as that of
        // \textbf, so line breaks become spaces.
        case '\t':
        case '\n':
        case '\r':
            out += QLatin1Char(' ');
            continue;
        default:
            break;
        }
        if ((u >= 0x20 && u < 0x7F) || declared.contains(u) || latexKnows(u)) {
            out += c;
        } else if (u == 0x00A0) {
            // The tie is LaTeX's own no-break space.
            out += QLatin1Char('~');
        } else {
            out += QStringLiteral("[U+%1]").arg(int(u), 4, 16, QLatin1Char('0')).toUpper();
        }
    }
    return out;
}

QString latexValue(const QString &text, TextOrigin origin)
{
    const std::optional<ExactValue> value
        = origin == TextOrigin::Written ? recognised(text) : std::nullopt;
    if (value) {
        return QStringLiteral("\\approx ") + fractionLatex(value->value);
    }
    QString plain = latexText(text.trimmed());
    // An empty cell gets a space command, so that its place in the row is not left blank in the
    // source.
    if (!decimalValue(text)) {
        // No number: text, not math (a letter of any alphabet).
        return plain.isEmpty() ? QStringLiteral("\\;") : QStringLiteral("\\text{%1}").arg(plain);
    }
    // In math mode a comma is punctuation with a space after it. In braces it is an ordinary
    // character, so 1,5 written as 1{,}5 stays together.
    plain.replace(QLatin1Char(','), QStringLiteral("{,}"));
    return plain;
}

QString solutionLatex(const Solution &solution, bool standalone)
{
    QString body;
    for (const SolutionEntry &entry : solution.entries) {
        body += QStringLiteral("\\noindent\\textbf{%1}\\par\n").arg(latexText(entryHeading(entry)));
        if (!entry.error.isEmpty()) {
            body += QStringLiteral("\\noindent Ошибка: %1\\par\n").arg(latexText(entry.error));
        }
        for (const ShownMatrix &matrix : entry.view.matrices) {
            body += latexMatrix(matrix);
        }
        if (!entry.answer.isEmpty()) {
            body += latexLines(entry.answer);
        }
        body += QStringLiteral("\\medskip\n\n");
    }
    if (!solution.answers.isEmpty()) {
        body += QStringLiteral("\\subsection*{Ответ}\n");
        for (const AnswerSection &section : solution.answers) {
            body += QStringLiteral("\\noindent\\textbf{%1}\\par\n").arg(latexText(section.title));
            // Blank formulas are skipped together with their environment, leaving only the
            // section's title. The others are LaTeX already and go through latexSigns, since
            // latexText would escape their commands.
            if (!section.latex.trimmed().isEmpty()) {
                body += QStringLiteral("\\begin{gather*}\n") + latexSigns(section.latex)
                    + QStringLiteral("\n\\end{gather*}\n");
            }
        }
    }
    // The bare body carries neither the title nor a preamble. The document that takes it in must
    // load amsmath for pmatrix and gather* and declare the signs itself.
    if (!standalone) {
        return body;
    }
    QString preamble = QStringLiteral("\\documentclass[a4paper,11pt]{article}\n"
                                      "\\usepackage[T2A]{fontenc}\n"
                                      "\\usepackage[utf8]{inputenc}\n"
                                      "\\usepackage[russian]{babel}\n"
                                      "\\usepackage{amsmath}\n");
    QList<char16_t> signs = declaredSigns().keys();
    // The order of a QHash's keys can differ from run to run; sorting gives the same preamble each
    // time.
    std::sort(signs.begin(), signs.end());
    for (const char16_t sign : signs) {
        const QString code = QStringLiteral("%1").arg(int(sign), 4, 16, QLatin1Char('0')).toUpper();
        // \ensuremath lets a declared sign stand in running text as well as in formulas, and
        // headings and answers use both.
        preamble += QStringLiteral("\\DeclareUnicodeCharacter{%1}{\\ensuremath{%2}}\n")
                        .arg(code, declaredSigns().value(sign));
    }
    return preamble
        + QStringLiteral("\\begin{document}\n\\section*{%1}\n").arg(latexText(solution.title))
        + body + QStringLiteral("\\end{document}\n");
}

} // namespace frame
