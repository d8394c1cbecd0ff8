/*
 * Drives the real main window and its save dialog by typing and clicking, then compares the saved
 * file byte by byte with the answer panel. The fixture owns the running program; it is started
 * before and stopped after every test and every data row. A test sets the sizes and cells, lets
 * "Button1" fill the panel and calls saveAnswer, whose result tells which message boxes appeared
 * and whether the dialog stayed open.
 */
#include "program.h"
#include "support/dialogs.h"

#include "support/programfixture.h"

#include <QTest>

using testsupport::clientButton;
using testsupport::clientEdit;
using testsupport::readBytes;
using testsupport::typeOver;

class TestMinorlisterSave : public QObject
{
    Q_OBJECT

public:
    // The temporary home is made by execInTempHome in main and handed on to the fixture.
    explicit TestMinorlisterSave(const testsupport::TempHome &home)
        : m_fixture(home)
    { }

private:
    testsupport::ProgramFixture<minorlister::Program> m_fixture;

    // The name is the one the dialog offers in Edit2, so saving without typing a name ends here.
    QString answerFile() const { return m_fixture.home().file(QStringLiteral("3.txt")); }

private Q_SLOTS:
    void initTestCase() { m_fixture.checkHome(); }
    void init() { m_fixture.start(); }
    void cleanup() { m_fixture.stop(); }

    void dialogOfTheProgram()
    {
        frame::TForm2 &dialog = testsupport::built(m_fixture.program().form2);
        // QIcon has no comparison operator; equal cache keys show that both windows use the same
        // icon.
        QCOMPARE(dialog.windowIcon().cacheKey(), m_fixture.form().windowIcon().cacheKey());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Сохранить ответ"));
        QCOMPARE(dialog.pos(), QPoint(231, 449));
        QCOMPARE(testsupport::editOf(&dialog, "Edit2")->text(), QStringLiteral("3.txt"));
        QCOMPARE(testsupport::buttonOf(&dialog, "Button1")->geometry(), QRect(46, 64, 75, 25));
        QCOMPARE(testsupport::buttonOf(&dialog, "Button2")->text(), QStringLiteral("Отмена"));
    }

    // The count aa * bb * bb leaves out the end of a listing; every line is written, and where
    // the count asks for more the empty lines stay.
    void listing_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("panelLines");
        QTest::addColumn<int>("emptyLinesAfter");

        QTest::newRow("2 x 2: all 11 lines, not only the first 9") << 2 << 2 << 11 << 0;
        QTest::newRow("3 x 3: all 35 lines, not only the first 28") << 3 << 3 << 35 << 0;
        QTest::newRow("3 x 1: the single line, then three empty lines") << 3 << 1 << 1 << 3;
    }

    void listing()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, panelLines);
        QFETCH(int, emptyLinesAfter);
        minorlister::TForm1 &form = m_fixture.form();
        typeOver(clientEdit(form, QStringLiteral("aa")), QString::number(columns));
        typeOver(clientEdit(form, QStringLiteral("bb")), QString::number(rows));
        // Row 2, column 3 gets 23, so every cell differs and a lost or swapped line changes the
        // file.
        testsupport::fillCells(form, QStringLiteral("z"), rows, columns,
                               [](int r, int c) { return QString::number(r * 10 + c); });
        QTest::mouseClick(clientButton(form, "Button1"), Qt::LeftButton);
        QCOMPARE(form.panel()->lineCount(), panelLines);
        if (rows == 1) {
            QCOMPARE(form.panel()->lineAt(0), QStringLiteral("1"));
        }

        const testsupport::ModalRun run = m_fixture.saveAnswer();
        QCOMPARE(run.boxes.size(), 0);
        QVERIFY(!run.stayedOpen);
        QCOMPARE(readBytes(answerFile()), testsupport::savedBlock(*form.panel(), emptyLinesAfter));
    }

    // The size is converted while saving, even though nothing was computed. The failure shows one
    // message box, the dialog stays open for another try, and no answer text is in the file.
    void letterInSizeFieldLeavesNewFileEmpty()
    {
        minorlister::TForm1 &form = m_fixture.form();
        typeOver(clientEdit(form, QStringLiteral("aa")), QStringLiteral("a"));
        QCOMPARE(clientEdit(form, QStringLiteral("aa"))->text(), QStringLiteral("a"));

        const testsupport::ModalRun run = m_fixture.saveAnswer();
        QCOMPARE(run.boxes.size(), 1);
        QCOMPARE(run.boxes[0].text, QStringLiteral("'a' is not a valid integer value."));
        QCOMPARE(run.boxes[0].title, QStringLiteral("Опеределитель"));
        QVERIFY(run.stayedOpen);
        QCOMPARE(readBytes(answerFile()), QByteArray(""));
    }
};

int main(int argc, char **argv)
{
    return testsupport::execInTempHome<TestMinorlisterSave>(argc, argv,
                                                            minorlister::applicationTitle);
}

#include "tst_save.moc"
