#include "teaching.h"

#include "operations.h"
#include "pairminors.h"

#include "frame/core/answers/answerformat.h"
#include "frame/core/answers/sectionbuilder.h"

#include <optional>
#include <vector>

namespace minorlister {

namespace {

const QString minus = QString(QChar(0x2212));

QString indices(int i, int j)
{
    return frame::subscript(i) + frame::subscript(j);
}

QString superscript(int n)
{
    static const char16_t digits[] = { u'⁰', u'¹', u'²', u'³', u'⁴', u'⁵', u'⁶', u'⁷', u'⁸', u'⁹' };
    QString text;
    for (const QChar c : QString::number(n)) {
        text += QChar(digits[c.unicode() - u'0']);
    }
    return text;
}

// A matrix's entries as the working writes them: on screen and in LaTeX.
struct EntryTexts
{
    QList<QStringList> shown;
    QList<QStringList> latex;
};

EntryTexts entryTexts(const frame::ExactMatrix &m)
{
    EntryTexts texts;
    for (int i = 1; i <= m.rows(); ++i) {
        QStringList shown;
        QStringList latex;
        for (int j = 1; j <= m.columns(); ++j) {
            shown << frame::fractionDisplay(m.at(i, j));
            latex << frame::fractionLatex(m.at(i, j));
        }
        texts.shown << shown;
        texts.latex << latex;
    }
    return texts;
}

// The texts of the submatrix without row i and column j.
EntryTexts withoutRowAndColumn(const EntryTexts &texts, int i, int j)
{
    EntryTexts rest;
    for (qsizetype r = 0; r < texts.shown.size(); ++r) {
        if (r != i - 1) {
            rest.shown << texts.shown.at(r);
            rest.shown.last().removeAt(j - 1);
            rest.latex << texts.latex.at(r);
            rest.latex.last().removeAt(j - 1);
        }
    }
    return rest;
}

QString inlineMatrix(const EntryTexts &texts)
{
    QStringList rows;
    for (const QStringList &row : texts.shown) {
        rows << row.join(QStringLiteral(", "));
    }
    return QStringLiteral("det(") + rows.join(QStringLiteral("; ")) + QLatin1Char(')');
}

QString vmatrixLatex(const EntryTexts &texts)
{
    QStringList rows;
    for (const QStringList &row : texts.latex) {
        rows << row.join(QStringLiteral(" & "));
    }
    return QStringLiteral("\\begin{vmatrix} ") + rows.join(QStringLiteral(" \\\\ "))
        + QStringLiteral(" \\end{vmatrix}");
}

// A product of entries, each negative one in parentheses: "4·(−6)", "4 \cdot (-6)".
QString productText(const std::vector<mpq_class> &factors, bool latex)
{
    QStringList parts;
    for (const mpq_class &f : factors) {
        parts << (latex ? frame::factorLatex(f) : frame::factorDisplay(f));
    }
    return parts.join(latex ? QStringLiteral(" \\cdot ") : QStringLiteral("·"));
}

// Terms with their signs: "a − b + c".
QString signedSum(const QStringList &terms, const std::vector<int> &signs, bool latex)
{
    QString out;
    for (qsizetype k = 0; k < terms.size(); ++k) {
        const bool negative = signs[std::size_t(k)] < 0;
        if (k == 0) {
            out = (negative ? (latex ? QStringLiteral("-") : minus) : QString()) + terms[k];
        } else {
            out += (negative ? (latex ? QStringLiteral(" - ")
                                      : QStringLiteral(" ") + minus + QStringLiteral(" "))
                             : QStringLiteral(" + "))
                + terms[k];
        }
    }
    return out;
}

QString sizeText(const frame::ExactMatrix &m)
{
    return QStringLiteral("%1 × %2").arg(m.rows()).arg(m.columns());
}

} // namespace

namespace {

// determinantWorking, a matrix larger than 3 × 3 expanded as expansion says when one is given.
DeterminantWorking working(const frame::ExactMatrix &m, const EntryTexts &texts,
                           const std::optional<frame::FirstRowExpansion> &given);

// The working of a submatrix without row i and column j of a, from its texts and, larger than
// 3 × 3, its expansion (the submatrix itself is made only when it is smaller).
DeterminantWorking submatrixWorking(const frame::ExactMatrix &a, int i, int j,
                                    const EntryTexts &texts,
                                    const std::optional<frame::FirstRowExpansion> &given)
{
    if (given && a.rows() - 1 > 3) {
        return working(frame::ExactMatrix(a.rows() - 1, a.columns() - 1), texts, given);
    }
    return working(frame::submatrix(a, i, j), texts, given);
}

DeterminantWorking working(const frame::ExactMatrix &m, const EntryTexts &texts,
                           const std::optional<frame::FirstRowExpansion> &given)
{
    DeterminantWorking w;
    w.matrix = inlineMatrix(texts);
    // Larger than 3 × 3 the expansion along the first row is the value itself.
    w.value = m.rows() > 3 ? mpq_class(0) : frame::determinant(m).value_or(0);
    const auto a = [&m](int i, int j) { return m.at(i, j); };
    QStringList text;
    QStringList latex;
    std::vector<int> signs;
    if (m.rows() == 2) {
        text << productText({ a(1, 1), a(2, 2) }, false)
             << productText({ a(1, 2), a(2, 1) }, false);
        latex << productText({ a(1, 1), a(2, 2) }, true) << productText({ a(1, 2), a(2, 1) }, true);
        signs = { 1, -1 };
    } else if (m.rows() == 3) {
        // The triangle rule: the main diagonal and its two parallel triangles, then the other
        // diagonal's.
        static const int terms[6][3][2] = {
            { { 1, 1 }, { 2, 2 }, { 3, 3 } }, { { 1, 2 }, { 2, 3 }, { 3, 1 } },
            { { 1, 3 }, { 2, 1 }, { 3, 2 } }, { { 1, 3 }, { 2, 2 }, { 3, 1 } },
            { { 1, 1 }, { 2, 3 }, { 3, 2 } }, { { 1, 2 }, { 2, 1 }, { 3, 3 } },
        };
        for (int t = 0; t < 6; ++t) {
            const std::vector<mpq_class> factors{ a(terms[t][0][0], terms[t][0][1]),
                                                  a(terms[t][1][0], terms[t][1][1]),
                                                  a(terms[t][2][0], terms[t][2][1]) };
            text << productText(factors, false);
            latex << productText(factors, true);
            signs.push_back(t < 3 ? 1 : -1);
        }
    } else if (m.rows() > 3) {
        const std::optional<frame::FirstRowExpansion> e
            = given ? given : frame::expandAlongFirstRow(m);
        w.value = e->value;
        for (std::size_t j = 0; j < e->entries.size(); ++j) {
            text << productText({ e->entries[j], e->complements[j] }, false);
            latex << productText({ e->entries[j], e->complements[j] }, true);
            signs.push_back(1);
        }
    }
    w.working = signedSum(text, signs, false);
    w.latex = vmatrixLatex(texts) + QStringLiteral(" = ")
        + (latex.isEmpty() ? QString() : signedSum(latex, signs, true) + QStringLiteral(" = "))
        + frame::fractionLatex(w.value);
    return w;
}

// The first-row expansions of the submatrices of a (square, larger than 4 × 4) without one row
// and one column: the complements of the submatrix without row i and column j are the
// determinants of a without two rows and two columns, PairMinors's.
class SubmatrixExpansions
{
public:
    explicit SubmatrixExpansions(const frame::ExactMatrix &a)
        : m_a(a)
        , m_n(a.rows())
        , m_minors(a)
    { }

    frame::FirstRowExpansion of(int i, int j)
    {
        const int p = i == 1 ? 2 : 1; // a's row that is the submatrix's first
        frame::FirstRowExpansion e;
        for (int k = 1; k < m_n; ++k) {
            const int q = k < j ? k : k + 1; // a's column that is the submatrix's k-th
            mpq_class complement
                = m_minors.without(std::min(i, p), std::max(i, p), std::min(j, q), std::max(j, q));
            if ((1 + k) % 2 != 0) {
                complement = -complement;
            }
            e.entries.push_back(m_a.at(p, q));
            e.terms.push_back(m_a.at(p, q) * complement);
            e.value += e.terms.back();
            e.complements.push_back(std::move(complement));
        }
        return e;
    }

private:
    const frame::ExactMatrix &m_a;
    int m_n;
    PairMinors m_minors;
};

} // namespace

DeterminantWorking determinantWorking(const frame::ExactMatrix &m)
{
    return working(m, entryTexts(m), std::nullopt);
}

QList<frame::AnswerSection> inverseSections(const frame::ExactMatrix &a)
{
    frame::SectionBuilder b(QStringLiteral("Обратная матрица через алгебраические дополнения"));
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
    SubmatrixExpansions expansions(a);
    const EntryTexts texts = entryTexts(a);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            const QString name = QStringLiteral("M") + indices(i, j);
            const QString nameLatex = QStringLiteral("M_{%1%2}").arg(i).arg(j);
            const bool odd = (i + j) % 2 != 0;
            if (n == 1) {
                complements.at(1, 1) = 1;
                b.line(QStringLiteral("M₁₁ = 1 (минор матрицы 1 × 1 — определитель пустой "
                                      "матрицы); A₁₁ = 1"),
                       QStringLiteral("M_{11} = A_{11} = 1"));
                continue;
            }
            const DeterminantWorking w
                = submatrixWorking(a, i, j, withoutRowAndColumn(texts, i, j),
                                   n > 4 ? std::optional(expansions.of(i, j)) : std::nullopt);
            const mpq_class complement = odd ? mpq_class(-w.value) : w.value;
            complements.at(i, j) = complement;
            QString line = name + QStringLiteral(" = ") + w.matrix + QStringLiteral(" = ");
            if (!w.working.isEmpty()) {
                line += w.working + QStringLiteral(" = ");
            }
            line += frame::fractionDisplay(w.value) + QStringLiteral("; A") + indices(i, j)
                + QStringLiteral(" = (−1)") + superscript(i) + QStringLiteral("⁺") + superscript(j)
                + QStringLiteral("·") + name + QStringLiteral(" = ")
                + frame::fractionDisplay(complement);
            b.line(line,
                   nameLatex + QStringLiteral(" = ") + w.latex
                       + QStringLiteral(",\\ A_{%1%2} = ").arg(i).arg(j)
                       + frame::fractionLatex(complement));
        }
    }
    mpq_class det;
    QStringList terms;
    QStringList values;
    for (int j = 1; j <= n; ++j) {
        det += a.at(1, j) * complements.at(1, j);
        terms << QStringLiteral("a") + indices(1, j) + QStringLiteral("·A") + indices(1, j);
        values << frame::factorDisplay(a.at(1, j)) + QStringLiteral("·")
                + frame::factorDisplay(complements.at(1, j));
    }
    b.line(QStringLiteral("det A = ") + terms.join(QStringLiteral(" + ")) + QStringLiteral(" = ")
               + values.join(QStringLiteral(" + ")) + QStringLiteral(" = ")
               + frame::fractionDisplay(det),
           QStringLiteral("\\det A = ") + frame::fractionLatex(det));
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
    const int sign = (i + j) % 2 == 0 ? 1 : -1;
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
