// The calculator's exact result, shape and mismatch text without a window, for every
// combination of sizes, against what "Вычислить" writes into a plain fake of the panel.

#include "matrixops/answers.h"

#include "frame/core/base/names.h"
#include "frame/core/numbers/numbertext.h"
#include "support/fakeview.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// The cells and size fields by name, without size rules: the answers only read them.
using Cells = testsupport::FakeView;
using Panel = testsupport::FakePanel;

// The arguments run rows then columns, first A and then B, the same order as the sizes column of
// texts_data. The field names hide this: bb and bb2 are row counts, aa and aa2 column counts, so
// swapping two arguments still compiles but tests another shape.
void setSizes(Cells &cells, int bb, int aa, int bb2, int aa2)
{
    cells.type(QStringLiteral("bb"), QString::number(bb));
    cells.type(QStringLiteral("aa"), QString::number(aa));
    cells.type(QStringLiteral("bb2"), QString::number(bb2));
    cells.type(QStringLiteral("aa2"), QString::number(aa2));
}

// Gives the size as the answer texts print it, rows first: 3 and 2 become "3 × 2". everySize
// builds its expected heading from this instead of from the answer.
QString shape(int rows, int columns)
{
    return QStringLiteral("%1 × %2").arg(rows).arg(columns);
}

// The values the panel shows, in order: the product's "=value" of every entry line, or every
// " | "-ended value of the sum's or difference's row lines.
QList<double> panelValues(const QStringList &lines, bool product)
{
    QList<double> values;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (product) {
            // An empty line parts the entry lines of two rows of a product. It has no value, and
            // parseReal raises an error on an empty text.
            if (!lines.at(i).isEmpty()) {
                // Section -1 is the text after the last "=", so "1*5+2*7 | 11 |     =19" gives 19
                // and the working before it is ignored.
                values << double(frame::parseReal(lines.at(i).section(QLatin1Char('='), -1)));
            }
        } else {
            // The separator also ends the line, so "6 | 8 | " splits into "6", "8" and an empty
            // last part, which has to be skipped before parsing. A row line without columns is
            // empty and adds nothing.
            for (const QString &v : lines.at(i).split(QStringLiteral(" | "), Qt::SkipEmptyParts)) {
                values << double(frame::parseReal(v));
            }
        }
    }
    return values;
}

} // namespace

// Two table-driven tests compare whole texts for chosen cells, and everySize checks the exact
// answer against the panel over all small sizes. All three type into the fake cells first and then
// ask calculatorAnswer, which gets its input from those cells and the operation's index alone.
class TestCalculatorAnswers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once, before the first test function. The cells of longDecimals and the
    // texts expected there write fractions with a comma, so the mark has to be set before a cell
    // is read.
    void initTestCase() { frame::setDecimalMark(QLatin1Char(',')); }
    void texts_data();
    void texts();
    void longDecimals_data();
    void longDecimals();
    void everySize();
};

void TestCalculatorAnswers::texts_data()
{
    QTest::addColumn<QList<int>>("sizes"); // bb, aa, bb2, aa2
    // 0 is the product, 1 the sum, 2 the difference and -1 no selection.
    QTest::addColumn<int>("operation");
    // The tip breaks the line before "Вместо", where the section goes on after a blank, and it
    // leaves out the matrix C. Hence the two nearly equal texts in each mismatched row.
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("section");

    // A is 1 2 / 4 5 / 7 8 and B is 1 2 3 / 4 5 6, so the first entry is 1*1 + 2*4 = 9 and the
    // last 7*3 + 8*6 = 69. The blank before 9 aligns the column to the right.
    QTest::newRow("product that fits")
        << QList<int>{ 3, 2, 2, 3 } << 0 << "A 3 × 2 · B 2 × 3 = C 3 × 3"
        << "A 3 × 2 · B 2 × 3 = C 3 × 3\nC =\n 9  12  15\n24  33  42\n39  54  69";
    // Only rows 1 2 and 4 5 of B count: the last entry is 7*2 + 8*5 = 54, and the third row, 7 8,
    // must leave no trace.
    QTest::newRow("product with fewer rows of B")
        << QList<int>{ 3, 2, 3, 2 } << 0
        << "A 3 × 2 · B 3 × 2 → C 3 × 2\n"
           "Произведение не определено: число столбцов A (2) ≠ числу строк B (3).\nВместо него "
           "вычислено произведение A на первые 2 строки B: строки B ниже 2-й не учитываются"
        << "A 3 × 2 · B 3 × 2 → C 3 × 2\n"
           "Произведение не определено: число столбцов A (2) ≠ числу строк B (3). Вместо него "
           "вычислено произведение A на первые 2 строки B: строки B ниже 2-й не учитываются\n"
           "C =\n 9  12\n24  33\n39  54";
    // The third row of B counts as zeros, so the first entry is 1*1 + 2*4 + 3*0 = 9. Cell q31 does
    // hold 7, and reading it past the size would give 30.
    QTest::newRow("product with missing rows of B")
        << QList<int>{ 2, 3, 2, 2 } << 0
        << "A 2 × 3 · B 2 × 2 → C 2 × 2\n"
           "Произведение не определено: число столбцов A (3) ≠ числу строк B (2).\nВместо него "
           "вычислено произведение A на B, дополненную нулевыми строками до 3 строк: недостающие "
           "элементы B считаются нулями"
        << "A 2 × 3 · B 2 × 2 → C 2 × 2\n"
           "Произведение не определено: число столбцов A (3) ≠ числу строк B (2). Вместо него "
           "вычислено произведение A на B, дополненную нулевыми строками до 3 строк: недостающие "
           "элементы B считаются нулями\n"
           "C =\n 9  12\n24  33";
    // With no columns in A each entry is a sum of no terms, hence 0. The note speaks of a zero
    // matrix here and not of B cut to its first rows.
    QTest::newRow("product of A without columns")
        << QList<int>{ 1, 0, 1, 1 } << 0
        << "A 1 × 0 · B 1 × 1 → C 1 × 1\n"
           "Произведение не определено: число столбцов A (0) ≠ числу строк B (1).\nВместо него "
           "вычислена нулевая матрица: у A нет столбцов, строки B не учитываются"
        << "A 1 × 0 · B 1 × 1 → C 1 × 1\n"
           "Произведение не определено: число столбцов A (0) ≠ числу строк B (1). Вместо него "
           "вычислена нулевая матрица: у A нет столбцов, строки B не учитываются\nC =\n0";
    QTest::newRow("sum that fits") << QList<int>{ 2, 2, 2, 2 } << 1 << "A 2 × 2 + B 2 × 2 = C 2 × 2"
                                   << "A 2 × 2 + B 2 × 2 = C 2 × 2\nC =\n2   4\n8  10";
    // B lacks a second row and has a third column too many, so both clauses appear. The result is
    // 1-1, 2-2 / 4-0, 5-0.
    QTest::newRow("difference of unequal shapes")
        << QList<int>{ 2, 2, 1, 3 } << 2
        << "A 2 × 2 − B 1 × 3 → C 2 × 2\nРазность не определена: размеры A (2 × 2) и B (1 × 3) "
           "различны.\nВместо неё вычислена разность по размеру A: недостающие элементы B "
           "считаются нулями, лишние элементы B не учитываются"
        << "A 2 × 2 − B 1 × 3 → C 2 × 2\nРазность не определена: размеры A (2 × 2) и B (1 × 3) "
           "различны. Вместо неё вычислена разность по размеру A: недостающие элементы B "
           "считаются нулями, лишние элементы B не учитываются\n"
           "C =\n0  0\n4  5";
    // B covers all of A, so only the clause on surplus elements may appear, without the one on
    // missing elements.
    QTest::newRow("sum with a larger B")
        << QList<int>{ 1, 2, 2, 2 } << 1
        << "A 1 × 2 + B 2 × 2 → C 1 × 2\nСумма не определена: размеры A (1 × 2) и B (2 × 2) "
           "различны.\nВместо неё вычислена сумма по размеру A: лишние элементы B не учитываются"
        << "A 1 × 2 + B 2 × 2 → C 1 × 2\nСумма не определена: размеры A (1 × 2) и B (2 × 2) "
           "различны. Вместо неё вычислена сумма по размеру A: лишние элементы B не учитываются\n"
           "C =\n2  4";
    QTest::newRow("no operation") << QList<int>{ 2, 2, 2, 2 } << -1 << ""
                                  << "Результат не вычисляется: операция не выбрана";
    // The inner sizes agree, 2 and 2, so this is a defined product although C has no entries. Such
    // a matrix is printed as "()".
    QTest::newRow("empty product") << QList<int>{ 0, 2, 2, 0 } << 0 << "A 0 × 2 · B 2 × 0 = C 0 × 0"
                                   << "A 0 × 2 · B 2 × 0 = C 0 × 0\nC =\n()";
}

// Cell z r c holds (r - 1) * 3 + c, cell q r c likewise: 1 2 3 / 4 5 6 / …
void TestCalculatorAnswers::texts()
{
    QFETCH(QList<int>, sizes);
    QFETCH(int, operation);
    QFETCH(QString, tip);
    QFETCH(QString, section);
    Cells cells;
    setSizes(cells, sizes[0], sizes[1], sizes[2], sizes[3]);
    // The whole grid is filled, not just the part inside the sizes, so a read beyond a size brings
    // in a nonzero number and changes the expected text.
    for (int r = 1; r <= matrixops::capacity; ++r) {
        for (int c = 1; c <= matrixops::capacity; ++c) {
            const QString v = QString::number((r - 1) * 3 + c);
            cells.type(frame::cellName(QStringLiteral("z"), r, c), v);
            cells.type(frame::cellName(QStringLiteral("q"), r, c), v);
        }
    }
    const matrixops::CalculatorAnswer answer = matrixops::calculatorAnswer(cells, operation);
    QCOMPARE(matrixops::computeToolTip(answer), tip);
    const QList<frame::AnswerSection> sections = matrixops::calculatorSections(answer);
    QCOMPARE(sections.size(), 1);
    QCOMPARE(sections.first().title, QStringLiteral("Результат"));
    QCOMPARE(sections.first().text, section);
}

// Long texts: typed or pasted ones are exactly what they say, whatever their length; only texts
// the program wrote may stand for the fraction they round, and the result then says so.
void TestCalculatorAnswers::longDecimals_data()
{
    QTest::addColumn<QString>("first"); // A's cells, a row's blank-separated, rows by "/"
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("section");

    // Typed digits count as exactly what they say: 0,333333333333333 * 3 + 1 * 0 is
    // 999999999999999/1000000000000000 and not 1.
    QTest::newRow("typed third times three")
        << "0,333333333333333 1"
        << "3/0" << QStringList()
        << "A 1 × 2 · B 2 × 1 = C 1 × 1\nC =\n999999999999999/1000000000000000";
    QTest::newRow("fourteen digits typed")
        << "1,0000000000001 0"
        << "1/0" << QStringList()
        << "A 1 × 2 · B 2 × 1 = C 1 × 1\nC =\n10000000000001/10000000000000";
    // The same cells as in the typed row, but z11 now counts as written by the program. It is read
    // as 1/3, so the entry becomes 1, under "C ≈" and a note naming the cell.
    QTest::newRow("written third taken for 1/3")
        << "0,333333333333333 1"
        << "3/0" << QStringList{ "z11" }
        << "≈ Числа, записанные программой с округлением до 15 цифр, взяты как дроби, которые "
           "они округляют: a₁₁ = 0,333333333333333 как 1/3. Ответ точен для этих дробей, но они "
           "лишь предположение.\nA 1 × 2 · B 2 × 1 = C 1 × 1\nC ≈\n1";
    // The guessed fraction sits in B here, so the note must name b₂₁. The entry is 0*1 + 3*1/3 =
    // 1.
    QTest::newRow("written third of B taken for 1/3")
        << "0 3"
        << "1/0,333333333333333" << QStringList{ "q21" }
        << "≈ Числа, записанные программой с округлением до 15 цифр, взяты как дроби, которые "
           "они округляют: b₂₁ = 0,333333333333333 как 1/3. Ответ точен для этих дробей, но они "
           "лишь предположение.\nA 1 × 2 · B 2 × 1 = C 1 × 1\nC ≈\n1";
}

void TestCalculatorAnswers::longDecimals()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, written);
    QFETCH(QString, section);
    Cells cells;
    const QStringList a = first.split(QLatin1Char('/'));
    const QStringList b = second.split(QLatin1Char('/'));
    // The sizes follow from the texts: the number of "/" parts gives the rows and the first row's
    // parts the columns. "3/0" is therefore a matrix of 2 × 1.
    setSizes(cells, int(a.size()), int(a.first().split(QLatin1Char(' ')).size()), int(b.size()),
             int(b.first().split(QLatin1Char(' ')).size()));
    cells.typeCells(QStringLiteral("z"), a);
    cells.typeCells(QStringLiteral("q"), b);
    // Puts the same text back through setText, the program's way of writing, where type stands for
    // the user. The text stays as it was and only its origin changes, so this must follow
    // typeCells.
    for (const QString &name : written) {
        cells.setText(name, cells.text(name));
    }
    const QList<frame::AnswerSection> sections
        = matrixops::calculatorSections(matrixops::calculatorAnswer(cells, 0));
    QCOMPARE(sections.first().text, section);
}

// Every combination of the four sizes from 0 to 6 and every operation: the shape and mismatch
// texts, and the exact result equal to the values "Вычислить" writes for the same cells (small
// integers, so its doubles are exact), the cells outside the sizes holding text that is no number.
void TestCalculatorAnswers::everySize()
{
    // The fixed seed gives the same cells on each run, so a failing combination can be repeated.
    QRandomGenerator random(6);
    int mismatches = 0;
    for (int bb = 0; bb <= 6; ++bb) {
        for (int aa = 0; aa <= 6; ++aa) {
            for (int bb2 = 0; bb2 <= 6; ++bb2) {
                for (int aa2 = 0; aa2 <= 6; ++aa2) {
                    Cells cells;
                    setSizes(cells, bb, aa, bb2, aa2);
                    for (int r = 1; r <= 6; ++r) {
                        for (int c = 1; c <= 6; ++c) {
                            // bounded(19) yields 0 to 18, hence values from -9 to 9. An entry of a
                            // product is at most 6 * 81 = 486 in size, far inside what a double
                            // holds exactly. Outside the sizes "x" would raise a conversion error
                            // if it were read.
                            cells.type(frame::cellName(QStringLiteral("z"), r, c),
                                       r <= bb && c <= aa
                                           ? QString::number(int(random.bounded(19)) - 9)
                                           : QStringLiteral("x"));
                            cells.type(frame::cellName(QStringLiteral("q"), r, c),
                                       r <= bb2 && c <= aa2
                                           ? QString::number(int(random.bounded(19)) - 9)
                                           : QStringLiteral("x"));
                        }
                    }
                    for (int operation = 0; operation <= 2; ++operation) {
                        const matrixops::CalculatorAnswer answer
                            = matrixops::calculatorAnswer(cells, operation);
                        const bool product = operation == 0;
                        const QString a = QStringLiteral("A ") + shape(bb, aa);
                        const QString b = QStringLiteral("B ") + shape(bb2, aa2);
                        const QString sign = product ? QStringLiteral(" · ")
                            : operation == 1         ? QStringLiteral(" + ")
                                                     : QStringLiteral(" − ");
                        // A product needs as many columns in A as rows in B; a sum or difference
                        // needs both sizes equal.
                        const bool fits = product ? aa == bb2 : bb == bb2 && aa == aa2;
                        QCOMPARE(answer.shape,
                                 a + sign + b
                                     + (fits ? QStringLiteral(" = C ") : QStringLiteral(" → C "))
                                     + shape(bb, product ? aa2 : aa));
                        QCOMPARE(answer.mismatch.isEmpty(), fits);
                        if (!fits) {
                            // Says what is not defined, then each of what is done instead that
                            // applies, and nothing that does not.
                            QVERIFY(answer.mismatch.contains(QStringLiteral(" не определен")));
                            // Missing and surplus can hold together for a sum or difference: with
                            // A 2 × 2 and B 1 × 3 a row is missing and a column is surplus. For a
                            // product only aa and bb2 matter, so exactly one of them holds here.
                            const bool missing = product ? aa > bb2 : bb2 < bb || aa2 < aa;
                            const bool surplus = product ? aa < bb2 : bb2 > bb || aa2 > aa;
                            QCOMPARE(answer.mismatch.contains(QStringLiteral("считаются нулями")),
                                     missing);
                            QCOMPARE(answer.mismatch.contains(QStringLiteral("не учитываются")),
                                     surplus);
                        }
                        mismatches += !fits;
                        QVERIFY(answer.problem.isEmpty());

                        // A new panel and state for each operation keep the values of one from
                        // reaching the next.
                        Panel panel;
                        matrixops::CalculatorState state;
                        matrixops::computeAnswer(cells, panel, state, operation);
                        const QList<double> shown = panelValues(panel.lines, product);
                        // A result is expected for mismatched sizes too, since the substitute is
                        // computed exactly as well.
                        const frame::ExactMatrix &c = *answer.result;
                        QCOMPARE(c.rows(), bb);
                        QCOMPARE(c.columns(), product ? aa2 : aa);
                        QList<double> exact;
                        // Row by row, with indexes from 1, is the order in which the panel lists
                        // its values. The two lists are compared by position.
                        for (int i = 1; i <= c.rows(); ++i) {
                            for (int j = 1; j <= c.columns(); ++j) {
                                exact << c.at(i, j).get_d();
                            }
                        }
                        QCOMPARE(exact, shown);
                    }
                }
            }
        }
    }
    // Guards against loops that hardly meet a mismatch. Of 2401 size combinations the product fits
    // in 343 and the sum and difference in 49 each, which leaves 2058 + 2 * 2352 = 6762
    // mismatches.
    QVERIFY(mismatches > 6000);
}

QTEST_GUILESS_MAIN(TestCalculatorAnswers)
#include "tst_answers.moc"
