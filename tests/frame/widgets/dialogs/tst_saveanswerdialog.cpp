/*
 * Checks that a save dialog appends an answer panel's lines to a file, and that a failure shows
 * one message box and leaves the dialog open with its fields as typed. Drive C is the home folder,
 * which main points at a temporary folder before the application starts; init empties that folder
 * before each test row. The tests build their own Fixture, fill the panel, set the count, click OK
 * and compare the file byte for byte, so the home folder is the state they share. Failures come
 * from real system conditions: a full device, a file size limit, a read-only file and a pipe whose
 * reader stops.
 */
#include "frame/widgets/dialogs/saveanswerdialog.h"

#include "frame/core/base/errors.h"
#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/window/fonts.h"
#include "support/savedialogs.h"
#include "support/savefiles.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <chrono>
#include <csignal>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using frame::AnswerPanel;
using frame::SaveDialogLayout;
using frame::TForm2;
using testsupport::buttonOf;
using testsupport::editOf;
using testsupport::readBytes;
using testsupport::SeenBox;
using testsupport::typeOver;
using testsupport::writeBytes;

// Lets a test data column carry the layout struct through addColumn and QFETCH; the macro has to
// stand at global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(SaveDialogLayout)

namespace {

// The base layout: members not set here keep the struct's defaults. The two other layouts start
// from this one and change only what differs, so an edit here reaches them and the expected
// positions in layout_data.
SaveDialogLayout triangulatorLayout()
{
    SaveDialogLayout layout;
    layout.caption = QStringLiteral("Сохранить ответ");
    layout.position = QPoint(232, 362);
    layout.defaultFileName = QStringLiteral("1.txt");
    return layout;
}

// The layout with a second button, which is why the test of closing through "Отмена" uses it.
SaveDialogLayout minorlisterLayout()
{
    SaveDialogLayout layout = triangulatorLayout();
    layout.position = QPoint(231, 449);
    layout.defaultFileName = QStringLiteral("3.txt");
    layout.cancelButton = true;
    return layout;
}

SaveDialogLayout matrixopsLayout()
{
    SaveDialogLayout layout = triangulatorLayout();
    layout.caption = QStringLiteral("Сохранить");
    layout.position = QPoint(735, 326);
    layout.promptLabel = false;
    layout.dialogFontOk = true;
    return layout;
}

// A main window with an answer panel and the dialog. The count is n, or the conversion error of
// a letter in a size field while letter is set.
struct Fixture
{
    // The count is a callback that reads letter and n when the dialog calls it, so a test may set
    // both after the fixture is built. The callback holds this, so a Fixture must stay where it
    // was constructed.
    explicit Fixture(const SaveDialogLayout &layout = triangulatorLayout())
        : panel(new AnswerPanel(&window))
        , dialog(
              layout, panel,
              [this] {
                  if (letter) {
                      throw frame::EConvertError::notInteger(QStringLiteral("a"));
                  }
                  return n;
              },
              &window)
    {
        window.resize(400, 300);
        window.show();
        dialog.show();
    }

    // The panel's text lines, built with the panel's own operations.
    void setLines(const QStringList &lines)
    {
        panel->clear();
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                panel->addLine();
            }
            panel->append(lines[i]);
        }
    }

    // Clicks "OK"; returns the message boxes the click showed, each closed with OK.
    QList<SeenBox> clickOk()
    {
        return testsupport::clickAndCloseBoxes(testsupport::buttonOf(&dialog, "Button1"));
    }

    // Member order matters. The window comes first because the panel and the dialog take it as
    // parent, and the dialog comes last because it uses the panel. Destruction runs in reverse, so
    // the dialog is gone before the window deletes its remaining children; otherwise the window
    // would try to delete a member object.
    QWidget window;
    // Owned by window through the parent link, so it is not deleted here.
    AnswerPanel *panel;
    int n = 0;
    bool letter = false;
    TForm2 dialog;
};

QFont fontOf(const QWidget *widget)
{
    return widget->font();
}

} // namespace

class TestSaveAnswerDialog : public QObject
{
    Q_OBJECT

public:
    // Keeps only a reference, so the home folder has to outlive the test object; main declares it
    // first.
    explicit TestSaveAnswerDialog(const testsupport::TempHome &home)
        : m_home(home)
    { }

private:
    const testsupport::TempHome &m_home;

    QString answerFile(const QString &name = QStringLiteral("1.txt")) const
    {
        return m_home.file(name);
    }

    // The size check comes first because a failed QCOMPARE returns at once, so boxes[0] is read
    // only when there is one box. That return leaves just this helper: the caller goes on with its
    // own checks. The plain text format keeps a message from being read as markup.
    void checkOneError(const QList<SeenBox> &boxes, const QString &message)
    {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, message);
        QCOMPARE(boxes[0].textFormat, Qt::PlainText);
        QCOMPARE(boxes[0].title, QApplication::applicationDisplayName());
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // As the programs' application does (here after the test run's crash handler has taken
        // the signal): a pipe whose reader has gone fails the write.
        std::signal(SIGPIPE, SIG_IGN);
        QVERIFY(m_home.isValid());
        // Proves that the home folder Qt sees is the temporary one; the tests below write files
        // there under drive C.
        QCOMPARE(QDir::homePath(), m_home.path());
    }

    // QTest calls this before each data row as well as each plain test, so a 1.txt left by one row
    // is not appended to by the next.
    void init() { m_home.clear(); }

    // The two numbers are what varies between the layouts. Without the prompt the fields move up
    // from 35 to 32, and with a second button OK moves left from 94 to 46, ending at 121, 21
    // pixels before "Отмена" at 142.
    void layout_data()
    {
        QTest::addColumn<SaveDialogLayout>("layout");
        QTest::addColumn<int>("fieldsTop");
        QTest::addColumn<int>("okLeft");
        QTest::addColumn<QString>("fileName");

        QTest::newRow("triangulator") << triangulatorLayout() << 35 << 94 << "1.txt";
        QTest::newRow("minorlister, with Отмена") << minorlisterLayout() << 35 << 46 << "3.txt";
        QTest::newRow("matrixops, without the prompt") << matrixopsLayout() << 32 << 94 << "1.txt";
    }

    void layout()
    {
        QFETCH(SaveDialogLayout, layout);
        QFETCH(int, fieldsTop);
        QFETCH(int, okLeft);
        QFETCH(QString, fileName);
        Fixture f(layout);
        TForm2 &d = f.dialog;

        QCOMPARE(d.objectName(), QStringLiteral("Form2"));
        QCOMPARE(d.windowTitle(), layout.caption);
        QCOMPARE(d.pos(), layout.position);
        QCOMPARE(d.size(), QSize(272, 105)); // 280 x 132 less the frame
        QCOMPARE(fontOf(&d).family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(fontOf(&d).pixelSize(), 11);

        auto *prompt = d.findChild<QLabel *>(QStringLiteral("Label2"));
        // Whether the label exists has to match the layout, so its absence is a checked result too
        // and the look is compared only when it is there.
        QCOMPARE(prompt != nullptr, layout.promptLabel);
        if (prompt) {
            QCOMPARE(prompt->text(), QStringLiteral("Укажите путь для сохранения"));
            QCOMPARE(prompt->geometry(), QRect(16, 6, 241, 21));
            QCOMPARE(prompt->font().family(), QStringLiteral("Times New Roman"));
            QCOMPARE(prompt->font().pixelSize(), 19);
        }
        QLineEdit *drive = editOf(&d, "Edit1");
        QLineEdit *name = editOf(&d, "Edit2");
        auto *colon = d.findChild<QLabel *>(QStringLiteral("Label1"));
        // Stops the test here if a field was not found, before the pointers are used below.
        QVERIFY(drive && name && colon);
        QCOMPARE(drive->text(), QStringLiteral("C"));
        QCOMPARE(drive->geometry(), QRect(16, fieldsTop, 17, 21));
        QCOMPARE(colon->text(), QStringLiteral(":\\"));
        QCOMPARE(colon->geometry(), QRect(32, fieldsTop - 3, 10, 24));
        QCOMPARE(colon->font().pixelSize(), 19);
        QCOMPARE(name->text(), fileName);
        QCOMPARE(name->geometry(), QRect(43, fieldsTop, 206, 21));
        QCOMPARE(drive->font().pixelSize(), 11);

        QPushButton *ok = buttonOf(&d, "Button1");
        QVERIFY(ok);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->geometry(), QRect(okLeft, 64, 75, 25));
        QCOMPARE(ok->font().pixelSize(), layout.dialogFontOk ? 11 : 19);
        QPushButton *cancel = buttonOf(&d, "Button2");
        QCOMPARE(cancel != nullptr, layout.cancelButton);
        if (cancel) {
            QCOMPARE(cancel->text(), QStringLiteral("Отмена"));
            QCOMPARE(cancel->geometry(), QRect(142, 64, 75, 25));
            QCOMPARE(cancel->font().family(), QStringLiteral("Times New Roman"));
        }

        // Tab order: Edit1, Edit2, OK (, Отмена), then round to Edit1.
        QList<QWidget *> chain{ drive };
        // The focus chain is a ring through the whole window, including widgets that Tab skips.
        // The walk ends on coming back to the drive field and keeps only the dialog's own widgets
        // that accept Tab, so labels do not appear in the result.
        for (QWidget *w = drive->nextInFocusChain(); w != drive; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && d.isAncestorOf(w)) {
                chain << w;
            }
        }
        QList<QWidget *> expected{ drive, name, ok };
        if (cancel) {
            expected << cancel;
        }
        QCOMPARE(chain, expected);
    }

    void blocks_data()
    {
        QTest::addColumn<QByteArray>("existing"); // null: no file
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("n");
        QTest::addColumn<QByteArray>("expected");

        const QStringList answer{ "+", "1 | 2 | ", "3 | 4 | " };
        const QByteArray block("+\r\n1 | 2 | \r\n3 | 4 | \r\n\r\n");
        QTest::newRow("new file: lines 0 to n, then the empty line")
            << QByteArray() << answer << 2 << block;
        QTest::newRow("existing file appended after its last byte")
            << QByteArray("old\r\n") << answer << 2 << QByteArray("old\r\n") + block;
        QTest::newRow("file without a final line break joins its last line")
            << QByteArray("old") << answer << 2 << QByteArray("old") + block;
        QTest::newRow("blanks at the line ends kept")
            << QByteArray() << QStringList{ "  a  ", "b " } << 1
            << QByteArray("  a  \r\nb \r\n\r\n");
        QTest::newRow("lines past the panel are empty")
            << QByteArray() << QStringList{ "1" } << 3 << QByteArray("1\r\n\r\n\r\n\r\n\r\n");
        QTest::newRow("empty panel")
            << QByteArray() << QStringList{ "" } << 3 << QByteArray("\r\n\r\n\r\n\r\n\r\n");
        // Here n = 2 would end at "c", but the panel's last line is number 3, so "d" is written as
        // well.
        QTest::newRow("count below the panel still writes every line")
            << QByteArray() << QStringList{ "a", "b", "c", "d" } << 2
            << QByteArray("a\r\nb\r\nc\r\nd\r\n\r\n");
        QTest::newRow("panel ending with a line break keeps its empty last line")
            << QByteArray() << QStringList{ "a", "" } << 0 << QByteArray("a\r\n\r\n\r\n");
    }

    void blocks()
    {
        QFETCH(QByteArray, existing);
        QFETCH(QStringList, lines);
        QFETCH(int, n);
        QFETCH(QByteArray, expected);
        // A null array means that the file must not exist beforehand, so the save has to create
        // it.
        if (!existing.isNull()) {
            QVERIFY(writeBytes(answerFile(), existing));
        }
        Fixture f;
        f.setLines(lines);
        f.n = n;
        QCOMPARE(f.clickOk().size(), 0);
        QCOMPARE(readBytes(answerFile()), expected);
        QVERIFY(!f.dialog.isVisible());
    }

    // Modal showings as from the panel's save button: what was typed stays for the next one.
    void fieldsKeptAndBlocksAppendedAcrossShowings()
    {
        Fixture f;
        // The fixture has already shown the dialog without modality, and Qt applies a change of
        // modality only to a window that is shown anew, so it is hidden before exec().
        f.dialog.hide();
        f.setLines({ "x" });
        f.n = 0;
        QStringList seenNames;
        for (int showing = 0; showing < 2; ++showing) {
            testsupport::answerModals([&] { f.dialog.exec(); },
                                      [&](QWidget *modal) {
                                          // Only the dialog itself is answered; for another modal
                                          // window, such as a message box, the fields looked up
                                          // below would not be there.
                                          if (modal != &f.dialog) {
                                              return;
                                          }
                                          QLineEdit *name = editOf(modal, "Edit2");
                                          seenNames << name->text();
                                          if (showing == 0) {
                                              typeOver(name, QStringLiteral("notes.txt"));
                                          }
                                          // A successful save hides the dialog and so ends exec(),
                                          // which lets the loop reach the second showing. Both
                                          // showings save to notes.txt, hence the block "x", line
                                          // break, empty line twice in one file.
                                          QTest::mouseClick(buttonOf(modal, "Button1"),
                                                            Qt::LeftButton);
                                      });
        }
        QCOMPARE(seenNames, (QStringList{ "1.txt", "notes.txt" }));
        QCOMPARE(editOf(&f.dialog, "Edit1")->text(), QStringLiteral("C"));
        QCOMPARE(readBytes(answerFile(QStringLiteral("notes.txt"))),
                 QByteArray("x\r\n\r\nx\r\n\r\n"));
        QCOMPARE(m_home.entries(), QStringList{ "notes.txt" });
    }

    // The file-name field tells where a save would write, following what is typed; looking
    // writes nothing.
    void fileNameTooltipFollowsTyping()
    {
        Fixture f;
        QLineEdit *drive = editOf(&f.dialog, "Edit1");
        QLineEdit *name = editOf(&f.dialog, "Edit2");
        QCOMPARE(name->toolTip(),
                 QStringLiteral("Будет создан файл ") + answerFile(QStringLiteral("1.txt")));
        // The typed backslash turns into a slash in the path shown, and the tooltip names the
        // folder that does not exist.
        typeOver(name, QStringLiteral("sub\\2.txt"));
        QCOMPARE(name->toolTip(),
                 answerFile(QStringLiteral("sub/2.txt")) + QStringLiteral("\nПапки ")
                     + answerFile(QStringLiteral("sub"))
                     + QStringLiteral(" нет: сохранить не удастся"));
        // The name is still sub\2.txt, whose folder does not exist either, yet the tooltip tells
        // only of the drive: that problem comes first.
        typeOver(drive, QStringLiteral("CD"));
        QCOMPARE(name->toolTip(), QStringLiteral("Диска «CD:» нет: сохранить не удастся"));
        QCOMPARE(m_home.entries(), QStringList());
    }

    // No button is the default one: Enter in a field neither saves nor closes.
    void enterInAFieldDoesNotSave()
    {
        Fixture f;
        f.setLines({ "x" });
        QTest::keyClick(editOf(&f.dialog, "Edit2"), Qt::Key_Return);
        QVERIFY(f.dialog.isVisible());
        QCOMPARE(m_home.entries(), QStringList());
    }

    void closingWithoutSavingWritesNothing_data()
    {
        QTest::addColumn<bool>("cancelButton");
        QTest::newRow("window frame") << false;
        QTest::newRow("Отмена") << true;
    }

    void closingWithoutSavingWritesNothing()
    {
        QFETCH(bool, cancelButton);
        Fixture f(minorlisterLayout());
        f.dialog.hide();
        f.setLines({ "x" });
        bool closed = false;
        testsupport::answerModals(
            [&] {
                f.dialog.exec();
                // Reached only once exec() has returned, so the flag shows that the button or the
                // window frame really ended the modal loop.
                closed = true;
            },
            [&](QWidget *modal) {
                if (modal != &f.dialog) {
                    return;
                }
                if (cancelButton) {
                    QTest::mouseClick(buttonOf(modal, "Button2"), Qt::LeftButton);
                } else {
                    modal->close();
                }
            });
        QVERIFY(closed);
        QCOMPARE(m_home.entries(), QStringList());
    }

    // Two kinds of failure: a path that leads nowhere or is too long gives "Invalid filename.",
    // and a path that names an existing folder gives "File access denied."
    void openErrors_data()
    {
        QTest::addColumn<QString>("drive");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");

        QTest::newRow("missing folder") << "C"
                                        << "nodir\\1.txt"
                                        << "Invalid filename.";
        QTest::newRow("drive without a mount point") << "Q"
                                                     << "1.txt"
                                                     << "Invalid filename.";
        QTest::newRow("two letters as the drive") << "CD"
                                                  << "1.txt"
                                                  << "Invalid filename.";
        QTest::newRow("emptied drive") << ""
                                       << "1.txt"
                                       << "Invalid filename.";
        QTest::newRow("emptied name: the root folder") << "C"
                                                       << ""
                                                       << "File access denied.";
        QTest::newRow("path naming a folder") << "C"
                                              << "sub"
                                              << "File access denied.";
        // The drive letter, the colon and the backslash count too: 3 + 257 = 260. The last test
        // saves with 259, so the two mark both sides of the limit.
        QTest::newRow("260-character path") << "C" << QString(257, u'a') << "Invalid filename.";
    }

    void openErrors()
    {
        QFETCH(QString, drive);
        QFETCH(QString, name);
        QFETCH(QString, message);
        // Drive Q stands for a drive without a mount point, so the row means nothing on a machine
        // where /mnt/q exists.
        if (drive == QLatin1String("Q") && QFileInfo::exists(QStringLiteral("/mnt/q"))) {
            QSKIP("/mnt/q exists on this machine");
        }
        QVERIFY(QDir(m_home.path()).mkdir(QStringLiteral("sub")));
        // Taken after sub is created, so the later comparison shows that the failed save added or
        // removed nothing in the home folder.
        const QStringList before = m_home.entries();
        Fixture f;
        f.setLines({ "x" });
        typeOver(editOf(&f.dialog, "Edit1"), drive);
        typeOver(editOf(&f.dialog, "Edit2"), name);

        checkOneError(f.clickOk(), message);
        QVERIFY(f.dialog.isVisible());
        QCOMPARE(editOf(&f.dialog, "Edit1")->text(), drive);
        QCOMPARE(editOf(&f.dialog, "Edit2")->text(), name);
        QCOMPARE(m_home.entries(), before);
        QVERIFY(QDir(m_home.file(QStringLiteral("sub"))).isEmpty());
    }

    void readOnlyFileIsUnchanged()
    {
        QVERIFY(writeBytes(answerFile(), "keep"));
        testsupport::ReadOnlyFile readOnly(answerFile());
        // Without the protection in force the write could succeed and the test would prove
        // nothing, so it is skipped with the helper's reason.
        if (!readOnly.active()) {
            QSKIP(qPrintable(readOnly.reason()));
        }
        Fixture f;
        f.setLines({ "x" });
        checkOneError(f.clickOk(), QStringLiteral("File access denied."));
        QVERIFY(f.dialog.isVisible());
        QCOMPARE(readBytes(answerFile()), QByteArray("keep"));
    }

    void fullDisk()
    {
        // On Linux /dev/full opens for writing but fails each write with error 28, no space left.
        // The failure therefore comes from writing through the link and not from opening the file.
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), answerFile()));
        Fixture f;
        f.setLines({ "x" });
        checkOneError(f.clickOk(), QStringLiteral("I/O error 28."));
        QVERIFY(f.dialog.isVisible());
    }

    // The file stops growing during the second line: the first line and what of the second
    // reached the file stay; after the limit is lifted a second OK appends the whole block.
    void writeFailurePartWay()
    {
        Fixture f;
        f.setLines({ "abcd", "efgh", "ijkl" });
        f.n = 2;
        {
            // "abcd" with its line break takes 6 of the 8 bytes, so 2 bytes of "efgh" still fit
            // and the file ends in "ef". The limit lasts until the closing brace, before the
            // second click.
            testsupport::FileSizeLimit limit(8);
            QVERIFY(limit.active());
            checkOneError(f.clickOk(), QStringLiteral("I/O error 27."));
        }
        QVERIFY(f.dialog.isVisible());
        QCOMPARE(editOf(&f.dialog, "Edit2")->text(), QStringLiteral("1.txt"));
        QCOMPARE(readBytes(answerFile()), QByteArray("abcd\r\nef"));
        QCOMPARE(f.clickOk().size(), 0);
        // The second save does not resume or clean up: it appends the whole block straight after
        // the "ef" left by the first one.
        QCOMPARE(readBytes(answerFile()), QByteArray("abcd\r\nefabcd\r\nefgh\r\nijkl\r\n\r\n"));
        QVERIFY(!f.dialog.isVisible());
    }

    void pipeFailures_data()
    {
        QTest::addColumn<bool>("readsALittle"); // else it never reads
        QTest::addColumn<QString>("message");
        QTest::newRow("reader reads a little, then ends") << true << "I/O error 32.";
        QTest::newRow("reader never reads") << false << "I/O error 11.";
    }

    // Saving 100 KB, more than a pipe holds, into a FIFO in the home folder: the program goes
    // on, the window answers again within about two seconds, and the dialog stays open with the
    // fields as typed.
    void pipeFailures()
    {
        QFETCH(bool, readsALittle);
        QFETCH(QString, message);
        const QString path = m_home.file(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // Opened before the save so that the FIFO has a reader when the dialog opens it for
        // writing. O_NONBLOCK makes this open return without waiting for a writer, and makes the
        // reads in the thread below return at once.
        const int reader
            = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        QVERIFY(reader >= 0);
        Fixture f;
        QStringList lines;
        for (int i = 0; i < 1000; ++i) {
            lines << QStringLiteral("%1 | ").arg(i).repeated(14).left(98);
        }
        f.setLines(lines);
        f.n = 999;
        typeOver(editOf(&f.dialog, "Edit2"), QStringLiteral("pipe"));
        std::thread readerThread;
        if (readsALittle) {
            // The reader takes the first bytes the save writes, then goes. Until the save has
            // opened the FIFO a read finds no writer (0) or nothing yet (EAGAIN) and waits.
            readerThread = std::thread([reader] {
                char buffer[1000];
                // At least 1 ms a try gives the save some ten seconds to begin; after that the
                // thread closes its end anyway, so the join below cannot wait forever.
                for (int tries = 0; tries < 10000; ++tries) {
                    if (::read(reader, buffer, sizeof buffer) > 0) {
                        break;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                ::close(reader);
            });
        }
        QElapsedTimer clock;
        clock.start();
        const QList<SeenBox> boxes = f.clickOk();
        // Read before the join, so only the click and its message box are timed and not the
        // reader's end.
        const qint64 elapsed = clock.elapsed();
        // The thread is joined before the checks below, because a failed check returns from the
        // function and destroying a thread that is still joinable ends the program. The descriptor
        // is closed once: by the thread if it ran, otherwise here.
        if (readerThread.joinable()) {
            readerThread.join();
        } else {
            ::close(reader);
        }
        qInfo("%s after %lld ms", qPrintable(message), elapsed);
        checkOneError(boxes, message);
        QVERIFY2(elapsed < 3000, qPrintable(QString::number(elapsed)));
        QVERIFY(f.dialog.isVisible());
        QCOMPARE(editOf(&f.dialog, "Edit1")->text(), QStringLiteral("C"));
        QCOMPARE(editOf(&f.dialog, "Edit2")->text(), QStringLiteral("pipe"));
    }

    void sizeFieldDoesNotConvert_data()
    {
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("new file is created and stays empty") << QByteArray() << QByteArray("");
        QTest::newRow("existing file unchanged") << QByteArray("old") << QByteArray("old");
    }

    // The count is converted only after the file has been opened, so a failed conversion can leave
    // a new, empty file behind, while an existing one keeps its bytes and gets no line.
    void sizeFieldDoesNotConvert()
    {
        QFETCH(QByteArray, existing);
        QFETCH(QByteArray, after);
        if (!existing.isNull()) {
            QVERIFY(writeBytes(answerFile(), existing));
        }
        Fixture f;
        f.setLines({ "x" });
        f.letter = true;
        checkOneError(f.clickOk(), QStringLiteral("'a' is not a valid integer value."));
        QVERIFY(f.dialog.isVisible());
        QCOMPARE(readBytes(answerFile()), after);
    }

    // Typed into the panel and into the file name: written in UTF-8, without a byte-order mark.
    void cyrillicTextWrittenByteForByte()
    {
        Fixture f;
        f.panel->setFocus();
        testsupport::typeText(f.panel, QStringLiteral("Ответ: ж"));
        QTest::keyClick(f.panel, Qt::Key_Return);
        testsupport::typeText(f.panel, QStringLiteral("ё Ё"));
        QCOMPARE(f.panel->lineAt(0), QStringLiteral("Ответ: ж"));
        // Return made a second line, number 1, so both typed lines are within the count.
        f.n = 1;
        typeOver(editOf(&f.dialog, "Edit2"), QStringLiteral("ответ.txt"));
        QCOMPARE(f.clickOk().size(), 0);
        QCOMPARE(m_home.entries(), QStringList{ QStringLiteral("ответ.txt") });
        // Compares the name's bytes as well, since the file name has to be UTF-8 just as the
        // contents are.
        QCOMPARE(QDir(m_home.path()).entryList(QDir::Files).constFirst().toUtf8(),
                 QByteArray("\xD0\xBE\xD1\x82\xD0\xB2\xD0\xB5\xD1\x82.txt"));
        QCOMPARE(readBytes(m_home.file(QStringLiteral("ответ.txt"))),
                 QByteArray("\xD0\x9E\xD1\x82\xD0\xB2\xD0\xB5\xD1\x82: \xD0\xB6\r\n"
                            "\xD1\x91 \xD0\x81\r\n\r\n"));
    }

    void pathOf259Characters()
    {
        // The 256 characters after "C:\" are split over a folder and a file, 100 + 1 + 155,
        // because Linux file systems commonly allow at most 255 bytes in one name.
        const QString folder(100, u'f');
        const QString file = QString(151, u'n') + QStringLiteral(".txt");
        QVERIFY(QDir(m_home.path()).mkdir(folder));
        Fixture f;
        f.setLines({ "x" });
        typeOver(editOf(&f.dialog, "Edit2"), folder + QLatin1Char('\\') + file);
        QCOMPARE(1 + 2 + editOf(&f.dialog, "Edit2")->text().size(), 259);
        QCOMPARE(f.clickOk().size(), 0);
        QCOMPARE(readBytes(m_home.file(folder + QLatin1Char('/') + file)), QByteArray("x\r\n\r\n"));
    }
};

// The order is needed: the home folder is set before QApplication is created, the font
// substitutions are installed before a dialog is built, and home is declared first so that it is
// removed last, after the test object that refers to it.
int main(int argc, char **argv)
{
    // Drive C is the home folder: point it at a temporary one before the application starts.
    testsupport::TempHome home;
    QApplication app(argc, argv);
    frame::installFontSubstitutions();
    TestSaveAnswerDialog test(home);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_saveanswerdialog.moc"
