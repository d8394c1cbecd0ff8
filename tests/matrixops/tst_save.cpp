/*
 * Computes answers in the running program, saves them through its dialog and compares the file
 * byte for byte with the block expected. The program is started afresh for each test and stopped
 * after it, while the temporary home stays the same for the whole run. A test types sizes and
 * cells, clicks for the answer and may add lines by keyboard. The expected block is taken from the
 * panel before saving, with the empty lines that the sizes call for, so the panel must not change
 * in between.
 */
#include "program.h"
#include "support/dialogs.h"

#include "support/programfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <algorithm>

using testsupport::clientButton;
using testsupport::clientEdit;
using testsupport::readBytes;
using testsupport::typeOver;

namespace {

// Each cell holds the sum of its row and column numbers, so a 2 x 2 grid reads 2 3 / 3 4.
void fillGrid(matrixops::TForm1 &form, const QString &prefix, int rows, int columns)
{
    testsupport::fillCells(form, prefix, rows, columns,
                           [](int r, int c) { return QString::number(r + c); });
}

} // namespace

class TestMatrixopsSave : public QObject
{
    Q_OBJECT

public:
    explicit TestMatrixopsSave(const testsupport::TempHome &home)
        : m_fixture(home)
    { }

private:
    testsupport::ProgramFixture<matrixops::Program> m_fixture;

    // The name is the one the dialog proposes in Edit2, so a test that saves without changing it
    // finds its file here.
    QString answerFile() const { return m_fixture.home().file(QStringLiteral("1.txt")); }

private Q_SLOTS:
    void initTestCase() { m_fixture.checkHome(); }
    void init() { m_fixture.start(); }
    void cleanup() { m_fixture.stop(); }

    void dialogOfTheProgram()
    {
        frame::TForm2 &dialog = testsupport::built(m_fixture.program().form2);
        QCOMPARE(dialog.windowIcon().cacheKey(), m_fixture.form().windowIcon().cacheKey());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Сохранить"));
        QCOMPARE(dialog.pos(), QPoint(735, 326));
        QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("Label2")));
        QCOMPARE(testsupport::editOf(&dialog, "Edit1")->geometry(), QRect(16, 32, 17, 21));
        QCOMPARE(testsupport::editOf(&dialog, "Edit2")->text(), QStringLiteral("1.txt"));
        QCOMPARE(testsupport::buttonOf(&dialog, "Button1")->font().pixelSize(), 11);
        QVERIFY(!testsupport::buttonOf(&dialog, "Button2"));
    }

    // The block: the panel's lines, the empty lines up to the count bb * aa2 + bb, the closing
    // empty line.
    void answers_data()
    {
        QTest::addColumn<int>("operation"); // 0 "*", 1 "+"
        QTest::addColumn<int>("rows"); // bb
        QTest::addColumn<int>("columns"); // aa
        QTest::addColumn<int>("columns2"); // aa2
        QTest::addColumn<QStringList>("typed"); // lines the user adds to the panel
        QTest::addColumn<int>("emptyLinesAfter");
        QTest::addColumn<int>("panelLines"); // -1: not checked here

        // The sizes give 2*2+2 = 6 lines and a closing one, 7. The product fills 6 of them, which
        // leaves 1 to add.
        QTest::newRow("product of 2 x 2 matrices: one empty line past the end")
            << 0 << 2 << 2 << 2 << QStringList() << 1 << 6;
        QTest::newRow("product 1 x 2 by 2 x 3") << 0 << 1 << 2 << 3 << QStringList() << 1 << -1;
        // The same 7 lines are wanted, but a sum has just its empty first line and two rows, so 4
        // are added.
        QTest::newRow("sum of 2 x 2 matrices: four empty lines past the end")
            << 1 << 2 << 2 << 2 << QStringList() << 4 << 3;
        // The count is 0 and the closing line makes 1. An empty panel already has one line, so
        // nothing is added.
        QTest::newRow("sum with no rows: one empty line")
            << 1 << 0 << 2 << 0 << QStringList() << 0 << 1;
        // A 1 x 1 sum has 2 lines and the typed ones make 5, above the 1*1+1+1 = 3 that the sizes
        // ask for. Nothing is added and nothing is cut off.
        QTest::newRow("lines the user added past the count are written")
            << 1 << 1 << 1 << 1 << QStringList{ "a", "b", "c" } << 0 << 5;
    }

    void answers()
    {
        QFETCH(int, operation);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, columns2);
        QFETCH(QStringList, typed);
        QFETCH(int, emptyLinesAfter);
        QFETCH(int, panelLines);
        matrixops::TForm1 &form = m_fixture.form();
        typeOver(clientEdit(form, QStringLiteral("aa")), QString::number(columns));
        typeOver(clientEdit(form, QStringLiteral("bb")), QString::number(rows));
        // aa2 is typed after bb because typing bb changes aa2 as well; the other way round the
        // size meant for this row would be lost.
        typeOver(clientEdit(form, QStringLiteral("aa2")), QString::number(columns2));
        typeOver(clientEdit(form, QStringLiteral("bb2")), QString::number(columns));
        fillGrid(form, QStringLiteral("z"), rows, columns);
        fillGrid(form, QStringLiteral("q"), columns, columns2);
        form.findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentIndex(operation);
        QTest::mouseClick(clientButton(form, "Button1"), Qt::LeftButton);

        frame::AnswerPanel *panel = form.panel();
        for (const QString &line : typed) {
            // The cursor goes to the end of the text first, so the new line follows the answer
            // instead of splitting it.
            QTest::keyClick(panel, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(panel, Qt::Key_Return);
            testsupport::typeText(panel, line);
        }
        if (panelLines >= 0) {
            QCOMPARE(panel->lineCount(), panelLines);
        }
        // Checks the data row itself: the panel's lines and the added ones must reach the count
        // from the sizes, or the panel's own count where that is larger.
        QCOMPARE(panel->lineCount() + emptyLinesAfter,
                 std::max(rows * columns2 + rows + 1, panel->lineCount()));
        const QByteArray expected = testsupport::savedBlock(*panel, emptyLinesAfter);
        if (operation == 1 && rows == 2) {
            QVERIFY(expected.startsWith("\r\n")); // the sum's empty first line
        }

        const testsupport::ModalRun run = m_fixture.saveAnswer();
        QCOMPARE(run.boxes.size(), 0);
        QVERIFY(!run.stayedOpen);
        QCOMPARE(readBytes(answerFile()), expected);
    }
};

int main(int argc, char **argv)
{
    // The test object needs the temporary home in its constructor, so the usual QTest main macros,
    // which build it without arguments, do not fit.
    return testsupport::execInTempHome<TestMatrixopsSave>(argc, argv, matrixops::applicationTitle);
}

#include "tst_save.moc"
