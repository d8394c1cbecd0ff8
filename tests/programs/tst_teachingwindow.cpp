// The teaching in the companion window as a user sees it: the hint "Что дальше" after each kind
// of state, the worked solution, the system and the rank sections, the folding of the answers
// and the check's verdicts, read from the window once its events have settled. Compiled once
// per program (PROGRAM names its namespace, PROGRAM_NAME its name).

#include "program.h"

#include "support/companiontext.h"
#include "support/mainform.h"
#include "support/programfixture.h"

#include <QComboBox>
#include <QTest>
#include <QTextBlock>
#include "frame/widgets/panel/answerpanel.h"

using testsupport::clientEdit;

namespace {

// "name=text" types text over the edit box name, "click=Button" clicks the button, "select=i"
// picks item i of the operation selector, "focus=name" puts the cursor into a cell, "line=n"
// puts the panel's cursor at the start of its line n (from 0).
void perform(PROGRAM::TForm1 &form, const QStringList &actions)
{
    for (const QString &action : actions) {
        const qsizetype eq = action.indexOf(QLatin1Char('='));
        const QString name = action.left(eq);
        const QString value = action.mid(eq + 1);
        if (name == QLatin1String("click")) {
            testsupport::click(form, qPrintable(value));
        } else if (name == QLatin1String("select")) {
            form.client()->findChild<QComboBox *>()->setCurrentIndex(value.toInt());
        } else if (name == QLatin1String("focus")) {
            clientEdit(form, value)->setFocus();
        } else if (name == QLatin1String("line")) {
            QTextCursor cursor(form.panel()->document()->findBlockByNumber(value.toInt()));
            form.panel()->setFocus();
            form.panel()->setTextCursor(cursor);
        } else {
            testsupport::typeOver(clientEdit(form, name), value);
        }
    }
    QApplication::processEvents();
}

} // namespace

class TestTeaching : public QObject
{
    Q_OBJECT

public:
    explicit TestTeaching(const testsupport::TempHome &home)
        : m_fixture(home)
    { }

private:
    testsupport::ProgramFixture<PROGRAM::Program> m_fixture;

    frame::CompanionWindow *start(const QStringList &actions, bool openFirst = true)
    {
        m_fixture.start();
        frame::CompanionWindow *window = nullptr;
        if (openFirst) {
            window = testsupport::openCompanion(&m_fixture.form());
        }
        perform(m_fixture.form(), actions);
        if (!openFirst) {
            window = testsupport::openCompanion(&m_fixture.form());
        }
        QApplication::processEvents();
        return window;
    }

private Q_SLOTS:
    void initTestCase() { m_fixture.checkHome(); }
    void cleanup() { m_fixture.stop(); }

    void dump()
    {
        const QStringList actions = qEnvironmentVariable("MW_DUMP").split(QLatin1Char(' '),
                                                                          Qt::SkipEmptyParts);
        if (actions.isEmpty()) {
            QSKIP("MW_DUMP names the actions");
        }
        frame::CompanionWindow *window = start(actions);
        for (const QString &s : testsupport::displayedSections(window)) {
            qInfo().noquote() << "-----\n" + s;
        }
    }
};

int main(int argc, char **argv)
{
    return testsupport::execInTempHome<TestTeaching>(argc, argv, PROGRAM::applicationTitle);
}

#include "tst_teachingwindow.moc"
