/*
 * Computes the sum, difference or product of two matrices typed into a window, and words the
 * outcome for display. calculatorAnswer reads the sizes and cells through the view, describes the
 * shapes and any mismatch, then calculates in exact rationals. Where the sizes do not suit the
 * operation it still gives a result, treating B as cut off or padded with zeros, and says so.
 * calculatorSections and computeToolTip work only from the finished CalculatorAnswer, so they read
 * no cells themselves.
 */
#include "answers.h"

#include "frame/core/base/errors.h"
#include "frame/core/base/names.h"
#include "frame/core/base/sizerules.h"
#include "frame/core/numbers/numbertext.h"

namespace matrixops {

// The first entry is A and the second B. calculatorAnswer hands the list to its reader, and
// readMatrix uses it to turn a cell's name into the element name shown in a message. It is built
// once, so the reference stays valid between calls.
const QList<frame::GridShape> &grids()
{
    static const QList<frame::GridShape> shapes{
        { QStringLiteral("z"), QStringLiteral("aa"), QStringLiteral("bb"), capacity,
          QStringLiteral("A") },
        { QStringLiteral("q"), QStringLiteral("aa2"), QStringLiteral("bb2"), capacity,
          QStringLiteral("B") }
    };
    return shapes;
}

namespace {

// "1 строки", "3 строк": after "до".
QString rowsGenitive(int n)
{
    return QString::number(n) + (n == 1 ? QStringLiteral(" строки") : QStringLiteral(" строк"));
}

// "первую строку", "первые 3 строки", "первые 5 строк": what is taken of B.
QString firstRows(int n)
{
    // The caller handles zero columns of A before coming here, so n is at least 1.
    if (n == 1) {
        return QStringLiteral("первую строку");
    }
    return QStringLiteral("первые %1 ").arg(n)
        + (n <= 4 ? QStringLiteral("строки") : QStringLiteral("строк"));
}

QString shapeText(int rows, int columns)
{
    return QStringLiteral("%1 × %2").arg(rows).arg(columns);
}

// The cells of prefix inside rows × columns, or the name of the first one that is no number.
std::optional<frame::ExactMatrix> readMatrix(frame::AnswerReader &reader, const QString &prefix,
                                             int rows, int columns, QString *problem)
{
    // With zero rows or columns the loops read nothing and the empty matrix counts as a success.
    frame::ExactMatrix m(rows, columns);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            const QString name = frame::cellName(prefix, r, c);
            const std::optional<mpq_class> value = reader.value(name);
            // Reading stops at the first cell without a value, row by row, so the message names
            // just that one; problem is left untouched on success.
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

// The sizes and the mismatch text are settled before any cell is read, so an answer that fails on
// a bad cell still carries its shape and mismatch along with the problem.
CalculatorAnswer calculatorAnswer(const frame::View &view, int selectedIndex)
{
    CalculatorAnswer answer;
    // A size text that yields no value counts as 0. For both matrices the bb field holds the rows
    // and the aa field the columns.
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
        // With A 2 × 3 and B 2 × 2, aa is 3 and bb2 is 2: the shape line shows an arrow to C 2 ×
        // 2, and the text says B is extended with zero rows up to 3.
        const bool fits = aa == bb2;
        answer.shape = a + QStringLiteral(" · ") + b
            + (fits ? QStringLiteral(" = C ") : QStringLiteral(" → C ")) + shapeText(bb, aa2);
        if (!fits) {
            const QString instead = aa == 0
                ? QStringLiteral("вычислена нулевая матрица: у A нет столбцов, строки B не "
                                 "учитываются")
                : aa > bb2
                ? QStringLiteral("вычислено произведение A на B, дополненную нулевыми строками "
                                 "до %1: недостающие элементы B считаются нулями")
                      .arg(rowsGenitive(aa))
                : QStringLiteral("вычислено произведение A на %1 B: строки B ниже %2-й не "
                                 "учитываются")
                      .arg(firstRows(aa))
                      .arg(aa);
            answer.mismatch = QStringLiteral("Произведение не определено: число столбцов A (%1) ≠ "
                                             "числу строк B (%2). Вместо него ")
                                  .arg(aa)
                                  .arg(bb2)
                + instead;
        }
    } else if (selectedIndex == int(Operation::Sum) || difference) {
        // C takes A's size whether or not B matches it.
        const bool fits = bb == bb2 && aa == aa2;
        answer.shape = a + (difference ? QStringLiteral(" − ") : QStringLiteral(" + ")) + b
            + (fits ? QStringLiteral(" = C ") : QStringLiteral(" → C ")) + shapeText(bb, aa);
        if (!fits) {
            QStringList instead;
            // Both remarks can apply at once: for A 2 × 3 and B 3 × 2, B lacks a column and has a
            // row too many.
            if (bb2 < bb || aa2 < aa) {
                instead << QStringLiteral("недостающие элементы B считаются нулями");
            }
            if (bb2 > bb || aa2 > aa) {
                instead << QStringLiteral("лишние элементы B не учитываются");
            }
            answer.mismatch = (difference ? QStringLiteral("Разность не определена")
                                          : QStringLiteral("Сумма не определена"))
                + QStringLiteral(": размеры A (%1) и B (%2) различны. Вместо неё вычислена ")
                      .arg(shapeText(bb, aa), shapeText(bb2, aa2))
                + (difference ? QStringLiteral("разность") : QStringLiteral("сумма"))
                + QStringLiteral(" по размеру A: ") + instead.join(QStringLiteral(", "));
        }
    } else {
        answer.problem = QStringLiteral("операция не выбрана");
        return answer;
    }

    // One reader serves both matrices, so its guess note is taken only after A and B have both
    // been read.
    frame::AnswerReader reader(view, grids());
    const std::optional<frame::ExactMatrix> first
        = readMatrix(reader, QStringLiteral("z"), bb, aa, &answer.problem);
    if (!first) {
        return answer;
    }
    const std::optional<frame::ExactMatrix> second
        = readMatrix(reader, QStringLiteral("q"), bb2, aa2, &answer.problem);
    if (!second) {
        return answer;
    }
    answer.guessNote = reader.guessNote();
    // B as the computation sees it: bb2 × aa2 inside, 0 beyond.
    const auto secondAt = [&second](int r, int c) {
        return r <= second->rows() && c <= second->columns() ? second->at(r, c) : mpq_class(0);
    };
    if (product) {
        frame::ExactMatrix c(bb, aa2);
        for (int i = 1; i <= bb; ++i) {
            for (int m = 1; m <= aa2; ++m) {
                // The sum runs over A's columns, not B's rows: rows of B below aa are never
                // reached, and missing ones add zero. With aa equal to 0 nothing is added, which
                // gives the zero matrix the mismatch text announces.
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
                // GMP's sum and difference are expression objects of different types, so each is
                // converted to mpq_class to give the conditional one common type.
                c.at(r, col) = difference ? mpq_class(first->at(r, col) - secondAt(r, col))
                                          : mpq_class(first->at(r, col) + secondAt(r, col));
            }
        }
        answer.result = std::move(c);
    }
    return answer;
}

// Builds one section holding the same lines as HTML, plain text and LaTeX. The matrix is appended
// only when there is a result; otherwise the problem line explains its absence.
QList<frame::AnswerSection> calculatorSections(const CalculatorAnswer &answer)
{
    frame::AnswerSection section;
    section.title = QStringLiteral("Результат");
    QStringList lines;
    for (const QString &line : { answer.guessNote, answer.shape, answer.mismatch }) {
        if (!line.isEmpty()) {
            lines << line;
        }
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
        // A guess note means some input was not taken as exact, so C is introduced with an
        // approximate sign instead of an equals sign.
        const bool guessed = !answer.guessNote.isEmpty();
        section.html += frame::matrixHtml(*answer.result);
        section.text += QStringLiteral("\nC ") + frame::equalsSign(guessed) + QLatin1Char('\n')
            + frame::matrixText(*answer.result);
        latex << (guessed ? QStringLiteral("C \\approx ") : QStringLiteral("C = "))
                + frame::matrixLatex(*answer.result);
    }
    section.latex = latex.join(QStringLiteral(" \\\\\n"));
    return { section };
}

// Gives an empty string when no operation is chosen, since shape and mismatch are then both empty;
// the problem and the guess note are left to calculatorSections.
QString computeToolTip(const CalculatorAnswer &answer)
{
    QStringList lines;
    if (!answer.shape.isEmpty()) {
        lines << answer.shape;
    }
    if (!answer.mismatch.isEmpty()) {
        // A tooltip does not wrap: the mismatch's sentences each on a line of their own.
        lines << QString(answer.mismatch).replace(QStringLiteral(". "), QStringLiteral(".\n"));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace matrixops
