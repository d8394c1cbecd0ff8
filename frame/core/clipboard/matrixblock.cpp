/*
 * Turns a pasted text, an HTML table or the exact JSON form into a rectangular block of cell
 * texts, and writes a block back out as tab-separated text, HTML, LaTeX or JSON. The form is
 * guessed from features of the text; a reader for that form then passes raw values one by one to a
 * shared Rows object, which enforces the limits and writes the first refusal straight into the
 * BlockReading. After a reading that was not refused, settle pads the rows to one width, rewrites
 * numbers and fractions where the reading is forgiving, and checks the final texts. That order
 * matters, because settle sets the outcome itself and would overwrite a refusal. The LaTeX and
 * HTML writers escape a text so that the matching reader gives back the same characters.
 */
#include "frame/core/clipboard/matrixblock.h"

#include "frame/core/exact/exact.h"
#include "frame/core/numbers/numbertext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <gmpxx.h>

#include <algorithm>
#include <optional>

namespace frame {

namespace {

using Outcome = BlockReading::Outcome;
using Form = BlockReading::Form;

// A value is refused while it is being read once it grows past this (the longest cell text
// with room for blanks and a fraction's digits, which become shorter).
constexpr qsizetype longestRawValue = 64;

// The exact form of a full 8 x 8 block of the longest texts, each character written as a
// surrogate pair of \u escapes: no cell texts this system copies are longer.
constexpr qsizetype longestCellTextsData = 8 * 8 * (longestCellText * 12 + 3) + 8 * 3 + 16;

// The dashes that a pasted number may carry for its minus sign.
constexpr char16_t dashes[]
    = { 0x2010, 0x2011, 0x2012, 0x2013, 0x2014, 0x2015, 0x2212, 0xFE58, 0xFE63, 0xFF0D };

bool isDash(QChar c)
{
    return std::find(std::begin(dashes), std::end(dashes), c.unicode()) != std::end(dashes);
}

// The characters the forgiving reading may rewrite. A form that writes one of them so that it
// stands exactly ({,} in LaTeX, a character reference in HTML) gives it to the values as a
// stand-in from the private use area, which the rewriting passes over and which becomes the
// character again at the end; the text itself may hold no private use character.
constexpr char16_t keptExactly[] = { u',',   u'.',   u'/',   u' ',   0x2010, 0x2011, 0x2012,
                                     0x2013, 0x2014, 0x2015, 0x2212, 0xFE58, 0xFE63, 0xFF0D };
constexpr char16_t standInBase = 0xE000;

// Maps a listed character to standInBase plus its position in the table: ',' becomes U+E000 and
// '.' U+E001. Any other character comes back unchanged. restoreStandIns goes back by the same
// position.
QChar exactly(QChar c)
{
    const auto *at = std::find(std::begin(keptExactly), std::end(keptExactly), c.unicode());
    return at == std::end(keptExactly) ? c : QChar(char16_t(standInBase + (at - keptExactly)));
}

bool isPrivateUse(QChar c)
{
    return c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF;
}

void restoreStandIns(QString &value)
{
    for (QChar &c : value) {
        // The subtraction is done in int, so a character below standInBase gives a negative index
        // and is passed over.
        const int index = c.unicode() - standInBase;
        if (index >= 0 && index < int(std::size(keptExactly))) {
            c = QChar(keptExactly[index]);
        }
    }
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Strips spaces and tabs only; a line break or a no-break space at the edge stays. The result is a
// view into the same characters, so the text behind it must outlive it.
QStringView trimmedBlanks(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text.at(start))) {
        ++start;
    }
    while (end > start && isBlank(text.at(end - 1))) {
        --end;
    }
    return text.mid(start, end - start);
}

// An empty line counts as blank too, since all_of holds for no characters.
bool isBlankLine(QStringView line)
{
    return std::all_of(line.begin(), line.end(), isBlank);
}

// Calls take(line) for each line of text (cut at CR LF, LF or CR) until it returns false.
template <typename Take> bool forEachLine(QStringView text, Take take)
{
    qsizetype start = 0;
    // With <= an empty text still gives one empty line, and "a\n" gives "a" and then an empty
    // line.
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && !isLineBreak(text.at(end))) {
            ++end;
        }
        if (!take(text.mid(start, end - start))) {
            return false;
        }
        if (end >= text.size()) {
            break;
        }
        // CR LF is stepped over as one break, so it makes no empty line in between.
        start = end
            + (text.at(end) == u'\r' && end + 1 < text.size() && text.at(end + 1) == u'\n' ? 2 : 1);
    }
    return true;
}

// Whether text (trimmed of blanks) is a number with the given decimal mark, and whether it
// uses that mark.
struct NumberShape
{
    bool number = false;
    // Stays false unless the whole text is a number: "1,5x" reports neither field.
    bool usesMark = false;
};

// Accepts an optional sign, ASCII digits with at most one mark among or beside them, and an
// optional exponent. With the mark ',' the text "-1,5e3" is a number that uses the mark, "12" is a
// number that does not, and "1.5" is no number.
NumberShape shapeOf(QStringView text, QChar mark)
{
    NumberShape shape;
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Moves i past a run of digits and returns the length of the run, so the caller can tell when
    // there was none.
    auto digits = [&] {
        const qsizetype from = i;
        while (i < n && text.at(i) >= u'0' && text.at(i) <= u'9') {
            ++i;
        }
        return i - from;
    };
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        ++i;
    }
    qsizetype mantissa = digits();
    if (i < n && text.at(i) == mark) {
        ++i;
        shape.usesMark = true;
        mantissa += digits();
    }
    // Digits on both sides of the mark are counted together, so ",5" and "5," pass and a lone ","
    // or "+" does not.
    if (mantissa == 0) {
        return {};
    }
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        ++i;
        if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
            ++i;
        }
        if (digits() == 0) {
            return {};
        }
    }
    // Anything left over after the number, even a blank, makes the text no number; callers trim
    // first.
    shape.number = i == n;
    if (!shape.number) {
        shape.usesMark = false;
    }
    return shape;
}

// A fraction of integers "p/q" (a sign before p, blanks around the bar allowed).
std::optional<mpq_class> fractionOf(QStringView text, bool &zeroDenominator)
{
    // The cut is at the first bar. In "1/2/3" the second bar stays in q, fails the digit test
    // below and makes the text no fraction.
    const qsizetype bar = text.indexOf(u'/');
    if (bar < 0) {
        return std::nullopt;
    }
    QStringView p = trimmedBlanks(text.left(bar));
    const QStringView q = trimmedBlanks(text.mid(bar + 1));
    bool negative = false;
    if (!p.isEmpty() && (p.front() == u'+' || p.front() == u'-')) {
        negative = p.front() == u'-';
        p = p.mid(1);
    }
    // Letting only ASCII digits through means the GMP constructors below get strings they can
    // parse; mpz_class throws on a string that is no number.
    auto allDigits = [](QStringView s) {
        return !s.isEmpty()
            && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    if (!allDigits(p) || !allDigits(q)) {
        return std::nullopt;
    }
    const mpz_class denominator(q.toLatin1().toStdString(), 10);
    if (denominator == 0) {
        // Tells "1/0" apart from a text that is no fraction at all. The flag is never set back to
        // false here, so the caller must pass it in as false.
        zeroDenominator = true;
        return std::nullopt;
    }
    mpq_class value(mpz_class(p.toLatin1().toStdString(), 10), denominator);
    // A rational built from two integers is not reduced by itself, and GMP expects the canonical
    // form in arithmetic and comparison: 6/4 becomes 3/2.
    value.canonicalize();
    return negative ? mpq_class(-value) : value;
}

// Keeps the text quoted in a refusal small: a value of up to 12 characters whole, a longer one as
// its first 12 and an ellipsis.
QString shortened(QStringView value)
{
    constexpr qsizetype shown = 12;
    return value.size() <= shown ? value.toString() : value.left(shown).toString() + u'…';
}

// The rows of a block as a form reads them, refused at the first row or column beyond the
// limits and at the first value that grows too long, so that no reading keeps more than the
// limits' values.
class Rows
{
public:
    // Both references are kept, so the limits and the reading must outlive this object.
    Rows(const BlockLimits &limits, BlockReading &out)
        : m_limits(limits)
        , m_out(out)
    { }

    bool refused() const { return m_refused; }

    // The first refusal wins and later calls change nothing, so the reading names the earliest
    // trouble met. It returns false in each case, which lets callers refuse and stop in one return
    // statement. Rows and columns count from 1; 0 stands where no place is given.
    bool refuse(Outcome outcome, const QString &what = QString(), int row = 0, int column = 0)
    {
        if (!m_refused) {
            m_refused = true;
            m_out.outcome = outcome;
            m_out.what = what;
            m_out.row = row;
            m_out.column = column;
        }
        return false;
    }

    // Refuses a value being read that has grown too long.
    bool checkLength(QStringView value)
    {
        if (value.size() > longestRawValue) {
            // The column counts the values already in the row, the empty ones held back and the
            // value being read: after "a" and one held-back empty value this is column 3.
            return refuse(Outcome::ValueTooLong, shortened(value), currentRow(),
                          int(m_row.size()) + m_pendingEmpty + 1);
        }
        return true;
    }

    // Adds a value to the row being read. An empty value that may be dropped is held back and
    // kept only when a value follows it in the row.
    bool add(QStringView value, bool droppableWhenLast = false)
    {
        if (m_refused || !checkLength(value)) {
            return false;
        }
        if (value.isEmpty() && droppableWhenLast) {
            // Only the number of held-back values is kept, so a long run of separators at the end
            // of a line costs nothing and does not run into the column limit.
            ++m_pendingEmpty;
            return true;
        }
        // A value has followed, so the empty ones before it belong to the row: splitting "1;;3;"
        // gives "1", an empty text and "3", while the last empty value is never pushed.
        for (; m_pendingEmpty > 0; --m_pendingEmpty) {
            if (!push(QString())) {
                return false;
            }
        }
        return push(value.toString());
    }

    // Ends the row being read; a row without any value is no row.
    bool endRow()
    {
        // Empty values still held back at the end of the row are dropped here, even when the row
        // is then refused.
        m_pendingEmpty = 0;
        if (m_refused) {
            return false;
        }
        if (m_row.isEmpty()) {
            return true;
        }
        // Tested only when a row with values is about to be added, so blank lines after a full
        // block are no refusal.
        if (m_rows.size() >= m_limits.rows) {
            return refuse(Outcome::TooManyRows, QString(), m_limits.rows + 1);
        }
        m_rows << m_row;
        m_row.clear();
        return true;
    }

    // Forgets every row read so far (a form that reads only its last part).
    void clear()
    {
        m_rows.clear();
        m_row.clear();
        m_pendingEmpty = 0;
    }

    // Ends a row that is still open and moves the rows out, so it is called once, when the reading
    // is over.
    QList<QStringList> take()
    {
        endRow();
        return std::move(m_rows);
    }

private:
    int currentRow() const { return int(m_rows.size()) + 1; }

    bool push(QString value)
    {
        // Tested before the value goes in, so a row never holds more than the limit, and the
        // column reported is the first one that does not fit.
        if (m_row.size() >= m_limits.columns) {
            return refuse(Outcome::TooManyColumns, QString(), currentRow(), m_limits.columns + 1);
        }
        m_row << std::move(value);
        return true;
    }

    const BlockLimits &m_limits;
    BlockReading &m_out;
    QList<QStringList> m_rows;
    // The row being read; its values join m_rows only in endRow.
    QStringList m_row;
    // Empty values met since the last one that was kept.
    int m_pendingEmpty = 0;
    bool m_refused = false;
};

// Checks the values of a reading (each no longer than longestCellText, each typeable) and
// makes it the reading's block; forgiving, the values are read forgivingly first.
void settle(BlockReading &out, QList<QStringList> rows, const BlockLimits &limits, bool forgiving)
{
    // The widest row sets the width, and shorter rows are filled up with empty texts on the right:
    // rows of 3 and 1 values give a 2 x 3 block.
    qsizetype width = 0;
    for (const QStringList &row : std::as_const(rows)) {
        width = std::max(width, row.size());
    }
    // No row was read, since Rows keeps no row without values.
    if (width == 0) {
        out.outcome = Outcome::Empty;
        return;
    }
    for (QStringList &row : rows) {
        while (row.size() < width) {
            row << QString();
        }
    }
    // Same shape as rows. A text stays empty unless the value in that place was written as a
    // fraction.
    QList<QStringList> fractions(rows.size(), QStringList(width));
    if (forgiving) {
        // The mark the user did not choose. Numbers written with it are only noted in the loop
        // below, because the choice to rewrite them depends on the whole block.
        const QChar other = limits.mark == u',' ? u'.' : u',';
        bool usesMark = false;
        bool usesOther = false;
        QList<std::pair<int, int>> otherMarked;
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < width; ++c) {
                QString &value = rows[r][c];
                // A view into value's own characters, so it must not be used once value has been
                // assigned.
                const QStringView core = trimmedBlanks(value);
                // A dash becomes a minus sign only when the whole value then reads as a number or
                // a fraction: "–5" turns into "-5", while "a–b" keeps its dash.
                if (std::any_of(core.begin(), core.end(), isDash)) {
                    QString signed_ = core.toString();
                    for (QChar &ch : signed_) {
                        if (isDash(ch)) {
                            ch = u'-';
                        }
                    }
                    bool zero = false;
                    // Both decimal marks are tried because the mark of the block is not settled
                    // yet. A zero denominator counts as well, so "–1/0" gets its plain sign here
                    // and is refused as a fraction below.
                    if (shapeOf(signed_, limits.mark).number || shapeOf(signed_, other).number
                        || fractionOf(signed_, zero) || zero) {
                        value = signed_;
                        out.changes |= BlockReading::MinusSigns;
                    }
                }
                bool zeroDenominator = false;
                if (const std::optional<mpq_class> fraction
                    = fractionOf(trimmedBlanks(value), zeroDenominator)) {
                    value = formatReal(toExtended(*fraction), limits.mark);
                    // The exact fraction is kept beside the real number that replaces it in the
                    // cell, with a plain hyphen for its minus sign.
                    fractions[r][c] = fractionText(*fraction).replace(QChar(0x2212), u'-');
                    out.changes |= BlockReading::Fractions;
                    // The new text is written with the chosen mark. Counting it as a use of that
                    // mark would keep "1.5" in another cell from being rewritten.
                    continue;
                }
                if (zeroDenominator) {
                    out.outcome = Outcome::ZeroDenominator;
                    out.what = shortened(trimmedBlanks(value));
                    out.row = r + 1;
                    out.column = c + 1;
                    return;
                }
                usesMark = usesMark || shapeOf(trimmedBlanks(value), limits.mark).usesMark;
                if (shapeOf(trimmedBlanks(value), other).usesMark) {
                    usesOther = true;
                    otherMarked.append({ r, c });
                }
            }
        }
        // The rewriting is all or nothing. With the mark ',' the values "1.5" and "2" become "1,5"
        // and "2", but "1.5" next to "2,5" shows that both marks are in use, and nothing is
        // changed.
        if (usesOther && !usesMark) {
            for (const auto &[r, c] : std::as_const(otherMarked)) {
                QString &value = rows[r][c];
                const qsizetype at = value.indexOf(other);
                // No digit after the mark means that there is no fractional part: "1.e3" becomes
                // "1e3", while "1.5" has its mark replaced.
                const bool bare = at + 1 >= value.size() || !value.at(at + 1).isDigit();
                if (bare) {
                    value.remove(at, 1); // "1." is the integer 1
                } else {
                    value[at] = limits.mark;
                }
            }
            out.changes
                |= limits.mark == u',' ? BlockReading::PointToComma : BlockReading::CommaToPoint;
        }
    }
    // The first bad cell, row by row, ends the check. The block is handed over only after every
    // cell has passed, so a refused reading does not get one here.
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < width; ++c) {
            QString &value = rows[r][c];
            if (forgiving) {
                // The characters come back only now, after all rewriting. It must also come before
                // the checks below, since untypeableCharacter refuses private use characters.
                restoreStandIns(value);
            }
            if (value.size() > longestCellText) {
                out.outcome = Outcome::ValueTooLong;
                out.what = shortened(value);
                out.row = r + 1;
                out.column = c + 1;
                return;
            }
            if (const QString bad = untypeableCharacter(value); !bad.isEmpty()) {
                out.outcome = Outcome::Untypeable;
                out.what = bad;
                out.row = r + 1;
                out.column = c + 1;
                return;
            }
        }
    }
    out.outcome = Outcome::Read;
    out.block = MatrixBlock{ std::move(rows) };
    out.fractions = std::move(fractions);
}

// --- LaTeX -----------------------------------------------------------------------------------

bool isMatrixEnvironment(QStringView name)
{
    static const QStringView names[]
        = { u"matrix", u"pmatrix", u"bmatrix",     u"Bmatrix",  u"vmatrix",  u"Vmatrix",
            u"array",  u"tabular", u"smallmatrix", u"pmatrix*", u"bmatrix*", u"matrix*" };
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

class LatexReader
{
public:
    LatexReader(QStringView text, Rows &rows)
        : m_text(text)
        , m_rows(rows)
    { }

    // Reads the body of the first matrix environment, or the whole text when it has none.
    void read()
    {
        qsizetype from = 0;
        qsizetype to = m_text.size();
        for (qsizetype at = m_text.indexOf(u"\\begin{"); at >= 0;
             at = m_text.indexOf(u"\\begin{", at + 1)) {
            const qsizetype nameStart = at + 7;
            const qsizetype nameEnd = m_text.indexOf(u'}', nameStart);
            if (nameEnd < 0) {
                m_rows.refuse(Outcome::Unreadable, shortened(m_text.mid(at)));
                return;
            }
            const QStringView name = m_text.mid(nameStart, nameEnd - nameStart);
            // Wrappers such as \begin{equation} are passed over, and the search goes on to the
            // matrix inside them.
            if (!isMatrixEnvironment(name)) {
                continue;
            }
            const QString end = QStringLiteral("\\end{") + name.toString() + u'}';
            const qsizetype endAt = m_text.indexOf(end, nameEnd);
            if (endAt < 0) {
                m_rows.refuse(Outcome::Unreadable,
                              QStringLiteral("\\begin{") + name.toString() + u'}');
                return;
            }
            m_i = nameEnd + 1;
            // Set before the skipping helpers run, because they and at() stop at m_end.
            m_end = endAt;
            skipBlanks();
            if (m_i < m_end && m_text.at(m_i) == u'[') { // pmatrix*[r], array[t]
                skipBracketArgument();
            }
            // These two take a column specification such as {ccc}, which would otherwise be read
            // as part of the first cell.
            if (name == u"array" || name == u"tabular") {
                skipBlanks();
                if (!skipGroup()) {
                    return;
                }
            }
            from = m_i;
            to = endAt;
            break;
        }
        m_i = from;
        m_end = to;
        body();
    }

private:
    bool refuse(const QString &what) { return m_rows.refuse(Outcome::Unreadable, what); }
    // Gives a null character past the end, so that a look ahead such as at(m_i + 3) needs no
    // bounds check of its own.
    QChar at(qsizetype i) const { return i < m_end ? m_text.at(i) : QChar(); }

    void skipBlanks()
    {
        while (m_i < m_end && isBlank(m_text.at(m_i))) {
            ++m_i;
        }
    }

    void skipBracketArgument()
    {
        const qsizetype close = m_text.indexOf(u']', m_i);
        // Without a closer close by, m_i stays where it is and the bracket is read as cell text.
        if (close >= 0 && close < m_end && close - m_i < 16) {
            m_i = close + 1;
        }
    }

    // Skips a balanced group {...} at m_i; refuses an unclosed one.
    bool skipGroup()
    {
        // No group at this place counts as success, so callers may use this for arguments that can
        // be left out.
        if (at(m_i) != u'{') {
            return true;
        }
        int depth = 0;
        for (; m_i < m_end; ++m_i) {
            if (m_text.at(m_i) == u'{') {
                ++depth;
            } else if (m_text.at(m_i) == u'}' && --depth == 0) {
                ++m_i;
                return true;
            }
        }
        return refuse(QStringLiteral("{"));
    }

    // The spacing argument of a row break, "[2pt]", "[-1.5ex]"; anything else after the break
    // belongs to the next row.
    void skipRowSpacing()
    {
        if (at(m_i) == u'*') {
            ++m_i;
        }
        // The look ahead has an index of its own; m_i moves past the blanks only when a spacing
        // argument is really found.
        qsizetype i = m_i;
        while (i < m_end && isBlank(m_text.at(i))) {
            ++i;
        }
        if (at(i) != u'[') {
            return;
        }
        // A "[" on the same line that is no spacing cannot be read: LaTeX would take it for one.
        const qsizetype close = m_text.indexOf(u']', i);
        if (close < 0 || close >= m_end || close - i > 20) {
            refuse(QStringLiteral("\\\\["));
            return;
        }
        const QString inside = m_text.mid(i + 1, close - i - 1).toString().trimmed();
        static const QStringView units[] = { u"pt", u"em", u"ex", u"mm", u"cm", u"in",
                                             u"bp", u"pc", u"dd", u"cc", u"sp", u"mu" };
        for (QStringView unit : units) {
            if (inside.endsWith(unit)) {
                // Each unit in the table has two letters, so cutting two characters leaves the
                // number: "-1.5ex" gives "-1.5".
                const QString number = inside.chopped(2).trimmed();
                if (shapeOf(number, u'.').number || shapeOf(number, u',').number) {
                    m_i = close + 1;
                    return;
                }
            }
        }
        refuse(QStringLiteral("\\\\[") + shortened(inside) + u']');
    }

    void append(QChar c)
    {
        // Nothing but the end of the cell may follow a fraction. Otherwise \frac12 followed by 3
        // would run together into "1/23".
        if (m_afterFraction) {
            refuse(QStringLiteral("\\frac"));
            return;
        }
        m_value += c;
        m_rowHasContent = true;
        // The result can be ignored, because the refusal is recorded in m_rows and ends the loop
        // in body.
        m_rows.checkLength(m_value);
    }

    void endValue()
    {
        // Added as a value that may not be dropped: an empty cell between two & or after the last
        // one is kept, unlike in the line forms.
        m_rows.add(m_value);
        m_value.clear();
        m_afterFraction = false;
        m_rowHasContent = true;
    }

    void endRow()
    {
        if (m_rowHasContent || !m_value.isEmpty()) {
            endValue();
        }
        m_rows.endRow();
        m_rowHasContent = false;
    }

    // One argument of \frac: a group or a single character.
    std::optional<QString> fractionArgument()
    {
        while (m_i < m_end && m_text.at(m_i).isSpace()) {
            ++m_i;
        }
        if (m_i >= m_end) {
            return std::nullopt;
        }
        // Without a group the argument is one character, so \frac12 is read as 1 over 2.
        if (m_text.at(m_i) != u'{') {
            return m_text.mid(m_i++, 1).toString();
        }
        const qsizetype close = m_text.indexOf(u'}', m_i);
        if (close < 0 || close >= m_end || close - m_i > longestRawValue) {
            return std::nullopt;
        }
        QString inside;
        for (QChar c : m_text.mid(m_i + 1, close - m_i - 1)) {
            if (!c.isSpace()) {
                // White space is dropped and a dash becomes a plain sign, so {− 3} gives "-3",
                // which fractionOf can read.
                inside += isDash(c) ? QChar(u'-') : c;
            }
        }
        m_i = close + 1;
        return inside;
    }

    // Writes the fraction into the value as the text "p/q" and leaves the arithmetic to settle.
    // The part of the cell before the command is meant to hold a sign at most: "-" and \frac{1}{2}
    // give "-1/2".
    void fraction(const QString &word)
    {
        const std::optional<QString> p = fractionArgument();
        const std::optional<QString> q = p ? fractionArgument() : std::nullopt;
        const QString sign = trimmedBlanks(m_value).toString();
        bool zero = false;
        // A zero denominator is let through here, because settle refuses it with its row and
        // column.
        if (!p || !q || !(sign.isEmpty() || sign == u"-" || sign == u"+" || isDash(sign.at(0)))
            || (!fractionOf(*p + u'/' + *q, zero) && !zero) || p->contains(u'/')) {
            refuse(u'\\' + word);
            return;
        }
        // A plus sign is dropped; a minus sign or dash stays in front for settle to handle.
        m_value = (sign == u"+" ? QString() : sign) + *p + u'/' + *q;
        m_rowHasContent = true;
        m_afterFraction = true;
        m_rows.checkLength(m_value);
    }

    void controlWord()
    {
        const qsizetype start = m_i;
        // Command names are ASCII letters, so a Cyrillic letter straight after a command is not
        // taken into its name.
        while (m_i < m_end && m_text.at(m_i).isLetter() && m_text.at(m_i).unicode() < 128) {
            ++m_i;
        }
        const QString word = m_text.mid(start, m_i - start).toString();
        auto skipEmptyGroup = [this] {
            if (at(m_i) == u'{' && at(m_i + 1) == u'}') {
                m_i += 2;
            }
        };
        if (word == u"begin" || word == u"end") {
            // Looked up before skipGroup moves past the name; these environments carry a column
            // specification that has to be skipped as well.
            const bool table = m_text.mid(m_i).startsWith(u"{array}")
                || m_text.mid(m_i).startsWith(u"{tabular}");
            skipGroup();
            if (table && word == u"begin") {
                skipBlanks();
                skipGroup();
            }
        } else if (word == u"left" || word == u"right" || word == u"big" || word == u"Big"
                   || word == u"bigl" || word == u"bigr" || word == u"Bigl" || word == u"Bigr") {
            // The delimiter after these words is dropped, whether it is a character as in \left(
            // or a command as in \left\lbrace.
            while (m_i < m_end && m_text.at(m_i).isSpace()) {
                ++m_i;
            }
            if (at(m_i) == u'\\') {
                ++m_i;
                if (m_i < m_end && !m_text.at(m_i).isLetter()) {
                    ++m_i;
                }
                while (m_i < m_end && m_text.at(m_i).isLetter()) {
                    ++m_i;
                }
            } else if (m_i < m_end) {
                ++m_i;
            }
        } else if (word == u"hline" || word == u"quad" || word == u"qquad"
                   || word == u"displaystyle" || word == u"textstyle" || word == u"thinspace"
                   || word == u"medspace" || word == u"negthinspace") {
        } else if (word == u"cline") {
            // The argument is a range of columns and no cell text.
            skipGroup();
        } else if (word == u"backslash" || word == u"textbackslash") {
            append(u'\\');
            // latexText writes this command with {} after it, so the pair is taken together with
            // the command.
            skipEmptyGroup();
        } else if (word == u"wedge" || word == u"textasciicircum") {
            append(u'^');
            skipEmptyGroup();
        } else if (word == u"sim" || word == u"textasciitilde") {
            append(u'~');
            skipEmptyGroup();
        } else if (word == u"frac" || word == u"dfrac" || word == u"tfrac" || word == u"cfrac") {
            fraction(word);
        } else {
            // Any other command refuses the whole text, since passing over it could change a value
            // unnoticed.
            refuse(u'\\' + word);
        }
    }

    // The main loop. Each turn consumes at least one character or refuses, and a refusal recorded
    // anywhere below ends it before the last row is added.
    void body()
    {
        while (m_i < m_end && !m_rows.refused()) {
            const QChar c = m_text.at(m_i);
            if (isLineBreak(c)) {
                m_i += c == u'\r' && at(m_i + 1) == u'\n' ? 2 : 1;
                // A line ending in & goes on in the next line; any other line break ends a row.
                if (!m_afterAmpersand) {
                    endRow();
                }
                continue;
            }
            if (c.isSpace()) {
                ++m_i;
                continue;
            }
            // Cleared only after the white space cases, so blanks and several line breaks between
            // an & and the next cell do not end the row.
            m_afterAmpersand = false;
            // The line break after the comment is left in place, to be handled like any other.
            if (c == u'%') {
                while (m_i < m_end && !isLineBreak(m_text.at(m_i))) {
                    ++m_i;
                }
            } else if (c == u'&') {
                endValue();
                m_afterAmpersand = true;
                ++m_i;
            } else if (c == u'$' || c == u'~') {
                ++m_i;
            } else if (c == u'{') {
                if (at(m_i + 1) == u'}') {
                    // latexText writes an empty text as {}. Marking the row as having content
                    // keeps a row that holds just one empty cell.
                    m_rowHasContent = true;
                    m_i += 2;
                } else if (at(m_i + 2) == u'}' && at(m_i + 1) != u'\\' && at(m_i + 1) != u'{') {
                    append(exactly(at(m_i + 1)));
                    m_i += 3;
                } else if (at(m_i + 1).isHighSurrogate() && at(m_i + 3) == u'}') {
                    append(at(m_i + 1));
                    append(at(m_i + 2));
                    m_i += 4;
                } else {
                    // Other groups are only counted and their content is read as usual: {12} gives
                    // "12".
                    ++m_depth;
                    ++m_i;
                }
            } else if (c == u'}') {
                if (m_depth == 0) {
                    refuse(QStringLiteral("}"));
                    return;
                }
                --m_depth;
                ++m_i;
            } else if (c == u'\\') {
                const QChar next = at(m_i + 1);
                m_i += 2;
                if (next == u'\\') {
                    endRow();
                    skipRowSpacing();
                } else if (next.isLetter() && next.unicode() < 128) {
                    // m_i already stands after the first letter; the step back lets controlWord
                    // read the whole name.
                    --m_i;
                    controlWord();
                } else if (QStringView(u"&%#$_{}").contains(next)) {
                    append(next);
                } else if (next == u' ') {
                    append(exactly(u' '));
                } else if (next == u'^' || next == u'~') {
                    append(next);
                    if (at(m_i) == u'{' && at(m_i + 1) == u'}') {
                        m_i += 2;
                    }
                } else if (QStringView(u",;:![]()|").contains(next)) {
                    // spacing and the delimiters of display and inline maths
                } else {
                    refuse(u'\\' + QString(next));
                }
            } else {
                append(c);
                ++m_i;
            }
        }
        if (m_rows.refused()) {
            return;
        }
        // Braces are counted over the whole body, so a group may run across cells but must be
        // closed by the end.
        if (m_depth > 0) {
            refuse(QStringLiteral("{"));
            return;
        }
        endRow();
    }

    QStringView m_text;
    Rows &m_rows;
    qsizetype m_i = 0;
    // One past the last character that may be read: the end of the matrix body, or of the text.
    qsizetype m_end = 0;
    QString m_value;
    // Open groups that are neither empty nor braces round a single character.
    int m_depth = 0;
    // Set by a character, an & or {}. It tells a row with one empty cell from a row with nothing
    // in it.
    bool m_rowHasContent = false;
    bool m_afterAmpersand = false;
    // The value holds a finished fraction; append refuses further characters until endValue.
    bool m_afterFraction = false;
};

// --- Lines of values -----------------------------------------------------------------------

// Adds the values of line split at separator (trimmed of blanks unless keepBlanks), dropping
// empty ones at the end.
bool addSplit(Rows &rows, QStringView line, QChar separator, bool keepBlanks)
{
    qsizetype start = 0;
    while (true) {
        qsizetype end = line.indexOf(separator, start);
        const bool last = end < 0;
        if (last) {
            end = line.size();
        }
        const QStringView value = line.mid(start, end - start);
        // Each value is offered as one that may be dropped, so "1;;3;;" keeps the gap in the
        // middle and loses the two at the end.
        if (!rows.add(keepBlanks ? value : trimmedBlanks(value), true)) {
            return false;
        }
        if (last) {
            return rows.endRow();
        }
        start = end + 1;
    }
}

bool addBlankSeparated(Rows &rows, QStringView line)
{
    // A run of blanks is one separator, so this form cannot express an empty cell, and a blank
    // line adds no row.
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line.at(i))) {
            ++i;
        }
        const qsizetype start = i;
        while (i < line.size() && !isBlank(line.at(i))) {
            ++i;
        }
        if (i > start && !rows.add(line.mid(start, i - start))) {
            return false;
        }
    }
    return rows.endRow();
}

void readTabs(QStringView text, Rows &rows)
{
    forEachLine(text, [&](QStringView line) {
        // True means go on. A blank line, even one made up of tabs, is passed over, and a refusal
        // in addSplit stops the walk. The values keep their blanks here, since the tab alone
        // separates them.
        return isBlankLine(line) || addSplit(rows, line, u'\t', true);
    });
}

void readPanelRows(QStringView text, Rows &rows)
{
    forEachLine(text, [&](QStringView line) {
        const QStringView row = trimmedBlanks(line);
        // Lines that do not end in a bar are ignored as surrounding text. The bar at the end
        // leaves one empty value, which is dropped: "1 | 2 |" gives two values.
        return !row.endsWith(u'|') || addSplit(rows, row, u'|', false);
    });
}

void readSemicolons(QStringView text, Rows &rows)
{
    forEachLine(text, [&](QStringView line) {
        return isBlankLine(line) || addSplit(rows, line, u';', false);
    });
}

void readBlanks(QStringView text, Rows &rows)
{
    forEachLine(text, [&](QStringView line) { return addBlankSeparated(rows, line); });
}

// --- The companion window's text copy ------------------------------------------------------

bool isStepHeading(QStringView line)
{
    // Digits, a point and a space, as in "12. "; a bare "12." or "1.5" is no heading.
    qsizetype i = 0;
    while (i < line.size() && line.at(i).isDigit()) {
        ++i;
    }
    return i > 0 && line.mid(i).startsWith(u". ");
}

bool isMatrixTitle(QStringView line)
{
    // The limit on the length keeps a long sentence that happens to start and end this way from
    // passing for a title.
    return line.startsWith(u"Матрица") && line.endsWith(u':') && line.size() < 40;
}

// Whether text is a journal copy; if so, where the rows of the first matrix of its last step
// that has one begin.
std::optional<qsizetype> journalRowsStart(QStringView text)
{
    bool stepSeen = false;
    bool matrixInStep = false;
    std::optional<qsizetype> start;
    qsizetype offset = 0;
    forEachLine(text, [&](QStringView line) {
        // Each line is a view into text, so the difference of the pointers is its position there.
        offset = line.data() - text.data() + line.size();
        if (isStepHeading(line)) {
            stepSeen = true;
            matrixInStep = false;
        } else if (stepSeen && !matrixInStep && isMatrixTitle(line)) {
            matrixInStep = true;
            start = offset;
            // Steps over the break after the title, be it CR LF, LF or CR, so that the rows start
            // on a fresh line.
            if (offset < text.size() && text.at(offset) == u'\r') {
                ++*start;
            }
            if (*start < text.size() && text.at(*start) == u'\n') {
                ++*start;
            }
        }
        return true;
    });
    return start;
}

// The rows after a matrix title: tab-separated lines up to an empty line, a title or "Ответ:".
// A line "= p/q" or "≈ p/q" gives the fraction of the value before it; the rest of that line
// goes on with the same row.
void readJournal(QStringView text, qsizetype start, Rows &rows)
{
    // True once a line of values has been read. A row is ended only when the next ordinary line
    // begins, because a fraction line may still carry it on.
    bool inRow = false;
    forEachLine(text.mid(start), [&](QStringView line) {
        if (line.isEmpty() || isMatrixTitle(line) || line == u"Ответ:" || isStepHeading(line)) {
            return false;
        }
        QStringView values = line;
        // The line "0,5" followed by "= 1/2", a tab and "3" gives one row with "0,5" and "3"; the
        // fraction text itself is not kept.
        if (inRow && (line.startsWith(u"= ") || line.startsWith(u"≈ "))) {
            const qsizetype tab = line.indexOf(u'\t');
            if (tab < 0) {
                return true;
            }
            values = line.mid(tab + 1);
        } else if (inRow && !rows.endRow()) {
            return false;
        }
        inRow = true;
        qsizetype from = 0;
        while (true) {
            const qsizetype tab = values.indexOf(u'\t', from);
            // A length of -1 takes everything up to the end of the line.
            const QStringView value = values.mid(from, tab < 0 ? -1 : tab - from);
            if (!rows.add(value)) {
                return false;
            }
            if (tab < 0) {
                return true;
            }
            from = tab + 1;
        }
    });
    // No further line ends the last row, so it is ended here.
    rows.endRow();
}

// --- Bracket forms ----------------------------------------------------------------------------

QChar closerOf(QChar open)
{
    // Meant for openers only: anything other than [ or { gets the round closer.
    return open == u'[' ? QChar(u']') : open == u'{' ? QChar(u'}') : QChar(u')');
}

bool isOpener(QChar c)
{
    return c == u'[' || c == u'{' || c == u'(';
}

bool isCloser(QChar c)
{
    return c == u']' || c == u'}' || c == u')';
}

// The index of the closer matching the opener at open, or -1.
qsizetype matchingCloser(QStringView text, qsizetype open)
{
    // One counter serves all three kinds of bracket, and just the closer that brings it back to
    // zero is compared with the opener: "[1, 2}" gives -1.
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        if (isOpener(text.at(i))) {
            ++depth;
        } else if (isCloser(text.at(i)) && --depth == 0) {
            return text.at(i) == closerOf(text.at(open)) ? i : -1;
        }
    }
    return -1;
}

// One row of a bracket form: values split by commas, or by blanks and line breaks when the row
// has no comma; a list inside it is refused.
bool addListRow(Rows &rows, QStringView row)
{
    const auto inner
        = std::find_if(row.begin(), row.end(), [](QChar c) { return isOpener(c) || isCloser(c); });
    if (inner != row.end()) {
        return rows.refuse(Outcome::Unreadable, QString(*inner));
    }
    // With commas, blanks inside a value stay, so "1 2, 3" gives "1 2" and "3"; without them "1 2
    // 3" gives three values.
    if (row.contains(u',')) {
        qsizetype start = 0;
        while (true) {
            const qsizetype comma = row.indexOf(u',', start);
            const QStringView value
                = trimmedBlanks(row.mid(start, comma < 0 ? -1 : comma - start).trimmed());
            // An empty value before a comma refuses the text, but nothing after the last comma is
            // accepted: "[1, 2,]" gives two values.
            if (value.isEmpty() && comma >= 0) {
                return rows.refuse(Outcome::Unreadable, QStringLiteral(",,"));
            }
            if (!value.isEmpty() && !rows.add(value)) {
                return false;
            }
            if (comma < 0) {
                return rows.endRow();
            }
            start = comma + 1;
        }
    }
    qsizetype i = 0;
    while (i < row.size()) {
        while (i < row.size() && row.at(i).isSpace()) {
            ++i;
        }
        const qsizetype start = i;
        while (i < row.size() && !row.at(i).isSpace()) {
            ++i;
        }
        if (i > start && !rows.add(row.mid(start, i - start))) {
            return false;
        }
    }
    return rows.endRow();
}

// Rows that are lists one after the other, separated by commas and white space.
bool addListRows(Rows &rows, QStringView lists)
{
    qsizetype i = 0;
    while (i < lists.size()) {
        const QChar c = lists.at(i);
        if (c.isSpace() || c == u',' || c == u';') {
            ++i;
            continue;
        }
        // Between the lists only white space, commas and semicolons may stand.
        if (!isOpener(c)) {
            return rows.refuse(Outcome::Unreadable, shortened(lists.mid(i)));
        }
        const qsizetype close = matchingCloser(lists, i);
        if (close < 0) {
            return rows.refuse(Outcome::Unreadable, QString(c));
        }
        if (!addListRow(rows, lists.mid(i + 1, close - i - 1))) {
            return false;
        }
        i = close + 1;
    }
    return true;
}

// Reads a bracket form when the whole text is one; false when it is not (rows untouched).
bool readBrackets(QStringView text, Rows &rows, Form &form)
{
    // A true result means that the text was taken as a bracket form, even if it was then refused,
    // so the caller has to ask rows.refused(). A false result lets the caller try the line forms.
    QStringView t = text.trimmed();
    if (t.isEmpty()) {
        return false;
    }
    QString name;
    if (t.front().isLetter()) {
        qsizetype i = 0;
        while (i < t.size() && (t.at(i).isLetterOrNumber() || t.at(i) == u'.' || t.at(i) == u'_')) {
            ++i;
        }
        // Text that starts with a letter is taken only as a call that spans all of it: a name, an
        // opening bracket and a closing one at the very end.
        if (i >= t.size() || t.at(i) != u'(' || !t.endsWith(u')')) {
            return false;
        }
        name = t.left(i).toString();
        const bool numpy = name.endsWith(u"array") || name == u"np.matrix"
            || name == u"numpy.matrix" || name == u"np.mat";
        const bool sympy = name == u"Matrix" || name == u"sympy.Matrix" || name == u"sp.Matrix";
        if (!numpy && !sympy && name != u"matrix") {
            return false;
        }
        // Strips the name and the round brackets: Matrix([[1, 2]]) leaves [[1, 2]].
        t = t.mid(i + 1, t.size() - i - 2).trimmed();
        // array([...], dtype=float64)
        const qsizetype lastCloser = std::max(t.lastIndexOf(u']'), t.lastIndexOf(u'}'));
        if (lastCloser >= 0 && lastCloser + 1 < t.size()) {
            // Only a dtype argument may follow the last closer and is cut off; with anything else
            // there the text is no bracket form.
            const QStringView rest = t.mid(lastCloser + 1).trimmed();
            if (!rest.startsWith(u',') || !rest.mid(1).trimmed().startsWith(u"dtype")) {
                return false;
            }
            t = t.left(lastCloser + 1);
        }
        // Here the rows are arguments of their own, as in matrix([1,2],[3,4]), with no list around
        // them, so they are read without looking for an outer pair.
        if (name == u"matrix") {
            if (!t.startsWith(u'[')) {
                return false;
            }
            form = Form::Maxima;
            addListRows(rows, t);
            return true;
        }
        form = numpy ? Form::NumPy : Form::Python;
    }
    if (t.front() != u'[' && t.front() != u'{') {
        return false;
    }
    // The outer pair must enclose everything. "[1] [2]" without a name is left to the line forms,
    // but after a known name it is refused, since the call has already shown what was meant.
    if (matchingCloser(t, 0) != t.size() - 1) {
        if (!name.isEmpty()) {
            rows.refuse(Outcome::Unreadable, QString(t.front()));
            return true;
        }
        return false;
    }
    const QStringView content = t.mid(1, t.size() - 2).trimmed();
    // Still None when there was no name; the outer bracket then decides.
    if (form == Form::None) {
        form = t.front() == u'{' ? Form::Wolfram : Form::Python;
    }
    // A list of lists: each inner list is a row.
    if (!content.isEmpty() && isOpener(content.front())) {
        addListRows(rows, content);
        return true;
    }
    // A flat list stays Python as long as it looks like one: "[1, 2, 3]" does, while "[1 2; 3 4]"
    // or a list with line breaks is taken as Matlab.
    if (form == Form::Python
        && (content.contains(u';') || content.contains(u'\n')
            || (!content.contains(u',') && content.contains(u' ')))) {
        form = Form::Matlab;
    }
    // Rows end at a semicolon or a line break, so "1 2; 3 4" gives two rows. Blank pieces, such as
    // the one after a last semicolon, are passed over.
    qsizetype start = 0;
    while (start <= content.size()) {
        qsizetype end = start;
        while (end < content.size() && content.at(end) != u';' && !isLineBreak(content.at(end))) {
            ++end;
        }
        const QStringView row = content.mid(start, end - start);
        if (!isBlankLine(row) && !addListRow(rows, row)) {
            return true;
        }
        start = end + 1;
    }
    return true;
}

// --- HTML -----------------------------------------------------------------------------------

bool isHtmlSpace(QChar c)
{
    // The no-break space is left out, so it is not collapsed and stays in the value.
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// The character a reference &...; at i stands for (i moved past it); a literal '&' otherwise.
QChar htmlReference(QStringView html, qsizetype &i)
{
    const qsizetype semicolon = html.indexOf(u';', i);
    // A semicolon further away than this belongs to other text. Only the & is consumed then, and
    // what follows it is read as ordinary characters.
    if (semicolon < 0 || semicolon - i > 10) {
        ++i;
        return u'&';
    }
    const QStringView name = html.mid(i + 1, semicolon - i - 1);
    QChar c = u'&';
    bool numeric = false;
    if (name.startsWith(u'#')) {
        bool ok = false;
        const uint code = name.startsWith(u"#x") || name.startsWith(u"#X")
            ? name.mid(2).toUInt(&ok, 16)
            : name.mid(1).toUInt(&ok, 10);
        // The result is one UTF-16 unit, so a code above U+FFFF is left as literal text.
        if (!ok || code > 0xFFFF) {
            ++i;
            return u'&';
        }
        c = QChar(char16_t(code));
        numeric = true;
    } else if (name == u"amp") {
        c = u'&';
    } else if (name == u"lt") {
        c = u'<';
    } else if (name == u"gt") {
        c = u'>';
    } else if (name == u"quot") {
        c = u'"';
    } else if (name == u"apos") {
        c = u'\'';
    } else if (name == u"nbsp") {
        c = QChar(0x00A0);
    } else if (name == u"minus") {
        c = QChar(0x2212);
    } else {
        ++i;
        return u'&';
    }
    i = semicolon + 1;
    // A character written as a number reference stands exactly as it is.
    return numeric ? exactly(c) : c;
}

void readHtml(QStringView html, Rows &rows)
{
    const qsizetype table = html.indexOf(u"<table", 0, Qt::CaseInsensitive);
    // No row is added then, and settle reports the reading as empty.
    if (table < 0) {
        return;
    }
    const qsizetype tableEnd = html.indexOf(u"</table", table, Qt::CaseInsensitive);
    const QStringView body = html.mid(table, tableEnd < 0 ? -1 : tableEnd - table);
    bool inCell = false;
    QString value;
    bool pendingSpace = false;
    // Ends a cell that is open and does nothing otherwise. It can therefore be called at each tag
    // that may end one, which covers tables that leave out </td>. An empty cell is added as an
    // empty value.
    auto endCell = [&] {
        if (inCell) {
            rows.add(value);
        }
        value.clear();
        pendingSpace = false;
        inCell = false;
    };
    qsizetype i = 0;
    while (i < body.size() && !rows.refused()) {
        const QChar c = body.at(i);
        if (c == u'<') {
            const qsizetype close = body.indexOf(u'>', i);
            if (close < 0) {
                break;
            }
            // Only the tags named below have an effect. Others are dropped and the text around
            // them is kept, so <b>5</b> gives "5".
            const QString tag = body.mid(i + 1, close - i - 1).toString().toLower();
            const QString tagName = tag.section(u' ', 0, 0);
            if (tagName == u"td" || tagName == u"th") {
                endCell();
                inCell = true;
            } else if (tagName == u"/td" || tagName == u"/th") {
                endCell();
            } else if (tagName == u"tr") {
                endCell();
                rows.endRow();
            } else if (tagName == u"/tr") {
                endCell();
                // Ending a row twice is harmless, as Rows ignores a row without values; so both
                // <tr> and </tr> may do it.
                rows.endRow();
            } else if (tagName == u"br" || tagName == u"br/") {
                pendingSpace = !value.isEmpty();
            }
            i = close + 1;
            continue;
        }
        if (!inCell) {
            ++i;
            continue;
        }
        if (isHtmlSpace(c)) {
            // A run of white space becomes a single space, written only when more text follows, so
            // none is left at either end of a value.
            pendingSpace = !value.isEmpty();
            ++i;
            continue;
        }
        // htmlReference moves i past the reference itself; the other branch steps over one
        // character.
        const QChar read = c == u'&' ? htmlReference(body, i) : body.at(i++);
        if (pendingSpace) {
            value += u' ';
            pendingSpace = false;
        }
        value += read;
        rows.checkLength(value);
    }
    // Covers a table that breaks off before its closing tags.
    endCell();
    rows.endRow();
}

// --- Writing --------------------------------------------------------------------------------

bool isKeptExactly(QChar c)
{
    return std::find(std::begin(keptExactly), std::end(keptExactly), c.unicode())
        != std::end(keptExactly);
}

// The counterpart of LatexReader: whatever its body would drop, split at or rewrite is written
// here in a way that it reads back as the same character.
QString latexText(const QString &text)
{
    if (text.isEmpty()) {
        // Keeps an empty cell visible; a row with only one such cell would otherwise be read as no
        // row.
        return QStringLiteral("{}");
    }
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case u'\\':
            out += u"\\backslash{}";
            break;
        case u'^':
            out += u"\\wedge{}";
            break;
        case u'~':
            out += u"\\sim{}";
            break;
        case u' ':
            out += u"\\ ";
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
            if (isKeptExactly(c) || (c.isSpace()) || (c == u'[' && i == 0)) {
                out += u'{';
                out += c;
                out += u'}';
            } else if (c.isHighSurrogate() && i + 1 < text.size()
                       && QChar::isSpace(QChar::surrogateToUcs4(c, text.at(i + 1)))) {
                out += u'{';
                out += c;
                out += text.at(++i);
                out += u'}';
            } else {
                out += c;
            }
        }
    }
    return out;
}

QString htmlText(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += u"&amp;";
            break;
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        case u'"':
            out += u"&quot;";
            break;
        default:
            if (isKeptExactly(c) || isHtmlSpace(c)) {
                out += QStringLiteral("&#%1;").arg(c.unicode());
            } else {
                out += c;
            }
        }
    }
    return out;
}

// The features readBlock chooses a form by, from one look at each character.
struct TextFeatures
{
    bool privateUse = false;
    bool tab = false;
    bool tabInsideLine = false; // a tab with other characters before and after it in its line
    bool ampersand = false;
    bool rowBreak = false; // "\\"
    bool latexCommand = false; // \begin{, \frac, \dfrac, \tfrac
    bool semicolon = false;
    bool barLine = false; // a line whose last character other than a blank is "|"
    bool matrixTitle = false; // a line that starts with "Матрица"
};

// One pass over the text with a little state for each line, reset at a line break. The flags only
// suggest a form; readBlock weighs them against each other.
TextFeatures featuresOf(QStringView text)
{
    TextFeatures f;
    bool filledBefore = false; // a character other than a blank earlier in the line
    bool tabAfterFilled = false;
    QChar last; // the line's last character other than a blank so far
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isLineBreak(c)) {
            f.barLine = f.barLine || last == u'|';
            filledBefore = false;
            tabAfterFilled = false;
            last = QChar();
            continue;
        }
        if (c == u'\t') {
            f.tab = true;
            // A tab after text is only remembered here; it counts as inside the line once another
            // character follows. "a", tab, "b" sets the flag, while a tab at the start or the end
            // of a line does not.
            tabAfterFilled = tabAfterFilled || filledBefore;
            continue;
        }
        if (c == u' ') {
            continue;
        }
        // Tested before filledBefore is set, so only the first text of a line can be a title.
        if (!filledBefore && c == u'М' && text.mid(i).startsWith(u"Матрица")) {
            f.matrixTitle = true;
        }
        f.tabInsideLine = f.tabInsideLine || tabAfterFilled;
        filledBefore = true;
        last = c;
        if (c == u'\\') {
            const QStringView rest = text.mid(i + 1);
            f.rowBreak = f.rowBreak || rest.startsWith(u'\\');
            f.latexCommand = f.latexCommand || rest.startsWith(u"begin{")
                || rest.startsWith(u"frac") || rest.startsWith(u"dfrac")
                || rest.startsWith(u"tfrac");
        }
        f.privateUse = f.privateUse || isPrivateUse(c);
        f.ampersand = f.ampersand || c == u'&';
        f.semicolon = f.semicolon || c == u';';
    }
    // The last line has no break after it and is judged here.
    f.barLine = f.barLine || last == u'|';
    return f;
}

} // namespace

const QString cellTextsMimeType = QStringLiteral("application/x-matrix-cell-texts+json");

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
            html += QStringLiteral("<td>") + htmlText(text) + QStringLiteral("</td>");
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
    // An array of rows, each an array of strings, which is the shape readCellTexts demands. The
    // texts go in unchanged.
    QJsonArray rows;
    for (const QStringList &row : block.rows) {
        rows.append(QJsonArray::fromStringList(row));
    }
    return QJsonDocument(rows).toJson(QJsonDocument::Compact);
}

bool isBlockText(const QString &text)
{
    // A single tab is enough; without one, two lines must hold something other than spaces. "5"
    // with a line break after it is no block, "5" and "6" on two lines are.
    int filled = 0;
    bool lineFilled = false;
    for (const QChar c : text) {
        if (c == u'\t') {
            return true;
        }
        if (isLineBreak(c)) {
            lineFilled = false;
        } else if (c != u' ' && !lineFilled) {
            lineFilled = true;
            if (++filled > 1) {
                return true;
            }
        }
    }
    return false;
}

// Returns the first character that a cell may not hold, written like "U+0009" for a tab, or an
// empty text when there is none. Surrogate pairs are judged as one character.
QString untypeableCharacter(const QString &value)
{
    for (qsizetype i = 0; i < value.size(); ++i) {
        char32_t code = value.at(i).unicode();
        if (value.at(i).isHighSurrogate() && i + 1 < value.size()
            && value.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(value.at(i), value.at(i + 1));
            ++i;
        } else if (value.at(i).isSurrogate()) {
            code = 0xFFFF; // not printable
        }
        // Private use characters are refused in the basic plane and in planes 15 and 16.
        if (!QChar::isPrint(code) || (code >= 0xE000 && code <= 0xF8FF)
            || (code >= 0xF0000 && code <= 0x10FFFF)) {
            return QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
        }
    }
    return QString();
}

// The strict counterpart of readBlock: the data must be an array of equally long arrays of
// strings. Nothing is guessed, rewritten or padded.
BlockReading readCellTexts(const QByteArray &data, const BlockLimits &limits)
{
    BlockReading out;
    out.form = Form::CellTexts;
    // Tested before parsing, so oversized data is never turned into a document.
    if (data.size() > longestCellTextsData) {
        out.outcome = Outcome::TextTooLong;
        return out;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // A document that failed to parse is no array either, so this covers both cases.
    if (!document.isArray()) {
        out.outcome = Outcome::Unreadable;
        return out;
    }
    const QJsonArray array = document.array();
    Rows rows(limits, out);
    qsizetype width = -1;
    for (const QJsonValue &rowValue : array) {
        if (!rowValue.isArray()) {
            out.outcome = Outcome::Unreadable;
            return out;
        }
        const QJsonArray row = rowValue.toArray();
        if (width >= 0 && row.size() != width) {
            out.outcome = Outcome::Unreadable;
            return out;
        }
        width = row.size();
        for (const QJsonValue &text : row) {
            if (!text.isString()) {
                out.outcome = Outcome::Unreadable;
                return out;
            }
            // Empty texts are added as values that may not be dropped, which keeps the width of
            // the row.
            if (!rows.add(text.toString())) {
                return out;
            }
        }
        // An exact row of empty texts is a row of the block.
        if (row.isEmpty()) {
            continue;
        }
        if (!rows.endRow()) {
            return out;
        }
    }
    // Not forgiving: the texts stay as they are and only the length and character checks apply.
    settle(out, rows.take(), limits, false);
    return out;
}

BlockReading readBlock(const QString &text, const BlockLimits &limits)
{
    BlockReading out;
    if (text.size() > longestClipboardText) {
        out.outcome = Outcome::TextTooLong;
        return out;
    }
    // All features are gathered first, because the order of the tests below settles the cases
    // where several are present.
    const TextFeatures features = featuresOf(text);
    if (features.privateUse) {
        const auto at = std::find_if(text.cbegin(), text.cend(), isPrivateUse);
        out.outcome = Outcome::Untypeable;
        out.what = QStringLiteral("U+%1").arg(at->unicode(), 4, 16, QLatin1Char('0')).toUpper();
        return out;
    }
    Rows rows(limits, out);
    // A lone & suggests LaTeX, unless a tab stands between texts in some line; the & is then taken
    // as part of a cell in a tab-separated table.
    const bool latex = features.latexCommand || features.rowBreak
        || (features.ampersand && !features.tabInsideLine);
    const std::optional<qsizetype> journal
        = features.matrixTitle ? journalRowsStart(text) : std::nullopt;
    if (latex) {
        out.form = Form::Latex;
        // LaTeX comes first of all, since its text may also hold tabs, semicolons and brackets.
        LatexReader(text, rows).read();
    } else if (journal) {
        out.form = Form::Journal;
        // Tried before plain tabs, because the rows of a journal are separated by tabs too and its
        // headings would otherwise become cells.
        readJournal(text, *journal, rows);
    } else if (features.tab) {
        out.form = Form::Rows;
        readTabs(text, rows);
    } else if (Form form = Form::None; readBrackets(text, rows, form)) {
        // When readBrackets declines it has added nothing, so the line forms below start with
        // empty rows.
        out.form = form;
    } else {
        out.form = Form::Rows;
        // Bars go before semicolons and semicolons before blanks: the weaker the separator, the
        // later it is tried.
        if (features.barLine) {
            readPanelRows(text, rows);
        } else if (features.semicolon) {
            readSemicolons(text, rows);
        } else {
            readBlanks(text, rows);
        }
    }
    // The outcome and its place are already in out; settle would replace them.
    if (rows.refused()) {
        return out;
    }
    settle(out, rows.take(), limits, true);
    return out;
}

BlockReading readHtmlTable(const QString &html, const BlockLimits &limits)
{
    BlockReading out;
    out.form = Form::Html;
    if (html.size() > longestClipboardText) {
        out.outcome = Outcome::TextTooLong;
        return out;
    }
    if (std::any_of(html.cbegin(), html.cend(), isPrivateUse)) {
        out.outcome = Outcome::Untypeable;
        return out;
    }
    Rows rows(limits, out);
    readHtml(html, rows);
    if (rows.refused()) {
        return out;
    }
    settle(out, rows.take(), limits, true);
    return out;
}

} // namespace frame
