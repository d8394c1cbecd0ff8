#include "program.h"

#include "frame/widgets/answerpanel.h"
#include "frame/widgets/cellgrid.h"
#include "frame/widgets/fonts.h"
#include "support/savedialogs.h"
#include "support/savefiles.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <memory>

using testsupport::readBytes;
using testsupport::typeOver;

namespace {

QPushButton *clientButton(triangulator::TForm1 &form, const char *name)
{
    return form.client()->findChild<QPushButton *>(QString::fromLatin1(name),
                                                   Qt::FindDirectChildrenOnly);
}

QLineEdit *field(triangulator::TForm1 &form, const QString &name)
{
    return frame::findCell(form.client(), name);
}

QByteArray linesOf(const frame::AnswerPanel &panel)
{
    QByteArray lines;
    for (int i = 0; i < panel.lineCount(); ++i)
        lines += panel.lineAt(i).toUtf8() + "\r\n";
    return lines;
}

} // namespace

class TestTriangulatorSave : public QObject
{
    Q_OBJECT

public:
    explicit TestTriangulatorSave(const testsupport::TempHome &home)
        : m_home(home)
    { }

private:
    const testsupport::TempHome &m_home;
    std::unique_ptr<triangulator::Program> m_program;

    QString answerFile() const { return m_home.file(QStringLiteral("1.txt")); }

    testsupport::ModalRun save()
    {
        return testsupport::runModal(
            clientButton(m_program->form1, "BitBtn1"), &m_program->form2, [](QDialog *dialog) {
                QTest::mouseClick(testsupport::buttonOf(dialog, "Button1"), Qt::LeftButton);
            });
    }

    void saveSucceeds()
    {
        const testsupport::ModalRun run = save();
        QCOMPARE(run.boxes.size(), 0);
        QVERIFY(!run.stayedOpen);
    }

    // A size x size matrix, then "Вычислить".
    void eliminate(int size)
    {
        triangulator::TForm1 &form = m_program->form1;
        typeOver(field(form, QStringLiteral("aa")), QString::number(size));
        typeOver(field(form, QStringLiteral("bb")), QString::number(size));
        for (int r = 1; r <= size; ++r) {
            for (int c = 1; c <= size; ++c)
                typeOver(field(form, frame::cellName(QStringLiteral("z"), r, c)),
                         QString::number(r == c ? 2 : r + c));
        }
        QTest::mouseClick(clientButton(form, "Button1"), Qt::LeftButton);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QCOMPARE(QDir::homePath(), m_home.path());
    }

    void init()
    {
        m_home.clear();
        m_program = std::make_unique<triangulator::Program>();
        m_program->form1.show();
    }

    void cleanup() { m_program.reset(); }

    void dialogOfTheProgram()
    {
        frame::TForm2 &dialog = m_program->form2;
        QCOMPARE(dialog.windowIcon().cacheKey(), m_program->form1.windowIcon().cacheKey());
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
        frame::AnswerPanel *panel = m_program->form1.panel();
        QCOMPARE(panel->lineCount(), 3);
        const QByteArray block = linesOf(*panel) + "\r\n";
        QCOMPARE(block.count("\r\n"), 4);
        saveSucceeds();
        QCOMPARE(readBytes(answerFile()), block);
        saveSucceeds();
        QCOMPARE(readBytes(answerFile()), block + block);
    }

    void emptiedPanelGivesEmptyLines()
    {
        eliminate(2);
        QTest::mouseClick(clientButton(m_program->form1, "Button4"), Qt::LeftButton);
        QCOMPARE(m_program->form1.panel()->lineCount(), 1);
        typeOver(field(m_program->form1, QStringLiteral("bb")), QStringLiteral("3"));
        saveSucceeds();
        QCOMPARE(readBytes(answerFile()), QByteArray("\r\n\r\n\r\n\r\n\r\n"));
    }

    // Lowering bb after computing would cut the answer short: every line is written.
    void rowCountLoweredAfterComputing()
    {
        eliminate(3);
        frame::AnswerPanel *panel = m_program->form1.panel();
        QCOMPARE(panel->lineCount(), 4);
        typeOver(field(m_program->form1, QStringLiteral("bb")), QStringLiteral("2"));
        saveSucceeds();
        QCOMPARE(readBytes(answerFile()), linesOf(*panel) + "\r\n");
    }

    void letterInRowCountLeavesNewFileEmpty()
    {
        typeOver(field(m_program->form1, QStringLiteral("bb")), QStringLiteral("x"));
        const testsupport::ModalRun run = save();
        QCOMPARE(run.boxes.size(), 1);
        QCOMPARE(run.boxes[0].text, QStringLiteral("'x' is not a valid integer value."));
        QCOMPARE(run.boxes[0].title, triangulator::applicationTitle());
        QVERIFY(run.stayedOpen);
        QCOMPARE(readBytes(answerFile()), QByteArray(""));
    }
};

int main(int argc, char **argv)
{
    // Drive C is the home folder: point it at a temporary one before the application starts.
    testsupport::TempHome home;
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(triangulator::applicationTitle());
    frame::installFontSubstitutions();
    TestTriangulatorSave test(home);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_save.moc"
