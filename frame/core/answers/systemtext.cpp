/*
 * Lays out exact results as worked Russian text, mostly building a line's display form and its
 * LaTeX form side by side so that the two tell the same story. The section functions test the size
 * first, then ask the exact routines (echelonForm, solveSystem, cramer, backSubstitute) for
 * numbers and feed lines and matrices to a SectionBuilder. Equations and values pass through lists
 * of Term on their way to the combination printers. Rows, unknowns and parameters count from 1
 * while the vectors holding them count from 0, which is why + 1 and - 1 recur. No state outlives a
 * call.
 */
#include "systemtext.h"

#include "answerformat.h"
#include "sectionbuilder.h"

#include "frame/core/exact/echelon.h"

namespace frame {

namespace {

// Position alone ties a coefficient to its parameter: {0, 3} becomes 0·t₁ and 3·t₂. Zero terms
// stay in the list, since leaving them out is the printer's job and dropping them here is not
// needed.
std::vector<Term> parameterTerms(const AffineValue &value)
{
    std::vector<Term> terms;
    for (std::size_t k = 0; k < value.coefficients.size(); ++k) {
        terms.push_back(
            { value.coefficients[k], parameterName(int(k) + 1), parameterLatex(int(k) + 1) });
    }
    return terms;
}

// Unlike a value's parameters, the unknowns carry their own numbers: row.unknowns runs parallel to
// row.coefficients and must be at least as long, because both are read at the same k.
std::vector<Term> unknownTerms(const EquationRow &row)
{
    std::vector<Term> terms;
    for (std::size_t k = 0; k < row.coefficients.size(); ++k) {
        terms.push_back(
            { row.coefficients[k], unknownName(row.unknowns[k]), unknownLatex(row.unknowns[k]) });
    }
    return terms;
}

QString sizeText(int rows, int columns)
{
    return QStringLiteral("%1 × %2").arg(rows).arg(columns);
}

AnswerSection tooLarge(const QString &title, const ExactMatrix &m)
{
    SectionBuilder b(title);
    // The second arg fills both places marked %2, so the limit is passed once and read twice, as
    // in "16 × 16".
    b.line(QStringLiteral("Матрица %1 больше %2 × %2: решение не расписывается")
               .arg(sizeText(m.rows(), m.columns()))
               .arg(maxWorkedSize));
    return b.section();
}

// Takes row i, counted from 1, of (A | b). Zero coefficients are kept, so the unknowns are always
// 1 to n; the last column becomes the right-hand side and is not among the terms.
EquationRow equationOf(const ExactMatrix &augmented, int i)
{
    EquationRow row;
    const int n = augmented.columns() - 1;
    for (int j = 1; j <= n; ++j) {
        row.unknowns.push_back(j);
        row.coefficients.push_back(augmented.at(i, j));
    }
    row.constant = augmented.at(i, n + 1);
    return row;
}

// "x₁ = 1 − 2t₁, x₂ = t₁" for the values, and its LaTeX.
std::pair<QString, QString> valuesLine(const std::vector<AffineValue> &values)
{
    QStringList text;
    QStringList latex;
    for (std::size_t j = 0; j < values.size(); ++j) {
        text << unknownName(int(j) + 1) + QStringLiteral(" = ") + affineDisplay(values[j]);
        latex << unknownLatex(int(j) + 1) + QStringLiteral(" = ") + affineLatex(values[j]);
    }
    return { text.join(QStringLiteral(", ")), latex.join(QStringLiteral(",\\ ")) };
}

// The place in freeUnknowns sets the parameter's number: {2, 4} reads "x₂ = t₁, x₄ = t₂". The
// coefficients of an AffineValue have to follow the same order, or the general solution would use
// t₁ for a different unknown than this list does.
QString freeList(const std::vector<int> &freeUnknowns, bool latex)
{
    QStringList names;
    for (std::size_t k = 0; k < freeUnknowns.size(); ++k) {
        names << (latex ? unknownLatex(freeUnknowns[k]) + QStringLiteral(" = ")
                          + parameterLatex(int(k) + 1)
                        : unknownName(freeUnknowns[k]) + QStringLiteral(" = ")
                          + parameterName(int(k) + 1));
    }
    return names.join(latex ? QStringLiteral(",\\ ") : QStringLiteral(", "));
}

} // namespace

QString affineDisplay(const AffineValue &value)
{
    // The flag has the constant printed in front of the parameters, so a value without parameters
    // still shows its number, 0 included.
    return combinationDisplay(parameterTerms(value), value.constant, true);
}

QString affineLatex(const AffineValue &value)
{
    return combinationLatex(parameterTerms(value), value.constant, true);
}

// The constant is the right-hand side, so it is printed after the equals sign and not handed to
// the combination. A row of zeros with constant 5 therefore reads "0 = 5".
QString equationDisplay(const EquationRow &row)
{
    return combinationDisplay(unknownTerms(row)) + QStringLiteral(" = ")
        + fractionDisplay(row.constant);
}

QString equationLatex(const EquationRow &row)
{
    return combinationLatex(unknownTerms(row)) + QStringLiteral(" = ")
        + fractionLatex(row.constant);
}

AnswerSection rankSection(const ExactMatrix &m, const QString &name, const QString &nameLatex)
{
    const QString title = QStringLiteral("Ранг матрицы ") + name;
    if (m.rows() > maxWorkedSize || m.columns() > maxWorkedSize) {
        return tooLarge(title, m);
    }
    SectionBuilder b(title);
    // An empty matrix has nothing to reduce, so its rank is stated directly and echelonForm is not
    // called.
    if (m.rows() == 0 || m.columns() == 0) {
        b.line(QStringLiteral("Матрица пуста: rang ") + name + QStringLiteral(" = 0"),
               QStringLiteral("\\operatorname{rang} ") + nameLatex + QStringLiteral(" = 0"));
        return b.section();
    }
    const EchelonForm form = echelonForm(m);
    b.line(QStringLiteral("Приведённый ступенчатый вид (элементарные преобразования строк):"));
    b.matrix({}, {}, form.reduced);
    b.line(QStringLiteral("rang %1 = %2 — число ненулевых строк ступенчатого вида")
               .arg(name)
               .arg(form.rank()),
           QStringLiteral("\\operatorname{rang} %1 = %2").arg(nameLatex).arg(form.rank()));
    return b.section();
}

QList<AnswerSection> systemSections(const ExactMatrix &augmented)
{
    const QString title = QStringLiteral("Система уравнений");
    // One extra column is allowed for b: 16 × 17 is still worked through, while 16 × 18 and 17 ×
    // 17 are not.
    if (augmented.rows() > maxWorkedSize || augmented.columns() > maxWorkedSize + 1) {
        return { tooLarge(title, augmented) };
    }
    const std::optional<SystemSolution> solution = solveSystem(augmented);
    // Testing the row count as well covers a matrix that has columns but no equations, whatever
    // the solver returns for it. Past this point the solution can be dereferenced and there is at
    // least one equation.
    if (!solution || augmented.rows() == 0) {
        SectionBuilder b(title);
        b.line(QStringLiteral("Матрица пуста: системы нет"));
        return { b.section() };
    }
    const int n = solution->unknowns;
    SectionBuilder b(title);
    b.line(QStringLiteral("Матрица %1 — расширенная матрица (A | b) системы; уравнений %2, "
                          "неизвестных %3:")
               .arg(sizeText(augmented.rows(), augmented.columns()))
               .arg(augmented.rows())
               .arg(n));
    for (int i = 1; i <= augmented.rows(); ++i) {
        const EquationRow row = equationOf(augmented, i);
        b.line(equationDisplay(row), equationLatex(row));
    }
    // Equal ranks are written as one chain ending in the number, so the cases below can simply
    // continue it: "rang A = rang (A | b) = 2" followed by " = n" or " < n = 3". Different ranks
    // need both numbers.
    const QString ranks = solution->rankA == solution->rankAugmented
        ? QStringLiteral("rang A = rang (A | b) = %1").arg(solution->rankA)
        : QStringLiteral("rang A = %1, rang (A | b) = %2")
              .arg(solution->rankA)
              .arg(solution->rankAugmented);
    const QString ranksLatex = solution->rankA == solution->rankAugmented
        ? QStringLiteral("\\operatorname{rang} A = \\operatorname{rang} (A \\mid b) = %1")
              .arg(solution->rankA)
        : QStringLiteral("\\operatorname{rang} A = %1,\\ \\operatorname{rang} (A \\mid b) = %2")
              .arg(solution->rankA)
              .arg(solution->rankAugmented);
    switch (solution->kind) {
    case SystemSolution::Inconsistent:
        b.line(ranks
                   + QStringLiteral(": ранги различны — система несовместна (теорема Кронекера "
                                    "— Капелли)"),
               ranksLatex + QStringLiteral(":\\ \\text{система несовместна}"));
        break;
    // The braces give this case its own text and latex; without them the next label would jump
    // past their initialization, which does not compile.
    case SystemSolution::Unique: {
        b.line(ranks + QStringLiteral(" = n: система совместна, решение единственно"),
               ranksLatex + QStringLiteral(" = n"));
        const auto [text, latex] = valuesLine(solution->values);
        b.line(text, latex);
        break;
    }
    case SystemSolution::Infinite: {
        b.line(ranks
                   + QStringLiteral(" < n = %1: система совместна, решений бесконечно много; "
                                    "свободные неизвестные: ")
                         .arg(n)
                   + freeList(solution->freeUnknowns, false),
               ranksLatex + QStringLiteral(" < n = %1:\\ ").arg(n)
                   + freeList(solution->freeUnknowns, true));
        const auto [text, latex] = valuesLine(solution->values);
        b.line(QStringLiteral("Общее решение: ") + text, latex);
        break;
    }
    }
    QList<AnswerSection> sections{ b.section() };

    // Cramer's rule needs as many equations as unknowns, so a 3 × 4 matrix qualifies with n = 3.
    // The test looks at the shape and not at the kind of solution: a square system with Δ = 0 gets
    // this section too, with the line saying that the rule does not apply.
    if (augmented.columns() == augmented.rows() + 1) {
        SectionBuilder c(QStringLiteral("Правило Крамера"));
        // A is copied out without the column b, only to be shown; cramer works from the augmented
        // matrix itself.
        ExactMatrix a(n, n);
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= n; ++j) {
                a.at(i, j) = augmented.at(i, j);
            }
        }
        const std::optional<CramerSolution> rule = cramer(augmented);
        c.matrix(QStringLiteral("A"), QStringLiteral("A"), a);
        if (!rule) {
            c.line(QStringLiteral("Δ = det A = 0: правило Крамера неприменимо"),
                   QStringLiteral("\\Delta = \\det A = 0"));
        } else {
            c.line(QStringLiteral("Δ = det A = ") + fractionDisplay(rule->determinant),
                   QStringLiteral("\\Delta = \\det A = ") + fractionLatex(rule->determinant));
            // First pass: each determinant with the matrix it belongs to. The quotients wait for a
            // second pass, so that they stand together at the end.
            for (int i = 1; i <= n; ++i) {
                const mpq_class &d = rule->determinants[std::size_t(i - 1)];
                c.line(QStringLiteral("Δ") + subscript(i) + QStringLiteral(" = ")
                           + fractionDisplay(d)
                           + QStringLiteral(" — столбец %1 матрицы A заменён столбцом b:").arg(i),
                       QStringLiteral("\\Delta_{%1} = ").arg(i) + fractionLatex(d));
                c.matrix({}, {}, cramerMatrix(augmented, i));
            }
            for (int i = 1; i <= n; ++i) {
                const mpq_class &d = rule->determinants[std::size_t(i - 1)];
                const mpq_class &x = rule->values[std::size_t(i - 1)];
                // With Δ₁ = 4 and Δ = 2 the line reads "x₁ = Δ₁ / Δ = 4 / 2 = 2". The LaTeX keeps
                // the fraction in symbols and gives just the final value.
                c.line(unknownName(i) + QStringLiteral(" = Δ") + subscript(i)
                           + QStringLiteral(" / Δ = ") + fractionDisplay(d) + QStringLiteral(" / ")
                           + factorDisplay(rule->determinant) + QStringLiteral(" = ")
                           + fractionDisplay(x),
                       unknownLatex(i)
                           + QStringLiteral(" = \\frac{\\Delta_{%1}}{\\Delta} = ").arg(i)
                           + fractionLatex(x));
            }
        }
        sections << c.section();
    }
    return sections;
}

// Returns early for too large a size, rows that are not echelon, or a contradiction. The rows are
// printed before they are checked, so the reader sees what a refusal refers to.
AnswerSection backSubstitutionSection(const std::vector<EquationRow> &rows, int unknowns)
{
    SectionBuilder b(QStringLiteral("Обратный ход"));
    if (int(rows.size()) > maxWorkedSize || unknowns > maxWorkedSize) {
        b.line(QStringLiteral("Больше %1 строк или неизвестных: обратный ход не расписывается")
                   .arg(maxWorkedSize));
        return b.section();
    }
    b.line(QStringLiteral("Ступенчатые строки:"));
    for (const EquationRow &row : rows) {
        b.line(equationDisplay(row), equationLatex(row));
    }
    const BackSubstitution result = backSubstitute(rows, unknowns);
    // This test comes before the other fields of the result are used, as they describe a
    // substitution that needs echelon rows.
    if (!result.echelon) {
        b.line(QStringLiteral("Строки не образуют ступенчатый вид: обратный ход невозможен"));
        return b.section();
    }
    if (!result.consistent) {
        // The contradiction is a row number counted from 1, so row 3 is rows[2].
        const EquationRow &row = rows[std::size_t(result.contradiction - 1)];
        b.line(QStringLiteral("Строка %1: 0 = %2 — противоречие: система несовместна")
                   .arg(result.contradiction)
                   .arg(fractionDisplay(row.constant)),
               QStringLiteral("0 = ") + fractionLatex(row.constant)
                   + QStringLiteral("\\ \\text{— система несовместна}"));
        return b.section();
    }
    if (!result.freeUnknowns.empty()) {
        b.line(QStringLiteral("Свободные неизвестные: ") + freeList(result.freeUnknowns, false),
               freeList(result.freeUnknowns, true));
    }
    // Without free unknowns a value is just its constant, so the arithmetic can be spelled out in
    // numbers. Otherwise the steps below show only the finished expression in the parameters.
    const bool numeric = result.freeUnknowns.empty();
    for (const BackSubstitution::Use &use : result.order) {
        const EquationRow &row = rows[std::size_t(use.row - 1)];
        const AffineValue &value = result.values[std::size_t(use.unknown - 1)];
        QString text = QStringLiteral("Из строки %1: ").arg(use.row) + unknownName(use.unknown)
            + QStringLiteral(" = ");
        if (numeric) {
            // The right-hand side less the terms already found, over the pivot.
            mpq_class pivot;
            QString rest = fractionDisplay(row.constant);
            bool substituted = false;
            // Moves every term except the pivot's to the right-hand side. For 3x₂ + 2x₃ = 5 with
            // x₃ = 2 found earlier, rest becomes "5 − 2·2" and pivot becomes 3.
            for (std::size_t k = 0; k < row.coefficients.size(); ++k) {
                const mpq_class &c = row.coefficients[k];
                if (row.unknowns[k] == use.unknown) {
                    pivot = c;
                } else if (sgn(c) != 0) {
                    // The sign turns as the term changes sides: a coefficient −2 adds " + 2·…".
                    // The sign is written here, so the magnitude is printed from abs, whose gmpxx
                    // expression is evaluated into an mpq_class first.
                    rest += (sgn(c) < 0 ? QStringLiteral(" + ")
                                        : QStringLiteral(" ") + QChar(0x2212) + QStringLiteral(" "))
                        + fractionDisplay(mpq_class(abs(c))) + QStringLiteral("·")
                        + factorDisplay(result.values[std::size_t(row.unknowns[k] - 1)].constant);
                    substituted = true;
                }
            }
            // A pivot of 1 needs no division. If nothing was substituted either, the step is left
            // out, giving "x₃ = 2" and not "x₃ = 2 = 2".
            if (pivot == 1) {
                text += substituted ? rest + QStringLiteral(" = ") : QString();
            } else {
                // Brackets are needed only around a sum: "(5 − 2·2) / 3 = 1/3", but "4 / 2 = 2".
                text += (substituted ? QLatin1Char('(') + rest + QLatin1Char(')') : rest)
                    + QStringLiteral(" / ") + factorDisplay(pivot) + QStringLiteral(" = ");
            }
        }
        text += affineDisplay(value);
        b.line(text, unknownLatex(use.unknown) + QStringLiteral(" = ") + affineLatex(value));
    }
    // The steps followed result.order; this closing line lists the values again by the number of
    // the unknown.
    const auto [text, latex] = valuesLine(result.values);
    b.line((numeric ? QStringLiteral("Решение: ") : QStringLiteral("Общее решение: ")) + text,
           latex);
    return b.section();
}

} // namespace frame
