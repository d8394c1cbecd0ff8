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

class TestTeaching : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { frame::setDecimalMark(QLatin1Char(',')); }

    void workings_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<ExactMatrix>("a");
        QTest::addColumn<ExactMatrix>("b");
        QTest::addColumn<QString>("text");
        QTest::newRow("product")
            << int(Operation::Product) << matrixOf(2, 3, { "1", "2", "1/2", "3", "0", "-1" })
            << matrixOf(3, 2, { "1", "1", "0", "-1", "2", "2" })
            << lines({ "Элементы произведения C = A · B", "c₁₁ = 1·1 + 2·0 + 1/2·2 = 2",
                       "c₁₂ = 1·1 + 2·(−1) + 1/2·2 = 0", "c₂₁ = 3·1 + 0·0 + (−1)·2 = 1",
                       "c₂₂ = 3·1 + 0·(−1) + (−1)·2 = 1" });
        QTest::newRow("sum") << int(Operation::Sum) << matrixOf(1, 2, { "1", "2/3" })
                             << matrixOf(1, 2, { "-4", "1/3" })
                             << lines({ "Элементы суммы C = A + B", "c₁₁ = 1 + (−4) = −3",
                                        "c₁₂ = 2/3 + 1/3 = 1" });
        QTest::newRow("difference")
            << int(Operation::Difference) << matrixOf(1, 2, { "1", "2" })
            << matrixOf(1, 2, { "3", "-1" })
            << lines({ "Элементы разности C = A − B", "c₁₁ = 1 − 3 = −2", "c₁₂ = 2 − (−1) = 3" });
        QTest::newRow("product over no inner index")
            << int(Operation::Product) << ExactMatrix(2, 0) << ExactMatrix(0, 1)
            << lines({ "Элементы произведения C = A · B", "c₁₁ = 0", "c₂₁ = 0" });
        QTest::newRow("shapes that do not fit")
            << int(Operation::Product) << ExactMatrix(2, 3) << ExactMatrix(2, 3)
            << lines({ "Элементы произведения C = A · B",
                       "Столбцов в A не столько, сколько строк в B: произведение не определено" });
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
        QCOMPARE(matrixops::entriesWorking(Operation(operation), a, b).text, text);
    }

    // From the window: the entries' values are those of the exact result, whatever the sizes,
    // B beyond its size read as 0 as the computation reads it.
    void fromTheWindowAgreesWithTheResult()
    {
        for (int bb = 1; bb <= 3; ++bb) {
            for (int aa = 1; aa <= 3; ++aa) {
                for (int bb2 = 1; bb2 <= 3; ++bb2) {
                    for (int aa2 = 1; aa2 <= 2; ++aa2) {
                        testsupport::FakeView view;
                        view.type(QStringLiteral("bb"), QString::number(bb));
                        view.type(QStringLiteral("aa"), QString::number(aa));
                        view.type(QStringLiteral("bb2"), QString::number(bb2));
                        view.type(QStringLiteral("aa2"), QString::number(aa2));
                        for (int r = 1; r <= 6; ++r) {
                            for (int c = 1; c <= 6; ++c) {
                                view.type(frame::cellName(QStringLiteral("z"), r, c),
                                          QString::number(r + 2 * c - 4));
                                view.type(frame::cellName(QStringLiteral("q"), r, c),
                                          QStringLiteral("%1,5").arg(r - c));
                            }
                        }
                        for (int op = 0; op <= 2; ++op) {
                            const matrixops::CalculatorAnswer answer
                                = matrixops::calculatorAnswer(view, op);
                            const QStringList text
                                = matrixops::entriesWorking(view, op).text.split(QLatin1Char('\n'));
                            const frame::ExactMatrix &c = *answer.result;
                            QCOMPARE(text.size(), 1 + c.rows() * c.columns());
                            for (int i = 1; i <= c.rows(); ++i) {
                                for (int j = 1; j <= c.columns(); ++j) {
                                    const QString &line
                                        = text.at(1 + (i - 1) * c.columns() + j - 1);
                                    QVERIFY2(line.endsWith(QStringLiteral(" = ")
                                                           + frame::fractionDisplay(c.at(i, j)))
                                                 || line.endsWith(QStringLiteral("= 0")),
                                             qPrintable(line));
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
        for (const char *size : { "aa", "bb", "aa2", "bb2" }) {
            view.type(QString::fromLatin1(size), QStringLiteral("1"));
        }
        view.type(QStringLiteral("z11"), QStringLiteral("x"));
        view.type(QStringLiteral("q11"), QStringLiteral("1"));
        QCOMPARE(matrixops::entriesWorking(view, 0).text,
                 lines({ "Элементы произведения C = A · B",
                         "Элементы не вычисляются: в ячейке a₁₁ не число" }));
        QCOMPARE(matrixops::entriesWorking(view, -1).text,
                 lines({ "Элементы результата", "Операция не выбрана" }));
    }

    void entryHints_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("j");
        QTest::addColumn<int>("inner");
        QTest::addColumn<QString>("hint");
        QTest::newRow("product") << int(Operation::Product) << 2 << 3 << 2
                                 << "c₂₃ — строка 2 матрицы A на столбец 3 матрицы B: c₂₃ = "
                                    "a₂₁·b₁₃ + a₂₂·b₂₃";
        QTest::newRow("product, no inner index") << int(Operation::Product) << 1 << 1 << 0
                                                 << "c₁₁ — строка 1 матрицы A на столбец 1 "
                                                    "матрицы B: c₁₁ = 0";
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
        QCOMPARE(matrixops::entryHint(Operation(operation), i, j, inner), hint);
    }
};

QTEST_GUILESS_MAIN(TestTeaching)
#include "tst_teaching.moc"
