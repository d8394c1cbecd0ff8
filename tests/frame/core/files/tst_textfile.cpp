/*
 * Checks, on the real file system, how a typed drive and path become a file name and how text is
 * appended to that file line by line, with the error code of each kind of failure. init() gives
 * every test function and data row an empty home folder, and at() builds the paths inside it.
 * Failures are mostly read through inOutCodeOf(), which turns a raised error into a number to
 * compare. HOME, the create hook and the resource limits belong to the whole process, so the tests
 * that change them put them back before the next test can be affected.
 */
#include "frame/core/base/errors.h"
#include "frame/core/files/textfile.h"

#include "support/savefiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <barrier>
#include <cerrno>
#include <csignal>
#include <functional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using frame::EInOutError;
using frame::TextFile;
using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

// Counts the entries of /proc/self/fd; QDir::System is needed to list descriptors that lead to
// pipes, sockets and devices. Reading the folder may itself take a descriptor, so a single count
// means little, and the tests compare two counts taken the same way.
int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// Runs action and returns the code of the EInOutError it raises, or -1 when it raises none.
int inOutCodeOf(const std::function<void()> &action)
{
    // Just this one type is caught. Any other exception travels on to the caller, so it cannot
    // pass for a code or for success.
    try {
        action();
    } catch (const EInOutError &error) {
        return error.code();
    }
    return -1;
}

// The account's home folder from the password database; empty where there is none.
QString accountHome()
{
    const passwd *entry = ::getpwuid(::getuid());
    // The entry lies in storage that a later getpwuid may overwrite, so the name is copied into a
    // QString at once.
    return entry && entry->pw_dir ? QFile::decodeName(entry->pw_dir) : QString();
}

// Sets or unsets HOME while it lives; the value before comes back afterwards.
class HomeVariable
{
public:
    explicit HomeVariable(const char *value)
        : m_old(qgetenv("HOME"))
        , m_wasSet(qEnvironmentVariableIsSet("HOME"))
    {
        // A null pointer unsets the variable and "" sets it to nothing. These are two different
        // states of the environment, and both are tested.
        if (value) {
            qputenv("HOME", value);
        } else {
            qunsetenv("HOME");
        }
    }
    ~HomeVariable()
    {
        if (m_wasSet) {
            qputenv("HOME", m_old);
        } else {
            qunsetenv("HOME");
        }
    }
    // A copy would put the old value back a second time, at the end of its own life.
    HomeVariable(const HomeVariable &) = delete;
    HomeVariable &operator=(const HomeVariable &) = delete;

private:
    QByteArray m_old;
    // Kept beside m_old because an unset HOME and an empty one both read as empty, yet have to be
    // restored differently.
    bool m_wasSet;
};

// What the create hook puts at the path before the writer's own create: another program's file,
// a link to nothing, or a folder.
QString appearing;

// The hook receives only the path, so the test chooses what to make through the global above. A
// value that matches none of the three names makes nothing.
void createInBetween(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (appearing == QLatin1String("file")) {
        // O_EXCL makes this create fail if something is already at the path, so the hook writes
        // only into a file it has made itself.
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            [[maybe_unused]] const ssize_t written = ::write(fd, "other\r\n", 7);
            ::close(fd);
        }
    } else if (appearing == QLatin1String("dangling link")) {
        // The target is relative, so it would lie beside the link in the home folder, where the
        // test later looks for it.
        [[maybe_unused]] const int linked = ::symlink("target.txt", native.constData());
    } else if (appearing == QLatin1String("folder")) {
        ::mkdir(native.constData(), 0755);
    }
}

// The lines a save into a pipe writes: numbered, 100 bytes each with the line break.
QString pipeLine(int i)
{
    // Six digits, a blank and 91 letters make 98 bytes, and CR LF makes 100. The leading zeros
    // keep the lines equally long, and the numbers show a lost or exchanged line.
    return QStringLiteral("%1 ").arg(i, 6, 10, QLatin1Char('0')) + QString(91, u'x');
}

} // namespace

// init() runs before each test function and each data row, so a test finds no files of an earlier
// one. Failing checks return from the function at once, which is why several tests undo their
// changes to the process before they compare.
class TestTextFile : public QObject
{
    Q_OBJECT

private:
    testsupport::TempHome m_dir; // where immutable files work, when a file system at hand has them
    // A folder inside m_dir rather than m_dir itself, so that it can be removed and made afresh
    // while the temporary folder stays.
    QString m_home;

    QString at(const QString &name) const { return m_home + QLatin1Char('/') + name; }
    // Pipes and links to nothing must show up too, hence QDir::System; sorting by name makes two
    // listings comparable.
    QStringList entries() const
    {
        return QDir(m_home).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // As the programs do: a pipe whose reader has gone fails the write instead of ending us.
        std::signal(SIGPIPE, SIG_IGN);
    }

    void init()
    {
        QVERIFY(m_dir.isValid());
        m_home = m_dir.file(QStringLiteral("home"));
        // Clears what the test before left behind. On the first call there is nothing to remove,
        // and mkpath below makes the folder.
        QDir(m_home).removeRecursively();
        QVERIFY(QDir().mkpath(m_home));
    }

    void mapDrivePath_data()
    {
        QTest::addColumn<QString>("drive");
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QString>("expected"); // HOME stands for the home folder

        QTest::newRow("drive C is the home folder") << "C"
                                                    << "1.txt"
                                                    << "HOME/1.txt";
        QTest::newRow("lower-case c") << "c"
                                      << "1.txt"
                                      << "HOME/1.txt";
        QTest::newRow("backslashes separate folders") << "C"
                                                      << "a\\b\\1.txt"
                                                      << "HOME/a/b/1.txt";
        QTest::newRow("slashes separate folders") << "C"
                                                  << "a/b/1.txt"
                                                  << "HOME/a/b/1.txt";
        // A drive other than C becomes a folder under /mnt named by the lower-case letter.
        QTest::newRow("another letter lies under /mnt") << "D"
                                                        << "lessons\\1.txt"
                                                        << "/mnt/d/lessons/1.txt";
        QTest::newRow("lower-case letter") << "z"
                                           << "1.txt"
                                           << "/mnt/z/1.txt";
        // The separator typed first is kept after the home folder's own, which gives two slashes;
        // the system reads them as one.
        QTest::newRow("leading separator stays on the drive") << "C"
                                                              << "\\1.txt"
                                                              << "HOME//1.txt";
        QTest::newRow("emptied name is the drive's root") << "C"
                                                          << ""
                                                          << "HOME/";
        QTest::newRow("Cyrillic name") << "C"
                                       << "ответ.txt"
                                       << "HOME/ответ.txt";
        // clang-format off
        QTest::newRow("dot segments") << "C" << "a\\.\\b\\..\\1.txt" << "HOME/a/1.txt";
        // Going up stops at the drive's root, so the path cannot leave the home folder however
        // many ".." it holds.
        QTest::newRow("up at the root stays at the root") << "C" << "..\\x.txt" << "HOME/x.txt";
        QTest::newRow("two up from one folder") << "C" << "a\\..\\..\\x.txt" << "HOME/x.txt";
        QTest::newRow("two up, slashes") << "C" << "a/../../x.txt" << "HOME/x.txt";
        QTest::newRow("six up") << "C" << "..\\..\\..\\..\\..\\..\\x.txt" << "HOME/x.txt";
        // Both separators count within one path: a, b, "..", c and x.txt leave a/c/x.txt.
        QTest::newRow("up, then down elsewhere") << "C" << "a\\b/..\\c/x.txt" << "HOME/a/c/x.txt";
        QTest::newRow("leading separator, then up") << "C" << "\\..\\x.txt" << "HOME/x.txt";
        // Doubled separators are left alone as long as no ".." has to step over them.
        QTest::newRow("doubled separators stay") << "C" << "a\\\\b//1.txt" << "HOME/a//b//1.txt";
        // The empty part between the two separators is not a folder: ".." skips it and removes a.
        QTest::newRow("up over doubled separators") << "C" << "a\\\\..\\x.txt" << "HOME/x.txt";
        // The ".." removes b together with the doubled separators around it, so a single slash is
        // left between a and x.txt.
        QTest::newRow("up over doubled slashes") << "C" << "a//b//..//x.txt" << "HOME/a/x.txt";
        // The root keeps its final slash, whereas in the next row a folder named by a final dot
        // has none.
        QTest::newRow("up at the end names the root") << "C" << "a\\.." << "HOME/";
        QTest::newRow("dot at the end names the folder") << "C" << "a\\." << "HOME/a";
        QTest::newRow("dot, then a trailing separator") << "C" << "a\\.\\" << "HOME/a/";
        QTest::newRow("trailing separator stays") << "C" << "a\\..\\b\\" << "HOME/b/";
        // Only "." and ".." are special; "...", "..x" and ".h" are ordinary names and pass
        // unchanged.
        QTest::newRow("other names of dots are names") << "C" << "...\\..x\\.h" << "HOME/.../..x/.h";
        // The root of another drive holds as well: both ".." stop at /mnt/d and do not reach /mnt
        // or /.
        QTest::newRow("another drive keeps its root") << "D" << "..\\..\\etc\\passwd"
                                                      << "/mnt/d/etc/passwd";
        // clang-format on
    }

    void mapDrivePath()
    {
        QFETCH(QString, drive);
        QFETCH(QString, rest);
        QFETCH(QString, expected);
        // The home folder's place is known only at run time, so the table holds the word HOME.
        expected.replace(QStringLiteral("HOME"), m_home);
        QCOMPARE(frame::mapDrivePath(drive, rest, m_home), expected);
    }

    // Without a third argument, drive C is the home folder that Qt reports.
    void driveCFollowsHomeFolder()
    {
        QCOMPARE(frame::mapDrivePath(QStringLiteral("C"), QStringLiteral("1.txt")),
                 QDir::homePath() + QStringLiteral("/1.txt"));
    }

    void emptyHomeFallsBackToTheAccount_data()
    {
        QTest::addColumn<bool>("unset");
        QTest::newRow("HOME unset") << true;
        QTest::newRow("HOME empty") << false;
    }

    void emptyHomeFallsBackToTheAccount()
    {
        QFETCH(bool, unset);
        const QString account = accountHome();
        if (account.isEmpty()) {
            QSKIP("this account has no home folder in the password database");
        }
        // Lives to the end of the function, so HOME is changed for both comparisons and restored
        // even when one fails and returns early.
        HomeVariable home(unset ? nullptr : "");
        QString expected = account;
        // The mapping puts its own slash after the home folder. A home of "/" is thus cut to
        // nothing, and the expected path is /1.txt.
        while (expected.endsWith(u'/')) {
            expected.chop(1);
        }
        // Going up is tried here too, to see that the account's folder is a root that cannot be
        // left.
        QCOMPARE(frame::mapDrivePath(QStringLiteral("c"), QStringLiteral("..\\1.txt")),
                 expected + QStringLiteral("/1.txt"));
        // Other drives do not need a home folder.
        QCOMPARE(frame::mapDrivePath(QStringLiteral("D"), QStringLiteral("1.txt")),
                 QStringLiteral("/mnt/d/1.txt"));
    }

    // An account without an entry in the password database and without HOME has no drive C:
    // "Invalid filename", and no file is made at the file-system root or anywhere else.
    void noHomeFolderIsInvalidFilename()
    {
        // Only root may take on an arbitrary user number, so other users skip the test.
        if (::geteuid() != 0) {
            QSKIP("needs root to run as an account without a password entry");
        }
        // The number is just a start; the loop goes up until it finds one without an entry in the
        // password database.
        uid_t stranger = 54321;
        while (::getpwuid(stranger)) {
            ++stranger;
        }
        // Giving up root cannot be undone, so it happens in a child process, and the tests that
        // follow keep their rights and their HOME.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The child reports through its exit status: 100 if the account could not be changed,
            // 101 if no error was raised, 102 for another exception, else the error's code. It
            // leaves by _exit, so that buffers and exit handlers inherited from the parent are not
            // run a second time.
            int status = 100;
            // The group goes first: once the user has changed, the process may no longer change
            // its group.
            if (::setgid(stranger) == 0 && ::setuid(stranger) == 0) {
                ::unsetenv("HOME");
                status = 101;
                try {
                    TextFile file(
                        frame::mapDrivePath(QStringLiteral("C"), QStringLiteral("x.txt")));
                } catch (const EInOutError &error) {
                    status = error.code();
                } catch (...) {
                    status = 102;
                }
            }
            ::_exit(status);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 3);
        // An empty home folder followed by "/x.txt" would name a file at the root of the file
        // system, so its absence is checked too.
        QVERIFY(!QFile::exists(QStringLiteral("/x.txt")));
    }

    void invalidDrivePath_data()
    {
        QTest::addColumn<QString>("drive");
        QTest::addColumn<QString>("rest");

        QTest::newRow("empty drive") << ""
                                     << "1.txt";
        QTest::newRow("two letters") << "CD"
                                     << "1.txt";
        QTest::newRow("digit") << "1"
                               << "1.txt";
        QTest::newRow("blank before the letter") << " C"
                                                 << "1.txt";
        // This letter looks like the Latin C of the other rows but is another character; typed
        // again in Latin it would be a valid drive and the row would fail.
        QTest::newRow("Cyrillic letter") << "С"
                                         << "1.txt";
        QTest::newRow("colon typed into the drive") << "C:"
                                                    << "1.txt";
        // A QString can hold a NUL, but a system call ends the path there and would open "a"
        // instead.
        QTest::newRow("NUL in the name would cut the path")
            << "C" << (QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b.txt"));
        // One letter, ":\" and 257 characters make 260, one more than the longest path allowed.
        QTest::newRow("260 characters") << "C" << QString(257, u'a');
    }

    void invalidDrivePath()
    {
        QFETCH(QString, drive);
        QFETCH(QString, rest);
        try {
            frame::mapDrivePath(drive, rest, m_home);
            // Reached only if the call raised nothing; QFAIL records the failure and returns.
            QFAIL("no error");
        } catch (const EInOutError &error) {
            QCOMPARE(error.code(), 3);
            QCOMPARE(error.message(), QStringLiteral("Invalid filename"));
        }
    }

    void pathOf259CharactersIsWritten()
    {
        // C + ":\" + 256 characters; a single name may not exceed 255 bytes, so one folder.
        const QString folder(100, u'f');
        QVERIFY(QDir(m_home).mkdir(folder));
        // 100 for the folder, 1 for the separator, 151 and 4 for the name make 256, and with the
        // drive's three characters 259.
        const QString rest
            = folder + QLatin1Char('\\') + QString(151, u'n') + QStringLiteral(".txt");
        QCOMPARE(1 + 2 + rest.size(), frame::maxDrivePathLength);
        TextFile file(frame::mapDrivePath(QStringLiteral("C"), rest, m_home));
        file.write(QStringLiteral("x"));
        file.writeLine();
        file.close();
        // Read through a path built by hand and not by mapDrivePath, so a mistake in the mapping
        // cannot hide itself.
        QCOMPARE(
            readBytes(at(folder + QLatin1Char('/') + QString(151, u'n') + QStringLiteral(".txt"))),
            QByteArray("x\r\n"));
    }

    void writesBytes_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");

        // The lines written: "+", "Ж a  " (trailing blanks), "".
        const QByteArray block("+\r\n\xD0\x96 a  \r\n\r\n");
        QTest::newRow("new file, no byte-order mark") << false << QByteArray() << block;
        QTest::newRow("empty file") << true << QByteArray("") << block;
        // The byte FF is not valid UTF-8, so it survives only if the old content is never decoded
        // and written back.
        QTest::newRow("existing content stays byte for byte")
            << true << QByteArray("old\r\n\x01\xFF\r\n")
            << QByteArray("old\r\n\x01\xFF\r\n") + block;
        // The writer does not add the missing line break, so the first line of the file becomes
        // "old+".
        QTest::newRow("file without final line break joins its last line")
            << true << QByteArray("old") << QByteArray("old") + block;
    }

    void writesBytes()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        const QString path = at(QStringLiteral("1.txt"));
        if (exists) {
            // An empty file and no file are different starts, so a flag of its own tells them
            // apart.
            QVERIFY(writeBytes(path, before));
        }
        TextFile file(path);
        file.write(QStringLiteral("+"));
        file.writeLine();
        // Two writes before one line break have to join into a single line, with the blanks at its
        // end kept.
        file.write(QStringLiteral("Ж "));
        file.write(QStringLiteral("a  "));
        file.writeLine();
        file.writeLine();
        file.close();
        QCOMPARE(readBytes(path), after);
    }

    void eachLineReachesFileAtItsLineBreak()
    {
        const QString path = at(QStringLiteral("1.txt"));
        TextFile file(path);
        file.write(QStringLiteral("one"));
        // write() alone brings no text into the file; it is held until writeLine() sends it
        // together with the break.
        QCOMPARE(readBytes(path), QByteArray(""));
        file.writeLine();
        // Read while the writer is still open, so the line must have been delivered by the break
        // and not by close().
        QCOMPARE(readBytes(path), QByteArray("one\r\n"));
        file.close();
    }

    void openErrors_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");

        QTest::newRow("missing folder") << ""
                                        << "nodir/1.txt" << 3;
        // D800 is one half of a surrogate pair and stands for no character alone, so the name has
        // no encoding.
        QTest::newRow("name the local encoding cannot hold")
            << "" << (QStringLiteral("a") + QChar(0xD800) + QStringLiteral(".txt")) << 3;
        QTest::newRow("file used as a folder") << "file"
                                               << "f.txt/1.txt" << 3;
        QTest::newRow("path naming a folder") << "folder"
                                              << "sub" << 5;
        // An empty name leaves the home folder with a slash after it, which is a folder and gives
        // code 5.
        QTest::newRow("emptied name names the root folder") << ""
                                                            << "" << 5;
        QTest::newRow("dangling link is not followed to create") << "dangling"
                                                                 << "link.txt" << 5;
        // Opening a pipe for writing without waiting fails with ENXIO when nobody reads; that
        // number is passed on as it is.
        QTest::newRow("pipe without a reader fails instead of waiting") << "fifo"
                                                                        << "pipe" << ENXIO;
    }

    void openErrors()
    {
        QFETCH(QString, setup);
        QFETCH(QString, name);
        QFETCH(int, code);
        if (setup == QLatin1String("file")) {
            QVERIFY(writeBytes(at(QStringLiteral("f.txt")), "keep"));
        } else if (setup == QLatin1String("folder")) {
            QVERIFY(QDir(m_home).mkdir(QStringLiteral("sub")));
        } else if (setup == QLatin1String("dangling")) {
            QVERIFY(QFile::link(at(QStringLiteral("target.txt")), at(QStringLiteral("link.txt"))));
        } else if (setup == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(at(QStringLiteral("pipe"))).constData(), 0600), 0);
        }
        // Taken after the setup, so what the setup made is in both listings and only the writer's
        // own doings would show.
        const QStringList before = entries();
        const int descriptors = openDescriptors();

        // The writer is made and dropped at once, so the error has to come from opening and not
        // from a later write.
        QCOMPARE(inOutCodeOf([&] { TextFile file(at(name)); }), code);
        // For the dangling link this also shows that target.txt was not made through it.
        QCOMPARE(entries(), before);
        QCOMPARE(openDescriptors(), descriptors);
        if (setup == QLatin1String("file")) {
            QCOMPARE(readBytes(at(QStringLiteral("f.txt"))), QByteArray("keep"));
        }
    }

    void readOnlyFileIsUnchanged()
    {
        const QString path = at(QStringLiteral("1.txt"));
        QVERIFY(writeBytes(path, "keep\r\n"));
        testsupport::ReadOnlyFile readOnly(path);
        // Not every system lets the guard protect the file, so the test is skipped with its reason
        // rather than failed.
        if (!readOnly.active()) {
            QSKIP(qPrintable(readOnly.reason()));
        }
        QCOMPARE(inOutCodeOf([&] { TextFile file(path); }), 5);
        QCOMPARE(readBytes(path), QByteArray("keep\r\n"));
    }

    void fullDiskFailsAtTheLine()
    {
        const QString path = at(QStringLiteral("full.txt"));
        // /dev/full opens normally, but every write to it fails with ENOSPC. The link leads to
        // something that exists, so it is followed, unlike a dangling one.
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
        const int descriptors = openDescriptors();
        try {
            TextFile file(path);
            file.write(QStringLiteral("line"));
            file.writeLine();
            QFAIL("no error");
        } catch (const EInOutError &error) {
            QCOMPARE(error.code(), ENOSPC);
            QCOMPARE(error.message(), QStringLiteral("I/O error 28"));
        }
        // The exception has already destroyed the writer when the catch block runs, so its
        // descriptor must be closed by now.
        QCOMPARE(openDescriptors(), descriptors);
    }

    void failurePartWayKeepsEarlierLines()
    {
        const QString path = at(QStringLiteral("1.txt"));
        // Declared outside the lambda so that the line reached is still known after the exception.
        int failedAt = -1;
        {
            // With CR LF a line takes 6 bytes. The first fits, the second would end at 12, so 4 of
            // its bytes are written up to the limit of 10 and the rest fails. The block ends the
            // limit before the results are checked.
            testsupport::FileSizeLimit limit(10);
            QVERIFY(limit.active());
            const int code = inOutCodeOf([&] {
                TextFile file(path);
                for (failedAt = 0; failedAt < 4; ++failedAt) {
                    file.write(QStringLiteral("abcd"));
                    file.writeLine();
                }
                file.close();
            });
            QCOMPARE(code, EFBIG);
        }
        QCOMPARE(failedAt, 1);
        QCOMPARE(readBytes(path), QByteArray("abcd\r\nabcd"));
    }

    void tooManyOpenFiles()
    {
        rlimit old{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &old), 0);
        rlimit low = old;
        // A low soft limit lets the loop use up all descriptors quickly; the hard limit stays, so
        // the old value can be restored.
        low.rlim_cur = 64;
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &low), 0);
        std::vector<int> held;
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
            held.push_back(fd);
        }
        const int code = inOutCodeOf([&] { TextFile file(at(QStringLiteral("1.txt"))); });
        // Descriptors and limit are given back before the comparisons: a failing one returns at
        // once and would leave the later tests unable to open anything.
        for (int fd : held) {
            ::close(fd);
        }
        ::setrlimit(RLIMIT_NOFILE, &old);
        QCOMPARE(code, 4);
        QVERIFY(!QFile::exists(at(QStringLiteral("1.txt"))));
    }

    void pipeReaders_data()
    {
        QTest::addColumn<int>("readerTakes"); // bytes the reader reads before it ends; -1 all
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("minMs");
        QTest::addColumn<int>("maxMs");

        QTest::newRow("reader reads everything") << -1 << -1 << 0 << 1500;
        QTest::newRow("reader reads a little, then ends") << 1000 << EPIPE << 0 << 1500;
        // The writer is expected to wait about two seconds for room in the pipe and then give up;
        // the bounds leave some slack on both sides.
        QTest::newRow("reader never reads") << 0 << EAGAIN << 1900 << 3000;
    }

    // A save of 1 MB, many times what a pipe holds, into a FIFO: the lines written before a
    // failure reach the reader, and the window is never held for much more than two seconds.
    void pipeReaders()
    {
        QFETCH(int, readerTakes);
        QFETCH(int, code);
        QFETCH(int, minMs);
        QFETCH(int, maxMs);
        const QString path = at(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // The reading end comes first, because the writer's open fails without a reader.
        // O_NONBLOCK lets this open return although nobody writes yet.
        const int reader
            = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        QVERIFY(reader >= 0);
        const int lines = 10000;
        QByteArray received;
        std::thread readerThread;
        int failedAt = -1;
        QElapsedTimer clock;
        clock.start();
        const int got = inOutCodeOf([&] {
            TextFile file(path);
            if (readerTakes != 0) {
                // Started only after the writer has opened the pipe: a read with no writer returns
                // 0 at once and would look like the end. The thread then clears O_NONBLOCK so that
                // its reads wait for data.
                readerThread = std::thread([&] {
                    ::fcntl(reader, F_SETFL, ::fcntl(reader, F_GETFL) & ~O_NONBLOCK);
                    char buffer[4096];
                    while (readerTakes < 0 || received.size() < readerTakes) {
                        // Asks for no more than is still wanted, so a reader that takes 1000 bytes
                        // stops at exactly 1000.
                        const qsizetype want = readerTakes < 0
                            ? qsizetype(sizeof buffer)
                            : std::min(qsizetype(sizeof buffer), readerTakes - received.size());
                        const ssize_t n = ::read(reader, buffer, size_t(want));
                        if (n <= 0) {
                            break;
                        }
                        received.append(buffer, n);
                    }
                    ::close(reader);
                });
            }
            for (failedAt = 0; failedAt < lines; ++failedAt) {
                file.write(pipeLine(failedAt));
                file.writeLine();
            }
            file.close();
        });
        // Taken before the join, so it measures how long the save held its caller and not how long
        // the reader took to finish.
        const qint64 elapsed = clock.elapsed();
        // The join must come before received is looked at, since the thread fills it.
        if (readerThread.joinable()) {
            readerThread.join();
        } else {
            // The reader that never read: what the pipe holds is what was written.
            char buffer[4096];
            // This end is still non-blocking and the writer is gone, so the loop ends once the
            // pipe is empty.
            for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) {
                received.append(buffer, n);
            }
            ::close(reader);
        }
        qInfo("%s after %lld ms, at line %d", code < 0 ? "saved" : "failed", elapsed, failedAt);
        QCOMPARE(got, code);
        QVERIFY2(elapsed >= minMs && elapsed <= maxMs, qPrintable(QString::number(elapsed)));
        QByteArray all;
        for (int i = 0; i < lines; ++i) {
            all += pipeLine(i).toLatin1() + "\r\n";
        }
        if (code < 0) {
            QCOMPARE(received, all);
        } else {
            // At least one line was accepted, and the save broke off before the last.
            QVERIFY(failedAt > 0 && failedAt < lines);
            // The least that must have arrived: 1000 bytes for the reader that takes 1000, and
            // 4096 for the one that reads only afterwards.
            QVERIFY(received.size() >= qMin(readerTakes > 0 ? readerTakes : 4096, 4096));
            // The bytes have to be an unbroken beginning of the whole text, even if the failure
            // cut a line in two.
            QCOMPARE(received, all.left(received.size()));
        }
        if (code == EPIPE) {
            QCOMPARE(EInOutError(frame::inOutCode(code)).message(), QStringLiteral("I/O error 32"));
        } else if (code == EAGAIN) {
            QCOMPARE(EInOutError(frame::inOutCode(code)).message(), QStringLiteral("I/O error 11"));
        }
    }

    void somethingAppearsBeforeTheCreate_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("after"); // the bytes at the path; null for none

        QTest::newRow("another program's file is appended to")
            << "file" << -1 << QByteArray("other\r\nmine\r\n");
        QTest::newRow("a link to nothing is not followed") << "dangling link" << 5 << QByteArray();
        QTest::newRow("a folder is not a file") << "folder" << 5 << QByteArray();
    }

    // Another program makes something at the path between the writer's finding nothing there
    // and its own create.
    void somethingAppearsBeforeTheCreate()
    {
        QFETCH(QString, what);
        QFETCH(int, code);
        QFETCH(QByteArray, after);
        const QString path = at(QStringLiteral("1.txt"));
        appearing = what;
        frame::setTextFileCreateHook(createInBetween);
        const int got = inOutCodeOf([&] {
            TextFile file(path);
            file.write(QStringLiteral("mine"));
            file.writeLine();
            file.close();
        });
        // Removed before the checks, because a failing one returns and would leave the hook in
        // place for later tests.
        frame::setTextFileCreateHook(nullptr);
        QCOMPARE(got, code);
        QCOMPARE(readBytes(path), after);
        QVERIFY(!QFile::exists(at(QStringLiteral("target.txt"))));
    }

    // Many writers saving into the same new files at once: every save appends, none is refused.
    void concurrentCreatesAllAppend()
    {
        constexpr int writers = 8;
        constexpr int rounds = 200;
        // Lets all eight threads go together in every round, so that their creates of the same new
        // file really meet.
        std::barrier start(writers);
        // Each thread touches only its own element, so no lock is needed. The checks wait until
        // after the joins.
        std::vector<int> refused(writers, 0);
        std::vector<std::thread> threads;
        for (int w = 0; w < writers; ++w) {
            threads.emplace_back([&, w] {
                for (int r = 0; r < rounds; ++r) {
                    start.arrive_and_wait();
                    const int got = inOutCodeOf([&] {
                        TextFile file(at(QStringLiteral("%1.txt").arg(r)));
                        file.write(QString::number(w));
                        file.writeLine();
                        file.close();
                    });
                    if (got != -1) {
                        ++refused[w];
                    }
                }
            });
        }
        for (std::thread &thread : threads) {
            thread.join();
        }
        for (int w = 0; w < writers; ++w) {
            QCOMPARE(refused[w], 0);
        }
        for (int r = 0; r < rounds; ++r) {
            const QList<QByteArray> lines
                = readBytes(at(QStringLiteral("%1.txt").arg(r))).split('\n');
            // Eight lines, each ending in a line feed, split into nine parts, the last of them
            // empty.
            QCOMPARE(lines.size(), writers + 1);
            // Without the empty last part, eight different entries mean that each writer's number
            // stands there exactly once, with no line lost, doubled or mixed with another.
            QSet<QByteArray> seen(lines.begin(), lines.end() - 1);
            QCOMPARE(seen.size(), writers);
        }
    }

    void errorNumbers_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("message");

        QTest::newRow("missing folder") << ENOENT << "Invalid filename";
        QTest::newRow("not a folder") << ENOTDIR << "Invalid filename";
        QTest::newRow("name too long") << ENAMETOOLONG << "Invalid filename";
        QTest::newRow("too many open files") << EMFILE << "Too many open files";
        QTest::newRow("too many files in the system") << ENFILE << "Too many open files";
        QTest::newRow("permission") << EACCES << "File access denied";
        QTest::newRow("immutable") << EPERM << "File access denied";
        QTest::newRow("read-only file system") << EROFS << "File access denied";
        QTest::newRow("folder") << EISDIR << "File access denied";
        // Errors without a message of their own keep the system's number in the text, and 28 is
        // ENOSPC on Linux.
        QTest::newRow("disk full") << ENOSPC << "I/O error 28";
        QTest::newRow("quota") << EDQUOT << "I/O error 122";
        QTest::newRow("reader of the pipe gone") << EPIPE << "I/O error 32";
        QTest::newRow("pipe took nothing in time") << EAGAIN << "I/O error 11";
        // EIO is number 5 on Linux, the same as the code for "File access denied"; passed on
        // unchanged it would get that message, so it has a number of its own.
        QTest::newRow("device error is not read as access denied") << EIO << "I/O error 1117";
    }

    void errorNumbers()
    {
        QFETCH(int, error);
        QFETCH(QString, message);
        // The error is built straight from the number, so conditions such as a full quota need not
        // be brought about.
        QCOMPARE(EInOutError(frame::inOutCode(error)).message(), message);
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
