#pragma once

// One program's windows for a test that saves into real files. The windows are created afresh
// for each test function in a temporary home folder (drive C of the save dialogs), emptied
// first; the test's main() points HOME at that folder before the application starts.

#include "support/mainform.h"
#include "support/savedialogs.h"
#include "support/savefiles.h"

#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/window/fonts.h"

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QDir>
#include <QTest>

#include <functional>
#include <memory>

namespace testsupport {

// Program: the program's window set, with its main window form1 and save-answer dialog form2.
template <typename Program> class ProgramFixture
{
public:
    explicit ProgramFixture(const TempHome &home)
        : m_home(home)
    { }

    const TempHome &home() const { return m_home; }
    Program &program() { return *m_program; }
    auto &form() { return m_program->form1; }

    // For initTestCase: the home folder is the temporary one.
    void checkHome() const
    {
        QVERIFY(m_home.isValid());
        QCOMPARE(QDir::homePath(), m_home.path());
    }

    // For init: an empty home folder, then the program's windows with the main window shown.
    void start()
    {
        m_home.clear();
        m_program = std::make_unique<Program>();
        m_program->form1.show();
    }

    // For cleanup.
    void stop() { m_program.reset(); }

    // Clicks the main window's picture button opener, which shows dialog; steps then act in the
    // dialog like the user (by default: press its OK button).
    ModalRun save(const char *opener, QDialog &dialog,
                  const std::function<void(QDialog *)> &steps = pressOk)
    {
        return runModal(clientButton(form(), opener), &dialog, steps);
    }

    // Saves the answer as the user does: BitBtn1, then OK in the save-answer dialog.
    ModalRun saveAnswer() { return save("BitBtn1", m_program->form2); }

private:
    const TempHome &m_home;
    std::unique_ptr<Program> m_program;
};

// The block a save of the answer writes: the panel's lines (UTF-8, each ending with CR LF), then
// emptyLinesAfter empty lines and the closing one.
inline QByteArray savedBlock(const frame::AnswerPanel &panel, int emptyLinesAfter = 0)
{
    QByteArray block;
    for (int i = 0; i < panel.lineCount(); ++i) {
        block += panel.lineAt(i).toUtf8() + "\r\n";
    }
    for (int i = 0; i <= emptyLinesAfter; ++i) {
        block += "\r\n";
    }
    return block;
}

// The main() of such a test: Test is constructed with the temporary home folder, and title (the
// program's application title) is asked for once the application exists.
template <typename Test> int execInTempHome(int argc, char **argv, QString (*title)())
{
    // Drive C is the home folder: point it at a temporary one before the application starts.
    TempHome home;
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(title());
    frame::installFontSubstitutions();
    Test test(home);
    return QTest::qExec(&test, argc, argv);
}

} // namespace testsupport
