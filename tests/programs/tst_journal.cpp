// The companion window's journal and undo on one program's real window; compiled once per
// program (PROGRAM names its namespace, PROGRAM_NAME its name).

#include "program.h"

#include "frame/widgets/companion/companion.h"
#include "frame/widgets/companion/companionwindow.h"
#include "frame/widgets/panel/answerpanel.h"
#include "support/mainform.h"
#include "support/savedialogs.h"
#include "support/savefiles.h"
#include "support/stepnames.h"

#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

using namespace testsupport;

namespace {

const QString program = QStringLiteral(PROGRAM_NAME);

// One action of a worked example: "name=text" types text over the edit box name, a button's
// name clicks it.
struct Action
{
    QString control;
    QString text;
    bool click = false;
};

QList<Action> script(const QStringList &lines)
{
    QList<Action> actions;
    for (const QString &line : lines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0) {
            actions.append({ line.left(equals), line.mid(equals + 1), false });
        } else {
            actions.append({ line, QString(), true });
        }
    }
    return actions;
}

// The worked examples of the program: typing and every one of its operations, one that fails.
QList<Action> workedExample()
{
    if (program == QLatin1String("triangulator")) {
        return script({ "aa=3",    "bb=3",    "z11=2",   "z12=1",   "z13=3",   "z21=4",
                        "z22=5",   "z23=6",   "z31=-6",  "z32=0",   "z33=1",   "Button9",
                        "Button1", "Button3", "men1=1",  "men2=2",  "Button2", "menstolb2=2",
                        "Button5", "ym1=2",   "BitBtn2", "Button7", "sl1=1",   "sl2=2",
                        "ymn=-3",  "Button6", "Button8", "z11=x",   "Button1", "z11=1",
                        "Button1", "Button3", "Button4" });
    }
    if (program == QLatin1String("minorlister")) {
        return script({ "aa=3", "bb=3", "z11=1", "z12=2", "z13=3", "z21=4", "z22=5", "z23=6",
                        "z31=7", "z32=8", "z33=10", "Button1", "z22=y", "Button1", "z22=0",
                        "Button1", "aa=2", "Button1", "Button4" });
    }
    return script({ "aa=2",    "bb=2",    "z11=1",   "z12=2",   "z21=3",   "z22=4",   "aa2=2",
                    "bb2=2",   "q11=5",   "q12=6",   "q21=7",   "q22=8",   "Button1", "q11=a",
                    "Button1", "q11=0,5", "Button1", "Button3", "Button1", "Button4", "Button1" });
}

// Every edit box's and label's text in the client area, by name, and the panel's text.
QStringList controlTexts(const frame::MainForm &form, bool withPanel)
{
    QStringList texts;
    for (QObject *child : form.client()->children()) {
        if (auto *edit = qobject_cast<QLineEdit *>(child)) {
            texts << edit->objectName() + QLatin1Char('=') + edit->text()
                    + (edit->isVisible() ? QString() : QStringLiteral(" (hidden)"));
        } else if (auto *label = qobject_cast<QLabel *>(child)) {
            texts << label->objectName() + QLatin1Char('=') + label->text();
        }
    }
    if (withPanel) {
        auto *panel = form.client()->findChild<frame::AnswerPanel *>();
        texts << QStringLiteral("Memo1=") + panel->text();
    }
    return texts;
}

// Performs one action; returns the texts of the message boxes it showed.
QStringList perform(const frame::MainForm &form, const Action &action)
{
    if (action.click) {
        return click(form, action.control.toLatin1().constData());
    }
    return closeMessageBoxes([&] {
               typeOver(clientEdit(form, action.control), action.text);
           }).isEmpty()
        ? QStringList()
        : QStringList{ QStringLiteral("box while typing") };
}

frame::Companion &companion(const frame::MainForm &form)
{
    frame::Companion *found = frame::companionOf(&form);
    if (!found) {
        qFatal("no companion");
    }
    return *found;
}

// The bytes that saving the answer, and in triangulator the matrix, through the window's own
// dialogs writes into a new file of a fresh home folder.
QByteArray savedBytes(const frame::MainForm &form)
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    for (const char *opener : { "BitBtn1", "BitBtn3" }) {
        auto *button = form.client()->findChild<QPushButton *>(QString::fromLatin1(opener));
        if (!button) {
            continue;
        }
        answerModalsOrFail(
            [button] { QTest::mouseClick(button, Qt::LeftButton); },
            [](QWidget *modal) {
                if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                    closeBox(box);
                } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
                    QTimer::singleShot(0, dialog, [dialog] {
                        typeOver(editOf(dialog, "Edit2"), QStringLiteral("saved.txt"));
                        QTest::mouseClick(buttonOf(dialog, "Button1"), Qt::LeftButton);
                    });
                }
            });
    }
    qputenv("HOME", oldHome);
    return readBytes(home.filePath(QStringLiteral("saved.txt")));
}

// What a run of the worked example leaves after each action: texts, state, boxes.
struct Trace
{
    QList<QStringList> texts;
    QList<QStringList> boxes;
    QList<bool> sameState;
};

} // namespace

class JournalTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void undoRestoresTheStateBeforeEachStep();
    void companionUsedOrNotGivesTheSameRun();
    void journalRecordsStepsTypingAndErrors();
    void undoKeyAndReturnToStep();
    void reductionWordingAndMatrices();
    void windowOpensWithAHundredEntries();
    void undoOfAPasteRestoresTheSizes();
    void oldestEntriesLeaveTheOpenWindow();
};

// After every operation of the worked example, undo gives back every control text (the panel
// aside) and the state struct as they were before it; the operation run again by its button
// gives the same texts, panel included, as the uninterrupted run.
void JournalTest::undoRestoresTheStateBeforeEachStep()
{
    PROGRAM::Program plain;
    PROGRAM::Program undone;
    plain.form1.show();
    undone.form1.show();
    for (const Action &action : workedExample()) {
        const QStringList beforeTexts = controlTexts(undone.form1, false);
        const auto beforeState = undone.form1.state();
        const QStringList expectedBoxes = perform(plain.form1, action);
        QStringList boxes = perform(undone.form1, action);
        if (action.click) {
            closeMessageBoxes([&] { companion(undone.form1).undo(); });
            QCOMPARE(controlTexts(undone.form1, false), beforeTexts);
            QVERIFY2(undone.form1.state() == beforeState, qPrintable(action.control));
            QCOMPARE(testsupport::stepName(companion(undone.form1).entries().constLast().step),
                     QStringLiteral("undo"));
            boxes = perform(undone.form1, action);
        }
        QCOMPARE(boxes, expectedBoxes);
        QCOMPARE(controlTexts(undone.form1, true), controlTexts(plain.form1, true));
        QVERIFY(undone.form1.state() == plain.form1.state());
    }
}

// The worked example with the companion window open, undone and redone at every step, copied,
// against the same run where it never opens: the same texts, state, message boxes and saved
// bytes.
void JournalTest::companionUsedOrNotGivesTheSameRun()
{
    PROGRAM::Program plain;
    PROGRAM::Program used;
    plain.form1.show();
    used.form1.show();
    companion(used.form1).openWindow();
    QVERIFY(companion(used.form1).window()->isVisible());
    for (const Action &action : workedExample()) {
        const QStringList expectedBoxes = perform(plain.form1, action);
        QStringList boxes = perform(used.form1, action);
        if (action.click) {
            frame::Companion &journal = companion(used.form1);
            const int step = int(journal.entries().size()) - 1;
            journal.undo();
            journal.returnTo(step);
            QTest::mouseClick(companion(used.form1)
                                  .window()
                                  ->findChild<QPushButton *>(QStringLiteral("copyLatex")),
                              Qt::LeftButton);
        }
        QCOMPARE(boxes, expectedBoxes);
        QCOMPARE(controlTexts(used.form1, true), controlTexts(plain.form1, true));
        QVERIFY(used.form1.state() == plain.form1.state());
    }
    const QByteArray saved = savedBytes(plain.form1);
    QVERIFY(!saved.isEmpty());
    QCOMPARE(savedBytes(used.form1), saved);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("\\begin{align*}")));
    QVERIFY(frame::companionOf(&plain.form1)->window() == nullptr);
    QVERIFY(!used.form1.findChildren<QWidget *>().contains(nullptr));
    const auto dialogs = used.form1.findChildren<QDialog *>(Qt::FindDirectChildrenOnly);
    for (QDialog *dialog : dialogs) {
        QVERIFY(dialog->objectName() != frame::CompanionWindow::title());
    }
}

// One entry per operation, the typing before it as one "edit" entry, an error with its message.
void JournalTest::journalRecordsStepsTypingAndErrors()
{
    PROGRAM::Program run;
    run.form1.show();
    QStringList expectedSteps;
    bool typed = false;
    for (const Action &action : workedExample()) {
        if (!action.click) {
            typed = typed || clientEdit(run.form1, action.control)->text() != action.text;
        }
        const QStringList boxes = perform(run.form1, action);
        if (!action.click) {
            continue;
        }
        if (typed) {
            expectedSteps << QStringLiteral("edit");
            typed = false;
        }
        expectedSteps << action.control + QStringLiteral("Click");
        const frame::JournalEntry &last = companion(run.form1).entries().constLast();
        QCOMPARE(last.error, boxes.value(0));
        QVERIFY(!last.wording.isEmpty());
        QVERIFY(last.wording != testsupport::stepName(last.step));
        QCOMPARE(last.answer.join(QLatin1Char('\n')), run.form1.panel()->text());
    }
    QStringList steps;
    for (const frame::JournalEntry &entry : companion(run.form1).entries()) {
        steps << testsupport::stepName(entry.step);
    }
    QCOMPARE(steps, expectedSteps);
    const QString text
        = frame::journalText(companion(run.form1).entries(), companion(run.form1).layout());
    QVERIFY(text.startsWith(QStringLiteral("1. Изменены ячейки")));
}

// Ctrl+Alt+Z in the main window undoes; "Вернуться к этому шагу" restores the state after an
// entry; both are entries themselves.
void JournalTest::undoKeyAndReturnToStep()
{
    PROGRAM::Program run;
    run.form1.show();
    run.form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&run.form1));
    const QList<Action> actions = workedExample();
    int firstClick = 0;
    while (!actions.at(firstClick).click) {
        perform(run.form1, actions.at(firstClick++));
    }
    const QStringList typedTexts = controlTexts(run.form1, false);
    perform(run.form1, actions.at(firstClick));
    const QStringList afterTexts = controlTexts(run.form1, false);
    QTest::keyClick(&run.form1, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(controlTexts(run.form1, false), typedTexts);
    frame::Companion &journal = companion(run.form1);
    QCOMPARE(journal.entries().size(), 3);
    QVERIFY(journal.entries().constLast().wording.startsWith(QStringLiteral("Отменён шаг 2")));
    journal.returnTo(1);
    QCOMPARE(controlTexts(run.form1, false), afterTexts);
    QVERIFY(journal.entries().constLast().wording.startsWith(QStringLiteral("Возврат к шагу 2")));
    // Further undos walk back: the return, then the undo (restoring the undone state), ...
    journal.undo();
    QCOMPARE(controlTexts(run.form1, false), typedTexts);
    QTest::keyClick(&run.form1, Qt::Key_J, Qt::ControlModifier);
    QVERIFY(journal.window() && journal.window()->isVisible());
    QCOMPARE(journal.window()->windowTitle(), QStringLiteral("Ход решения"));
    QCOMPARE(journal.window()->journal()->topLevelItemCount(), int(journal.entries().size()));
}

// A full 4 × 4 reduction in the workbench: an exchange, a scaling, a combination, elimination
// steps and transfers, with the wording and the matrices (fractions, marked "≈", where the cells
// hold values the program rounded) of every entry.
void JournalTest::reductionWordingAndMatrices()
{
    if (program != QLatin1String("triangulator")) {
        QSKIP("the workbench's operations");
    }
    PROGRAM::Program run;
    run.form1.show();
    for (const Action &action :
         script({ "aa=4",    "bb=4",    "z11=0",   "z12=2",   "z13=1",   "z14=1",  "z21=3",
                  "z22=1",   "z23=2",   "z24=0",   "z31=1",   "z32=1",   "z33=1",  "z34=1",
                  "z41=2",   "z42=0",   "z43=1",   "z44=3",   "men1=1",  "men2=2", "Button2",
                  "ym1=3",   "BitBtn2", "Button8", "sl1=3",   "sl2=4",   "ymn=-2", "Button6",
                  "Button9", "Button1", "Button3", "Button9", "Button1", "Button3" })) {
        QCOMPARE(perform(run.form1, action), QStringList());
    }
    QString wordings;
    for (const frame::JournalEntry &entry : companion(run.form1).entries()) {
        wordings += entry.wording + QLatin1Char('\n');
    }
    QCOMPARE(
        wordings,
        QStringLiteral("Изменены ячейки (1, 2), (1, 3), (1, 4), (2, 1), (2, 2), (2, 3), (3, 1), "
                       "(3, 2), (3, 3), (3, 4), (4, 1), (4, 3), (4, 4); поля aa, bb\n"
                       "Переставлены строки 1 и 2: знак меняется\n"
                       "Изменено поле ym1\n"
                       "Строки умножены на множители: 3; 1; 1; 1\n"
                       "Множители строк сброшены в 1\n"
                       "Изменены поля sl1, sl2, ymn\n"
                       "К строке 4 прибавлена строка 3, умноженная на (−2)\n"
                       "Подобраны множители, обнуляющие первый столбец\n"
                       "Шаг исключения: к строке 2 прибавлена строка 1, умноженная на 0; к "
                       "строке 3 прибавлена строка 1, умноженная на (≈ −1/9); к строке 4 "
                       "прибавлена строка 1, умноженная на 0\n"
                       "Переход к матрице 3 × 3\n"
                       "Подобраны множители, обнуляющие первый столбец\n"
                       "Шаг исключения: к строке 2 прибавлена строка 1, умноженная на (≈ "
                       "−1/3); к строке 3 прибавлена строка 1, умноженная на 1\n"
                       "Переход к матрице 2 × 2\n"));
    // The transfer's entry, its answer lines (the step's, still in the panel) apart.
    QList<frame::JournalEntry> transfer = companion(run.form1).entries().mid(9, 1);
    QVERIFY(frame::journalText(transfer, companion(run.form1).layout())
                .endsWith(QStringLiteral("Ответ:\n") + transfer.at(0).answer.join(QLatin1Char('\n'))
                          + QStringLiteral("\n\n")));
    transfer[0].answer.clear();
    const QString text = frame::journalText(transfer, companion(run.form1).layout());
    QCOMPARE(text,
             QStringLiteral("1. Переход к матрице 3 × 3\nМатрица:\n2\t1\t1\n≈ 2/3\t≈ 1/3\t1\n"
                            "-2\t-1\t1\n\n"));
    const QString latex = frame::journalLatex(transfer, companion(run.form1).layout());
    QCOMPARE(latex,
             QStringLiteral(
                 "\\begin{align*}\n&\\text{1. Переход к матрице 3 × 3} && "
                 "\\begin{pmatrix} 2 & 1 & 1 \\\\ \\approx \\frac{2}{3} & \\approx \\frac{1}{3} & "
                 "1 \\\\ -2 & -1 & 1 \\end{pmatrix}\n\\end{align*}\n"));
}

// A hundred entries, then the window opened: every entry is in the tree. The time is printed
// (the benchmark compares it).
void JournalTest::windowOpensWithAHundredEntries()
{
    PROGRAM::Program run;
    run.form1.show();
    const QList<Action> actions = workedExample();
    while (companion(run.form1).entries().size() < 100) {
        for (const Action &action : actions) {
            perform(run.form1, action);
        }
    }
    QElapsedTimer clock;
    clock.start();
    companion(run.form1).openWindow();
    QCoreApplication::processEvents();
    qInfo("window opened with %lld entries in %lld ms",
          qlonglong(companion(run.form1).entries().size()), qlonglong(clock.elapsed()));
    QCOMPARE(companion(run.form1).window()->journal()->topLevelItemCount(),
             int(companion(run.form1).entries().size()));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(PROGRAM::applicationTitle());
    JournalTest test;
    return QTest::qExec(&test, argc, argv);
}

// A matrix pasted over a 2 x 2 grid grows both sizes through their handlers; undo puts the
// sizes back first, so the grid's visibility follows, then the cells.
void JournalTest::undoOfAPasteRestoresTheSizes()
{
    PROGRAM::Program program;
    program.form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.form1));
    for (const Action &action : script({ "aa=2", "bb=2", "z11=4", "z22=-1,5" })) {
        perform(program.form1, action);
    }
    const QStringList before = controlTexts(program.form1, false);
    const auto beforeState = program.form1.state();
    QLineEdit *z11 = clientEdit(program.form1, "z11");
    z11->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\t3\r\n4\t5\t6\r\n7\t8\t9\r\n"));
    QTest::keyClick(z11, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(clientEdit(program.form1, "aa")->text(), QStringLiteral("3"));
    QCOMPARE(clientEdit(program.form1, "bb")->text(), QStringLiteral("3"));
    QVERIFY(clientEdit(program.form1, "z33")->isVisible());
    QCOMPARE(testsupport::stepName(companion(program.form1).entries().constLast().step),
             QStringLiteral("pasteMatrix"));

    closeMessageBoxes([&] { companion(program.form1).undo(); });
    QCOMPARE(controlTexts(program.form1, false), before);
    QVERIFY(program.form1.state() == beforeState);
    QVERIFY(!clientEdit(program.form1, "z33")->isVisible());
    QVERIFY(clientEdit(program.form1, "z22")->isVisible());
}

// Past its limit the journal drops its oldest entries; the open window drops the same ones and
// keeps the others with their numbers in the run.
void JournalTest::oldestEntriesLeaveTheOpenWindow()
{
    PROGRAM::Program run;
    run.form1.show();
    frame::Companion &journal = companion(run.form1);
    journal.openWindow();
    auto *reset = run.form1.client()->findChild<QPushButton *>(QStringLiteral("Button4"));
    while (journal.dropped() == 0) {
        reset->click();
    }
    for (int i = 0; i < 5; ++i) {
        reset->click();
    }
    QTreeWidget *tree = journal.window()->journal();
    QCOMPARE(tree->topLevelItemCount(), int(journal.entries().size()));
    QVERIFY(tree->topLevelItem(0)->text(0).startsWith(QString::number(journal.dropped() + 1)
                                                      + QStringLiteral(". ")));
    const QString last = tree->topLevelItem(tree->topLevelItemCount() - 1)->text(0);
    QVERIFY(last.startsWith(QString::number(journal.dropped() + int(journal.entries().size()))
                            + QStringLiteral(". ")));
}

#include "tst_journal.moc"
