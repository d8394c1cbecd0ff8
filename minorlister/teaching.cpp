/*
 * Writes out step by step, on screen and in LaTeX side by side, how determinants and the inverse
 * by algebraic complements are found. inverseSections formats the entries of a once, looks at a
 * submatrix as a Struck view of those texts, and has working write its determinant. Above 4 × 4
 * the values for that come from SubmatrixExpansions, which draws on PairMinors and reuses minors
 * and their texts between submatrices. The complements collected on the way then yield det A, and
 * after the check for zero the transposed matrix and the inverse. The hints only describe the
 * method.
 */
#include "teaching.h"

#include "operations.h"
#include "pairminors.h"

#include "frame/core/answers/answerformat.h"
#include "frame/core/answers/sectionbuilder.h"

#include <QStringBuilder>

#include <algorithm>
#include <optional>
#include <vector>

namespace minorlister {

namespace {

// The sign of the screen texts; LaTeX takes the ASCII hyphen instead. negated looks for this same
// character at the start of a displayed value.
const QString minus = QString(QChar(0x2212));

// The two run together without a separator, (1, 2) giving "₁₂", so they read back uniquely only
// while both have a single digit.
QString indices(int i, int j)
{
    return frame::subscript(i) + frame::subscript(j);
}

QString superscript(int n)
{
    // A table, because the superscript digits are not consecutive in Unicode: ¹, ² and ³ stand
    // apart from the rest. The lookup takes digits alone, so n must not be negative: a minus sign
    // would index outside it.
    static const char16_t digits[] = { u'⁰', u'¹', u'²', u'³', u'⁴', u'⁵', u'⁶', u'⁷', u'⁸', u'⁹' };
    QString text;
    for (const QChar c : QString::number(n)) {
        text += QChar(digits[c.unicode() - u'0']);
    }
    return text;
}

// A matrix's entries as the working writes them, each formatted once: on screen and in LaTeX,
// alone and as a factor of a product (a negative one in parentheses, "(−6)", "(-6)").
struct EntryTexts
{
    explicit EntryTexts(const frame::ExactMatrix &m)
        : columns(m.columns())
    {
        const std::size_t count = std::size_t(m.rows() * m.columns());
        shown.reserve(count);
        latex.reserve(count);
        factorShown.reserve(count);
        factorLatex.reserve(count);
        for (int i = 1; i <= m.rows(); ++i) {
            for (int j = 1; j <= m.columns(); ++j) {
                const bool negative = sgn(m.at(i, j)) < 0;
                shown.push_back(frame::fractionDisplay(m.at(i, j)));
                latex.push_back(frame::fractionLatex(m.at(i, j)));
                factorShown.push_back(negative ? QLatin1Char('(') % shown.back() % QLatin1Char(')')
                                               : shown.back());
                factorLatex.push_back(negative ? QLatin1Char('(') % latex.back() % QLatin1Char(')')
                                               : latex.back());
            }
        }
        // A row has columns + 1 variants, the whole one and one per struck column: a 3 × 3 matrix
        // gives 12 texts. They are prepared because they recur: row 1 without column 2 stands in
        // both M₂₂ and M₃₂. joined reads shown and latex, so the loop above has to be complete
        // first.
        rowShown.reserve(std::size_t(m.rows() * (m.columns() + 1)));
        rowLatex.reserve(std::size_t(m.rows() * (m.columns() + 1)));
        for (int i = 1; i <= m.rows(); ++i) {
            for (int struck = 0; struck <= m.columns(); ++struck) {
                rowShown.push_back(joined(shown, i, struck, QLatin1String(", ")));
                rowLatex.push_back(joined(latex, i, struck, QLatin1String(" & ")));
            }
        }
    }

    std::size_t index(int i, int j) const { return std::size_t((i - 1) * columns + (j - 1)); }
    // Of row i without column struck (0: the whole row), in rowShown and rowLatex.
    std::size_t rowIndex(int i, int struck) const
    {
        // The stride is columns + 1, not columns as in index: with 3 columns, row 2 without column
        // 1 is at 1·4 + 1 = 5.
        return std::size_t((i - 1) * (columns + 1) + struck);
    }

    int columns;
    std::vector<QString> shown;
    std::vector<QString> latex;
    std::vector<QString> factorShown;
    std::vector<QString> factorLatex;
    // Each row, without each column in turn, as a determinant's row is written: "4, 6",
    // "4 & 6".
    std::vector<QString> rowShown;
    std::vector<QString> rowLatex;

private:
    QString joined(const std::vector<QString> &entries, int i, int struck,
                   QLatin1String between) const
    {
        QString out;
        // A flag rather than a test for j > 1: with column 1 struck, the first entry written is
        // that of column 2, and it must not get a separator before it. Struck 0 matches no column
        // and leaves the row whole.
        bool first = true;
        for (int j = 1; j <= columns; ++j) {
            if (j != struck) {
                if (!first) {
                    out += between;
                }
                out += entries[index(i, j)];
                first = false;
            }
        }
        return out;
    }
};

// The matrix a working is about: a itself (row and column 0), or a without row `row` and column
// `column`, its entries and their texts read through a's.
struct Struck
{
    // Both are borrowed and must outlive the view. texts must have been built from this same a, as
    // the indices computed here are used directly in its vectors.
    const frame::ExactMatrix &a;
    const EntryTexts &texts;
    int row = 0;
    int column = 0;

    int rows() const { return a.rows() - (row != 0 ? 1 : 0); }
    int columns() const { return a.columns() - (column != 0 ? 1 : 0); }
    std::size_t index(int i, int j) const
    {
        // Indices from the struck row or column on move up by one: without row 2 and column 1, the
        // view's (2, 1) is a's (3, 2). The tests for 0 are needed, since i >= 0 holds for any i
        // and would shift an unstruck matrix too.
        return texts.index(row != 0 && i >= row ? i + 1 : i,
                           column != 0 && j >= column ? j + 1 : j);
    }
    std::size_t rowIndex(int i) const
    {
        // Only the row is shifted; the struck column chooses the variant of the row's text, 0
        // being the whole row.
        return texts.rowIndex(row != 0 && i >= row ? i + 1 : i, column);
    }
    // Builds a matrix of its own, so working calls it just where a value must be calculated, not
    // to write the texts.
    frame::ExactMatrix matrix() const { return row == 0 ? a : frame::submatrix(a, row, column); }
};

// The rows of s, each one of rows (rowShown or rowLatex), between open and close and separated
// by betweenRows: "det(4, 6; −6, 1)".
QString grid(const Struck &s, const std::vector<QString> &rows, QLatin1String open,
             QLatin1String betweenRows, QLatin1String close)
{
    // Counts a separator for each row, one more than is written, so the reserved room suffices and
    // the appends below need not reallocate.
    qsizetype length = open.size() + close.size();
    for (int i = 1; i <= s.rows(); ++i) {
        length += rows[s.rowIndex(i)].size() + betweenRows.size();
    }
    QString out;
    out.reserve(length);
    out += open;
    for (int i = 1; i <= s.rows(); ++i) {
        if (i > 1) {
            out += betweenRows;
        }
        out += rows[s.rowIndex(i)];
    }
    out += close;
    return out;
}

// A sum of signed terms being written, on screen and in LaTeX: "a − b + c", "a - b + c".
struct SignedSum
{
    // Starts the next term with its sign.
    void next(bool negative)
    {
        // A leading term shows its minus without spaces and its plus not at all. The count also
        // tells working afterwards whether anything was written. Call this once before the factors
        // of each term.
        if (terms++ == 0) {
            if (negative) {
                text += minus;
                latex += QLatin1Char('-');
            }
        } else if (negative) {
            text += QLatin1Char(' ') % minus % QLatin1Char(' ');
            latex += QLatin1String(" - ");
        } else {
            text += QLatin1String(" + ");
            latex += QLatin1String(" + ");
        }
    }
    // A factor of the current term's product, "4·(−6)", "4 \cdot (-6)".
    void factor(const QString &shown, const QString &inLatex, bool first)
    {
        if (!first) {
            text += QChar(u'·');
            latex += QLatin1String(" \\cdot ");
        }
        text += shown;
        latex += inLatex;
    }

    QString text;
    QString latex;
    int terms = 0;
};

QString sizeText(const frame::ExactMatrix &m)
{
    return QStringLiteral("%1 × %2").arg(m.rows()).arg(m.columns());
}

// A first-row expansion as the working writes it: each complement as a factor, on screen and in
// LaTeX, and the determinant.
struct ExpansionTexts
{
    // Entry j − 1 belongs to column j and already contains the sign (−1)^(1+j), which is why
    // working joins these products by plus signs alone.
    std::vector<QString> complementShown;
    std::vector<QString> complementLatex;
    mpq_class value;
};

ExpansionTexts expansionTexts(const frame::FirstRowExpansion &e)
{
    ExpansionTexts texts;
    for (const mpq_class &c : e.complements) {
        texts.complementShown.push_back(frame::factorDisplay(c));
        texts.complementLatex.push_back(frame::factorLatex(c));
    }
    texts.value = e.value;
    return texts;
}

// determinantWorking of s; larger than 3 × 3 expanded as given says when one is given.
DeterminantWorking working(const Struck &s, const ExpansionTexts *given)
{
    // A 1 × 1 or empty matrix enters none of the branches that write terms, so its working stays
    // empty. given is read only above 3 × 3 and must then be the expansion of this very s.
    DeterminantWorking w;
    const std::vector<QString> &factorShown = s.texts.factorShown;
    const std::vector<QString> &factorLatex = s.texts.factorLatex;
    w.matrix
        = grid(s, s.texts.rowShown, QLatin1String("det("), QLatin1String("; "), QLatin1String(")"));
    SignedSum sum;
    // Room for the working of most minors up to 8 × 8 at once; a longer one grows as written.
    sum.text.reserve(256);
    sum.latex.reserve(512);
    if (s.rows() == 2) {
        // Row and column of each factor, 1-based within s; s.index turns them into places in a's
        // texts. The second product is the one subtracted.
        static const int terms[2][2][2] = { { { 1, 1 }, { 2, 2 } }, { { 1, 2 }, { 2, 1 } } };
        for (int t = 0; t < 2; ++t) {
            sum.next(t == 1);
            for (int f = 0; f < 2; ++f) {
                const std::size_t k = s.index(terms[t][f][0], terms[t][f][1]);
                sum.factor(factorShown[k], factorLatex[k], f == 0);
            }
        }
    } else if (s.rows() == 3) {
        // The triangle rule: the main diagonal and its two parallel triangles, then the other
        // diagonal's.
        static const int terms[6][3][2] = {
            { { 1, 1 }, { 2, 2 }, { 3, 3 } }, { { 1, 2 }, { 2, 3 }, { 3, 1 } },
            { { 1, 3 }, { 2, 1 }, { 3, 2 } }, { { 1, 3 }, { 2, 2 }, { 3, 1 } },
            { { 1, 1 }, { 2, 3 }, { 3, 2 } }, { { 1, 2 }, { 2, 1 }, { 3, 3 } },
        };
        // The table's first three products are added, the last three subtracted. For the rows 1,
        // 2, 3; 4, 5, 6; 7, 8, 10 that is 50 + 84 + 96 − 105 − 48 − 80 = −3.
        for (int t = 0; t < 6; ++t) {
            sum.next(t >= 3);
            for (int f = 0; f < 3; ++f) {
                const std::size_t k = s.index(terms[t][f][0], terms[t][f][1]);
                sum.factor(factorShown[k], factorLatex[k], f == 0);
            }
        }
    }
    if (s.rows() > 3) {
        // The expansion along the first row is the value itself.
        const ExpansionTexts own
            = given ? ExpansionTexts() : expansionTexts(*frame::expandAlongFirstRow(s.matrix()));
        // Both choices are lvalues of the same type, so the reference binds without copying the
        // texts.
        const ExpansionTexts &e = given ? *given : own;
        w.value = e.value;
        for (int j = 1; j <= s.columns(); ++j) {
            const std::size_t k = s.index(1, j);
            sum.next(false);
            sum.factor(factorShown[k], factorLatex[k], true);
            sum.factor(e.complementShown[std::size_t(j - 1)], e.complementLatex[std::size_t(j - 1)],
                       false);
        }
    } else {
        // Up to 3 × 3 the value is calculated apart from the products written above, so a change
        // to the tables alters the text but not the result. Where determinant yields no value, 0
        // is taken.
        w.value = frame::determinant(s.matrix()).value_or(0);
    }
    w.working = std::move(sum.text);
    const QString vmatrix = grid(s, s.texts.rowLatex, QLatin1String("\\begin{vmatrix} "),
                                 QLatin1String(" \\\\ "), QLatin1String(" \\end{vmatrix}"));
    w.latex = vmatrix % QLatin1String(" = ");
    // Without terms the step is left out, so a 1 × 1 matrix is followed directly by its value and
    // not by an empty expression between two equals signs.
    if (sum.terms != 0) {
        w.latex += sum.latex % QLatin1String(" = ");
    }
    w.latex += frame::fractionLatex(w.value);
    return w;
}

// The first-row expansions of the submatrices of a (square, larger than 4 × 4) without one row
// and one column: the complements of the submatrix without row i and column j are the
// determinants of a without two rows and two columns, PairMinors's, each written once.
class SubmatrixExpansions
{
public:
    // a is borrowed, here and in m_minors, and must outlive this object.
    explicit SubmatrixExpansions(const frame::ExactMatrix &a)
        : m_a(a)
        , m_n(a.rows())
        , m_minors(a)
        , m_texts(std::size_t(m_n * m_n))
    { }

    // The expansion of the submatrix without row i and column j; valid until the next call.
    const ExpansionTexts &of(int i, int j)
    {
        const int p = i == 1 ? 2 : 1; // a's row that is the submatrix's first
        m_expansion.complementShown.resize(std::size_t(m_n - 1));
        m_expansion.complementLatex.resize(std::size_t(m_n - 1));
        // The value is summed up below and has to start from zero, because m_expansion is reused
        // from call to call; its texts are simply overwritten.
        m_expansion.value = 0;
        for (int k = 1; k < m_n; ++k) {
            const int q = k < j ? k : k + 1; // a's column that is the submatrix's k-th
            // PairMinors expects its pairs in increasing order. Sorting also lets submatrices
            // share results: i = 1 with p = 2 and i = 2 with p = 1 both ask for the rows (1, 2).
            // Over a whole matrix only the pairs (1, 2) to (1, n) occur, so an 8 × 8 one takes 7
            // eliminations instead of one for each of its 64 submatrices.
            const int r1 = std::min(i, p);
            const int r2 = std::max(i, p);
            const int c1 = std::min(j, q);
            const int c2 = std::max(j, q);
            const mpq_class &minor = m_minors.without(r1, r2, c1, c2);
            const MinorTexts &texts = textsOf(r1, r2, c1, c2, minor);
            // The complement is (−1)^(1+k) times the minor.
            const bool flip = (1 + k) % 2 != 0;
            // A zero minor is negative in neither case and so is written without sign or
            // parentheses. For k = 2 a minor of 5 gives "(−5)", and one of −5 gives "5".
            const bool negative = flip ? sgn(minor) > 0 : sgn(minor) < 0;
            const std::size_t t = std::size_t(k - 1);
            if (negative) {
                m_expansion.complementShown[t]
                    = QLatin1Char('(') % minus % texts.shown % QLatin1Char(')');
                m_expansion.complementLatex[t]
                    = QLatin1String("(-") % texts.latex % QLatin1Char(')');
            } else {
                m_expansion.complementShown[t] = texts.shown;
                m_expansion.complementLatex[t] = texts.latex;
            }
            // Multiplies into a member so that its storage is reused for each product. The minor
            // still lacks the complement's sign, hence the subtraction when flip is set.
            mpq_mul(m_term.get_mpq_t(), m_a.at(p, q).get_mpq_t(), minor.get_mpq_t());
            if (flip) {
                m_expansion.value -= m_term;
            } else {
                m_expansion.value += m_term;
            }
        }
        return m_expansion;
    }

private:
    // A minor's magnitude as written on screen and in LaTeX.
    struct MinorTexts
    {
        QString shown;
        QString latex;
    };

    const MinorTexts &textsOf(int r1, int r2, int c1, int c2, const mpq_class &minor)
    {
        // Only the magnitude is kept, since one minor can serve with either sign: the one without
        // columns 1 and 3 is met at k = 2 when j = 1, but at k = 1 when j = 3. The sign is added
        // by the caller.
        std::vector<std::optional<MinorTexts>> &ofRows
            = m_texts[std::size_t((r1 - 1) * m_n + (r2 - 1))];
        // The places for a pair of rows are made on its first use and not resized again, so
        // references returned earlier stay valid.
        if (ofRows.empty()) {
            ofRows.resize(std::size_t(m_n * m_n));
        }
        std::optional<MinorTexts> &texts = ofRows[std::size_t((c1 - 1) * m_n + (c2 - 1))];
        if (!texts) {
            const mpq_class magnitude = abs(minor);
            texts
                = MinorTexts{ frame::fractionDisplay(magnitude), frame::fractionLatex(magnitude) };
        }
        return *texts;
    }

    const frame::ExactMatrix &m_a;
    // Must stay declared before m_texts, whose size is computed from it: members are initialised
    // in the order of their declaration.
    int m_n;
    PairMinors m_minors;
    // As PairMinors keeps the minors: by pair of rows, then by pair of columns.
    std::vector<std::vector<std::optional<MinorTexts>>> m_texts;
    ExpansionTexts m_expansion;
    mpq_class m_term;
};

// The text of −v from the text of v, minusSign its minus.
QString negated(const QString &text, QStringView minusSign)
{
    // Works on the text to spare formatting the number again: "−5/2" becomes "5/2" and "3" becomes
    // "−3". Zero takes no sign. The minus must be the very first thing in the text, or a second
    // one would be put before it.
    if (text == QLatin1String("0")) {
        return text;
    }
    return text.startsWith(minusSign) ? text.mid(minusSign.size()) : minusSign % text;
}

} // namespace

DeterminantWorking determinantWorking(const frame::ExactMatrix &m)
{
    const EntryTexts texts(m);
    // No expansion is given, so above 3 × 3 working calculates its own. The result holds its own
    // strings and does not depend on the local texts.
    return working(Struck{ m, texts }, nullptr);
}

QList<frame::AnswerSection> inverseSections(const frame::ExactMatrix &a)
{
    frame::SectionBuilder b(QStringLiteral("Обратная матрица через алгебраические дополнения"));
    // Tested before the shape, so a large matrix that is not square gets the message about its
    // size.
    if (a.rows() > capacity || a.columns() > capacity) {
        b.line(QStringLiteral("Матрица больше 8 × 8: решение не расписывается"));
        return { b.section() };
    }
    if (!a.isSquare() || a.rows() == 0) {
        b.line(QStringLiteral("Матрица %1 не квадратная или пуста: обратной матрицы нет")
                   .arg(sizeText(a)));
        return { b.section() };
    }
    const int n = a.rows();
    b.matrix(QStringLiteral("A"), QStringLiteral("A"), a);
    frame::ExactMatrix complements(n, n);
    // Construction only sets aside n² empty places for the minors and as many for their texts; the
    // eliminations begin with the first call of of, which comes only for n > 4.
    SubmatrixExpansions expansions(a);
    const EntryTexts texts(a);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            // Striking the single row and column leaves an empty matrix, whose determinant is 1 by
            // convention. The steps after the loops then work unchanged: for the matrix (4), det A
            // = 4·1 and the inverse is 1/4.
            if (n == 1) {
                complements.at(1, 1) = 1;
                b.line(QStringLiteral("M₁₁ = 1 (минор матрицы 1 × 1 — определитель пустой "
                                      "матрицы); A₁₁ = 1"),
                       QStringLiteral("M_{11} = A_{11} = 1"));
                continue;
            }
            const QString ij = indices(i, j);
            const QString name = QLatin1Char('M') % ij;
            const QString ijLatex = QString::number(i) % QString::number(j);
            const bool odd = (i + j) % 2 != 0;
            // From n = 5 on the submatrices are at least 4 × 4, the size from which working
            // expands along the first row; for n = 4 they are 3 × 3 and need no expansion. The
            // next call of of overwrites what it returned, but w has taken over the texts by then.
            const DeterminantWorking w
                = working(Struck{ a, texts, i, j }, n > 4 ? &expansions.of(i, j) : nullptr);
            mpq_class &complement = complements.at(i, j);
            complement = w.value;
            const QString value = frame::fractionDisplay(w.value);
            QString complementLatex = frame::fractionLatex(w.value);
            // The minor and the complement differ only by this sign. The number, its LaTeX and,
            // further down, its screen text are negated separately and must agree: a minor of 5 at
            // (2, 1) gives A₂₁ = −5.
            if (odd) {
                complement = -complement;
                complementLatex = negated(complementLatex, u"-");
            }
            QString line = name % QLatin1String(" = ") % w.matrix % QLatin1String(" = ");
            if (!w.working.isEmpty()) {
                line += w.working % QLatin1String(" = ");
            }
            line += value % QLatin1String("; A") % ij % QStringLiteral(" = (−1)") % superscript(i)
                % QStringLiteral("⁺") % superscript(j) % QChar(u'·') % name % QLatin1String(" = ")
                % (odd ? negated(value, minus) : value);
            b.line(line,
                   QLatin1String("M_{") % ijLatex % QLatin1String("} = ") % w.latex
                       % QLatin1String(",\\ A_{") % ijLatex % QLatin1String("} = ")
                       % complementLatex);
        }
    }
    mpq_class det;
    QStringList terms;
    QStringList values;
    for (int j = 1; j <= n; ++j) {
        // Uses the complements already found, so no further determinant is calculated. det starts
        // at 0, the default value of mpq_class.
        det += a.at(1, j) * complements.at(1, j);
        terms << QStringLiteral("a") + indices(1, j) + QStringLiteral("·A") + indices(1, j);
        values << frame::factorDisplay(a.at(1, j)) + QStringLiteral("·")
                + frame::factorDisplay(complements.at(1, j));
    }
    b.line(QStringLiteral("det A = ") + terms.join(QStringLiteral(" + ")) + QStringLiteral(" = ")
               + values.join(QStringLiteral(" + ")) + QStringLiteral(" = ")
               + frame::fractionDisplay(det),
           QStringLiteral("\\det A = ") + frame::fractionLatex(det));
    // Has to come before the division by det below, as GMP does not allow a zero divisor. The
    // minors and det A already written stay in the section.
    if (sgn(det) == 0) {
        b.line(QStringLiteral("det A = 0: матрица вырожденная, обратной матрицы нет"));
        return { b.section() };
    }
    b.matrix(QStringLiteral("Матрица алгебраических дополнений (Aᵢⱼ)"), QStringLiteral("(A_{ij})"),
             complements);
    frame::ExactMatrix adjugate(n, n);
    frame::ExactMatrix inverse(n, n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            // The indices are exchanged here, and this is the transposition. For the rows 4, 6;
            // −6, 1 the complements are 1, 6; −6, 4 and det A = 40, so the inverse has A₂₁ / 40 =
            // −3/20 at (1, 2).
            adjugate.at(i, j) = complements.at(j, i);
            inverse.at(i, j) = complements.at(j, i) / det;
        }
    }
    b.matrix(QStringLiteral("Присоединённая матрица — транспонированная (Aⱼᵢ)"),
             QStringLiteral("(A_{ji})"), adjugate);
    b.matrix(QStringLiteral("A⁻¹ = (1/det A)·(Aⱼᵢ) = (1/") + frame::fractionDisplay(det)
                 + QStringLiteral(")·(Aⱼᵢ)"),
             QStringLiteral("A^{-1}"), inverse);
    return { b.section() };
}

QString inverseHint(const frame::ExactMatrix &a)
{
    if (!a.isSquare() || a.rows() == 0) {
        return QStringLiteral("Матрица %1 не квадратная или пуста: обратной матрицы нет")
            .arg(sizeText(a));
    }
    // The result is dereferenced unchecked, which relies on the test for a square, non-empty
    // matrix above.
    if (sgn(*frame::determinant(a)) == 0) {
        return QStringLiteral("det A = 0: матрица вырожденная, обратной матрицы нет");
    }
    return QStringLiteral(
        "Обратная матрица из листинга: 1) найдите определитель каждой подматрицы — это минор "
        "Mᵢⱼ (подматрица № k получена вычёркиванием строки i и столбца j); 2) поставьте знак: "
        "Aᵢⱼ = (−1)ⁱ⁺ʲ·Mᵢⱼ; 3) det A = a₁₁·A₁₁ + … + a₁ₙ·A₁ₙ; 4) транспонируйте матрицу (Aᵢⱼ) и "
        "разделите на det A: элемент (A⁻¹)ᵢⱼ = Aⱼᵢ / det A");
}

QString inverseEntryHint(int n, int i, int j)
{
    // The sum i + j is the same for (i, j) and (j, i), so exchanging the indices does not affect
    // the sign.
    const int sign = (i + j) % 2 == 0 ? 1 : -1;
    // The number counts the submatrices row by row, with j as the struck row and i as the struck
    // column: for n = 4 and the entry (3, 2) it is (2 − 1)·4 + 3 = 7, row 2 and column 3 struck,
    // sign −1. The arg calls apply to the middle literal alone, not to the joined text. On the
    // diagonal the exchange changes nothing, so the remark about it is dropped.
    return QStringLiteral("(A⁻¹)") + indices(i, j) + QStringLiteral(" = A") + indices(j, i)
        + QStringLiteral(" / det A: минор № %1 листинга (вычеркнуты строка %2 и столбец %3), "
                         "знак (−1)")
              .arg((j - 1) * n + i)
              .arg(j)
              .arg(i)
        + superscript(j) + QStringLiteral("⁺") + superscript(i) + QStringLiteral(" = ")
        + (sign > 0 ? QStringLiteral("+1") : minus + QStringLiteral("1"))
        + (i == j ? QString()
                  : QStringLiteral("; индексы переставлены — матрица дополнений транспонируется"));
}

} // namespace minorlister
