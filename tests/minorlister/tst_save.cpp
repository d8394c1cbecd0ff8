#include "program.h"

#include "frame/widgets/answerpanel.h"
#include "frame/widgets/cellgrid.h"
#include "frame/widgets/fonts.h"
#include "support/savedialogs.h"
#include "support/savefiles.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <memory>

using testsupport::readBytes;
using testsupport::typeOver;

namespace {

QPushButton *clientButton(minorlister::TForm1 &form, const char *name)
{
    return form.client()->findChild<QPushButton *>(QString::fromLatin1(name),
                                                   Qt::FindDirectChildrenOnly);
}

QLineEdit *field(minorlister::TForm1 &form, const QString &name)
{
    return frame::findCell(form.client(), name);
}

// The panel's text lines, each ending with CR LF, then empty lines and the closing one.
QByteArray blockOf(const frame::AnswerPanel &panel, int emptyLinesAfter)
{
    QByteArray block;
    for (int i = 0; i < panel.lineCount(); ++i)
        block += panel.lineAt(i).toUtf8() + "\r\n";
    for (int i = 0; i <= emptyLinesAfter; ++i)
        block += "\r\n";
    return block;
}

} // namespace

class TestMinorlisterSave : public QObject
{
    Q_OBJECT

public:
    explicit TestMinorlisterSave(const testsupport::TempHome &home)
        : m_home(home)
    { }

private:
    const testsupport::TempHome &m_home;
    std::unique_ptr<minorlister::Program> m_program;

    QString answerFile() const { return m_home.file(QStringLiteral("3.txt")); }

    testsupport::ModalRun save()
    {
        return testsupport::runModal(
            clientButton(m_program->form1, "BitBtn1"), &m_program->form2, [](QDialog *dialog) {
                QTest::mouseClick(testsupport::buttonOf(dialog, "Button1"), Qt::LeftButton);
            });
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
        m_program = std::make_unique<minorlister::Program>();
        m_program->form1.show();
    }

    void cleanup() { m_program.reset(); }

    void dialogOfTheProgram()
    {
        frame::TForm2 &dialog = m_program->form2;
        QCOMPARE(dialog.windowIcon().cacheKey(), m_program->form1.windowIcon().cacheKey());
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
        minorlister::TForm1 &form = m_program->form1;
        typeOver(field(form, QStringLiteral("aa")), QString::number(columns));
        typeOver(field(form, QStringLiteral("bb")), QString::number(rows));
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= columns; ++c)
                typeOver(field(form, frame::cellName(QStringLiteral("z"), r, c)),
                         QString::number(r * 10 + c));
        }
        QTest::mouseClick(clientButton(form, "Button1"), Qt::LeftButton);
        QCOMPARE(form.panel()->lineCount(), panelLines);
        if (rows == 1)
            QCOMPARE(form.panel()->lineAt(0), QStringLiteral("1"));

        const testsupport::ModalRun run = save();
        QCOMPARE(run.boxes.size(), 0);
        QVERIFY(!run.stayedOpen);
        QCOMPARE(readBytes(answerFile()), blockOf(*form.panel(), emptyLinesAfter));
    }

    void letterInSizeFieldLeavesNewFileEmpty()
    {
        minorlister::TForm1 &form = m_program->form1;
        typeOver(field(form, QStringLiteral("aa")), QStringLiteral("a"));
        QCOMPARE(field(form, QStringLiteral("aa"))->text(), QStringLiteral("a"));

        const testsupport::ModalRun run = save();
        QCOMPARE(run.boxes.size(), 1);
        QCOMPARE(run.boxes[0].text, QStringLiteral("'a' is not a valid integer value."));
        QCOMPARE(run.boxes[0].title, QStringLiteral("Опеределитель"));
        QVERIFY(run.stayedOpen);
        QCOMPARE(readBytes(answerFile()), QByteArray(""));
    }
};

int main(int argc, char **argv)
{
    // Drive C is the home folder: point it at a temporary one before the application starts.
    testsupport::TempHome home;
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(minorlister::applicationTitle());
    frame::installFontSubstitutions();
    TestMinorlisterSave test(home);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_save.moc"
