// Every entry of the result written out and the hint for an entry, without a window.

#include "matrixops/answers.h"
#include "matrixops/teaching.h"
#include "support/exactcases.h"

#include "frame/core/base/names.h"
#include "frame/core/exact/exactmatrix.h"
#include "frame/core/numbers/numbertext.h"
#include "support/fakeview.h"

#include <QTest>

using frame::ExactMatrix;
using matrixops::Operation;

namespace {

using testsupport::lines;
using testsupport::matrixOf;

} // namespace

// Checks the Russian texts that explain a product, sum or difference of two matrices: the
// written-out entries, the hint for one entry and the refusals for input that cannot be read. A
// slot ending in _data supplies rows, and the slot of the same name fetches one row at a time and
// compares whole strings. Some calls get exact matrices directly; the others get a FakeView
// holding typed texts, where bb and aa are the rows and columns of A, bb2 and aa2 those of B, and
// the z and q cells their entries. Each test builds its own view, so the tests share only the
// decimal mark set at the start.
class TestTeaching : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once, before the first test. The cell texts typed below, such as "0,5",
    // are written with this mark.
    void initTestCase() { frame::setDecimalMark(QLatin1Char(',')); }

    // The matrix texts are listed row by row: the first row's A is 1 2 1/2 over 3 0 −1. Each
    // expected text opens with a heading that names the operation.
    void workings_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<ExactMatrix>("a");
        QTest::addColumn<ExactMatrix>("b");
        QTest::addColumn<QString>("text");
        // A negative factor stands in parentheses on either side of the dot, as in 2·(−1) and
        // (−1)·2. The minus is the typographic sign, not the hyphen of the input, so the
        // comparison also fails on the wrong character.
        QTest::newRow("product")
            << int(Operation::Product) << matrixOf(2, 3, { "1", "2", "1/2", "3", "0", "-1" })
            << matrixOf(3, 2, { "1", "1", "0", "-1", "2", "2" })
            << lines({ "Элементы произведения C = A · B", "c₁₁ = 1·1 + 2·0 + 1/2·2 = 2",
                       "c₁₂ = 1·1 + 2·(−1) + 1/2·2 = 0", "c₂₁ = 3·1 + 0·0 + (−1)·2 = 1",
                       "c₂₂ = 3·1 + 0·(−1) + (−1)·2 = 1" });
        // Only the right-hand term is negative here, hence 1 + (−4). The fractions are added
        // exactly, so 2/3 + 1/3 comes out as the plain integer 1.
        QTest::newRow("sum") << int(Operation::Sum) << matrixOf(1, 2, { "1", "2/3" })
                             << matrixOf(1, 2, { "-4", "1/3" })
                             << lines({ "Элементы суммы C = A + B", "c₁₁ = 1 + (−4) = −3",
                                        "c₁₂ = 2/3 + 1/3 = 1" });
        // Subtracting a negative entry keeps both signs: 2 − (−1) = 3.
        QTest::newRow("difference")
            << int(Operation::Difference) << matrixOf(1, 2, { "1", "2" })
            << matrixOf(1, 2, { "3", "-1" })
            << lines({ "Элементы разности C = A − B", "c₁₁ = 1 − 3 = −2", "c₁₂ = 2 − (−1) = 3" });
        // A 2 × 0 matrix times a 0 × 1 matrix is a 2 × 1 matrix whose entries are empty sums. Each
        // line then goes straight to 0 with no terms before it.
        QTest::newRow("product over no inner index")
            << int(Operation::Product) << ExactMatrix(2, 0) << ExactMatrix(0, 1)
            << lines({ "Элементы произведения C = A · B", "c₁₁ = 0", "c₂₁ = 0" });
        // A has 3 columns but B has 2 rows, so the heading is followed by one explanation instead
        // of entry lines.
        QTest::newRow("shapes that do not fit")
            << int(Operation::Product) << ExactMatrix(2, 3) << ExactMatrix(2, 3)
            << lines({ "Элементы произведения C = A · B",
                       "Столбцов в A не столько, сколько строк в B: произведение не определено" });
        // 7 × 7 is one past the limit in both directions; the sum itself would be defined, so it
        // is the size alone that refuses it.
        QTest::newRow("larger than the grid")
            << int(Operation::Sum) << ExactMatrix(7, 7) << ExactMatrix(7, 7)
            << lines({ "Элементы суммы C = A + B",
                       "Матрица больше 6 × 6: элементы не расписываются" });
    }

    void workings()
    {
        QFETCH(int, operation);
        QFETCH(ExactMatrix, a);
        QFETCH(ExactMatrix, b);
        QFETCH(QString, text);
        // The operation travels through the table as an int, the type its column is declared with,
        // and is turned back into the enum here.
        QCOMPARE(matrixops::entriesWorking(Operation(operation), a, b).text, text);
    }

    // From the window: the entries' values are those of the exact result, whatever the sizes,
    // B beyond its size read as 0 as the computation reads it.
    void fromTheWindowAgreesWithTheResult()
    {
        // Sizes run over 3 · 3 · 3 · 2 = 54 combinations, each with three operations. They include
        // B with fewer rows than A has columns, and a B smaller or larger than A for the sum and
        // difference.
        for (int bb = 1; bb <= 3; ++bb) {
            for (int aa = 1; aa <= 3; ++aa) {
                for (int bb2 = 1; bb2 <= 3; ++bb2) {
                    for (int aa2 = 1; aa2 <= 2; ++aa2) {
                        testsupport::FakeView view;
                        view.type(QStringLiteral("bb"), QString::number(bb));
                        view.type(QStringLiteral("aa"), QString::number(aa));
                        view.type(QStringLiteral("bb2"), QString::number(bb2));
                        view.type(QStringLiteral("aa2"), QString::number(aa2));
                        // All 36 cells of each grid are filled, whatever the sizes. In the part
                        // used, the z values run from −1 at z11 to 5 at z33 and include a 0 at
                        // z21, while q holds halves such as 0,5 on the diagonal and -1,5 at q12.
                        for (int r = 1; r <= 6; ++r) {
                            for (int c = 1; c <= 6; ++c) {
                                view.type(frame::cellName(QStringLiteral("z"), r, c),
                                          QString::number(r + 2 * c - 4));
                                view.type(frame::cellName(QStringLiteral("q"), r, c),
                                          QStringLiteral("%1,5").arg(r - c));
                            }
                        }
                        // The operation is the selector's index: 0 for the product, 1 for the sum,
                        // 2 for the difference. Both calls in the loop read the same view, so
                        // their answers must describe the same matrices.
                        for (int op = 0; op <= 2; ++op) {
                            const matrixops::CalculatorAnswer answer
                                = matrixops::calculatorAnswer(view, op);
                            const QStringList text
                                = matrixops::entriesWorking(view, op).text.split(QLatin1Char('\n'));
                            const frame::ExactMatrix &c = *answer.result;
                            // One heading line plus one line per entry: a 2 × 2 result takes 5
                            // lines.
                            QCOMPARE(text.size(), 1 + c.rows() * c.columns());
                            for (int i = 1; i <= c.rows(); ++i) {
                                for (int j = 1; j <= c.columns(); ++j) {
                                    // Entries follow the heading row by row. With two columns,
                                    // entry 2, 1 is at 1 + 1·2 + 1 − 1 = 3, the fourth line.
                                    const QString &line
                                        = text.at(1 + (i - 1) * c.columns() + j - 1);
                                    QVERIFY2(line.endsWith(QStringLiteral(" = ")
                                                           + frame::fractionDisplay(c.at(i, j)))
                                                 || line.endsWith(QStringLiteral("= 0")),
                                             qPrintable(line));
                                    // The subscripts tie the line to its place, so a line of
                                    // another entry fails even when the two values happen to be
                                    // equal.
                                    QVERIFY(line.startsWith(QStringLiteral("c")
                                                            + frame::subscript(i)
                                                            + frame::subscript(j)));
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    void fromTheWindowRefusals()
    {
        testsupport::FakeView view;
        // With every size at 1, only z11 and q11 lie inside the matrices, so no other cell has to
        // be filled.
        for (const char *size : { "aa", "bb", "aa2", "bb2" }) {
            view.type(QString::fromLatin1(size), QStringLiteral("1"));
        }
        view.type(QStringLiteral("z11"), QStringLiteral("x"));
        view.type(QStringLiteral("q11"), QStringLiteral("1"));
        // The message names the entry a₁₁, not the control z11 that holds the bad text.
        QCOMPARE(matrixops::entriesWorking(view, 0).text,
                 lines({ "Элементы произведения C = A · B",
                         "Элементы не вычисляются: в ячейке a₁₁ не число" }));
        // The view still holds "x" in z11, yet the message is about the operation: an index of −1
        // is refused before the cells matter, and the heading names no operation.
        QCOMPARE(matrixops::entriesWorking(view, -1).text,
                 lines({ "Элементы результата", "Операция не выбрана" }));
    }

    // "Что дальше" from a window's texts: a size or a cell "Вычислить" cannot read comes first,
    // named as the journal names it, in the order the computation reads them (A's size and
    // cells, then B's), whatever the operation; the entry's hint once every one is a number.
    // Every row starts from A 2 × 3 and B 3 × 2 of numbers, the product selected.
    void nextSteps_data()
    {
        QTest::addColumn<QStringList>("typed"); // "name=text" over the numbers
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("hint");
        // Shared start of the expected hints that report an unreadable size or cell.
        const QString fix = QStringLiteral("Сначала исправьте матрицу: ");
        // With nothing changed A has 3 columns, which gives the three terms of c₁₁.
        QTest::newRow("numbers") << QStringList{} << 0
                                 << "c₁₁ — строка 1 матрицы A на столбец 1 матрицы B: c₁₁ = "
                                    "a₁₁·b₁₁ + a₁₂·b₂₁ + a₁₃·b₃₁";
        QTest::newRow("A row 1 column 2")
            << QStringList{ "z12=x" } << 0 << fix + "в ячейке a₁₂ не число";
        // Nothing follows the equals sign, so the cell is emptied; an empty cell counts as not a
        // number.
        QTest::newRow("A row 2 column 1")
            << QStringList{ "z21=" } << 0 << fix + "в ячейке a₂₁ не число";
        QTest::newRow("B row 3 column 2")
            << QStringList{ "q32=1..2" } << 0 << fix + "в ячейке b₃₂ не число";
        QTest::newRow("B row 2 column 3 is outside B")
            << QStringList{ "q23=x" } << 0
            << "c₁₁ — строка 1 матрицы A на столбец 1 матрицы B: c₁₁ = a₁₁·b₁₁ + a₁₂·b₂₁ + "
               "a₁₃·b₃₁";
        // The bad cell of B is typed first and still reported second: the order of reading
        // decides, not the order of typing.
        QTest::newRow("A before B")
            << QStringList{ "q11=x", "z23=y" } << 0 << fix + "в ячейке a₂₃ не число";
        // b₁₂ comes before b₂₁ because a grid is read along its rows, not down its columns.
        QTest::newRow("row by row")
            << QStringList{ "q21=x", "q12=y" } << 0 << fix + "в ячейке b₁₂ не число";
        // Read by "Вычислить" though the product takes only B's first aa rows.
        QTest::newRow("B below the rows the product takes")
            << QStringList{ "aa=2", "q31=x" } << 0 << fix + "в ячейке b₃₁ не число";
        QTest::newRow("sum, B row 2 column 1") << QStringList{ "aa=2", "bb2=2", "aa2=2", "q21=x" }
                                               << 1 << fix + "в ячейке b₂₁ не число";
        // A is 2 × 3, so the difference has no use for row 3 of B, but a bad text there still
        // blocks the hint.
        QTest::newRow("difference, B outside A's shape")
            << QStringList{ "q31=x" } << 2 << fix + "в ячейке b₃₁ не число";
        QTest::newRow("A's rows no size")
            << QStringList{ "bb=x", "q11=x" } << 0 << fix + "размер матрицы A не число от 0 до 6";
        QTest::newRow("A's columns above 6")
            << QStringList{ "aa=7" } << 1 << fix + "размер матрицы A не число от 0 до 6";
        QTest::newRow("B's rows empty")
            << QStringList{ "bb2=" } << 0 << fix + "размер матрицы B не число от 0 до 6";
        // A's cells are read before B's sizes, so z11 is reported although the size −1 is also out
        // of range.
        QTest::newRow("B's columns negative, after a cell of A")
            << QStringList{ "aa2=-1", "z11=x" } << 0 << fix + "в ячейке a₁₁ не число";
        // Without an operation the bad cell is not mentioned; choosing the operation comes first.
        QTest::newRow("no operation first")
            << QStringList{ "z11=x" } << -1 << "Выберите операцию: «*», «+» или «-»";
    }

    void nextSteps()
    {
        QFETCH(QStringList, typed);
        QFETCH(int, operation);
        QFETCH(QString, hint);
        testsupport::FakeView view;
        view.type(QStringLiteral("bb"), QStringLiteral("2"));
        view.type(QStringLiteral("aa"), QStringLiteral("3"));
        view.type(QStringLiteral("bb2"), QStringLiteral("3"));
        view.type(QStringLiteral("aa2"), QStringLiteral("2"));
        // Both grids are filled completely, so a row that changes a size still finds numbers in
        // the cells.
        for (int r = 1; r <= 6; ++r) {
            for (int c = 1; c <= 6; ++c) {
                view.type(frame::cellName(QStringLiteral("z"), r, c), QString::number(r - c));
                view.type(frame::cellName(QStringLiteral("q"), r, c), QStringLiteral("0,5"));
            }
        }
        // The row's changes are typed over the numbers, so they have to come last. The split is at
        // the first equals sign: "z21=" gives the name z21 and an empty text.
        for (const QString &t : typed) {
            const qsizetype eq = t.indexOf(QLatin1Char('='));
            view.type(t.left(eq), t.mid(eq + 1));
        }
        // The hint is asked for entry 1, 1 each time, which is why the readable rows expect a text
        // about c₁₁.
        QCOMPARE(matrixops::nextStep(view, operation, 1, 1), hint);
    }

    void entryHints_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("j");
        // inner is the number of terms in a product's entry, that is, the columns of A.
        QTest::addColumn<int>("inner");
        QTest::addColumn<QString>("hint");
        // Two inner indexes give two terms. The row 2 stays fixed in the factors of A and the
        // column 3 in those of B.
        QTest::newRow("product") << int(Operation::Product) << 2 << 3 << 2
                                 << "c₂₃ — строка 2 матрицы A на столбец 3 матрицы B: c₂₃ = "
                                    "a₂₁·b₁₃ + a₂₂·b₂₃";
        QTest::newRow("product, no inner index") << int(Operation::Product) << 1 << 1 << 0
                                                 << "c₁₁ — строка 1 матрицы A на столбец 1 "
                                                    "матрицы B: c₁₁ = 0";
        // inner is 3 but leaves no trace in the text: a sum takes one entry from each matrix at
        // the same place.
        QTest::newRow("sum") << int(Operation::Sum) << 2 << 1 << 3
                             << "c₂₁ = a₂₁ + b₂₁: элементы A и B на том же месте (строка 2, "
                                "столбец 1)";
        QTest::newRow("difference") << int(Operation::Difference) << 1 << 2 << 3
                                    << "c₁₂ = a₁₂ − b₁₂: элементы A и B на том же месте (строка "
                                       "1, столбец 2)";
    }

    void entryHints()
    {
        QFETCH(int, operation);
        QFETCH(int, i);
        QFETCH(int, j);
        QFETCH(int, inner);
        QFETCH(QString, hint);
        // Only indexes are passed, no matrices, so the hint is written in symbols rather than
        // values.
        QCOMPARE(matrixops::entryHint(Operation(operation), i, j, inner), hint);
    }
};

// Starts the tests with a QCoreApplication, which is enough because the views here are not
// widgets.
QTEST_GUILESS_MAIN(TestTeaching)
#include "tst_teaching.moc"
