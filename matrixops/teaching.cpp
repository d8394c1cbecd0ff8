/*
 * Writes out in exact rational arithmetic how the entries of a product, sum or difference come
 * about, and words the hints that lead to them. The entriesWorking that takes a view reads the
 * sizes and cells into two matrices and passes them to the one that takes matrices, which checks
 * the shapes and builds the lines. A KeptWorking owned by the caller lets it skip that build while
 * the input stays the same. nextStep checks the operation, then the input, and only then asks
 * entryHint for its text. Unreadable input ends up as a sentence in the answer.
 */
#include "teaching.h"

#include "answers.h"

#include "frame/core/answers/answerformat.h"
#include "frame/core/answers/sectionbuilder.h"
#include "frame/core/base/errors.h"
#include "frame/core/base/names.h"
#include "frame/core/base/sizerules.h"
#include "frame/core/numbers/numbertext.h"

namespace matrixops {

namespace {

// The typographic minus U+2212 joins the displayed terms of a difference; the LaTeX text uses the
// ASCII hyphen instead.
const QString minus = QString(QChar(0x2212));

// The two subscripts stand side by side without a separator, which stays unambiguous as long as
// both are single digits, as they are up to the capacity of 6.
QString indices(int i, int j)
{
    return frame::subscript(i) + frame::subscript(j);
}

QString title(Operation operation)
{
    switch (operation) {
    case Operation::Product:
        return QStringLiteral("Элементы произведения C = A · B");
    case Operation::Sum:
        return QStringLiteral("Элементы суммы C = A + B");
    case Operation::Difference:
        return QStringLiteral("Элементы разности C = A − B");
    }
    // Reached only for a value that is none of the enumerators, since each case returns.
    return {};
}

// A field that gives no size within the capacity counts as 0, so the callers go on with an empty
// grid and read none of its cells.
int sizeOf(const frame::View &view, const char *field)
{
    return frame::sizeWithinCapacity(view.text(QString::fromLatin1(field)), capacity).value_or(0);
}

// The cells of prefix inside rows × columns, those beyond filled × filledColumns read as 0.
std::optional<frame::ExactMatrix> cells(const frame::View &view, const QString &prefix, int rows,
                                        int columns, int filledRows, int filledColumns,
                                        QString *problem)
{
    // The cells that the two std::min bounds skip keep the value the matrix starts with, which has
    // to be 0. A sum with A of 3 x 3 and q of 2 x 2 reads four cells and leaves row 3 and column 3
    // of B at 0.
    frame::ExactMatrix m(rows, columns);
    for (int r = 1; r <= std::min(rows, filledRows); ++r) {
        for (int c = 1; c <= std::min(columns, filledColumns); ++c) {
            const QString name = frame::cellName(prefix, r, c);
            const std::optional<mpq_class> value = frame::answerValue(view.text(name));
            // The first unreadable cell in row order ends the reading; problem is written on this
            // path only.
            if (!value) {
                *problem = QStringLiteral("в ячейке %1 не число")
                               .arg(frame::elementNameOf(grids(), name));
                return std::nullopt;
            }
            m.at(r, c) = *value;
        }
    }
    return m;
}

} // namespace

frame::AnswerSection entriesWorking(Operation operation, const frame::ExactMatrix &a,
                                    const frame::ExactMatrix &b)
{
    frame::SectionBuilder s(title(operation));
    const bool product = operation == Operation::Product;
    // The three tests run from size to shape to emptiness, and each one that fails ends with a
    // one-line section. The loops below can therefore index both matrices without further checks.
    if (a.rows() > capacity || a.columns() > capacity || b.rows() > capacity
        || b.columns() > capacity) {
        s.line(QStringLiteral("Матрица больше 6 × 6: элементы не расписываются"));
        return s.section();
    }
    // The conditional operator binds more loosely than ||, so the product tests the inner sizes
    // only, while the other two operations test both dimensions.
    if (product ? a.columns() != b.rows() : a.rows() != b.rows() || a.columns() != b.columns()) {
        s.line(product ? QStringLiteral("Столбцов в A не столько, сколько строк в B: произведение "
                                        "не определено")
                       : QStringLiteral("Размеры A и B различны: элементы не складываются"));
        return s.section();
    }
    const int rows = a.rows();
    const int columns = product ? b.columns() : a.columns();
    if (rows == 0 || columns == 0) {
        s.line(QStringLiteral("Матрица C пуста"));
        return s.section();
    }
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= columns; ++j) {
            QStringList terms;
            QStringList latex;
            mpq_class value;
            if (product) {
                for (int k = 1; k <= a.columns(); ++k) {
                    terms << frame::factorDisplay(a.at(i, k)) + QStringLiteral("·")
                            + frame::factorDisplay(b.at(k, j));
                    latex << frame::factorLatex(a.at(i, k)) + QStringLiteral(" \\cdot ")
                            + frame::factorLatex(b.at(k, j));
                    value += a.at(i, k) * b.at(k, j);
                }
            } else {
                // Only the second term goes through factorDisplay, which sets a negative number in
                // parentheses; the first one has no sign before it to collide with.
                terms << frame::fractionDisplay(a.at(i, j)) << frame::factorDisplay(b.at(i, j));
                latex << frame::fractionLatex(a.at(i, j)) << frame::factorLatex(b.at(i, j));
                // GMP's + and - yield expression objects of different types; the explicit
                // mpq_class gives both branches one type.
                value = operation == Operation::Sum ? mpq_class(a.at(i, j) + b.at(i, j))
                                                    : mpq_class(a.at(i, j) - b.at(i, j));
            }
            const QString joiner = operation == Operation::Difference
                ? QStringLiteral(" ") + minus + QStringLiteral(" ")
                : QStringLiteral(" + ");
            const QString latexJoiner = operation == Operation::Difference ? QStringLiteral(" - ")
                                                                           : QStringLiteral(" + ");
            // A product over no inner index is the empty sum.
            const QString body = terms.isEmpty() ? QStringLiteral("0") : terms.join(joiner);
            const QString latexBody
                = latex.isEmpty() ? QStringLiteral("0") : latex.join(latexJoiner);
            const QString result = frame::fractionDisplay(value);
            // The displayed line leaves out the final result when the body already reads the same:
            // an entry without terms becomes "c₁₁ = 0", not "c₁₁ = 0 = 0". The LaTeX form repeats
            // it in either case.
            s.line(QStringLiteral("c") + indices(i, j) + QStringLiteral(" = ") + body
                       + (body == result ? QString() : QStringLiteral(" = ") + result),
                   QStringLiteral("c_{%1%2} = ").arg(i).arg(j) + latexBody + QStringLiteral(" = ")
                       + frame::fractionLatex(value));
        }
    }
    return s.section();
}

frame::AnswerSection entriesWorking(const frame::View &view, int selectedIndex, KeptWorking *kept)
{
    const int bb = sizeOf(view, "bb");
    const int aa = sizeOf(view, "aa");
    const int bb2 = sizeOf(view, "bb2");
    const int aa2 = sizeOf(view, "aa2");
    // Tested before the cast below, because -1 or an index past Difference names no Operation.
    if (selectedIndex < int(Operation::Product) || selectedIndex > int(Operation::Difference)) {
        frame::SectionBuilder s(QStringLiteral("Элементы результата"));
        s.line(QStringLiteral("Операция не выбрана"));
        return s.section();
    }
    // A's sizes decide how much of B is read: aa x aa2 for the product, bb x aa otherwise, so the
    // shapes fit each other. With aa = 3 and bb2 = 2 the product sees a third row of zeros in B.
    const auto operation = Operation(selectedIndex);
    QString problem;
    const std::optional<frame::ExactMatrix> a
        = cells(view, QStringLiteral("z"), bb, aa, bb, aa, &problem);
    // B as the computation reads it: its entries beyond bb2 × aa2 are 0.
    const std::optional<frame::ExactMatrix> b = !a ? std::nullopt
        : operation == Operation::Product
        ? cells(view, QStringLiteral("q"), aa, aa2, bb2, aa2, &problem)
        : cells(view, QStringLiteral("q"), bb, aa, bb2, aa2, &problem);
    // B is not read once A has failed, so problem names the first bad cell of A, or of B when A
    // was readable.
    if (!a || !b) {
        frame::SectionBuilder s(title(operation));
        s.line(QStringLiteral("Элементы не вычисляются: ") + problem);
        return s.section();
    }
    if (!kept) {
        return entriesWorking(operation, *a, *b);
    }
    const QChar mark = frame::decimalMark();
    // made is tested because a fresh KeptWorking already says Product and would otherwise pass for
    // a kept one. The decimal mark is compared too, so a change of the mark alone also rebuilds
    // the section.
    if (!kept->made || kept->operation != operation || kept->mark != mark || !(kept->a == *a)
        || !(kept->b == *b)) {
        *kept = KeptWorking{ operation, *a, *b, mark, entriesWorking(operation, *a, *b), true };
    }
    return kept->section;
}

// Works from the indices alone and reads no cell; inner, the number of columns of A, matters for
// the product only.
QString entryHint(Operation operation, int i, int j, int inner)
{
    const QString c = QStringLiteral("c") + indices(i, j);
    if (operation != Operation::Product) {
        return c + QStringLiteral(" = a") + indices(i, j)
            + (operation == Operation::Sum ? QStringLiteral(" + b") : QStringLiteral(" − b"))
            + indices(i, j)
            + QStringLiteral(": элементы A и B на том же месте (строка %1, "
                             "столбец %2)")
                  .arg(i)
                  .arg(j);
    }
    QStringList terms;
    for (int k = 1; k <= inner; ++k) {
        terms << QStringLiteral("a") + indices(i, k) + QStringLiteral("·b") + indices(k, j);
    }
    // With inner = 0 there are no terms and the sum is written as 0, in line with the empty sum in
    // entriesWorking.
    return c + QStringLiteral(" — строка %1 матрицы A на столбец %2 матрицы B: ").arg(i).arg(j) + c
        + QStringLiteral(" = ") + (terms.isEmpty() ? QStringLiteral("0") : terms.join(" + "));
}

QString unreadableInput(const frame::View &view)
{
    // Returns at the first problem, so a later grid is looked at only when the ones before it are
    // readable.
    for (const frame::GridShape &grid : grids()) {
        const std::optional<int> rows = frame::sizeWithinCapacity(view.text(grid.rows), capacity);
        const std::optional<int> columns
            = frame::sizeWithinCapacity(view.text(grid.columns), capacity);
        if (!rows || !columns) {
            return QStringLiteral("размер матрицы %1 не число от 0 до %2")
                .arg(grid.title)
                .arg(capacity);
        }
        // Cells outside the sizes are not looked at, so a bad text there raises no problem.
        for (int r = 1; r <= *rows; ++r) {
            for (int c = 1; c <= *columns; ++c) {
                const QString name = frame::cellName(grid.prefix, r, c);
                if (!frame::answerValue(view.text(name))) {
                    return QStringLiteral("в ячейке %1 не число")
                        .arg(frame::elementNameOf(grids(), name));
                }
            }
        }
    }
    return {};
}

QString nextStep(const frame::View &view, int selectedIndex, int i, int j)
{
    if (selectedIndex < int(Operation::Product) || selectedIndex > int(Operation::Difference)) {
        return QStringLiteral("Выберите операцию: «*», «+» или «-»");
    }
    // The input is checked before the hint, so that the user is not sent on to an entry that can't
    // be computed yet.
    if (const QString problem = unreadableInput(view); !problem.isEmpty()) {
        return QStringLiteral("Сначала исправьте матрицу: ") + problem;
    }
    return entryHint(
        Operation(selectedIndex), i, j,
        frame::sizeWithinCapacity(view.text(QStringLiteral("aa")), capacity).value_or(0));
}

} // namespace matrixops
