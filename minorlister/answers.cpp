/*
 * Computes the minors of a matrix exactly, derives cofactors, determinant and inverse from them,
 * and turns the results into answer sections and tooltips. minorAnswers reads the cells and does
 * the arithmetic; minorSections only formats what it returns. currentMinorAnswers keeps the last
 * result with the input it came from and recomputes when that input differs, while
 * currentMinorSections notices a recomputation by a counter. These caches are function-local
 * statics shared by all callers, so another view with other contents replaces them. The tooltips
 * bypass the cache and read the view or the listing's state themselves.
 */
#include "answers.h"

#include "frame/core/base/errors.h"
#include "frame/core/base/names.h"
#include "frame/core/base/sizerules.h"
#include "frame/core/exact/exact.h"
#include "frame/core/numbers/numbertext.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace minorlister {

// The list is built on the first call and lives until the program ends, so the returned reference
// may be kept.
const QList<frame::GridShape> &grids()
{
    static const QList<frame::GridShape> shapes{ { QStringLiteral("z"), QStringLiteral("aa"),
                                                   QStringLiteral("bb"), capacity, QString() } };
    return shapes;
}

namespace {

// "z12", looked up: the answers read every cell after each step.
QString cell(int r, int c)
{
    static const frame::CellNames names(QStringLiteral("z"), capacity);
    return names.at(r, c);
}

// The cell as the journal names its element: "a₂₁".
QString element(int r, int c)
{
    return frame::elementName(grids().first(), r, c);
}

QString shapeText(int rows, int columns)
{
    return QStringLiteral("%1 × %2").arg(rows).arg(columns);
}

// Two subscripts without a separator are readable because sizes up to 8 keep both to a single
// digit.
QString indices(int i, int j)
{
    return frame::subscript(i) + frame::subscript(j);
}

QString paragraph(const QString &html)
{
    return QStringLiteral("<p>") + html + QStringLiteral("</p>");
}

// A formula with indices: larger than the text around it, so that its sub- and superscripts
// read at the window's normal size.
QString formulaParagraph(const QString &html)
{
    return QStringLiteral("<p style=\"font-size: large\">") + html + QStringLiteral("</p>");
}

// The sentence that the answers rest on guessed fractions, before a section's own content.
frame::AnswerSection withNote(frame::AnswerSection section, const QString &note)
{
    // An empty note leaves the section as it is; otherwise the note goes in front of all three
    // forms, so that none of them shows guessed results without saying so.
    if (!note.isEmpty()) {
        section.html.prepend(paragraph(note.toHtmlEscaped()));
        section.text.prepend(note + QLatin1Char('\n'));
        section.latex.prepend(QStringLiteral("\\text{") + note + QStringLiteral("} \\\\\n"));
    }
    return section;
}

frame::AnswerSection tableSection(const QString &title, const frame::ExactMatrix &m,
                                  const QString &formulaHtml = {}, const QString &formula = {})
{
    // Each form carries the formula in its own way: the text in its heading line, the HTML in a
    // paragraph above the table, and the LaTeX not at all. An empty formula or formulaHtml drops
    // only its own part.
    const QString head = formula.isEmpty() ? title : title + QStringLiteral(": ") + formula;
    return { title,
             (formulaHtml.isEmpty() ? QString() : formulaParagraph(formulaHtml))
                 + frame::matrixHtml(m),
             head + QLatin1Char('\n') + frame::matrixText(m), frame::matrixLatex(m) };
}

frame::AnswerSection lineSection(const QString &title, const QString &line, const QString &latex)
{
    // Escaping has to come before the replacement: the sub tags put in below would otherwise be
    // escaped as well and appear as text.
    QString html = line.toHtmlEscaped();
    html.replace(QStringLiteral("Mᵢⱼ"), QStringLiteral("M<sub>ij</sub>"));
    return { title, paragraph(html), line, latex };
}

frame::AnswerSection textSection(const QString &title, const QString &line)
{
    return lineSection(title, line, QStringLiteral("\\text{") + line + QLatin1Char('}'));
}

// What a matrix that is not square has and lacks.
QString notSquare(int rows, int columns)
{
    // Expects two different sizes of at least 1; minorSections deals with empty and square
    // matrices before calling. For 2 x 3 the order is 2, so minors of orders 1 … 2 exist, and
    // striking out a row and a column leaves 1 x 2.
    const int order = std::min(rows, columns);
    const QString orders = order == 1
        ? QStringLiteral("порядка 1 (сами элементы)")
        : QStringLiteral("порядков 1 … %1 (определители квадратных подматриц из k строк и k "
                         "столбцов, k ≤ %1)")
              .arg(order);
    return QStringLiteral("Матрица ") + shapeText(rows, columns)
        + QStringLiteral(" не квадратная. Миноры у неё есть — ") + orders
        + QStringLiteral(". Нет миноров Mᵢⱼ: подматрица без строки i и столбца j имеет размер ")
        + shapeText(rows - 1, columns - 1)
        + QStringLiteral(" и определителя не имеет; поэтому нет ни алгебраических дополнений, ни "
                         "определителя, ни обратной матрицы. Листинг показывает эти подматрицы.");
}

} // namespace

// Fills the result in stages, and an early return leaves the later fields unset. Input that can't
// be read sets problem; a matrix without minors Mᵢⱼ has matrix but no minorValues; a determinant
// of 0 leaves only inverse unset.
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
    frame::AnswerReader reader(view, grids());
    frame::ExactMatrix a(*rows, *columns);
    for (int r = 1; r <= *rows; ++r) {
        for (int c = 1; c <= *columns; ++c) {
            const std::optional<mpq_class> value = reader.value(cell(r, c));
            if (!value) {
                answers.problem = QStringLiteral("в ячейке %1 не число").arg(element(r, c));
                return answers;
            }
            a.at(r, c) = *value;
        }
    }
    // Asked for after the loop, when the reader has gone through all the cells inside the sizes.
    answers.guessNote = reader.guessNote();
    answers.matrix = a;
    answers.minorValues = frame::minors(a);
    // The code below takes the matrix to be square and uses n for its rows as well as its columns.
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
            // The sign (−1)^(i+j) alternates like a chessboard: M₁₁ keeps its sign, M₁₂ changes
            // it. The minors 4, 3, 2, 1 of the matrix with rows (1, 2) and (3, 4) become 4, −3,
            // −2, 1.
            complements.at(i, j) = (i + j) % 2 == 0 ? m : mpq_class(-m);
        }
    }
    frame::FirstRowExpansion expansion;
    // Expands along row 1. For the rows (1, 2) and (3, 4) the terms are 1·4 = 4 and 2·(−3) = −6,
    // so the determinant is −2.
    for (int j = 1; j <= n; ++j) {
        expansion.entries.push_back(a.at(1, j));
        expansion.complements.push_back(complements.at(1, j));
        expansion.terms.push_back(a.at(1, j) * complements.at(1, j));
        expansion.value += expansion.terms.back();
    }
    // The values are exact fractions, so the comparison with 0 needs no tolerance.
    if (sgn(expansion.value) != 0) {
        frame::ExactMatrix inverse(n, n);
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= n; ++j) {
                // The swapped indices transpose the complements. In the example the entry (1, 2)
                // of the inverse is the complement (2, 1) over the determinant: −2 / −2 = 1.
                inverse.at(i, j) = complements.at(j, i) / expansion.value;
            }
        }
        answers.inverse = std::move(inverse);
    }
    // Moved only now, because the inverse above still reads both.
    answers.complements = std::move(complements);
    answers.expansion = std::move(expansion);
    return answers;
}

QList<frame::AnswerSection> minorSections(const MinorAnswers &answers)
{
    const QString title = QStringLiteral("Миноры");
    // The problem is tested before the sizes, since after a failed read they don't belong to a
    // computed result.
    if (!answers.problem.isEmpty()) {
        return { textSection(title, QStringLiteral("Миноры не вычисляются: ") + answers.problem) };
    }
    if (answers.rows == 0 && answers.columns == 0) {
        return { textSection(title,
                             QStringLiteral("Матрица 0 × 0 пуста: миноров нет; det A = 1 "
                                            "(по соглашению)")) };
    }
    if (answers.rows == 0 || answers.columns == 0) {
        return { textSection(title,
                             QStringLiteral("Матрица ") + shapeText(answers.rows, answers.columns)
                                 + QStringLiteral(" пуста: миноров нет")) };
    }
    // Past this test the matrix is square and at least 1 x 1. minorValues, complements and
    // expansion are dereferenced below without a check and must be set in that case; only inverse
    // may still be missing.
    if (answers.rows != answers.columns) {
        return { textSection(title, notSquare(answers.rows, answers.columns)) };
    }

    // On values that are guesses every "=" of a result is "≈", and each section says why.
    const bool guessed = !answers.guessNote.isEmpty();
    const QString is = frame::equalsSign(guessed);
    const QString &note = answers.guessNote;
    QList<frame::AnswerSection> sections;
    sections << withNote(tableSection(QStringLiteral("Миноры Mᵢⱼ"), *answers.minorValues), note);
    sections << withNote(
        tableSection(QStringLiteral("Алгебраические дополнения"), *answers.complements,
                     QStringLiteral("A<sub>ij</sub> = (−1)<sup>i+j</sup> M<sub>ij</sub>"),
                     QStringLiteral("Aᵢⱼ = (−1)ⁱ⁺ʲ Mᵢⱼ")),
        note);

    const frame::FirstRowExpansion &e = *answers.expansion;
    QStringList names;
    QStringList namesHtml;
    QStringList products;
    QStringList productsHtml;
    QStringList latexProducts;
    // Parentheses around a negative factor keep "2 · (−3)" from showing two operators in a row.
    const auto factorHtml = [](const mpq_class &v) {
        return sgn(v) < 0 ? QLatin1Char('(') + frame::valueHtml(v) + QLatin1Char(')')
                          : frame::valueHtml(v);
    };
    // The vectors of the expansion count from 0, the columns of the matrix from 1.
    for (std::size_t j = 0; j < e.entries.size(); ++j) {
        const int column = int(j) + 1;
        names << QStringLiteral("a") + indices(1, column) + QStringLiteral("·A")
                + indices(1, column);
        // One arg call fills both places, since it replaces each occurrence of %1.
        namesHtml << QStringLiteral("a<sub>1%1</sub>·A<sub>1%1</sub>").arg(column);
        products << frame::factorDisplay(e.entries[j]) + QStringLiteral(" · ")
                + frame::factorDisplay(e.complements[j]);
        productsHtml << factorHtml(e.entries[j]) + QStringLiteral(" · ")
                + factorHtml(e.complements[j]);
        latexProducts << frame::factorLatex(e.entries[j]) + QStringLiteral(" \\cdot ")
                + frame::factorLatex(e.complements[j]);
    }
    // Formula, inserted numbers and value form one chain, for the rows (1, 2) and (3, 4): "det A =
    // a₁₁·A₁₁ + a₁₂·A₁₂ = 1 · 4 + 2 · (−3) = −2". Only the sign before the final value can turn
    // into "≈".
    const QString line = QStringLiteral("det A = ") + names.join(QStringLiteral(" + "))
        + QStringLiteral(" = ") + products.join(QStringLiteral(" + ")) + QLatin1Char(' ') + is
        + QLatin1Char(' ') + frame::fractionDisplay(e.value);
    const QString html = QStringLiteral("det A = ") + namesHtml.join(QStringLiteral(" + "))
        + QStringLiteral(" = ") + productsHtml.join(QStringLiteral(" + ")) + QLatin1Char(' ') + is
        + QLatin1Char(' ') + frame::valueHtml(e.value);
    const QString latex = QStringLiteral("\\det A = ") + latexProducts.join(QStringLiteral(" + "))
        + (guessed ? QStringLiteral(" \\approx ") : QStringLiteral(" = "))
        + frame::fractionLatex(e.value);
    sections << withNote({ QStringLiteral("Определитель (разложение по первой строке)"),
                           paragraph(html), line, latex },
                         note);

    const QString inverseTitle = QStringLiteral("Обратная матрица");
    const QString formulaHtml = QStringLiteral("A<sup>−1</sup> = (1 / det A) · "
                                               "(A<sub>ij</sub>)<sup>T</sup>");
    const QString formula = QStringLiteral("A⁻¹ = (1 / det A) · (Aᵢⱼ)ᵀ");
    if (answers.inverse) {
        sections << withNote(tableSection(inverseTitle, *answers.inverse, formulaHtml, formula),
                             note);
    } else {
        // A determinant of 0 found with guessed fractions doesn't settle the matter for the real
        // cell values, so that sentence is worded as a condition.
        const QString none = guessed
            ? QStringLiteral("det A = 0 для этих дробей: если это точные значения ячеек, "
                             "обратной матрицы нет")
            : QStringLiteral("det A = 0: обратной матрицы нет");
        sections << withNote({ inverseTitle,
                               formulaParagraph(formulaHtml) + paragraph(none.toHtmlEscaped()),
                               formula + QLatin1Char('\n') + none, QStringLiteral("\\det A = 0") },
                             note);
    }
    return sections;
}

namespace {

// The last answers computed, what they were computed from, and how many times they were made.
struct CurrentAnswers
{
    QStringList read;
    MinorAnswers answers;
    // Tells the initial state, with nothing computed, from a kept result.
    bool computed = false;
    // Starts at 0 and grows by one with each computation, so a reader that remembers the number
    // can tell whether its own copy is out of date.
    quint64 made = 0;
};

CurrentAnswers &current()
{
    static CurrentAnswers answers;
    return answers;
}

} // namespace

// The reference leads to the shared kept object: a later call that finds other input overwrites
// what it refers to.
const MinorAnswers &currentMinorAnswers(const frame::View &view)
{
    // What minorAnswers reads: the sizes, then each cell inside them with its origin; and the
    // decimal mark, which the cells are read with and the sections write.
    QStringList read{ view.text(QStringLiteral("bb")), view.text(QStringLiteral("aa")),
                      QString(frame::decimalMark()) };
    // An unreadable size counts as 0, so no cells enter the list. That is enough, because the
    // size's own text is in it and minorAnswers reads no cell in that case either.
    const int rows = frame::sizeWithinCapacity(read.at(0), capacity).value_or(0);
    const int columns = frame::sizeWithinCapacity(read.at(1), capacity).value_or(0);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            // The origin is part of the comparison, so a cell with the same text but another
            // origin also leads to a new computation.
            read << view.text(cell(r, c)) << QString::number(int(view.origin(cell(r, c))));
        }
    }
    CurrentAnswers &last = current();
    // The list is stored after the answers are made: should minorAnswers throw, the old list and
    // the old answers stay together.
    if (!last.computed || read != last.read) {
        last.answers = minorAnswers(view);
        last.read = std::move(read);
        last.computed = true;
        ++last.made;
    }
    return last.answers;
}

quint64 currentMinorAnswersMade()
{
    return current().made;
}

const QList<frame::AnswerSection> &currentMinorSections(const frame::View &view)
{
    static QList<frame::AnswerSection> sections;
    // The counter is at least 1 once answers exist, so the 0 here makes the first call build the
    // sections.
    static quint64 madeFrom = 0;
    // Has to run before the comparison below, since this call is what raises the counter when the
    // input has changed.
    const MinorAnswers &answers = currentMinorAnswers(view);
    if (madeFrom != currentMinorAnswersMade()) {
        sections = minorSections(answers);
        madeFrom = currentMinorAnswersMade();
    }
    return sections;
}

QString cellToolTip(const frame::View &view, int r, int c)
{
    const std::optional<int> rows
        = frame::sizeWithinCapacity(view.text(QStringLiteral("bb")), capacity);
    const std::optional<int> columns
        = frame::sizeWithinCapacity(view.text(QStringLiteral("aa")), capacity);
    // r and c count from 1. A cell outside the sizes gets no tooltip, which also rules out an
    // empty matrix further down.
    if (!rows || !columns || r > *rows || c > *columns) {
        return {};
    }
    // Minors are numbered row by row: with 4 columns, cell (2, 3) has the number (2 − 1) · 4 + 3 =
    // 7.
    const QString number = QStringLiteral("минор № %1").arg((r - 1) * *columns + c);
    if (*rows != *columns) {
        return number
            + QStringLiteral(": подматрица без строки %1 и столбца %2 имеет размер %3 и "
                             "определителя не имеет, поэтому минора M%4 нет")
                  .arg(r)
                  .arg(c)
                  .arg(shapeText(*rows - 1, *columns - 1), indices(r, c));
    }
    // The whole matrix is read, including the row and column to be struck out, so a bad text there
    // also replaces the value with a message, and a guess there also marks the result as
    // approximate.
    frame::AnswerReader reader(view, grids());
    frame::ExactMatrix a(*rows, *columns);
    for (int i = 1; i <= *rows; ++i) {
        for (int j = 1; j <= *columns; ++j) {
            const std::optional<mpq_class> value = reader.value(cell(i, j));
            if (!value) {
                return number + QStringLiteral(": в ячейке %1 не число").arg(element(i, j));
            }
            a.at(i, j) = *value;
        }
    }
    // The dereference relies on a square submatrix: rows and columns are equal here, and each
    // loses one.
    const mpq_class minor = *frame::determinant(frame::submatrix(a, r, c));
    const mpq_class complement = (r + c) % 2 == 0 ? minor : mpq_class(-minor);
    const QString is = QLatin1Char(' ') + frame::equalsSign(reader.guessed()) + QLatin1Char(' ');
    QString tip = number + QStringLiteral(" = M") + indices(r, c) + is + frame::shortDisplay(minor)
        + QStringLiteral("; A") + indices(r, c) + is + frame::shortDisplay(complement);
    // When the short form differs from the full one, the exact value gets lines of its own.
    if (frame::shortDisplay(minor) != frame::fractionDisplay(minor)) {
        tip += QStringLiteral("\nточно: M") + indices(r, c) + QStringLiteral(" =\n")
            + frame::exactOfLink(QStringLiteral("exact:") + frame::fractionText(minor));
    }
    if (reader.guessed()) {
        tip += QLatin1Char('\n') + reader.guessNote();
    }
    return tip;
}

QString panelToolTip(const frame::View &view, const ListerState &state, int lineNumber,
                     const QString &text)
{
    static const QRegularExpression header(QStringLiteral("^([1-9][0-9]*)  $"));
    int k = 0;
    // Only the heading lines of the listing get a tooltip: the very first line is a bare "1", the
    // others are a number without leading zeros followed by exactly two spaces.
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
    // The kept listing takes precedence over the size fields, which may hold other sizes by now.
    if (!state.minorValues.empty()) {
        columns = int(state.minorValues.front().size()) + 1;
        const int count = int(state.minorValues.size()) / columns;
        // With columns divided out, count is rows · (rows − 1), and this is the positive root of
        // that equation. A 3 x 4 matrix stores 24 rows of 3 values: columns = 4, count = 6, the
        // root of 25 is 5, and rows = (1 + 5) / 2 = 3. Rounding keeps a slightly low
        // floating-point result from being cut to the number below.
        rows = int(std::lround((1 + std::sqrt(1.0 + 4.0 * count)) / 2));
    } else {
        // A matrix of one row stores no values, as rows − 1 is 0, so the sizes come from the
        // fields. Raising them to at least 1 also keeps the divisions by columns below from
        // dividing by zero.
        rows = frame::sizeWithinCapacity(view.text(QStringLiteral("bb")), capacity).value_or(0);
        columns = frame::sizeWithinCapacity(view.text(QStringLiteral("aa")), capacity).value_or(0);
        rows = std::max(rows, 1);
        columns = std::max(columns, 1);
    }
    // A number larger than the count of cells belongs to no minor of this matrix.
    if (k > rows * columns) {
        return {};
    }
    // Reverses the numbering used in cellToolTip: k = 7 with 4 columns gives row 6 / 4 + 1 = 2 and
    // column 6 % 4 + 1 = 3.
    const int i = (k - 1) / columns + 1;
    const int j = (k - 1) % columns + 1;
    return QStringLiteral("минор № %1: вычеркнута ячейка %2 (строка %3, столбец %4)")
        .arg(k)
        .arg(element(i, j))
        .arg(i)
        .arg(j);
}

} // namespace minorlister
