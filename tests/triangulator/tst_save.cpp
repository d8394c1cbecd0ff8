/*
 * Drives the save dialog of the triangulator window and compares, byte for byte, what it leaves in
 * 1.txt. A test fills the window and computes through eliminate(), runs the modal dialog through
 * saveSucceeds(), then reads the file back. init() starts the program before each test and
 * cleanup() stops it afterwards. Saving appends, so the expected bytes hold only if 1.txt is
 * absent or empty when a test begins. The panel's lines and the row count in bb together decide
 * how many lines are written.
 */
#include "program.h"
#include "support/dialogs.h"

#include "support/programfixture.h"

#include <QLabel>
#include <QTest>

using testsupport::clientButton;
using testsupport::clientEdit;
using testsupport::readBytes;
using testsupport::savedBlock;
using testsupport::typeOver;

class TestTriangulatorSave : public QObject
{
    Q_OBJECT

public:
    explicit TestTriangulatorSave(const testsupport::TempHome &home)
        : m_fixture(home)
    { }

private:
    testsupport::ProgramFixture<triangulator::Program> m_fixture;

    triangulator::TForm1 &form() { return m_fixture.form(); }
    QString answerFile() const { return m_fixture.home().file(QStringLiteral("1.txt")); }

    // By default a failed check returns from this helper alone: the calling test runs on, though
    // it is recorded as failed.
    void saveSucceeds()
    {
        const testsupport::ModalRun run = m_fixture.saveAnswer();
        QCOMPARE(run.boxes.size(), 0);
        QVERIFY(!run.stayedOpen);
    }

    // A size x size matrix, then "Вычислить".
    void eliminate(int size)
    {
        typeOver(clientEdit(form(), QStringLiteral("aa")), QString::number(size));
        typeOver(clientEdit(form(), QStringLiteral("bb")), QString::number(size));
        // Off the diagonal r + c is at least 1, so with 2 on the diagonal no cell is zero.
        testsupport::fillCells(form(), QStringLiteral("z"), size, size,
                               [](int r, int c) { return QString::number(r == c ? 2 : r + c); });
        QTest::mouseClick(clientButton(form(), "Button1"), Qt::LeftButton);
    }

private Q_SLOTS:
    void initTestCase() { m_fixture.checkHome(); }
    void init() { m_fixture.start(); }
    void cleanup() { m_fixture.stop(); }

    void dialogOfTheProgram()
    {
        frame::TForm2 &dialog = testsupport::built(m_fixture.program().form2);
        // Equal cache keys mean that both windows share one icon, not two that look alike.
        QCOMPARE(dialog.windowIcon().cacheKey(), form().windowIcon().cacheKey());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Сохранить ответ"));
        QCOMPARE(dialog.pos(), QPoint(232, 362));
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("Label2")));
        QCOMPARE(testsupport::editOf(&dialog, "Edit2")->text(), QStringLiteral("1.txt"));
        QCOMPARE(testsupport::buttonOf(&dialog, "Button1")->geometry(), QRect(94, 64, 75, 25));
        QVERIFY(!testsupport::buttonOf(&dialog, "Button2"));
    }

    // The sign line and the two row lines, the closing empty line; a second save appends the
    // same block directly after the first.
    void eliminationStepSavedTwice()
    {
        eliminate(2);
        frame::AnswerPanel *panel = form().panel();
        QCOMPARE(panel->lineCount(), 3);
        const QByteArray block = savedBlock(*panel);
        QCOMPARE(block.count("\r\n"), 4);
        saveSucceeds();
        QCOMPARE(readBytes(answerFile()), block);
        saveSucceeds();
        QCOMPARE(readBytes(answerFile()), block + block);
    }

    void emptiedPanelGivesEmptyLines()
    {
        eliminate(2);
        QTest::mouseClick(clientButton(form(), "Button4"), Qt::LeftButton);
        QCOMPARE(form().panel()->lineCount(), 1);
        typeOver(clientEdit(form(), QStringLiteral("bb")), QStringLiteral("3"));
        saveSucceeds();
        // The emptied panel still counts one line, but bb = 3 asks for a sign line and three row
        // lines; the closing empty line makes the fifth break.
        QCOMPARE(readBytes(answerFile()), QByteArray("\r\n\r\n\r\n\r\n\r\n"));
    }

    // Lowering bb after computing would cut the answer short: every line is written.
    void rowCountLoweredAfterComputing()
    {
        eliminate(3);
        frame::AnswerPanel *panel = form().panel();
        // One sign line and three rows, one line more than bb = 2 would call for.
        QCOMPARE(panel->lineCount(), 4);
        typeOver(clientEdit(form(), QStringLiteral("bb")), QStringLiteral("2"));
        saveSucceeds();
        QCOMPARE(readBytes(answerFile()), savedBlock(*panel));
    }

    void letterInRowCountLeavesNewFileEmpty()
    {
        typeOver(clientEdit(form(), QStringLiteral("bb")), QStringLiteral("x"));
        const testsupport::ModalRun run = m_fixture.saveAnswer();
        QCOMPARE(run.boxes.size(), 1);
        QCOMPARE(run.boxes[0].text, QStringLiteral("'x' is not a valid integer value."));
        QCOMPARE(run.boxes[0].title, triangulator::applicationTitle());
        QVERIFY(run.stayedOpen);
        // The conversion of bb fails before the first line is written, so not even the sign line
        // gets out.
        QCOMPARE(readBytes(answerFile()), QByteArray(""));
    }
};

int main(int argc, char **argv)
{
    // QTEST_MAIN would need a default constructor; this class takes the temporary home instead.
    return testsupport::execInTempHome<TestTriangulatorSave>(argc, argv,
                                                             triangulator::applicationTitle);
}

#include "tst_save.moc"
