// A seeded, bounded soak of one program's real window: thousands of random user actions (typing
// random texts into every field and cell, pasting long texts, copying and pasting matrices in the
// clipboard's forms (and undoing the pastes), clicking every button, the keys between the cells,
// Enter on buttons and the window's shortcuts, opening and closing every dialog, changing fonts,
// saving into a temporary home folder, closing error boxes as they appear, using the companion
// window, printing its solution into a PDF file). After every step it checks that every message
// box showed one of the system's own messages, that the size fields hold texts their rules allow,
// that no save shrank or altered what a file held before it, and that the program still answers;
// after a print, that it printed where and when the dialog said, and said so.
//
// MW_SOAK_SEED fixes the seed, MW_SOAK_STEPS the number of actions (4000 unless set); `./mw soak`
// runs a long soak of each program. MW_SOAK_COMPANION=open opens the companion window before
// the first action and keeps it open, =closed never opens it (the companion benchmark compares
// the two). Compiled once per program.

#include "program.h"

#include "frame/core/clipboard/matrixblock.h"
#include "frame/widgets/companion/companion.h"
#include "frame/widgets/companion/companionwindow.h"
#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/window/shell.h"
#include "support/savefiles.h"
#include "support/userinput.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace {

const QString programName = QStringLiteral(PROGRAM_NAME);

QStringList systemMessages()
{
    return {
        QStringLiteral("^'.*' is not a valid integer value\\.$"),
        QStringLiteral("^'.*' is not a valid floating point value\\.$"),
        QStringLiteral("^Floating point division by zero\\.$"),
        QStringLiteral("^Floating point overflow\\.$"),
        QStringLiteral("^Invalid floating point operation\\.$"),
        QStringLiteral("^File not found\\.$"),
        QStringLiteral("^Invalid filename\\.$"),
        QStringLiteral("^Too many open files\\.$"),
        QStringLiteral("^File access denied\\.$"),
        QStringLiteral("^I/O error \\d+\\.$"),
        // The workbench's own messages for row and column numbers that name no cell.
        QStringLiteral("^(Row|Column) .* does not exist\\.?$"),
    };
}

class Soak
{
public:
    Soak(quint32 seed, const QString &home)
        : m_random(seed)
        , m_companionRandom(seed ^ 0x9e3779b9u)
        , m_windowRandom(seed ^ 0x7f4a7c15u)
        , m_home(home)
    { }

    QString failure;
    int actions = 0;
    int boxes = 0;
    int saves = 0;
    int prints = 0;
    int printsAccepted = 0;
    int pauses = 0;

    void run(QWidget *mainWindow, int steps)
    {
        m_main = mainWindow;
        for (const QString &pattern : systemMessages()) {
            m_allowed << QRegularExpression(pattern,
                                            QRegularExpression::DotMatchesEverythingOption);
        }
        // A timer does not fire again while its own slot runs, and a dialog's answer may raise
        // a message box inside it: one timer answers the dialogs, another the message boxes.
        QTimer poll, boxPoll;
        poll.setInterval(2);
        boxPoll.setInterval(2);
        QObject::connect(&poll, &QTimer::timeout, [this] { answerModal(false); });
        QObject::connect(&boxPoll, &QTimer::timeout, [this] { answerModal(true); });
        poll.start();
        boxPoll.start();
        for (int i = 0; i < steps && failure.isEmpty(); ++i) {
            step();
            ++actions;
            QApplication::processEvents();
            checkSizes();
            if (!m_main->isVisible()) {
                fail(QStringLiteral("the main window closed"));
            }
        }
        poll.stop();
        boxPoll.stop();
    }

private:
    // The actions' choices come from three streams, so that a soak with the companion window
    // open makes the same choices in the main window as one with it never opened, and the two
    // compare like for like: the main window's actions, the companion's (an undo, a return, a
    // pause, which happen whether the window shows or not), and what is done inside the window
    // (its teaching, a print), which only an open window does.
    QRandomGenerator m_random;
    QRandomGenerator m_companionRandom;
    QRandomGenerator m_windowRandom;
    QRandomGenerator *m_stream = &m_random;
    // The stream drawn from while it lives.
    class Drawing
    {
    public:
        Drawing(Soak &soak, QRandomGenerator &stream)
            : m_soak(soak)
            , m_before(std::exchange(soak.m_stream, &stream))
        { }
        ~Drawing() { m_soak.m_stream = m_before; }
        Drawing(const Drawing &) = delete;
        Drawing &operator=(const Drawing &) = delete;

    private:
        Soak &m_soak;
        QRandomGenerator *m_before;
    };
    QString m_home;
    QWidget *m_main = nullptr;
    QList<QRegularExpression> m_allowed;
    QPointer<QWidget> m_answered;
    // What the soak knows of a saved file: its size after the last save, copies of its first and
    // last bytes of that time, and a running hash of every byte it has held, built from what each
    // save added. A save is checked at once against the windows and the size; the whole content
    // is checked against the running hash once, at the end, so no save re-reads every file.
    struct KnownFile
    {
        qint64 size = 0;
        QByteArray head;
        QByteArray tail;
        std::unique_ptr<QCryptographicHash> hash
            = std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256);
    };
    static constexpr qint64 window = 4096;

    std::map<QString, KnownFile> m_known;

    // The prints go into a folder of their own, outside the home folder whose files the saves
    // are checked against; each file is removed once checked.
    QTemporaryDir m_printFolder;
    // How the next print dialog is answered, and whether one was.
    bool m_acceptPrint = false;
    bool m_printDialogShown = false;
    // An accepted print lays out the whole journal, a few milliseconds an entry, whatever pages
    // it prints: the accepted prints of one soak lay out at most this many entries in all, and a
    // print past that is cancelled, so that printing does not slow the soak much.
    static constexpr qsizetype printedEntriesAtMost = 200;
    qsizetype m_printedEntries = 0;

    void fail(const QString &what)
    {
        if (failure.isEmpty()) {
            failure = QStringLiteral("step %1: %2").arg(actions).arg(what);
        }
    }

    int pick(int n) { return int(m_stream->bounded(quint32(n))); }

    // MW_SOAK_COMPANION=closed: the companion window is never opened.
    static bool companionClosed()
    {
        return qEnvironmentVariable("MW_SOAK_COMPANION") == QLatin1String("closed");
    }

    QString randomText()
    {
        static const QStringList pieces = {
            QStringLiteral("0"),     QStringLiteral("1"),    QStringLiteral("2"),
            QStringLiteral("5"),     QStringLiteral("7"),    QStringLiteral("9"),
            QStringLiteral("-"),     QStringLiteral("+"),    QStringLiteral(","),
            QStringLiteral("."),     QStringLiteral("e"),    QStringLiteral("E"),
            QStringLiteral(" "),     QStringLiteral("a"),    QStringLiteral("x"),
            QStringLiteral("$"),     QStringLiteral("ж"),    QStringLiteral("Я"),
            QStringLiteral("1e400"), QStringLiteral("1e16"), QStringLiteral(",3333"),
            QStringLiteral("0x1F"),  QStringLiteral("\\"),   QStringLiteral("/"),
            QStringLiteral(":"),
        };
        QString text;
        const int n = 1 + pick(6);
        for (int i = 0; i < n; ++i) {
            text += pieces[pick(int(pieces.size()))];
        }
        return text;
    }

    template <typename W> QList<W *> visible(QWidget *root)
    {
        QList<W *> out;
        for (W *w : root->findChildren<W *>()) {
            if (w->isVisible() && w->isEnabled() && w->window() == root->window()) {
                out << w;
            }
        }
        return out;
    }

    void step()
    {
        const int kind = pick(100);
        if (kind < 45) {
            const auto edits = visible<QLineEdit>(m_main);
            if (edits.isEmpty()) {
                return;
            }
            QLineEdit *edit = edits[pick(int(edits.size()))];
            if (pick(2)) {
                edit->selectAll();
            }
            if (pick(4) == 0) {
                edit->setFocus();
                QTest::keyClick(edit, Qt::Key_Backspace);
            } else {
                testsupport::typeInto(edit, randomText());
            }
        } else if (kind < 48) {
            const auto edits = visible<QLineEdit>(m_main);
            if (edits.isEmpty()) {
                return;
            }
            QLineEdit *edit = edits[pick(int(edits.size()))];
            QApplication::clipboard()->setText(randomText().repeated(1 + pick(50)));
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else if (kind < 51) {
            matrixClipboard();
        } else if (kind < 78) {
            const auto buttons = visible<QPushButton>(m_main);
            if (!buttons.isEmpty()) {
                QTest::mouseClick(buttons[pick(int(buttons.size()))], Qt::LeftButton);
            }
        } else if (kind < 85) {
            pressKeys();
        } else if (kind < 90) {
            auto *panel = m_main->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
            testsupport::typeInto(panel, randomText());
            if (pick(3) == 0) {
                QTest::keyClick(panel, Qt::Key_Return);
            }
        } else if (kind < 94) {
            if (auto *combo = m_main->findChild<QComboBox *>(QStringLiteral("ComboBox1"))) {
                if (pick(2)) {
                    combo->setCurrentIndex(pick(3));
                } else {
                    testsupport::typeInto(combo->lineEdit(), randomText());
                }
            }
        } else if (kind < 97) {
            const char *item = pick(2) ? "N2" : "N3";
            m_main->findChild<QAction *>(QString::fromLatin1(item))->trigger();
        } else {
            companionAction();
        }
    }

    // The companion window: opened, an undo, a return to a step, a copy of the journal, a print, a
    // pause in the typing (after which its answers follow what was typed), or its teaching (the
    // check opened or closed, an answer chosen, typed or pasted and checked, the answers folded or
    // unfolded, the matrix taken as a system).
    void companionAction()
    {
        const Drawing drawing(*this, m_companionRandom);
        frame::Companion *journal = frame::companionOf(m_main->window());
        if (!journal) {
            fail(QStringLiteral("no companion window"));
            return;
        }
        if (pick(2) == 0) {
            teachingAction(journal);
            return;
        }
        switch (pick(6)) {
        case 0:
            if (!companionClosed()) {
                journal->openWindow();
            }
            break;
        case 1:
            journal->undo();
            break;
        case 2:
            if (!journal->entries().isEmpty()) {
                journal->returnTo(pick(int(journal->entries().size())));
            }
            break;
        case 3:
            ++pauses;
            QTest::qWait(frame::Companion::typingPause + 20);
            break;
        case 5:
            print(journal);
            break;
        default: {
            const char *name = pick(2) ? "copyText" : "copyLatex"; // drawn either way
            if (frame::CompanionWindow *companionWindow = journal->window()) {
                QTest::mouseClick(
                    companionWindow->findChild<QPushButton *>(QString::fromLatin1(name)),
                    Qt::LeftButton);
            }
        }
        }
    }

    // "Печать…" of a shown companion window, the printer pointed at a PDF file (now and then in a
    // folder that does not exist), the dialog accepted or cancelled (accepted within the budget
    // of printedEntriesAtMost). Accepted, the solution is printed there and the window says so,
    // or says that it could not print; cancelled, nothing is printed and the window's line stays
    // as it was. Either way the journal is untouched and no dialog is left open. Only the first
    // page is printed, so that the file stays small; it is removed once checked.
    void print(frame::Companion *journal)
    {
        const Drawing drawing(*this, m_windowRandom);
        frame::CompanionWindow *companionWindow = journal->window();
        if (!companionWindow || !companionWindow->isVisible()) {
            return;
        }
        auto *button = companionWindow->findChild<QPushButton *>(QStringLiteral("print"));
        auto *status = companionWindow->findChild<QLabel *>(QStringLiteral("companionStatus"));
        if (!button || !status || !m_printFolder.isValid()) {
            fail(QStringLiteral("no print button, status line or folder to print into"));
            return;
        }
        const bool missingFolder = pick(8) == 0;
        const QString target = m_printFolder.filePath(missingFolder ? QStringLiteral("нет/ход.pdf")
                                                                    : QStringLiteral("ход.pdf"));
        companionWindow->setPrinterSetup([target](QPrinter &printer) {
            printer.setOutputFileName(target);
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(1, 1);
        });
        const qsizetype entries = journal->entries().size();
        // A printer that cannot be opened prints nothing: that costs no layout.
        m_acceptPrint
            = pick(2) == 0 && (missingFolder || m_printedEntries + entries <= printedEntriesAtMost);
        if (m_acceptPrint) {
            m_printedEntries += missingFolder ? 0 : entries;
            ++printsAccepted;
        }
        m_printDialogShown = false;
        const QString before = status->text();
        ++prints;
        QTest::mouseClick(button, Qt::LeftButton);
        companionWindow->setPrinterSetup({});
        if (!m_printDialogShown) {
            fail(QStringLiteral("\"Печать…\" showed no print dialog"));
        }
        if (QApplication::activeModalWidget()) {
            fail(QStringLiteral("a dialog is left open after printing"));
        }
        if (!companionWindow->isVisible()) {
            fail(QStringLiteral("printing closed the companion window"));
        }
        if (journal->entries().size() != entries) {
            fail(QStringLiteral("printing changed the journal"));
        }
        QFile printed(target);
        if (!m_acceptPrint || missingFolder) {
            if (printed.exists()) {
                fail(QStringLiteral("a print %1 wrote %2")
                         .arg(m_acceptPrint ? QStringLiteral("that failed")
                                            : QStringLiteral("cancelled"),
                              target));
            }
            const QString said = !m_acceptPrint ? before
                                                : QStringLiteral("Не удалось напечатать в «%1»")
                                                      .arg(QDir::toNativeSeparators(target));
            if (status->text() != said) {
                fail(QStringLiteral("after a print the window says '%1'").arg(status->text()));
            }
            return;
        }
        if (!printed.open(QIODevice::ReadOnly) || !printed.read(5).startsWith("%PDF-")) {
            fail(QStringLiteral("an accepted print wrote no PDF to %1").arg(target));
        }
        printed.close();
        printed.remove();
        if (status->text() != QStringLiteral("Отправлено на печать") || status->isHidden()) {
            fail(QStringLiteral("after a print the window says '%1'").arg(status->text()));
        }
    }

    void teachingAction(frame::Companion *journal)
    {
        const Drawing drawing(*this, m_windowRandom);
        frame::CompanionWindow *companionWindow = journal->window();
        if (!companionWindow || !companionWindow->isVisible()) {
            if (!companionClosed()) {
                journal->openWindow();
            }
            return;
        }
        auto *open = companionWindow->findChild<QPushButton *>(QStringLiteral("openCheck"));
        auto *fold = companionWindow->findChild<QPushButton *>(QStringLiteral("foldAnswers"));
        auto *what = companionWindow->findChild<QComboBox *>(QStringLiteral("checkWhat"));
        auto *answer = companionWindow->findChild<QPlainTextEdit *>(QStringLiteral("checkAnswer"));
        auto *check = companionWindow->findChild<QPushButton *>(QStringLiteral("checkButton"));
        auto *verdict = companionWindow->findChild<QLabel *>(QStringLiteral("checkVerdict"));
        if (!open || !fold || !what || !answer || !check || !verdict) {
            fail(QStringLiteral("the companion window lacks its check"));
            return;
        }
        switch (pick(6)) {
        case 0:
            QTest::mouseClick(open, Qt::LeftButton);
            break;
        case 5:
            if (auto *asSystem
                = companionWindow->findChild<QCheckBox *>(QStringLiteral("asSystem"))) {
                QTest::mouseClick(asSystem, Qt::LeftButton);
            }
            break;
        case 1:
            QTest::mouseClick(fold, Qt::LeftButton);
            break;
        case 2:
            if (what->count() > 0) {
                what->setCurrentIndex(pick(what->count()));
            }
            break;
        case 3:
            if (answer->isVisible()) {
                answer->setFocus();
                if (pick(2)) {
                    answer->selectAll();
                }
                if (pick(3) == 0) {
                    QApplication::clipboard()->setText(
                        pick(2) ? randomBlock() : randomText().repeated(1 + pick(2000)));
                    QTest::keyClick(answer, Qt::Key_V, Qt::ControlModifier);
                } else {
                    testsupport::typeInto(answer, randomText());
                }
            }
            break;
        default:
            if (check->isVisible()) {
                QTest::mouseClick(check, Qt::LeftButton);
                if (what->count() > 0 && verdict->text().isEmpty()) {
                    fail(QStringLiteral("the check gave no verdict"));
                }
            }
        }
    }

    // The keys beside the mouse: a key between the cells in a field or cell, Enter on a button,
    // or one of the window's shortcuts wherever the focus is.
    void pressKeys()
    {
        const int what = pick(3);
        if (what == 0) {
            const auto edits = visible<QLineEdit>(m_main);
            if (edits.isEmpty()) {
                return;
            }
            QLineEdit *edit = edits[pick(int(edits.size()))];
            const QKeyCombination keys[] = {
                QKeyCombination(Qt::Key_Down),      QKeyCombination(Qt::Key_Up),
                QKeyCombination(Qt::Key_Return),    Qt::ShiftModifier | Qt::Key_Return,
                Qt::ControlModifier | Qt::Key_Home, Qt::ControlModifier | Qt::Key_End,
            };
            const QKeyCombination key = keys[pick(int(std::size(keys)))];
            edit->setFocus();
            QTest::keyClick(edit, key.key(), key.keyboardModifiers());
        } else if (what == 1) {
            const auto buttons = visible<QPushButton>(m_main);
            if (!buttons.isEmpty()) {
                QPushButton *button = buttons[pick(int(buttons.size()))];
                button->setFocus();
                QTest::keyClick(button, Qt::Key_Return);
            }
        } else {
            const QKeyCombination keys[] = {
                Qt::ControlModifier | Qt::Key_Return,
                Qt::ControlModifier | Qt::Key_S,
                Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_S,
                QKeyCombination(Qt::Key_F2),
                QKeyCombination(Qt::Key_F3),
                QKeyCombination(Qt::Key_F5),
                QKeyCombination(Qt::Key_F6),
                QKeyCombination(Qt::Key_F7),
                QKeyCombination(Qt::Key_F8),
                QKeyCombination(Qt::Key_F9),
            };
            const QKeyCombination key = keys[pick(int(std::size(keys)))];
            m_main->activateWindow();
            QWidget *target = QApplication::focusWidget();
            QTest::keyClick(target ? target : m_main, key.key(), key.keyboardModifiers());
        }
    }

    // A random block of random texts, sometimes one row or column larger than a grid holds, in
    // one of the forms a matrix paste accepts.
    QString randomBlock()
    {
        const int capacity = programName == QLatin1String("matrixops") ? 6 : 8;
        const int rows = 1 + pick(capacity + 1);
        const int columns = 1 + pick(capacity + 1);
        const int form = pick(6);
        QStringList lines;
        for (int r = 0; r < rows; ++r) {
            QStringList values;
            for (int c = 0; c < columns; ++c) {
                values << randomText();
            }
            switch (form) {
            case 0: // a spreadsheet's rows, sometimes with a trailing tab
                lines << values.join(QLatin1Char('\t'))
                        + (pick(2) ? QStringLiteral("\t") : QString());
                break;
            case 1:
                lines << values.join(QLatin1Char(';'));
                break;
            case 2: // the answer panel's rows
                lines << values.join(QStringLiteral(" | ")) + QStringLiteral(" | ");
                break;
            case 4: // a Python or Wolfram list
                lines << QStringLiteral("[") + values.join(QStringLiteral(", "))
                        + QStringLiteral("]");
                break;
            case 5: // a hostile row: many separators, control characters
                lines << QString(pick(2) ? 300 : 3, u'\t') + QChar(char16_t(pick(32)))
                        + values.join(QLatin1Char('\t'));
                break;
            default:
                lines << values.join(QStringLiteral(" & "));
            }
        }
        if (form == 4) {
            const bool numpy = pick(2);
            return (numpy ? QStringLiteral("array([") : QStringLiteral("["))
                + lines.join(QStringLiteral(",\n "))
                + (numpy ? QStringLiteral("])") : QStringLiteral("]"));
        }
        if (form == 3) {
            return QStringLiteral("\\begin{pmatrix}\n") + lines.join(QStringLiteral(" \\\\\n"))
                + QStringLiteral("\n\\end{pmatrix}");
        }
        return lines.join(pick(2) ? QStringLiteral("\r\n") : QStringLiteral("\n"))
            + (pick(2) ? QStringLiteral("\r\n") : QString());
    }

    // The matrix clipboard in a visible grid cell: a copy, or a random block pasted as the
    // matrix (Ctrl+Shift+V) or from the cell (Ctrl+V).
    void matrixClipboard()
    {
        static const QRegularExpression cellName(QStringLiteral("^[zq][1-8][1-8]$"));
        QList<QLineEdit *> cells;
        for (QLineEdit *edit : visible<QLineEdit>(m_main)) {
            if (cellName.match(edit->objectName()).hasMatch()) {
                cells << edit;
            }
        }
        if (cells.isEmpty()) {
            return;
        }
        QLineEdit *cell = cells[pick(int(cells.size()))];
        cell->setFocus();
        const int what = pick(3);
        if (what == 0) {
            QTest::keyClick(cell, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            return;
        }
        if (pick(3) != 0) {
            QApplication::clipboard()->setText(randomBlock());
        }
        if (what == 1) {
            // From the cell, or from a size field or the panel, which paste into a grid too.
            QWidget *from = cell;
            if (pick(4) == 0) {
                static const char *const others[] = { "aa", "bb", "Memo1" };
                from = m_main->findChild<QWidget *>(QString::fromLatin1(others[pick(3)]));
                from->setFocus();
            }
            QTest::keyClick(from, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
        }
        // Sometimes the paste is undone at once from the cell the focus is in.
        if (pick(3) == 0) {
            if (auto *focus = qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
                QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
            }
        }
        checkCells(cells);
    }

    // No cell holds a text longer than an operation writes or with a character no one can type.
    void checkCells(const QList<QLineEdit *> &cells)
    {
        for (QLineEdit *cell : cells) {
            const QString text = cell->text();
            if (text.size() > frame::longestCellText
                || !frame::untypeableCharacter(text).isEmpty()) {
                fail(QStringLiteral("cell %1 holds '%2'").arg(cell->objectName(), text.left(40)));
            }
        }
    }

    void checkSizes()
    {
        const bool ruleB = programName == QLatin1String("matrixops");
        QStringList fields = { QStringLiteral("aa"), QStringLiteral("bb") };
        if (ruleB) {
            fields << QStringLiteral("aa2") << QStringLiteral("bb2");
        }
        for (const QString &name : fields) {
            const QString text = m_main->findChild<QLineEdit *>(name)->text();
            bool ok = text.size() == 1;
            if (ok && ruleB) {
                ok = text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('6');
            } else if (ok) {
                ok = text[0] >= QLatin1Char('0'); // a digit, or a character after "9"
            }
            if (!ok) {
                fail(QStringLiteral("size field %1 holds '%2'").arg(name, text));
            }
        }
    }

    static QByteArray readAt(QFile &f, qint64 from, qint64 length)
    {
        return f.seek(from) ? f.read(length) : QByteArray();
    }

    // Checks every file in the home folder against what the last check knew, and learns what the
    // saves since then added.
    void checkSavedFiles()
    {
        std::map<QString, bool> seen;
        QDirIterator it(m_home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            seen[path] = true;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) {
                continue;
            }
            KnownFile &known = m_known[path];
            const qint64 size = f.size();
            if (size == known.size) {
                continue;
            }
            if (size < known.size || readAt(f, 0, known.head.size()) != known.head
                || readAt(f, known.size - known.tail.size(), known.tail.size()) != known.tail) {
                fail(QStringLiteral("a save altered what %1 held").arg(path));
                continue;
            }
            const QByteArray added = readAt(f, known.size, size - known.size);
            known.hash->addData(added);
            known.size = size;
            known.head = readAt(f, 0, std::min(size, window));
            known.tail = readAt(f, size - std::min(size, window), window);
        }
        for (const auto &[path, known] : m_known) {
            if (!seen.count(path)) {
                fail(QStringLiteral("a save removed %1").arg(path));
            }
        }
    }

public:
    // Reads every saved file once and compares it with all that the saves added to it.
    void checkSavedFilesWhole()
    {
        for (const auto &[path, known] : m_known) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) {
                fail(QStringLiteral("a save removed %1").arg(path));
                continue;
            }
            if (QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                != known.hash->result()) {
                fail(QStringLiteral("the saves altered what %1 held").arg(path));
            }
        }
    }

private:
    void answerModal(bool boxesOnly)
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_answered
            || boxesOnly != bool(qobject_cast<QMessageBox *>(modal))) {
            return;
        }
        m_answered = modal;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            ++boxes;
            bool known = false;
            for (const auto &re : m_allowed) {
                known = known || re.match(box->text()).hasMatch();
            }
            if (!known) {
                fail(QStringLiteral("unexpected message '%1'").arg(box->text()));
            }
            if (box->windowTitle() != QApplication::applicationDisplayName()) {
                fail(QStringLiteral("message box caption '%1'").arg(box->windowTitle()));
            }
            box->done(QMessageBox::Ok);
            return;
        }
        auto *dialog = qobject_cast<QDialog *>(modal);
        if (!dialog) {
            return;
        }
        if (dialog->inherits("QPrintDialog")) {
            m_printDialogShown = true;
            if (m_acceptPrint) {
                dialog->accept();
            } else {
                dialog->reject();
            }
            m_answered = nullptr;
            return;
        }
        const QString name = dialog->objectName();
        if (name == QLatin1String("Form2") || name == QLatin1String("Form5")) {
            auto *drive = dialog->findChild<QLineEdit *>(QStringLiteral("Edit1"));
            auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("Edit2"));
            // Mostly the home drive and a few names in it, sometimes a bad drive or folder.
            const int what = pick(10);
            drive->setText(what == 0 ? QStringLiteral("QQ") : QStringLiteral("C"));
            const QStringList names = { QStringLiteral("a.txt"),
                                        QStringLiteral("b.txt"),
                                        QStringLiteral("sub\\c.txt"),
                                        QStringLiteral("none\\d.txt"),
                                        QString(),
                                        QStringLiteral("sub") };
            file->setText(names[pick(int(names.size()))]);
            if (pick(6) == 0) {
                dialog->close();
            } else {
                ++saves;
                QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Button1")),
                                  Qt::LeftButton);
            }
            checkSavedFiles();
        } else if (name == QLatin1String("Form3")) {
            auto *slider = dialog->findChild<QSlider *>(QStringLiteral("TrackBar1"));
            slider->setFocus();
            const Qt::Key keys[]
                = { Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End };
            QTest::keyClick(slider, keys[pick(5)]);
            dialog->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentIndex(pick(3));
            if (pick(2)) {
                QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Button2")),
                                  Qt::LeftButton);
            }
            if (pick(2)) {
                QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Button3")),
                                  Qt::LeftButton);
            }
        }
        if (dialog->isVisible()) {
            dialog->close();
        }
        // The dialogs live on and come back as the same widget at their next showing.
        m_answered = nullptr;
    }
};

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomActions()
    {
        const testsupport::TempHome home; // HOME points at it until the end of the soak
        QVERIFY(home.isValid());
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("sub")));

        const quint32 seed = qEnvironmentVariableIsSet("MW_SOAK_SEED")
            ? quint32(qEnvironmentVariableIntValue("MW_SOAK_SEED"))
            : QRandomGenerator::global()->generate();
        const int steps = qEnvironmentVariableIsSet("MW_SOAK_STEPS")
            ? qEnvironmentVariableIntValue("MW_SOAK_STEPS")
            : 4000;

        PROGRAM::Program program;
        program.form1.show();
        if (qEnvironmentVariable("MW_SOAK_COMPANION") == QLatin1String("open")) {
            frame::companionOf(&program.form1)->openWindow();
        }
        Soak soak(seed, home.path());
        QElapsedTimer clock;
        clock.start();
        soak.run(&program.form1, steps);
        soak.checkSavedFilesWhole();
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        qInfo("soak of %s: seed %u, %d actions, %d message boxes, %d saves, %d prints (%d "
              "accepted), %d pauses, %.1f s, %.3f ms per action",
              PROGRAM_NAME, seed, soak.actions, soak.boxes, soak.saves, soak.prints,
              soak.printsAccepted, soak.pauses, seconds,
              soak.actions > 0 ? seconds * 1000 / soak.actions : 0.0);
        QVERIFY2(soak.failure.isEmpty(),
                 qPrintable(QStringLiteral("seed %1 (set MW_SOAK_SEED to repeat): %2")
                                .arg(seed)
                                .arg(soak.failure)));
        // Closed for the companion benchmark's baseline: it never opened.
        if (qEnvironmentVariable("MW_SOAK_COMPANION") == QLatin1String("closed")) {
            QVERIFY(!frame::companionOf(&program.form1)->window());
        }
        // Still answering: the reset button works on the whole grid.
        auto *reset = program.form1.findChild<QPushButton *>(QStringLiteral("Button4"));
        QVERIFY(reset);
        QTest::mouseClick(reset, Qt::LeftButton);
        QCOMPARE(program.form1.findChild<QLineEdit *>(QStringLiteral("z11"))->text(),
                 QStringLiteral("0"));
    }
};

int main(int argc, char **argv)
{
    frame::Application app(argc, argv, PROGRAM::applicationTitle());
    SoakTest test;
    // The offscreen platform's notices would fill Qt Test's warning limit on a long soak and hide
    // the count line; a limit given on the command line still wins.
    QStringList arguments = app.arguments();
    if (!arguments.contains(QStringLiteral("-maxwarnings"))) {
        arguments << QStringLiteral("-maxwarnings") << QStringLiteral("0");
    }
    return QTest::qExec(&test, arguments);
}

#include "tst_soak.moc"
