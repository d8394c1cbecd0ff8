// The companion window's journal and undo on one program's real window; compiled once per
// program (PROGRAM names its namespace, PROGRAM_NAME its name).

#include "program.h"

#include "frame/core/journal/journal.h"
#include "frame/core/numbers/numbertext.h"
#include "frame/widgets/companion/companion.h"
#include "frame/widgets/companion/companionwindow.h"
#include "frame/widgets/companion/documentprint.h"
#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/steps/steps.h"
#include "support/mainform.h"
#include "support/savedialogs.h"
#include "support/savefiles.h"
#include "support/stepnames.h"

#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QLabel>
#include <QPageRanges>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <array>
#include <functional>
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

// The text of a PDF file as pdftotext reads it, its blanks and line breaks simplified; or, not
// simplified, as laid out on its pages (form feeds between them); a null text when pdftotext
// is not installed.
QString pdfText(const QString &path, bool simplified = true)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        return {};
    }
    QStringList arguments{ QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                           QStringLiteral("-") };
    if (!simplified) {
        arguments.prepend(QStringLiteral("-layout"));
    }
    QProcess convert;
    convert.start(pdftotext, arguments);
    if (!convert.waitForFinished(60000) || convert.exitCode() != 0) {
        return QStringLiteral("(pdftotext failed: %1)")
            .arg(QString::fromUtf8(convert.readAllStandardError()));
    }
    const QString text = QString::fromUtf8(convert.readAllStandardOutput());
    return simplified ? text.simplified() : text;
}

// Presses "Печать…" of the window; answer is what the user does in the print dialog that opens
// (QDialog::accept or QDialog::reject), after checking it is that dialog. The dialog's title.
QString printThroughDialog(frame::CompanionWindow *window, void (QDialog::*answer)())
{
    QString title;
    bool answered = false;
    std::function<void()> answerWhenOpen;
    answerWhenOpen = [&]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->inherits("QPrintDialog")) {
            title = modal->windowTitle();
            answered = true;
            (static_cast<QDialog *>(modal)->*answer)();
        } else {
            QTimer::singleShot(10, window, answerWhenOpen);
        }
    };
    QTimer::singleShot(0, window, answerWhenOpen);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("print")), Qt::LeftButton);
    return answered ? title : QStringLiteral("(no print dialog)");
}

// The companion window opened on the worked example, done in run's main window.
frame::CompanionWindow *openedOnWorkedExample(PROGRAM::Program &run)
{
    run.form1.show();
    for (const Action &action : workedExample()) {
        perform(run.form1, action);
    }
    frame::Companion &journal = companion(run.form1);
    journal.openWindow();
    return journal.window();
}

// What a saved or printed solution's PDF lacks of the journal, its text read back (pdfText):
// its title, its first and last entries, and the answers when the program has them; empty when
// it has them all, or when pdftotext is not installed to read it.
QString missingFromSolution(const QString &pdf, const frame::Companion &journal, bool answers)
{
    const QString text = pdfText(pdf);
    if (text.isNull()) {
        qInfo("pdftotext is not installed: the text of %s is not read back", qPrintable(pdf));
        return {};
    }
    const QString first = journal.entries().constFirst().wording.simplified();
    const QString last = journal.entries().constLast().wording.simplified();
    QStringList missing;
    for (const QString &part : { QStringLiteral("Ход решения"), QStringLiteral("1. ") + first,
                                 QStringLiteral("%1. ").arg(journal.entries().size()) + last }) {
        if (!text.contains(part)) {
            missing << part;
        }
    }
    if (text.contains(QStringLiteral("Ответ")) != answers) {
        missing << (answers ? QStringLiteral("Ответ") : QStringLiteral("(no answers expected)"));
    }
    return missing.isEmpty()
        ? QString()
        : missing.join(QStringLiteral("; ")) + QStringLiteral(" in: ") + text.left(300);
}

// What differs between two PDF files Qt wrote in this process: empty when they have the same
// bytes but for the time they were written (their creation date); otherwise their page counts,
// the first byte that differs and, where pdftotext reads them, the first page whose text does.
QString pdfDifference(const QByteArray &written, const QByteArray &expected)
{
    QByteArray a = written;
    QByteArray b = expected;
    for (QByteArray *bytes : { &a, &b }) {
        const qsizetype date = bytes->indexOf("/CreationDate (");
        const qsizetype end = date < 0 ? -1 : bytes->indexOf(')', date);
        if (end > 0) {
            bytes->remove(date, end + 1 - date);
        }
    }
    if (a == b) {
        return {};
    }
    qsizetype first = 0;
    while (first < a.size() && first < b.size() && a.at(first) == b.at(first)) {
        ++first;
    }
    QString difference = QStringLiteral("%1 pages, expected %2; bytes differ from %3")
                             .arg(a.count("/Type /Page\n"))
                             .arg(b.count("/Type /Page\n"))
                             .arg(first);
    QTemporaryDir folder;
    const QString writtenPath = folder.filePath(QStringLiteral("written.pdf"));
    const QString expectedPath = folder.filePath(QStringLiteral("expected.pdf"));
    QFile writtenFile(writtenPath);
    QFile expectedFile(expectedPath);
    if (writtenFile.open(QIODevice::WriteOnly) && expectedFile.open(QIODevice::WriteOnly)) {
        writtenFile.write(written);
        expectedFile.write(expected);
        writtenFile.close();
        expectedFile.close();
        const QStringList writtenPages = pdfText(writtenPath, false).split(QLatin1Char('\f'));
        const QStringList expectedPages = pdfText(expectedPath, false).split(QLatin1Char('\f'));
        for (qsizetype page = 0; page < qMax(writtenPages.size(), expectedPages.size()); ++page) {
            const QString mine = writtenPages.value(page);
            const QString theirs = expectedPages.value(page);
            if (mine != theirs) {
                difference += QStringLiteral("; page %1 reads\n%2\nexpected\n%3")
                                  .arg(page + 1)
                                  .arg(mine.left(1500), theirs.left(1500));
                break;
            }
        }
    }
    return difference;
}

// The glyphs text set in font on one line of device takes: per run its face, then each glyph's
// index and position; the runs in order of their text (Qt gives them in no set order).
QStringList glyphsOf(const QString &text, const QFont &font, QPaintDevice *device)
{
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList runs;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        QString glyphs = run.rawFont().familyName() + QLatin1Char(' ') + run.rawFont().styleName();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (int i = 0; i < indexes.size(); ++i) {
            glyphs += QStringLiteral(" %1@%2,%3")
                          .arg(indexes.at(i))
                          .arg(positions.at(i).x())
                          .arg(positions.at(i).y());
        }
        runs << glyphs;
    }
    runs.sort();
    return runs;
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
    void undoKeyUndoesOneStepPerPress();
    void placedBesideTheMainWindow_data();
    void placedBesideTheMainWindow();
    void undoReachesBackThroughEveryKeptEntry();
    void answerTextIsSharedBetweenEntries();
    void exportedSolutionReadsBack();
    void printedSolutionReadsBack();
    void printedPagesAreThoseOfTheDocumentsPrint();
    void longJournalOpensWithTheNewestEntries();
    void openedWindowShowsWhatAnOpenOneWrote();
    void valuesShowTheirWholeTextOnHover();
    void monospacedLinesLookAsShaped();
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
    QVERIFY(
        QGuiApplication::clipboard()->text().startsWith(QStringLiteral("\\noindent\\textbf{1. ")));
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
        QVERIFY(last.answer);
        QCOMPARE(last.answer->join(QLatin1Char('\n')), run.form1.panel()->text());
    }
    QStringList steps;
    for (const frame::JournalEntry &entry : companion(run.form1).entries()) {
        steps << testsupport::stepName(entry.step);
    }
    QCOMPARE(steps, expectedSteps);
    const QString text = frame::solutionText(companion(run.form1).solution(0, -1, false));
    QVERIFY2(text.startsWith(QStringLiteral("Ход решения\n\n1. Введена матрица ")),
             qPrintable(text));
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
    QVERIFY(journal.window()
                ->entryText(int(journal.entries().size()) - 1)
                .startsWith(QStringLiteral("%1. Отменён шаг").arg(journal.entries().size())));
}

// A full 4 × 4 reduction in the workbench: an exchange, a scaling, a combination, elimination
// steps and transfers. Each entry as the open window shows it: the heading in a textbook's
// notation, the matrix after the step with the changed rows marked, the elimination step's
// result as a matrix, values as fractions where the cells hold rounded ones.
void JournalTest::reductionWordingAndMatrices()
{
    if (program != QLatin1String("triangulator")) {
        QSKIP("the workbench's operations");
    }
    PROGRAM::Program run;
    run.form1.show();
    frame::Companion &journal = companion(run.form1);
    journal.openWindow();
    for (const Action &action :
         script({ "aa=4",    "bb=4",    "z11=0",   "z12=2",   "z13=1",   "z14=1",  "z21=3",
                  "z22=1",   "z23=2",   "z24=0",   "z31=1",   "z32=1",   "z33=1",  "z34=1",
                  "z41=2",   "z42=0",   "z43=1",   "z44=3",   "men1=1",  "men2=2", "Button2",
                  "ym1=3",   "BitBtn2", "Button8", "sl1=3",   "sl2=4",   "ymn=-2", "Button6",
                  "Button9", "Button1", "Button3", "Button9", "Button1", "Button3" })) {
        QCOMPARE(perform(run.form1, action), QStringList());
    }
    QCoreApplication::processEvents();
    QStringList shown;
    for (int i = 0; i < journal.entries().size(); ++i) {
        shown << journal.window()->entryText(i);
    }
    const QString all = shown.join(QLatin1Char('\n'));
    QCOMPARE(
        all,
        QStringLiteral("1. Введена матрица 4 × 4\n"
                       "Матрица =\n"
                       "┌ 0  2  1  1 ┐\n"
                       "│ 3  1  2  0 │\n"
                       "│ 1  1  1  1 │\n"
                       "└ 2  0  1  3 ┘\n"
                       "\n"
                       "2. Переставлены строки 1 и 2: знак меняется\n"
                       "Матрица =\n"
                       "┌ 3  1  2  0 ┐\n"
                       "│ 0  2  1  1 │\n"
                       "│ 1  1  1  1 │\n"
                       "└ 2  0  1  3 ┘\n"
                       "\n"
                       "3. Изменены поля: множитель строки 1\n"
                       "Матрица =\n"
                       "┌ 3  1  2  0 ┐\n"
                       "│ 0  2  1  1 │\n"
                       "│ 1  1  1  1 │\n"
                       "└ 2  0  1  3 ┘\n"
                       "\n"
                       "4. Строки умножены на множители: I · 3\n"
                       "Матрица =\n"
                       "┌ 9  3  6  0 ┐\n"
                       "│ 0  2  1  1 │\n"
                       "│ 1  1  1  1 │\n"
                       "└ 2  0  1  3 ┘\n"
                       "\n"
                       "5. Множители строк сброшены в 1\n"
                       "Матрица =\n"
                       "┌ 9  3  6  0 ┐\n"
                       "│ 0  2  1  1 │\n"
                       "│ 1  1  1  1 │\n"
                       "└ 2  0  1  3 ┘\n"
                       "\n"
                       "6. Изменены поля: прибавляемая строка, строка, к которой прибавляют, "
                       "множитель прибавляемой строки\n"
                       "Матрица =\n"
                       "┌ 9  3  6  0 ┐\n"
                       "│ 0  2  1  1 │\n"
                       "│ 1  1  1  1 │\n"
                       "└ 2  0  1  3 ┘\n"
                       "\n"
                       "7. IV − 2 · III → IV: к строке 4 прибавлена строка 3, умноженная на (−2)\n"
                       "Матрица =\n"
                       "┌ 9   3   6  0 ┐\n"
                       "│ 0   2   1  1 │\n"
                       "│ 1   1   1  1 │\n"
                       "└ 0  −2  −1  1 ┘\n"
                       "\n"
                       "8. Подобраны множители: y₂ = 0, y₃ ≈ −1/9, y₄ = 0\n"
                       "Матрица =\n"
                       "┌ 9   3   6  0 ┐\n"
                       "│ 0   2   1  1 │\n"
                       "│ 1   1   1  1 │\n"
                       "└ 0  −2  −1  1 ┘\n"
                       "\n"
                       "9. Шаг исключения: III − (≈ 1/9) · I → III\n"
                       "Результат шага =\n"
                       "┌                   9      3      6  0 ┐\n"
                       "│                   0      2      1  1 │\n"
                       "│ 1.0547118733939E-15  ≈ 2/3  ≈ 1/3  1 │\n"
                       "└                   0     −2     −1  1 ┘\n"
                       "\n"
                       "10. Переход к матрице 3 × 3: первая строка и первый столбец вычеркнуты\n"
                       "Матрица =\n"
                       "┌     2      1  1 ┐\n"
                       "│ ≈ 2/3  ≈ 1/3  1 │\n"
                       "└    −2     −1  1 ┘\n"
                       "\n"
                       "11. Подобраны множители: y₂ ≈ −1/3, y₃ = 1\n"
                       "Матрица =\n"
                       "┌     2      1  1 ┐\n"
                       "│ ≈ 2/3  ≈ 1/3  1 │\n"
                       "└    −2     −1  1 ┘\n"
                       "\n"
                       "12. Шаг исключения: II − (≈ 1/3) · I → II, III + I → III\n"
                       "Результат шага =\n"
                       "┌                     2  1      1 ┐\n"
                       "│ −9.99200722162641E-16  0  ≈ 2/3 │\n"
                       "└                     0  0      2 ┘\n"
                       "\n"
                       "13. Переход к матрице 2 × 2: первая строка и первый столбец вычеркнуты\n"
                       "Матрица =\n"
                       "┌ 0  ≈ 2/3 ┐\n"
                       "└ 0      2 ┘\n"
                       ""));
    // The same entries copied: plain text as shown, LaTeX with pmatrix and \frac throughout.
    const frame::Solution transfer = journal.solution(9, 1, false);
    QCOMPARE(frame::solutionText(transfer),
             QStringLiteral("Ход решения\n\n") + shown.at(9) + QLatin1Char('\n'));
    const QString latex = frame::solutionLatex(journal.solution(8, 1, false), false);
    QVERIFY2(latex.contains(QStringLiteral("\\text{Результат шага} = \\begin{pmatrix}")),
             qPrintable(latex));
    QVERIFY(!latex.contains(QStringLiteral("|")));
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
    frame::CompanionWindow *window = companion(run.form1).window();
    for (int i = 0; i < companion(run.form1).entries().size(); ++i) {
        QVERIFY(window->entryText(i).startsWith(QString::number(i + 1) + QStringLiteral(". ")
                                                + companion(run.form1).entries().at(i).wording));
    }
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
    QVERIFY(journal.window()->journal()->document()->firstBlock().text().startsWith(
        QStringLiteral("Шагов пока нет")));
    auto *reset = run.form1.client()->findChild<QPushButton *>(QStringLiteral("Button4"));
    while (journal.dropped() == 0) {
        reset->click();
    }
    for (int i = 0; i < 5; ++i) {
        reset->click();
    }
    frame::CompanionWindow *window = journal.window();
    QVERIFY(window->entryText(journal.dropped() - 1).isEmpty());
    QVERIFY(window->entryText(journal.dropped())
                .startsWith(QString::number(journal.dropped() + 1) + QStringLiteral(". ")));
    const int last = journal.dropped() + int(journal.entries().size()) - 1;
    QVERIFY(window->entryText(last).startsWith(QString::number(last + 1) + QStringLiteral(". ")));
    QVERIFY(window->entryText(last + 1).isEmpty());
    // The document holds those entries, nothing else; the answers are in their boxes below.
    QString expected;
    for (int place = journal.dropped(); place <= last; ++place) {
        expected += window->entryText(place) + QLatin1Char('\n');
    }
    QCOMPARE(window->journal()->toPlainText().trimmed(), expected.trimmed());
}

// Every press of Ctrl+Alt+Z undoes one step, the first after the window opens included, in the
// main window and in the companion window alike; the main window keeps its tooltips while the
// companion window is active; the cells' menu offers the undo.
void JournalTest::undoKeyUndoesOneStepPerPress()
{
    PROGRAM::Program run;
    run.form1.show();
    frame::Companion &journal = companion(run.form1);
    // The example up to a step, so that no typing is pending.
    QList<Action> actions = workedExample().mid(0, 20);
    while (!actions.constLast().click) {
        actions.removeLast();
    }
    for (const Action &action : actions) {
        perform(run.form1, action);
    }
    const qsizetype entries = journal.entries().size();
    QVERIFY(entries >= 3);
    journal.openWindow();
    QVERIFY(run.form1.window()->testAttribute(Qt::WA_AlwaysShowToolTips));
    run.form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&run.form1));
    QLineEdit *cell = clientEdit(run.form1, "z11");
    cell->setFocus();
    closeMessageBoxes(
        [&] { QTest::keyClick(cell, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier); });
    QCOMPARE(journal.entries().size(), entries + 1);
    QVERIFY(journal.entries().constLast().wording.startsWith(
        QStringLiteral("Отменён шаг %1 ").arg(entries)));
    closeMessageBoxes(
        [&] { QTest::keyClick(cell, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier); });
    QVERIFY(journal.entries().constLast().wording.startsWith(
        QStringLiteral("Отменены шаги %1–%2").arg(entries).arg(entries - 1)));
    journal.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(journal.window()));
    journal.window()->journal()->setFocus();
    closeMessageBoxes([&] {
        QTest::keyClick(journal.window()->journal(), Qt::Key_Z,
                        Qt::ControlModifier | Qt::AltModifier);
    });
    QCOMPARE(journal.entries().size(), entries + 1);
    QVERIFY(journal.entries().constLast().wording.startsWith(
        QStringLiteral("Отменены шаги %1–%2").arg(entries).arg(entries - 2)));
    QCOMPARE(journal.window()->findChild<QPushButton *>(QStringLiteral("undo"))->toolTip(),
             QStringLiteral("Отменить последний шаг (Ctrl+Alt+Z)"));
}

void JournalTest::placedBesideTheMainWindow_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("expected");
    const QSize wanted(640, 560);
    Q_UNUSED(wanted);
    // A 1920 × 1080 screen: room on the right.
    QTest::newRow("right") << QRect(234, 156, 1005, 427) << QRect(0, 0, 1920, 1080)
                           << QRect(1239, 156, 640, 560);
    // The main window at the right edge: on its left.
    QTest::newRow("left") << QRect(1000, 100, 900, 500) << QRect(0, 0, 1920, 1080)
                          << QRect(360, 100, 640, 560);
    // Wide and low: below it, moved up to stay on the screen's left edge.
    QTest::newRow("below") << QRect(0, 0, 1800, 400) << QRect(0, 0, 1920, 1080)
                           << QRect(0, 400, 640, 560);
    // Near the bottom: the window is moved up to stay inside.
    QTest::newRow("right, moved up")
        << QRect(100, 800, 900, 200) << QRect(0, 0, 1920, 1080) << QRect(1000, 520, 640, 560);
    // No room anywhere (a small screen at a scale of 1.5): narrowed on the side with the most
    // room, covering as little of the main window as the readable width needs.
    QTest::newRow("no room") << QRect(0, 0, 1000, 600) << QRect(0, 0, 1280, 720)
                             << QRect(860, 0, 420, 560);
    // A main window filling the screen but for a strip on its left: the window goes over its
    // right side, not over the matrix typed at its top left.
    QTest::newRow("filled screen")
        << QRect(234, 0, 1046, 720) << QRect(0, 0, 1280, 720) << QRect(860, 0, 420, 560);
    // A screen beside another: the area's own origin counts.
    QTest::newRow("second screen")
        << QRect(2000, 50, 1000, 400) << QRect(1920, 0, 1920, 1080) << QRect(3000, 50, 640, 560);
}

// The window's place against the screen's available area: beside the main window, never over
// it where the screen has room for both, always inside the area.
void JournalTest::placedBesideTheMainWindow()
{
    QFETCH(QRect, main);
    QFETCH(QRect, screen);
    QFETCH(QRect, expected);
    const QRect placed
        = frame::CompanionWindow::placeBeside(main, QSize(640, 560), QSize(420, 360), screen);
    QCOMPARE(placed, expected);
    QVERIFY(screen.contains(placed));
    if (screen.width() >= main.width() + 640 || screen.height() >= main.height() + 560) {
        QVERIFY(!placed.intersects(main));
    }
    // The real window, on the test's large screen, beside its main window and kept there.
    PROGRAM::Program run;
    run.form1.show();
    companion(run.form1).openWindow();
    frame::CompanionWindow *window = companion(run.form1).window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(!window->frameGeometry().intersects(run.form1.frameGeometry()));
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    const QRect first = window->geometry();
    window->hide();
    companion(run.form1).openWindow();
    QCOMPARE(window->geometry(), first);
}

// After 2,200 entries (the journal keeps at most 1,000), a run of undos reaches back through
// every entry kept, to the state before the oldest, and stays one entry.
void JournalTest::undoReachesBackThroughEveryKeptEntry()
{
    PROGRAM::Program run;
    run.form1.show();
    frame::Companion &journal = companion(run.form1);
    auto *reset = run.form1.client()->findChild<QPushButton *>(QStringLiteral("Button4"));
    QLineEdit *cell = clientEdit(run.form1, "z11");
    for (int i = 0; journal.dropped() + journal.entries().size() < 2200; ++i) {
        cell->setText(QString::number(i % 7 + 1)); // an edit entry, then the reset's
        reset->click();
    }
    const qsizetype kept = journal.entries().size();
    QVERIFY(journal.dropped() >= 1000);
    const QStringList oldest = journal.entries().constFirst().before.texts;
    for (qsizetype i = 0; i < kept; ++i) {
        journal.undo();
    }
    QCOMPARE(journal.take().texts, oldest);
    QCOMPARE(journal.entries().size(), kept + 1);
    const qsizetype entries = journal.entries().size();
    journal.undo(); // nothing is left to undo
    QCOMPARE(journal.entries().size(), entries);
    QCOMPARE(journal.take().texts, oldest);
}

// An answer panel of 1 MB and 300 steps that leave it alone: every entry holds the same one
// copy of its lines.
void JournalTest::answerTextIsSharedBetweenEntries()
{
    PROGRAM::Program run;
    run.form1.show();
    frame::Companion &journal = companion(run.form1);
    QString megabyte;
    for (int line = 0; megabyte.size() < 1024 * 1024; ++line) {
        megabyte += QStringLiteral("строка %1 ответа: 1 | 2 | 3 |\n").arg(line);
    }
    run.form1.panel()->setPlainText(megabyte);
    QLineEdit *cell = clientEdit(run.form1, "z11");
    for (int i = 0; i < 300; ++i) {
        cell->setText(QString::number(i + 1));
        run.form1.steps().run(frame::pasteMatrixStep, [] {});
    }
    QCOMPARE(journal.entries().size(), 600);
    const QStringList *shared = journal.entries().constLast().answer.get();
    QVERIFY(shared);
    QCOMPARE(shared->join(QLatin1Char('\n')), run.form1.panel()->text());
    for (const frame::JournalEntry &entry : journal.entries().mid(1)) {
        QCOMPARE(entry.answer.get(), shared);
    }
    QVERIFY(journal.entries().at(1).answerChanged);
    QVERIFY(!journal.entries().constLast().answerChanged);
    // Typing into the panel is a change the next step takes.
    run.form1.panel()->appendPlainText(QStringLiteral("ещё"));
    run.form1.steps().run(frame::pasteMatrixStep, [] {});
    QVERIFY(journal.entries().constLast().answer.get() != shared);
    QVERIFY(journal.entries().constLast().answerChanged);
}

// The whole solution saved as HTML, PDF and LaTeX, each read back: the HTML's text, the PDF's
// through pdftotext, the LaTeX compiled by pdflatex (when they are installed); a file that
// cannot be written is said inside the window.
void JournalTest::exportedSolutionReadsBack()
{
    PROGRAM::Program run;
    frame::CompanionWindow *window = openedOnWorkedExample(run);
    frame::Companion &journal = companion(run.form1);
    QTemporaryDir folder;
    const QString first = journal.entries().constFirst().wording;
    const QString last = journal.entries().constLast().wording;

    const QString html = folder.filePath(QStringLiteral("ход.html"));
    QVERIFY(window->exportTo(html, frame::CompanionWindow::formatOf(html)));
    const QString htmlText = QString::fromUtf8(readBytes(html));
    QVERIFY(htmlText.contains(QStringLiteral("<h3>1. ") + first.toHtmlEscaped()
                              + QStringLiteral("</h3>")));
    QVERIFY(htmlText.contains(QStringLiteral("<h3>%1. ").arg(journal.entries().size())
                              + last.toHtmlEscaped()));
    QCOMPARE(htmlText.contains(QStringLiteral("<h2>Ответ</h2>")),
             run.form1.answerSource() != nullptr);

    const QString pdf = folder.filePath(QStringLiteral("ход.pdf"));
    QVERIFY(window->exportTo(pdf, frame::CompanionWindow::formatOf(pdf)));
    QVERIFY(readBytes(pdf).startsWith("%PDF-"));
    const QString missingInPdf
        = missingFromSolution(pdf, journal, run.form1.answerSource() != nullptr);
    QVERIFY2(missingInPdf.isEmpty(), qPrintable(missingInPdf));

    const QString latex = folder.filePath(QStringLiteral("solution.tex"));
    QVERIFY(window->exportTo(latex, frame::CompanionWindow::formatOf(latex)));
    QVERIFY(QString::fromUtf8(readBytes(latex)).contains(QStringLiteral("\\begin{pmatrix}")));
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    if (!pdflatex.isEmpty()) {
        QProcess compile;
        compile.setWorkingDirectory(folder.path());
        compile.start(pdflatex,
                      { QStringLiteral("-interaction=nonstopmode"),
                        QStringLiteral("-halt-on-error"), latex });
        QVERIFY(compile.waitForFinished(300000));
        QVERIFY2(compile.exitCode() == 0,
                 qPrintable(QString::fromUtf8(compile.readAllStandardOutput()).right(2000)));
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("solution.pdf"))));
    } else {
        qInfo("pdflatex is not installed: the LaTeX document is not compiled");
    }

    QString error;
    const QString missing = folder.filePath(QStringLiteral("нет/ход.html"));
    QVERIFY(!window->exportTo(missing, frame::CompanionWindow::Format::Html, &error));
    auto *status = window->findChild<QLabel *>(QStringLiteral("companionStatus"));
    QVERIFY(status->isVisible());
    QCOMPARE(status->text(), error);
    QVERIFY(error.contains(missing));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// "Печать…" prints the whole solution where the accepted print dialog says: here a PDF file,
// read back through pdftotext (when it is installed). A cancelled dialog prints nothing and says
// nothing; a printer that cannot be opened is said inside the window, not taken for success.
void JournalTest::printedSolutionReadsBack()
{
    PROGRAM::Program run;
    frame::CompanionWindow *window = openedOnWorkedExample(run);
    frame::Companion &journal = companion(run.form1);
    auto *status = window->findChild<QLabel *>(QStringLiteral("companionStatus"));
    QTemporaryDir folder;
    QString target;
    window->setPrinterSetup([&target](QPrinter &printer) { printer.setOutputFileName(target); });

    target = folder.filePath(QStringLiteral("отменено.pdf"));
    QCOMPARE(printThroughDialog(window, &QDialog::reject), QStringLiteral("Печать хода решения"));
    QVERIFY(!QFile::exists(target));
    QVERIFY(status->isHidden());
    QCOMPARE(status->text(), QString());
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    target = folder.filePath(QStringLiteral("напечатано.pdf"));
    QCOMPARE(printThroughDialog(window, &QDialog::accept), QStringLiteral("Печать хода решения"));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(status->text(), QStringLiteral("Отправлено на печать"));
    QVERIFY(status->isVisible());
    QVERIFY(readBytes(target).startsWith("%PDF-"));
    const QString missingPrinted
        = missingFromSolution(target, journal, run.form1.answerSource() != nullptr);
    QVERIFY2(missingPrinted.isEmpty(), qPrintable(missingPrinted));

    // A folder that does not exist: nothing can be printed there.
    target = folder.filePath(QStringLiteral("нет/ход.pdf"));
    QCOMPARE(printThroughDialog(window, &QDialog::accept), QStringLiteral("Печать хода решения"));
    QVERIFY(!QFile::exists(target));
    QCOMPARE(status->text(),
             QStringLiteral("Не удалось напечатать в «%1»").arg(QDir::toNativeSeparators(target)));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// The saved PDF and every print, whole or of a page range, are the pages QTextDocument::print
// gives of the solution's document on the same device: the same bytes but for the time written
// (a page lost or added, a margin, a line or a page number elsewhere, a colour all differ), the
// application's text red meanwhile. The journal: the worked example over and over, six pages or
// more of matrices, errors, answers and Russian text.
void JournalTest::printedPagesAreThoseOfTheDocumentsPrint()
{
    PROGRAM::Program run;
    frame::CompanionWindow *window = openedOnWorkedExample(run);
    frame::Companion &journal = companion(run.form1);
    while (journal.entries().size() < 40) {
        for (const Action &action : workedExample()) {
            perform(run.form1, action);
        }
    }
    // Text of the palette's colour would be seen: the paper has black.
    const QPalette palette = QApplication::palette();
    QPalette red = palette;
    red.setColor(QPalette::Text, Qt::red);
    QApplication::setPalette(red);
    const auto restore = qScopeGuard([&palette] { QApplication::setPalette(palette); });
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("ход.pdf"));
    QVERIFY(window->exportTo(saved, frame::CompanionWindow::Format::Pdf));
    QByteArray expected;
    {
        QBuffer buffer(&expected);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(frame::CompanionWindow::title());
        writer.setCreator(QGuiApplication::applicationDisplayName());
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        std::unique_ptr<QTextDocument> document(window->solutionDocument(nullptr));
        document->print(&writer);
    }
    QVERIFY(expected.count("/Type /Page\n") >= 6);
    const QString savedDifference = pdfDifference(readBytes(saved), expected);
    QVERIFY2(savedDifference.isEmpty(), qPrintable(savedDifference));

    // A device's page range in pieces (a print dialog gives one piece).
    for (const QList<int> &pieces : QList<QList<int>>{ { 2, 4, 5 }, { 1, 900, 901 } }) {
        std::array<QByteArray, 2> bytes;
        for (int way = 0; way < 2; ++way) {
            QBuffer buffer(&bytes.at(way));
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            QPageRanges ranges;
            ranges.addPage(pieces.at(0));
            ranges.addRange(pieces.at(1), pieces.at(2));
            writer.setPageRanges(ranges);
            std::unique_ptr<QTextDocument> document(window->solutionDocument(nullptr));
            if (way == 0) {
                frame::printDocument(*document, writer);
            } else {
                document->print(&writer);
            }
        }
        const QString difference = pdfDifference(bytes.at(0), bytes.at(1));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Page ranges: none, inside, one page, one that ends past the last page, one past it, two
    // pieces; then a printer without margins, and one of its own resolution, page and margins.
    const QList<std::function<void(QPrinter &)>> setups{
        [](QPrinter &) {},
        [](QPrinter &printer) { printer.setFromTo(2, 3); },
        [](QPrinter &printer) { printer.setFromTo(1, 1); },
        [](QPrinter &printer) { printer.setFromTo(3, 10000); },
        [](QPrinter &printer) { printer.setFromTo(900, 901); },
        [](QPrinter &printer) {
            QPageRanges ranges;
            ranges.addPage(2);
            ranges.addRange(4, 5);
            printer.setPageRanges(ranges);
        },
        [](QPrinter &printer) { printer.setPageMargins(QMarginsF(0, 0, 0, 0)); },
        [](QPrinter &printer) {
            printer.setResolution(300);
            printer.setPageSize(QPageSize(QPageSize::Letter));
            printer.setPageOrientation(QPageLayout::Landscape);
            printer.setPageMargins(QMarginsF(30, 5, 10, 25), QPageLayout::Millimeter);
        },
    };
    for (int i = 0; i < setups.size(); ++i) {
        const QString printed = folder.filePath(QStringLiteral("напечатано %1.pdf").arg(i));
        const QString reference = folder.filePath(QStringLiteral("образец %1.pdf").arg(i));
        window->setPrinterSetup([&](QPrinter &printer) {
            printer.setOutputFileName(printed);
            setups.at(i)(printer);
        });
        QCOMPARE(printThroughDialog(window, &QDialog::accept),
                 QStringLiteral("Печать хода решения"));
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("companionStatus"))->text(),
                 QStringLiteral("Отправлено на печать"));
        {
            // As "Печать…" printed before it laid the document out once: through the same
            // dialog, then the document's own print.
            QPrinter printer;
            printer.setDocName(frame::CompanionWindow::title());
            printer.setOutputFileName(reference);
            setups.at(i)(printer);
            QPrintDialog dialog(&printer);
            QTimer::singleShot(0, &dialog, &QDialog::accept);
            QCOMPARE(dialog.exec(), int(QDialog::Accepted));
            std::unique_ptr<QTextDocument> document(window->solutionDocument(nullptr));
            document->print(&printer);
        }
        const QString difference = pdfDifference(readBytes(printed), readBytes(reference));
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("print %1: ").arg(i) + difference));
    }
    window->setPrinterSetup({});
}

// Opened on a journal of 1,000 entries, the window shows the newest under a line counting the
// others; scrolled to the top, the earlier ones come in front, the entry read stays in view.
void JournalTest::longJournalOpensWithTheNewestEntries()
{
    PROGRAM::Program run;
    run.form1.show();
    frame::Companion &journal = companion(run.form1);
    auto *reset = run.form1.client()->findChild<QPushButton *>(QStringLiteral("Button4"));
    QLineEdit *cell = clientEdit(run.form1, "z11");
    for (int i = 0; journal.entries().size() < frame::Companion::maxEntries; ++i) {
        cell->setText(QString::number(i % 7 + 1));
        reset->click();
    }
    journal.openWindow();
    frame::CompanionWindow *window = journal.window();
    const int opened = frame::CompanionWindow::openedEntries;
    const int first = int(journal.entries().size()) - opened;
    QVERIFY(window->entryText(first - 1).isEmpty());
    QVERIFY(window->entryText(first).startsWith(QStringLiteral("%1. ").arg(first + 1)));
    QVERIFY(window->journal()->document()->firstBlock().text().startsWith(
        QStringLiteral("Ранние шаги (%1)").arg(first)));
    window->journal()->verticalScrollBar()->setValue(0);
    QVERIFY(window->entryText(first - opened)
                .startsWith(QStringLiteral("%1. ").arg(first - opened + 1)));
    QVERIFY(window->journal()->verticalScrollBar()->value() > 0);
    // New entries still come at the end.
    reset->click();
    QVERIFY(window->entryText(int(journal.entries().size()) - 1)
                .startsWith(QStringLiteral("%1. ").arg(journal.entries().size())));
}

// A window opened on a journal of many entries (written newest first, the earlier ones after
// its first paint) shows, once its events have settled, the document a window open through the
// whole run wrote entry by entry: the same texts in the same formats, and the same entries at
// the top and the bottom of its view.
void JournalTest::openedWindowShowsWhatAnOpenOneWrote()
{
    struct Shown
    {
        QString html;
        int top = -1;
        int bottom = -1;
    };
    const auto runOf = [](bool openFirst) {
        PROGRAM::Program run;
        run.form1.show();
        frame::Companion &journal = companion(run.form1);
        if (openFirst) {
            journal.openWindow();
        }
        auto *reset = run.form1.client()->findChild<QPushButton *>(QStringLiteral("Button4"));
        QLineEdit *cell = clientEdit(run.form1, "z11");
        for (int i = 0; i < 60; ++i) {
            cell->setText(QString::number(i % 7 + 1));
            reset->click();
            QCoreApplication::processEvents();
        }
        if (!openFirst) {
            journal.openWindow();
        }
        frame::CompanionWindow *window = journal.window();
        QTest::qWait(50);
        QPlainTextEdit *view = window->journal();
        const QRect area = view->viewport()->rect();
        return Shown{ view->document()->toHtml(),
                      view->cursorForPosition(area.topLeft()).blockNumber(),
                      view->cursorForPosition(area.bottomLeft() - QPoint(0, 2)).blockNumber() };
    };
    const Shown open = runOf(true);
    const Shown opened = runOf(false);
    QVERIFY(open.html.contains(QStringLiteral("120. ")));
    QCOMPARE(opened.html, open.html);
    QCOMPARE(opened.top, open.top);
    QCOMPARE(opened.bottom, open.bottom);
}

// A value of a matrix in the document shows, on hover, its whole text and the fraction it
// stands for; a heading shows nothing.
void JournalTest::valuesShowTheirWholeTextOnHover()
{
    PROGRAM::Program run;
    run.form1.show();
    frame::Companion &journal = companion(run.form1);
    journal.openWindow();
    const QString typed = QStringLiteral("1") + frame::decimalMark() + QStringLiteral("5");
    for (const Action &action : script({ "aa=2", "bb=2", "z12=1", "z21=2", "z22=3" })) {
        perform(run.form1, action);
    }
    clientEdit(run.form1, "z11")->setText(typed);
    closeMessageBoxes([&] { click(run.form1, "Button4"); });
    journal.undo(); // back to the typed matrix, shown as the last entry
    QCoreApplication::processEvents();
    frame::CompanionWindow *window = journal.window();
    QPlainTextEdit *view = window->journal();
    const int place = int(journal.entries().size()) - 1;
    QTextBlock block = view->document()->firstBlock();
    while (block.isValid() && !block.text().startsWith(QStringLiteral("%1. ").arg(place + 1))) {
        block = block.next();
    }
    QVERIFY(block.isValid());
    QTextCursor heading(block);
    QCOMPARE(window->valueTipAt(view->cursorRect(heading).center()), QString());
    // A typed value is shown as typed, exact; its fraction on hover.
    while (block.isValid() && !block.text().contains(typed)) {
        block = block.next();
    }
    QVERIFY2(block.isValid(), qPrintable(view->toPlainText().right(400)));
    QTextCursor value(block);
    value.setPosition(block.position() + int(block.text().indexOf(typed)) + 1);
    QCOMPARE(window->valueTipAt(view->cursorRect(value).center()),
             typed + QStringLiteral("\n= 3/2"));
}

// The journal's monospaced lines (the matrices, their titles, the answer lines) look as shaped
// text in their font: those it lays out without shaping, and those with a character that needs
// it (a combining accent, a character of another face), each piece as shown and the characters
// the programs write.
void JournalTest::monospacedLinesLookAsShaped()
{
    PROGRAM::Program run;
    frame::CompanionWindow *window = openedOnWorkedExample(run);
    // Typed texts, shown as typed: an accent combined with its letter, a soft hyphen, a
    // character of no monospaced face.
    const QString typed = QStringLiteral("e\u0301x\u0301 1\u00AD2 \U0001F642");
    clientEdit(run.form1, "z11")->setText(typed);
    click(run.form1, "Button1");
    QPlainTextEdit *view = window->journal();
    QCoreApplication::processEvents();
    QVERIFY2(view->toPlainText().contains(typed), qPrintable(view->toPlainText().right(600)));
    QList<std::pair<QFont, QString>> pieces;
    QList<QFont> fonts;
    for (QTextBlock block = view->document()->firstBlock(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QFont font = fragment.charFormat().font();
            if (font.family() != QLatin1String("Liberation Mono")) {
                continue;
            }
            pieces.append({ font, fragment.text() });
            if ((font.styleStrategy() & QFont::PreferNoShaping) && !fonts.contains(font)) {
                fonts << font;
            }
        }
    }
    // Laid out without shaping: the plain and the marked values at least.
    QVERIFY2(fonts.size() >= 2, qPrintable(view->toPlainText().left(300)));
    const QString written
        = QStringLiteral("┌ 1  -2,5 ┐ │ 3/4  1,33…  ≈ 0,5 │ └ 1e-7  ─ ┘ [ 7 ] ← ≤ ≠ ∶ · × − — «» № "
                         "A⁻¹ Aᵀ aᵢⱼ a₁₂ ₙ ⁰¹²³⁴⁵⁶⁷⁸⁹ ⁱ ʲ ⁺ Δ → "
                         "Матрица ёЁ Результат шага = СПМВОРЭЧЗИШУКНАЛД щфжэю "
                         "!\"#$%&'()*+,-./:;<>?@[\\]^_`{|}~ AVAWYaTo fi ffl");
    for (const QFont &font : fonts) {
        pieces.append({ font, written });
    }
    for (const auto &[font, text] : pieces) {
        QFont shaped = font;
        shaped.setStyleStrategy(
            QFont::StyleStrategy(font.styleStrategy() & ~QFont::PreferNoShaping));
        QVERIFY2(glyphsOf(text, font, view->viewport()) == glyphsOf(text, shaped, view->viewport()),
                 qPrintable(text));
    }
}

#include "tst_journal.moc"
