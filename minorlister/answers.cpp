#include "answers.h"

#include "frame/core/base/errors.h"
#include "frame/core/base/names.h"
#include "frame/core/base/sizerules.h"
#include "frame/core/numbers/numbertext.h"

#include <QRegularExpression>

#include <cmath>

namespace minorlister {

namespace {

QString cell(int r, int c)
{
    return frame::cellName(QStringLiteral("z"), r, c);
}

QString shapeText(int rows, int columns)
{
    return QStringLiteral("%1 × %2").arg(rows).arg(columns);
}

QString indices(int i, int j)
{
    return frame::subscript(i) + frame::subscript(j);
}

frame::AnswerText tableSection(const QString &title, const frame::ExactMatrix &m)
{
    return { title, frame::matrixHtml(m), title + QLatin1Char('\n') + frame::matrixText(m),
             frame::matrixLatex(m) };
}

frame::AnswerText lineSection(const QString &title, const QString &line, const QString &latex)
{
    return { title, QStringLiteral("<p>") + line.toHtmlEscaped() + QStringLiteral("</p>"), line,
             latex };
}

} // namespace

MinorAnswers minorAnswers(const frame::View &view)
{
    MinorAnswers answers;
    const std::optional<int> rows
        = frame::sizeWithinCapacity(view.text(QStringLiteral("bb")), capacity);
    const std::optional<int> columns
        = frame::sizeWithinCapacity(view.text(QStringLiteral("aa")), capacity);
    if (!rows || !columns) {
        answers.problem = QStringLiteral("размер матрицы не число от 0 до 8");
        return answers;
    }
    answers.rows = *rows;
    answers.columns = *columns;
    frame::ExactMatrix a(*rows, *columns);
    for (int r = 1; r <= *rows; ++r) {
        for (int c = 1; c <= *columns; ++c) {
            const std::optional<mpq_class> value = frame::answerValue(view.text(cell(r, c)));
            if (!value) {
                answers.problem = QStringLiteral("в ячейке %1 не число").arg(cell(r, c));
                return answers;
            }
            a.at(r, c) = *value;
        }
    }
    answers.matrix = a;
    answers.minorValues = frame::minors(a);
    if (!answers.minorValues) {
        return answers;
    }
    // The 64 determinants of an 8 x 8 are the work: the complements, the expansion and the
    // inverse are taken from the minors instead of being computed anew.
    const int n = a.rows();
    frame::ExactMatrix complements(n, n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            const mpq_class &m = answers.minorValues->at(i, j);
            complements.at(i, j) = (i + j) % 2 == 0 ? m : mpq_class(-m);
        }
    }
    frame::FirstRowExpansion expansion;
    for (int j = 1; j <= n; ++j) {
        expansion.entries.push_back(a.at(1, j));
        expansion.complements.push_back(complements.at(1, j));
        expansion.terms.push_back(a.at(1, j) * complements.at(1, j));
        expansion.value += expansion.terms.back();
    }
    if (sgn(expansion.value) != 0) {
        frame::ExactMatrix inverse(n, n);
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= n; ++j) {
                inverse.at(i, j) = complements.at(j, i) / expansion.value;
            }
        }
        answers.inverse = std::move(inverse);
    }
    answers.complements = std::move(complements);
    answers.expansion = std::move(expansion);
    return answers;
}

QList<frame::AnswerText> minorSections(const MinorAnswers &answers)
{
    const QString title = QStringLiteral("Миноры");
    if (!answers.problem.isEmpty()) {
        const QString line = QStringLiteral("Миноры не вычисляются: ") + answers.problem;
        return { lineSection(title, line, QStringLiteral("\\text{") + line + QLatin1Char('}')) };
    }
    if (answers.rows == 0 || answers.columns == 0) {
        const QString line = QStringLiteral("Матрица пуста: миноров нет");
        return { lineSection(title, line, QStringLiteral("\\text{") + line + QLatin1Char('}')) };
    }
    if (answers.rows != answers.columns) {
        const QString line = QStringLiteral("Матрица ") + shapeText(answers.rows, answers.columns)
            + QStringLiteral(" не квадратная: у её подматриц нет определителей, поэтому нет ни "
                             "миноров, ни алгебраических дополнений, ни определителя, ни обратной "
                             "матрицы; листинг показывает только подматрицы");
        return { lineSection(title, line, QStringLiteral("\\text{") + line + QLatin1Char('}')) };
    }

    QList<frame::AnswerText> sections;
    sections << tableSection(QStringLiteral("Миноры Mᵢⱼ"), *answers.minorValues);
    sections << tableSection(QStringLiteral("Алгебраические дополнения Aᵢⱼ = (−1)ⁱ⁺ʲ Mᵢⱼ"),
                             *answers.complements);

    const frame::FirstRowExpansion &e = *answers.expansion;
    QStringList names;
    QStringList products;
    QStringList latexProducts;
    for (std::size_t j = 0; j < e.entries.size(); ++j) {
        const int column = int(j) + 1;
        names << QStringLiteral("a") + indices(1, column) + QStringLiteral("·A")
                + indices(1, column);
        products << frame::factorDisplay(e.entries[j]) + QStringLiteral(" · ")
                + frame::factorDisplay(e.complements[j]);
        latexProducts << frame::factorLatex(e.entries[j]) + QStringLiteral(" \\cdot ")
                + frame::factorLatex(e.complements[j]);
    }
    const QString line = QStringLiteral("det A = ") + names.join(QStringLiteral(" + "))
        + QStringLiteral(" = ") + products.join(QStringLiteral(" + ")) + QStringLiteral(" = ")
        + frame::fractionDisplay(e.value);
    const QString latex = QStringLiteral("\\det A = ") + latexProducts.join(QStringLiteral(" + "))
        + QStringLiteral(" = ") + frame::fractionLatex(e.value);
    sections << lineSection(QStringLiteral("Определитель (разложение по первой строке)"), line,
                            latex);

    const QString inverseTitle = QStringLiteral("Обратная матрица A⁻¹ = (1/det A) · (Aⱼᵢ)");
    if (answers.inverse) {
        sections << tableSection(inverseTitle, *answers.inverse);
    } else {
        const QString none = QStringLiteral("det A = 0: обратной матрицы нет");
        sections << lineSection(inverseTitle, none, QStringLiteral("\\det A = 0"));
    }
    return sections;
}

QString cellToolTip(const frame::View &view, int r, int c)
{
    const std::optional<int> rows
        = frame::sizeWithinCapacity(view.text(QStringLiteral("bb")), capacity);
    const std::optional<int> columns
        = frame::sizeWithinCapacity(view.text(QStringLiteral("aa")), capacity);
    if (!rows || !columns || r > *rows || c > *columns) {
        return {};
    }
    const QString number = QStringLiteral("минор № %1").arg((r - 1) * *columns + c);
    if (*rows != *columns) {
        return number
            + QStringLiteral(": подматрица без строки %1 и столбца %2; у неквадратной "
                             "матрицы определителей подматриц нет")
                  .arg(r)
                  .arg(c);
    }
    frame::ExactMatrix a(*rows, *columns);
    for (int i = 1; i <= *rows; ++i) {
        for (int j = 1; j <= *columns; ++j) {
            const std::optional<mpq_class> value = frame::answerValue(view.text(cell(i, j)));
            if (!value) {
                return number + QStringLiteral(": в ячейке %1 не число").arg(cell(i, j));
            }
            a.at(i, j) = *value;
        }
    }
    const mpq_class minor = *frame::determinant(frame::submatrix(a, r, c));
    const mpq_class complement = (r + c) % 2 == 0 ? minor : mpq_class(-minor);
    return number + QStringLiteral(" = M") + indices(r, c) + QStringLiteral(" = ")
        + frame::fractionDisplay(minor) + QStringLiteral("; A") + indices(r, c)
        + QStringLiteral(" = ") + frame::fractionDisplay(complement);
}

QString panelToolTip(const frame::View &view, const ListerState &state, int lineNumber,
                     const QString &text)
{
    static const QRegularExpression header(QStringLiteral("^([1-9][0-9]*)  $"));
    int k = 0;
    if (lineNumber == 0 && text == QLatin1String("1")) {
        k = 1;
    } else if (const QRegularExpressionMatch match = header.match(text); match.hasMatch()) {
        k = match.captured(1).toInt();
    } else {
        return {};
    }
    // The listing holds rows * columns * (rows - 1) rows of columns - 1 values.
    int rows = 0;
    int columns = 0;
    if (!state.minorValues.empty()) {
        columns = int(state.minorValues.front().size()) + 1;
        const int count = int(state.minorValues.size()) / columns;
        rows = int(std::lround((1 + std::sqrt(1.0 + 4.0 * count)) / 2));
    } else {
        rows = frame::sizeWithinCapacity(view.text(QStringLiteral("bb")), capacity).value_or(0);
        columns = frame::sizeWithinCapacity(view.text(QStringLiteral("aa")), capacity).value_or(0);
        rows = std::max(rows, 1);
        columns = std::max(columns, 1);
    }
    if (k > rows * columns) {
        return {};
    }
    const int i = (k - 1) / columns + 1;
    const int j = (k - 1) % columns + 1;
    return QStringLiteral("минор № %1: вычеркнута ячейка %2 (строка %3, столбец %4)")
        .arg(k)
        .arg(cell(i, j))
        .arg(i)
        .arg(j);
}

} // namespace minorlister
