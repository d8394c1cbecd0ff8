/*
 * Solves a typed matrix by exact elimination, writes the solution out, and checks a student's
 * recorded steps against it. referenceSolution works on a shrinking copy of the matrix and records
 * a WorkStep per action, together with pivots, sign and echelon rows; referenceSections turns that
 * record into text and relies on its order. compareWithReference walks the two step lists side by
 * side up to the first difference. studentEchelonRows replays the student's list on its own to
 * recover the equations of a system. Rows and columns are 1-based while vectors are 0-based, hence
 * the many index shifts; arithmetic is on rationals, so tests for zero and equality are exact.
 */
#include "reference.h"

#include "answers.h"
#include "operations.h"

#include "frame/core/answers/answerformat.h"
#include "frame/core/answers/sectionbuilder.h"
#include "frame/core/answers/systemtext.h"

#include <utility>

namespace triangulator {

namespace {

QString sizeText(const frame::ExactMatrix &m)
{
    return QStringLiteral("%1 × %2").arg(m.rows()).arg(m.columns());
}

// Takes 1-based row numbers and swaps the whole row, including the column b of a system, so the
// equations stay intact.
void exchangeRowsOf(frame::ExactMatrix &m, int a, int b)
{
    for (int j = 1; j <= m.columns(); ++j) {
        std::swap(m.at(a, j), m.at(b, j));
    }
}

void exchangeColumnsOf(frame::ExactMatrix &m, int a, int b)
{
    for (int i = 1; i <= m.rows(); ++i) {
        std::swap(m.at(i, a), m.at(i, b));
    }
}

// The row of the current matrix as an equation of the system, its columns standing for the
// unknowns named in labels (the last column is b).
frame::EquationRow equationRow(const frame::ExactMatrix &m, int row, const std::vector<int> &labels)
{
    frame::EquationRow equation;
    // Stops before the last column, which goes into the constant instead. labels needs at least
    // columns − 1 entries; a longer vector is fine, and referenceSolution passes one with a spare
    // entry for b.
    for (int j = 1; j < m.columns(); ++j) {
        equation.unknowns.push_back(labels[std::size_t(j - 1)]);
        equation.coefficients.push_back(m.at(row, j));
    }
    equation.constant = m.at(row, m.columns());
    return equation;
}

// An empty list gives an empty string, so the determinant texts handle that case themselves before
// calling this.
QString joinedFactors(const std::vector<mpq_class> &factors, bool latex)
{
    QStringList parts;
    for (const mpq_class &f : factors) {
        parts << (latex ? frame::factorLatex(f) : frame::factorDisplay(f));
    }
    return parts.join(latex ? QStringLiteral(" \\cdot ") : QStringLiteral(" · "));
}

bool sameLines(const WorkStep &a, const WorkStep &b)
{
    return (a.first == b.first && a.second == b.second)
        || (a.first == b.second && a.second == b.first);
}

// The matrix after the step must match exactly, which already settles Eliminate and Transfer. Pick
// leaves the grid as it was, so its multipliers are compared as well; exchanges also compare their
// line numbers, in either order.
bool sameStep(const WorkStep &student, const WorkStep &reference)
{
    if (student.kind != reference.kind || student.after != reference.after) {
        return false;
    }
    switch (student.kind) {
    case WorkStep::ExchangeRows:
    case WorkStep::ExchangeColumns:
        return sameLines(student, reference);
    case WorkStep::Pick:
        return student.multipliers == reference.multipliers;
    case WorkStep::Eliminate:
    case WorkStep::Transfer:
    case WorkStep::Other:
        return true;
    }
    return true;
}

} // namespace

std::optional<WorkStep::Kind> workStepKind(Step step)
{
    switch (step) {
    case Step::Button2Click:
        return WorkStep::ExchangeRows;
    case Step::Button5Click:
        return WorkStep::ExchangeColumns;
    case Step::Button9Click:
        return WorkStep::Pick;
    case Step::Button1Click:
        return WorkStep::Eliminate;
    case Step::Button3Click:
        return WorkStep::Transfer;
    case Step::BitBtn1Click:
    case Step::BitBtn3Click:
    case Step::Button8Click:
        return std::nullopt;
    case Step::PasteMatrix:
    case Step::Restore:
    case Step::Edit:
    case Step::Button4Click:
    case Step::Button6Click:
    case Step::Button7Click:
    case Step::BitBtn2Click:
        return WorkStep::Other;
    }
    // The switch has no default, so a compiler can warn when a new Step is not listed; a value
    // outside the enumeration counts as Other.
    return WorkStep::Other;
}

// Works on the copy m, which loses one row and one column per round. On a refused shape the
// function returns with problem set and without steps, pivots or a determinant, so callers look at
// problem first.
ReferenceSolution referenceSolution(const frame::ExactMatrix &a)
{
    ReferenceSolution s;
    s.typed = a;
    // For example, 2 × 3 is a system in two unknowns. The row test keeps 0 × 1 from passing as
    // one.
    s.system = a.rows() >= 1 && a.columns() == a.rows() + 1;
    // The limit covers the column b too, so under the 8 × 8 bound the largest system has 7 rows.
    if (a.rows() > capacity || a.columns() > capacity) {
        s.problem = QStringLiteral("матрица больше 8 × 8");
        return s;
    }
    if (!a.isSquare() && !s.system) {
        s.problem = QStringLiteral("матрица %1 не квадратная и не матрица системы n × (n + 1)")
                        .arg(sizeText(a));
        return s;
    }
    // An empty square matrix passes the shape test above, and the code below reads entry (1, 1),
    // so it has to be stopped here.
    if (a.rows() == 0) {
        s.problem = QStringLiteral("матрица пуста");
        return s;
    }
    s.unknowns = s.system ? a.columns() - 1 : 0;
    frame::ExactMatrix m = a;
    std::vector<int> labels;
    // labels[j − 1] is the original number of the unknown now standing in column j. The last entry
    // of a system belongs to b and is not read by equationRow.
    for (int j = 1; j <= m.columns(); ++j) {
        labels.push_back(j);
    }
    // Captures m by reference and stores its state at the moment of the call, so m has to be
    // changed before a step is recorded.
    const auto record = [&s, &m](WorkStep step) {
        step.after = m;
        s.steps.push_back(std::move(step));
    };
    // A round makes the corner entry non-zero, clears the column below it and drops the first row
    // and column. A square matrix stays square and a system keeps one column more than rows.
    while (m.rows() >= 1) {
        // The last row needs no elimination. A square matrix gives its final factor here, which
        // may be zero and then makes the determinant zero; a system gives its last equation.
        if (m.rows() == 1) {
            if (s.system) {
                s.echelonRows.push_back(equationRow(m, 1, labels));
            } else {
                s.pivots.push_back(m.at(1, 1));
            }
            break;
        }
        // Pivots are taken among the columns of A only.
        const int limit = s.system ? m.columns() - 1 : m.columns();
        if (sgn(m.at(1, 1)) == 0) {
            int row = 2;
            // The bound is tested before the entry is read; row ends at rows + 1 when the column
            // holds nothing but zeros.
            while (row <= m.rows() && sgn(m.at(row, 1)) == 0) {
                ++row;
            }
            if (row <= m.rows()) {
                exchangeRowsOf(m, 1, row);
                // An exchange of two different rows or columns changes the sign of the
                // determinant.
                s.sign = -s.sign;
                record({ WorkStep::ExchangeRows, 1, row, {}, {} });
            } else if (!s.system) {
                // The pivots gathered so far do not make up the whole product, so this flag later
                // forces the determinant to zero.
                s.zeroColumn = true;
                break;
            } else {
                // The unknown of this column is free here: a column of A with a non-zero entry
                // takes its place, and then its row.
                int column = 0;
                int inRow = 0;
                // Column 1 is known to be zero, so the search starts at 2, going left to right and
                // top to bottom within a column. The inner break leaves one loop; the column == 0
                // condition ends the other.
                for (int j = 2; j <= limit && column == 0; ++j) {
                    for (int i = 1; i <= m.rows(); ++i) {
                        if (sgn(m.at(i, j)) != 0) {
                            column = j;
                            inRow = i;
                            break;
                        }
                    }
                }
                if (column == 0) {
                    // What is left of A is zero: each row reads 0 = b.
                    for (int i = 1; i <= m.rows(); ++i) {
                        s.echelonRows.push_back(equationRow(m, i, labels));
                    }
                    break;
                }
                exchangeColumnsOf(m, 1, column);
                // The labels follow the columns: with labels 1, 2, 3 and column = 3 they become 3,
                // 2, 1, and later rows put the first coefficient on unknown 3.
                std::swap(labels[0], labels[std::size_t(column - 1)]);
                s.sign = -s.sign;
                record({ WorkStep::ExchangeColumns, 1, column, {}, {} });
                // The column exchange moved entries sideways only, so inRow still names the row
                // with the non-zero entry.
                if (inRow != 1) {
                    exchangeRowsOf(m, 1, inRow);
                    s.sign = -s.sign;
                    record({ WorkStep::ExchangeRows, 1, inRow, {}, {} });
                }
            }
        }
        // The corner entry is non-zero from here on, which the division below requires.
        WorkStep pick{ WorkStep::Pick, 0, 0, {}, {} };
        for (int i = 2; i <= m.rows(); ++i) {
            // With 2 in the corner and 6 in row i the multiplier is −6 / 2 = −3, and 6 + (−3) · 2
            // = 0. Entry k of the list belongs to row k + 2.
            pick.multipliers.push_back(-m.at(i, 1) / m.at(1, 1));
        }
        // record takes its argument by value, so pick keeps its multipliers for the elimination
        // below.
        record(pick);
        frame::ExactMatrix result = m;
        for (int i = 2; i <= m.rows(); ++i) {
            const mpq_class &y = pick.multipliers[std::size_t(i - 2)];
            for (int j = 1; j <= m.columns(); ++j) {
                result.at(i, j) += y * m.at(1, j);
            }
        }
        // Pushed directly, because record would store m, while this step has to carry the computed
        // result with its pivot row still in it.
        s.steps.push_back({ WorkStep::Eliminate, 0, 0, {}, result });
        // Pushed once per round, just as Transfer is, so the n-th Transfer matches the n-th pivot;
        // referenceSections counts on this.
        s.pivots.push_back(result.at(1, 1));
        if (s.system) {
            // The equation must be built before the first label is erased: result still has the
            // pivot's column, and labels has to line up with it.
            s.echelonRows.push_back(equationRow(result, 1, labels));
            labels.erase(labels.begin());
        }
        m = frame::submatrix(result, 1, 1);
        record({ WorkStep::Transfer, 0, 0, {}, {} });
    }
    if (!s.system) {
        // For example, sign −1 with pivots 2, 3 and 5 gives −30. A system skips this block and
        // leaves determinant empty, which later code takes as the mark of having no determinant to
        // compare.
        mpq_class value = s.sign;
        for (const mpq_class &p : s.pivots) {
            value *= p;
        }
        s.determinant = s.zeroColumn ? mpq_class(0) : value;
    }
    return s;
}

// A negative sign puts parentheses even around a single factor: sign −1 with factor 7 reads "det A
// = −(7) = −7". No factors stand for the empty product, 1.
QString determinantLine(int sign, const std::vector<mpq_class> &factors, const mpq_class &value)
{
    // One factor without a sign is written as the value itself: "det A = −7".
    QString body = factors.empty()        ? QStringLiteral("1")
        : factors.size() == 1 && sign > 0 ? frame::fractionDisplay(factors.front())
                                          : joinedFactors(factors, false);
    if (sign < 0) {
        body = QStringLiteral("−(") + body + QLatin1Char(')');
    }
    const QString result = frame::fractionDisplay(value);
    // The value is appended only if it differs from the body, so a lone factor 7 is not written as
    // "7 = 7", while 2 · 3 gets its " = 6".
    return QStringLiteral("det A = ") + body
        + (body == result ? QString() : QStringLiteral(" = ") + result);
}

// Follows the same cases as determinantLine, but the body and the value are compared in their
// LaTeX form.
QString determinantLatex(int sign, const std::vector<mpq_class> &factors, const mpq_class &value)
{
    QString body = factors.empty()        ? QStringLiteral("1")
        : factors.size() == 1 && sign > 0 ? frame::fractionLatex(factors.front())
                                          : joinedFactors(factors, true);
    if (sign < 0) {
        body = QStringLiteral("-(") + body + QLatin1Char(')');
    }
    const QString result = frame::fractionLatex(value);
    return QStringLiteral("\\det A = ") + body
        + (body == result ? QString() : QStringLiteral(" = ") + result);
}

QString stepDescription(const WorkStep &step)
{
    switch (step.kind) {
    case WorkStep::ExchangeRows:
        return QStringLiteral("поменять строки %1 и %2 (F2)").arg(step.first).arg(step.second);
    case WorkStep::ExchangeColumns:
        return QStringLiteral("поменять столбцы %1 и %2 (F3)").arg(step.first).arg(step.second);
    case WorkStep::Pick:
        return QStringLiteral("«Подобрать» (F5)");
    case WorkStep::Eliminate:
        return QStringLiteral("«Вычислить» (Ctrl+Enter)");
    case WorkStep::Transfer:
        return QStringLiteral("«Засунуть ответ в матрицу =>» (F6)");
    case WorkStep::Other:
        return QStringLiteral("шаг, которого нет в решении (умножение, деление или сложение строк, "
                              "сброс, ввод)");
    }
    return {};
}

QList<frame::AnswerSection> referenceSections(const ReferenceSolution &s)
{
    frame::SectionBuilder b(QStringLiteral("Решение по шагам программы"));
    // A refused matrix has no pivots or determinant, so this return also protects the reads at the
    // end of the function.
    if (!s.problem.isEmpty()) {
        b.line(QStringLiteral("Решения по шагам нет: ") + s.problem);
        return { b.section() };
    }
    b.matrix(s.system ? QStringLiteral("(A | b)") : QStringLiteral("A"),
             s.system ? QStringLiteral("(A \\mid b)") : QStringLiteral("A"), s.typed);
    int number = 0;
    // Counts the Transfer steps met so far and serves as the index into s.pivots, since steps do
    // not carry their own pivot.
    int transfers = 0;
    for (std::size_t k = 0; k < s.steps.size(); ++k) {
        const WorkStep &step = s.steps[k];
        const QString head = QStringLiteral("%1. ").arg(++number);
        switch (step.kind) {
        case WorkStep::ExchangeRows:
            // QString::arg replaces each occurrence of the lowest marker, so one argument fills
            // both places of %1. The calls bind to the literal, not to the whole sum.
            b.line(head + frame::elementName(grids().first(), 1, 1)
                   + QStringLiteral(" = 0: поменять строки %1 и %2 — поставьте %1 и %2 в поля "
                                    "строк и нажмите F2; знак меняется")
                         .arg(step.first)
                         .arg(step.second));
            b.matrix(QStringLiteral("M"), QStringLiteral("M"), step.after);
            break;
        case WorkStep::ExchangeColumns:
            b.line(
                head
                + QStringLiteral("в первом столбце одни нули: поменять столбцы %1 и %2 — "
                                 "поставьте %1 и %2 в поля столбцов и нажмите F3; знак меняется, "
                                 "неизвестные этих столбцов меняются местами")
                      .arg(step.first)
                      .arg(step.second));
            b.matrix(QStringLiteral("M"), QStringLiteral("M"), step.after);
            break;
        case WorkStep::Pick: {
            // The matrix the multipliers come from: the one before this step.
            const frame::ExactMatrix &m = k == 0 ? s.typed : s.steps[k - 1].after;
            QStringList parts;
            QStringList latex;
            for (std::size_t i = 0; i < step.multipliers.size(); ++i) {
                // The multiplier list starts at row 2, so i = 0 is y₂. With 6 in that row and 2 in
                // the corner the line shows −6 / 2 and then −3.
                const int row = int(i) + 2;
                parts << QStringLiteral("y") + frame::subscript(row) + QStringLiteral(" = −")
                        + frame::factorDisplay(m.at(row, 1)) + QStringLiteral(" / ")
                        + frame::factorDisplay(m.at(1, 1)) + QStringLiteral(" = ")
                        + frame::fractionDisplay(step.multipliers[i]);
                latex << QStringLiteral("y_{%1} = ").arg(row)
                        + frame::fractionLatex(step.multipliers[i]);
            }
            b.line(head + QStringLiteral("«Подобрать» (F5): ") + parts.join(QStringLiteral(", ")),
                   latex.join(QStringLiteral(",\\ ")));
            break;
        }
        case WorkStep::Eliminate: {
            // referenceSolution records Pick immediately before Eliminate, so k is at least 1 here
            // and the previous step holds the multipliers used.
            const std::vector<mpq_class> &y = s.steps[k - 1].multipliers;
            QStringList parts;
            for (std::size_t i = 0; i < y.size(); ++i) {
                const int row = int(i) + 2;
                parts << (sgn(y[i]) == 0
                              ? QStringLiteral("строка %1 не меняется").arg(row)
                              : QStringLiteral("к строке %1 прибавлена строка 1, умноженная на %2")
                                    .arg(row)
                                    .arg(frame::factorDisplay(y[i])));
            }
            b.line(head + QStringLiteral("«Вычислить» (Ctrl+Enter): ")
                   + parts.join(QStringLiteral("; ")));
            b.matrix(QStringLiteral("Результат"), QStringLiteral("\\text{результат}"), step.after);
            break;
        }
        case WorkStep::Transfer: {
            // The pivot was stored before its Transfer was recorded, so the index stays in range.
            // A square matrix reduced to 1 × 1 has one pivot more, shown after the loop.
            const mpq_class &pivot = s.pivots[std::size_t(transfers++)];
            QString line = head
                + QStringLiteral("«Засунуть ответ в матрицу =>» (F6): ведущий "
                                 "элемент %1 уходит в произведение")
                      .arg(frame::fractionDisplay(pivot));
            if (s.system) {
                line += QStringLiteral(", первая строка — в ступенчатые строки");
            }
            b.line(line + QStringLiteral("; остаётся матрица ") + sizeText(step.after));
            b.matrix(QStringLiteral("M"), QStringLiteral("M"), step.after);
            break;
        }
        // referenceSolution does not record this kind; the case keeps the switch complete.
        case WorkStep::Other:
            break;
        }
    }
    QList<frame::AnswerSection> sections;
    if (s.system) {
        b.line(QStringLiteral("Осталась одна строка: ступенчатый вид получен, неизвестные "
                              "находятся обратным ходом"));
        sections << b.section() << frame::backSubstitutionSection(s.echelonRows, s.unknowns);
        return sections;
    }
    if (s.zeroColumn) {
        b.line(QStringLiteral("Первый столбец матрицы из одних нулей: определитель равен 0"));
        b.line(QStringLiteral("det A = 0"), QStringLiteral("\\det A = 0"));
    } else {
        // Without a zero column the loop ended at one row and stored its entry, so pivots is not
        // empty, and determinant is set for a square matrix that was solved.
        b.line(QStringLiteral("Осталась матрица 1 × 1: её элемент %1 — последний множитель")
                   .arg(frame::fractionDisplay(s.pivots.back())));
        b.line(determinantLine(s.sign, s.pivots, *s.determinant),
               determinantLatex(s.sign, s.pivots, *s.determinant));
    }
    sections << b.section();
    return sections;
}

// Replays the steps with two pointers: grid is the matrix left by the previous step, result the
// latest elimination still valid for transfer. Both point into the arguments, which are not
// changed meanwhile.
StudentRows studentEchelonRows(const frame::ExactMatrix &typed, const std::vector<WorkStep> &steps)
{
    StudentRows out;
    if (typed.columns() < 1) {
        out.problem = QStringLiteral("матрица пуста");
        return out;
    }
    std::vector<int> labels;
    for (int j = 1; j < typed.columns(); ++j) {
        labels.push_back(j);
    }
    const frame::ExactMatrix *grid = &typed;
    // The matrix of the last elimination step, while it stands (in steps, which outlive the loop).
    const frame::ExactMatrix *result = nullptr;
    for (const WorkStep &step : steps) {
        switch (step.kind) {
        case WorkStep::ExchangeColumns: {
            // The last column of the grid is b. Once it trades places with an unknown, the columns
            // can no longer be read as coefficients and a constant.
            const int b = grid->columns();
            if (step.first == b || step.second == b) {
                out.problem = QStringLiteral("столбец b переставлен с другим столбцом");
                return out;
            }
            // Numbers outside the columns of A, or two equal ones, leave the labels alone.
            if (step.first != step.second && step.first >= 1 && step.second >= 1 && step.first < b
                && step.second < b) {
                std::swap(labels[std::size_t(step.first - 1)],
                          labels[std::size_t(step.second - 1)]);
            }
            // The standing result was computed from the grid before the exchange, so it may not be
            // transferred any more.
            result = nullptr;
            break;
        }
        case WorkStep::Eliminate:
            result = &step.after;
            break;
        case WorkStep::Transfer: {
            // Two columns are the least that make an equation: one unknown and b.
            if (!result || result->rows() < 1 || result->columns() < 2) {
                out.problem = QStringLiteral("в матрицу засунут результат, вычисленный не для неё");
                return out;
            }
            // A transfer drops the first column. If row 2 still had 3 there, the term 3 · x would
            // vanish from its equation, so the result is refused.
            for (int r = 2; r <= result->rows(); ++r) {
                if (sgn(result->at(r, 1)) != 0) {
                    out.problem = QStringLiteral("в матрицу засунут результат с необнулённым "
                                                 "первым столбцом");
                    return out;
                }
            }
            // As in referenceSolution, the row is read before its label is erased. Clearing result
            // afterwards means a second transfer needs a new elimination.
            out.rows.push_back(equationRow(*result, 1, labels));
            labels.erase(labels.begin());
            result = nullptr;
            break;
        }
        case WorkStep::ExchangeRows:
        case WorkStep::Other:
            result = nullptr;
            break;
        // Picking multipliers does not touch the grid, so a computed result stays valid.
        case WorkStep::Pick:
            break;
        }
        // After Eliminate this is the full result. If the steps end there, the rows below include
        // its pivot row, and no label has been erased for it.
        grid = &step.after;
    }
    for (int r = 1; r <= grid->rows(); ++r) {
        out.rows.push_back(equationRow(*grid, r, labels));
    }
    return out;
}

// Finds the common beginning of the two lists first. The determinant by the student's steps
// matters only once they part from the solution.
Comparison compareWithReference(const ReferenceSolution &solution,
                                const std::vector<WorkStep> &student,
                                const std::optional<mpq_class> &studentValue,
                                const QString &studentMark, bool studentComplete)
{
    Comparison c;
    const std::vector<WorkStep> &reference = solution.steps;
    std::size_t k = 0;
    while (k < student.size() && k < reference.size() && sameStep(student[k], reference[k])) {
        ++k;
    }
    const QString answer = solution.determinant
        ? QStringLiteral("det A = ") + frame::fractionDisplay(*solution.determinant)
        : QString();
    // The student's list, possibly empty, is a beginning of the solution, so the answer is kept
    // without looking at studentValue.
    if (k == student.size()) {
        c.sameAnswer = true;
        if (k == reference.size()) {
            c.sentence = QStringLiteral("Ваши шаги совпадают с решением")
                + (answer.isEmpty() ? QString() : QStringLiteral(": ") + answer);
        } else {
            c.sentence = QStringLiteral("Ваши шаги (%1) совпадают с началом решения; следующий "
                                        "шаг решения: ")
                             .arg(k)
                + stepDescription(reference[k]);
        }
        return c;
    }
    // k steps agree, so with k = 2 the departure is step 3. The reference may have ended by then,
    // hence the bounds check in the sentence.
    c.departure = int(k) + 1;
    c.sentence = QStringLiteral("Шаг %1 отличается от решения: у вас ").arg(c.departure)
        + stepDescription(student[k]) + QStringLiteral(", в решении ")
        + (k < reference.size() ? stepDescription(reference[k])
                                : QStringLiteral("шагов больше нет"))
        + QStringLiteral(". ");
    // Without a determinant there is nothing to compare; sameAnswer stays false, meaning not
    // established rather than wrong.
    if (!solution.determinant) {
        c.sentence += QStringLiteral("Сравните ответ с обратным ходом решения.");
        return c;
    }
    if (!studentValue) {
        c.sentence += QStringLiteral("По вашим шагам определитель не следует")
            + (studentMark.isEmpty() ? QString() : QStringLiteral(" (") + studentMark + ')')
            + QStringLiteral(": вернитесь к шагу %1.").arg(c.departure);
        return c;
    }
    // Both values are exact rationals, so a different order of exchanges or scaling leaves no
    // rounding difference here.
    c.sameAnswer = *studentValue == *solution.determinant;
    if (c.sameAnswer) {
        c.sentence += studentComplete
            ? QStringLiteral("Ваш путь другой, но ведёт к тому же ответу: ") + answer
            : QStringLiteral("Ваш путь другой, но определитель по вашим шагам тот же, ") + answer
                + QStringLiteral(": продолжайте.");
    } else {
        c.sentence += QStringLiteral("По вашим шагам det A = ")
            + frame::fractionDisplay(*studentValue) + QStringLiteral(", а не ")
            + frame::fractionDisplay(*solution.determinant)
            + QStringLiteral(": вернитесь к шагу %1.").arg(c.departure);
    }
    return c;
}

frame::AnswerSection comparisonSection(const Comparison &comparison)
{
    frame::SectionBuilder b(QStringLiteral("Ваши шаги и решение"));
    b.line(comparison.sentence);
    return b.section();
}

} // namespace triangulator
