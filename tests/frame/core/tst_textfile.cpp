/*
 * Checks the mapping of drive names to paths, and a text writer that adds lines to files, using
 * real files in a home folder rebuilt for each test. Errors are provoked by real conditions where
 * possible: a folder or pipe in place of the file, a full device, a limit on file size or on open
 * descriptors. Each failure must arrive as an EInOutError with a definite code. Several tests also
 * compare the folder, the file contents or the number of open descriptors, because a failed call
 * must leave nothing behind.
 */
#include "frame/core/errors.h"
#include "frame/core/textfile.h"

#include "support/savefiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

using frame::EInOutError;
using frame::TextFile;
using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

// Listing the folder may itself hold a descriptor, so only the difference between two calls has a
// meaning. QDir::System takes in links that lead to no ordinary file, such as those of pipes and
// sockets.
int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// Runs action and returns the code of the EInOutError it raises, or -1 when it raises none.
int inOutCodeOf(const std::function<void()> &action)
{
    // Other exceptions are not caught and fail the calling test, so -1 means that action ran to
    // its end.
    try {
        action();
    } catch (const EInOutError &error) {
        return error.code();
    }
    return -1;
}

} // namespace

class TestTextFile : public QObject
{
    Q_OBJECT

private:
    testsupport::TempHome m_dir; // where immutable files work, when a file system at hand has them
    // Set by init(); at() and entries() depend on it.
    QString m_home;

    QString at(const QString &name) const { return m_home + QLatin1Char('/') + name; }
    // QDir::System makes pipes and dangling links appear too, and sorting by name lets two lists
    // be compared directly.
    QStringList entries() const
    {
        return QDir(m_home).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row. m_dir lives as long as the
    // test object, so files of the previous row must be removed here.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_home = m_dir.file(QStringLiteral("home"));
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
        QTest::newRow("another letter lies under /mnt") << "D"
                                                        << "lessons\\1.txt"
                                                        << "/mnt/d/lessons/1.txt";
        QTest::newRow("lower-case letter") << "z"
                                           << "1.txt"
                                           << "/mnt/z/1.txt";
        // The separator typed by the user is kept after the one that joins folder and name; the
        // system reads the double slash as one.
        QTest::newRow("leading separator stays on the drive") << "C"
                                                              << "\\1.txt"
                                                              << "HOME//1.txt";
        QTest::newRow("emptied name is the drive's root") << "C"
                                                          << ""
                                                          << "HOME/";
        QTest::newRow("Cyrillic name") << "C"
                                       << "ответ.txt"
                                       << "HOME/ответ.txt";
    }

    void mapDrivePath()
    {
        QFETCH(QString, drive);
        QFETCH(QString, rest);
        QFETCH(QString, expected);
        // The rows are built before init() has run for them, so the home folder is filled in here.
        expected.replace(QStringLiteral("HOME"), m_home);
        QCOMPARE(frame::mapDrivePath(drive, rest, m_home), expected);
    }

    // Without a third argument the mapping uses the user's real home folder; no file is touched
    // there.
    void driveCFollowsHomeFolder()
    {
        QCOMPARE(frame::mapDrivePath(QStringLiteral("C"), QStringLiteral("1.txt")),
                 QDir::homePath() + QStringLiteral("/1.txt"));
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
        // This letter looks like the Latin C but is another character; only Latin letters name a
        // drive.
        QTest::newRow("Cyrillic letter") << "С"
                                         << "1.txt";
        QTest::newRow("colon typed into the drive") << "C:"
                                                    << "1.txt";
        QTest::newRow("NUL in the name would cut the path")
            << "C" << (QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b.txt"));
        // The drive letter, ":\" and 257 characters make 1 + 2 + 257 = 260, one more than allowed.
        QTest::newRow("260 characters") << "C" << QString(257, u'a');
    }

    void invalidDrivePath()
    {
        QFETCH(QString, drive);
        QFETCH(QString, rest);
        try {
            frame::mapDrivePath(drive, rest, m_home);
            // Returns from the test without throwing, so the handler cannot take it for the
            // expected error.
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
        const QString rest
            = folder + QLatin1Char('\\') + QString(151, u'n') + QStringLiteral(".txt");
        // 100 + 1 + 151 + 4 is 256, and the drive with ":\" adds 3, which makes 259. The
        // comparison breaks if the limit and the lengths above drift apart.
        QCOMPARE(1 + 2 + rest.size(), frame::maxDrivePathLength);
        TextFile file(frame::mapDrivePath(QStringLiteral("C"), rest, m_home));
        file.write(QStringLiteral("x"));
        file.writeLine();
        file.close();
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
        QTest::newRow("existing content stays byte for byte")
            << true << QByteArray("old\r\n\x01\xFF\r\n")
            << QByteArray("old\r\n\x01\xFF\r\n") + block;
        // New text is added directly after the existing bytes, so the first line written becomes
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
        // Rows with exists = false leave the path missing, so the constructor has to create the
        // file.
        if (exists) {
            QVERIFY(writeBytes(path, before));
        }
        TextFile file(path);
        file.write(QStringLiteral("+"));
        file.writeLine();
        // Two calls make one line: write() adds no break and keeps the blanks at the end of each
        // piece.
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
        // Text without its line break has not reached the file yet; writeLine() brings both there
        // before close() is called.
        QCOMPARE(readBytes(path), QByteArray(""));
        file.writeLine();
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
        // A lone surrogate is half of a UTF-16 pair and has no valid encoding, so no file name can
        // be made from it.
        QTest::newRow("name the local encoding cannot hold")
            << "" << (QStringLiteral("a") + QChar(0xD800) + QStringLiteral(".txt")) << 3;
        QTest::newRow("file used as a folder") << "file"
                                               << "f.txt/1.txt" << 3;
        QTest::newRow("path naming a folder") << "folder"
                                              << "sub" << 5;
        // at("") is the home folder followed by a slash, so the path names a folder and gives the
        // same code as the row above.
        QTest::newRow("emptied name names the root folder") << ""
                                                            << "" << 5;
        QTest::newRow("dangling link is not followed to create") << "dangling"
                                                                 << "link.txt" << 5;
        // Opening a pipe for writing waits until a reader comes, unless the open is non-blocking;
        // then it fails with ENXIO. That number is passed on unchanged.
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
        // Taken after the setup, so the prepared file, folder, link or pipe belongs to the
        // expected state.
        const QStringList before = entries();
        const int descriptors = openDescriptors();

        // The constructor alone has to raise the error; nothing is written.
        QCOMPARE(inOutCodeOf([&] { TextFile file(at(name)); }), code);
        // For the dangling link this shows that target.txt was not created through it.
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
        // Where no file can be made read-only for this process, the test would prove nothing, so
        // it is skipped with the reason.
        if (!readOnly.active()) {
            QSKIP(qPrintable(readOnly.reason()));
        }
        QCOMPARE(inOutCodeOf([&] { TextFile file(path); }), 5);
        QCOMPARE(readBytes(path), QByteArray("keep\r\n"));
    }

    void fullDiskFailsAtTheLine()
    {
        const QString path = at(QStringLiteral("full.txt"));
        // The device /dev/full can be opened, but writing to it fails with ENOSPC, as on a full
        // disk.
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
        const int descriptors = openDescriptors();
        try {
            TextFile file(path);
            file.write(QStringLiteral("line"));
            // The error is due here at the latest, because the line goes out at its break; close()
            // is never reached.
            file.writeLine();
            QFAIL("no error");
        } catch (const EInOutError &error) {
            QCOMPARE(error.code(), ENOSPC);
            QCOMPARE(error.message(), QStringLiteral("I/O error 28"));
        }
        // The file object went out of scope while the exception was passing, and its descriptor
        // must be gone although close() was not called.
        QCOMPARE(openDescriptors(), descriptors);
    }

    void failurePartWayKeepsEarlierLines()
    {
        const QString path = at(QStringLiteral("1.txt"));
        // Declared outside the lambda so that the loop count survives the exception.
        int failedAt = -1;
        {
            // A line takes 6 bytes, "abcd" and the break. The first fits, and of the second only 4
            // bytes do, 6 + 4 = 10, so the loop stops at index 1 and the file ends in "abcd"
            // without a break.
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
        // Only the soft limit is lowered; the hard one stays, so the old value can be set again
        // without special rights.
        low.rlim_cur = 64;
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &low), 0);
        std::vector<int> held;
        // Takes up each free descriptor until open() fails, which leaves none for the file tested
        // next.
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
            held.push_back(fd);
        }
        const int code = inOutCodeOf([&] { TextFile file(at(QStringLiteral("1.txt"))); });
        // Descriptors and limit are given back before the comparisons. A failing QCOMPARE returns
        // at once, and later tests would then run with no descriptors to spare.
        for (int fd : held) {
            ::close(fd);
        }
        ::setrlimit(RLIMIT_NOFILE, &old);
        QCOMPARE(code, 4);
        QVERIFY(!QFile::exists(at(QStringLiteral("1.txt"))));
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
        // An error without a message of its own keeps its system number: ENOSPC is 28 and EDQUOT
        // is 122 on Linux.
        QTest::newRow("disk full") << ENOSPC << "I/O error 28";
        QTest::newRow("quota") << EDQUOT << "I/O error 122";
        // EIO is 5 on Linux, the code that stands for denied access here, so it has to be moved to
        // another number.
        QTest::newRow("device error is not read as access denied") << EIO << "I/O error 1117";
    }

    void errorNumbers()
    {
        QFETCH(int, error);
        QFETCH(QString, message);
        // Goes the whole way from the system's number through inOutCode() to the message, so a
        // change in either step shows up.
        QCOMPARE(EInOutError(frame::inOutCode(error)).message(), message);
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
