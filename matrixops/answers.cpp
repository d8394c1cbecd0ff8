#include "answers.h"

#include "frame/core/base/errors.h"
#include "frame/core/base/names.h"
#include "frame/core/base/sizerules.h"
#include "frame/core/numbers/numbertext.h"

namespace matrixops {

namespace {

QString shapeText(int rows, int columns)
{
    return QStringLiteral("%1 × %2").arg(rows).arg(columns);
}

// The cells of prefix inside rows × columns, or the name of the first one that is no number.
std::optional<frame::ExactMatrix> readMatrix(const frame::View &view, const QString &prefix,
                                             int rows, int columns, QString *problem)
{
    frame::ExactMatrix m(rows, columns);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            const QString name = frame::cellName(prefix, r, c);
            const std::optional<mpq_class> value = frame::answerValue(view.text(name));
            if (!value) {
                *problem = QStringLiteral("в ячейке %1 не число").arg(name);
                return std::nullopt;
            }
            m.at(r, c) = *value;
        }
    }
    return m;
}

} // namespace

CalculatorAnswer calculatorAnswer(const frame::View &view, int selectedIndex)
{
    CalculatorAnswer answer;
    const int bb = frame::sizeWithinCapacity(view.text(QStringLiteral("bb")), capacity).value_or(0);
    const int aa = frame::sizeWithinCapacity(view.text(QStringLiteral("aa")), capacity).value_or(0);
    const int bb2
        = frame::sizeWithinCapacity(view.text(QStringLiteral("bb2")), capacity).value_or(0);
    const int aa2
        = frame::sizeWithinCapacity(view.text(QStringLiteral("aa2")), capacity).value_or(0);
    const QString a = QStringLiteral("A ") + shapeText(bb, aa);
    const QString b = QStringLiteral("B ") + shapeText(bb2, aa2);
    const bool product = selectedIndex == int(Operation::Product);
    const bool difference = selectedIndex == int(Operation::Difference);
    if (product) {
        answer.shape = a + QStringLiteral(" · ") + b + QStringLiteral(" = C ") + shapeText(bb, aa2);
        if (aa != bb2) {
            answer.mismatch = QStringLiteral("столбцов в A (%1) ≠ строк в B (%2): недостающие "
                                             "элементы считаются нулями")
                                  .arg(aa)
                                  .arg(bb2);
        }
    } else if (selectedIndex == int(Operation::Sum) || difference) {
        answer.shape = a + (difference ? QStringLiteral(" − ") : QStringLiteral(" + ")) + b
            + QStringLiteral(" = C ") + shapeText(bb, aa);
        if (bb != bb2 || aa != aa2) {
            answer.mismatch
                = QStringLiteral("размеры A (%1) и B (%2) не совпадают: %3 берётся по "
                                 "размеру A, недостающие элементы B считаются "
                                 "нулями, лишние не учитываются")
                      .arg(shapeText(bb, aa), shapeText(bb2, aa2),
                           difference ? QStringLiteral("разность") : QStringLiteral("сумма"));
        }
    } else {
        answer.problem = QStringLiteral("операция не выбрана");
        return answer;
    }

    const std::optional<frame::ExactMatrix> first
        = readMatrix(view, QStringLiteral("z"), bb, aa, &answer.problem);
    if (!first) {
        return answer;
    }
    const std::optional<frame::ExactMatrix> second
        = readMatrix(view, QStringLiteral("q"), bb2, aa2, &answer.problem);
    if (!second) {
        return answer;
    }
    // B as the computation sees it: bb2 × aa2 inside, 0 beyond.
    const auto secondAt = [&second](int r, int c) {
        return r <= second->rows() && c <= second->columns() ? second->at(r, c) : mpq_class(0);
    };
    if (product) {
        frame::ExactMatrix c(bb, aa2);
        for (int i = 1; i <= bb; ++i) {
            for (int m = 1; m <= aa2; ++m) {
                for (int j = 1; j <= aa; ++j) {
                    c.at(i, m) += first->at(i, j) * secondAt(j, m);
                }
            }
        }
        answer.result = std::move(c);
    } else {
        frame::ExactMatrix c(bb, aa);
        for (int r = 1; r <= bb; ++r) {
            for (int col = 1; col <= aa; ++col) {
                c.at(r, col) = difference ? mpq_class(first->at(r, col) - secondAt(r, col))
                                          : mpq_class(first->at(r, col) + secondAt(r, col));
            }
        }
        answer.result = std::move(c);
    }
    return answer;
}

QList<frame::AnswerText> calculatorSections(const CalculatorAnswer &answer)
{
    frame::AnswerText section;
    section.title = QStringLiteral("Результат");
    QStringList lines;
    if (!answer.shape.isEmpty()) {
        lines << answer.shape;
    }
    if (!answer.mismatch.isEmpty()) {
        lines << answer.mismatch;
    }
    if (!answer.problem.isEmpty()) {
        lines << QStringLiteral("Результат не вычисляется: ") + answer.problem;
    }
    for (const QString &line : lines) {
        section.html += QStringLiteral("<p>") + line.toHtmlEscaped() + QStringLiteral("</p>");
    }
    section.text = lines.join(QLatin1Char('\n'));
    QStringList latex;
    for (const QString &line : lines) {
        latex << QStringLiteral("\\text{") + line + QLatin1Char('}');
    }
    if (answer.result) {
        section.html += frame::matrixHtml(*answer.result);
        section.text += QStringLiteral("\nC =\n") + frame::matrixText(*answer.result);
        latex << QStringLiteral("C = ") + frame::matrixLatex(*answer.result);
    }
    section.latex = latex.join(QStringLiteral(" \\\\\n"));
    return { section };
}

QString computeToolTip(const CalculatorAnswer &answer)
{
    QStringList lines;
    for (const QString &line : { answer.shape, answer.mismatch }) {
        if (!line.isEmpty()) {
            lines << line;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace matrixops
