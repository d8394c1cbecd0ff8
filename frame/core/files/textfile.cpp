#include "frame/core/files/textfile.h"

#include "frame/core/base/errors.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace frame {

namespace {

// Shown for EIO, whose own number (5) is EInOutError's "File access denied".
constexpr int deviceErrorCode = 1117;

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

[[noreturn]] void raiseErrno(int error)
{
    throw EInOutError(inOutCode(error));
}

// How long one file may hold the window in all: a pipe or device that takes no more data fails
// after this instead of freezing the program.
constexpr int writeTimeLimitMs = 2000;

// How often an exclusive create that lost to another creator is followed by a new attempt.
constexpr int createAttempts = 8;

TextFileCreateHook createHook = nullptr;

int openRetrying(const QByteArray &path, int flags, mode_t mode = 0)
{
    int fd;
    do {
        fd = ::open(path.constData(), flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// A symbolic link whose target does not exist.
bool isDanglingLink(const QByteArray &path)
{
    struct stat link = {};
    struct stat target = {};
    return ::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode)
        && ::stat(path.constData(), &target) != 0 && errno == ENOENT;
}

// Waits until fd takes data again or the deadline passes (EAGAIN).
void waitWritable(int fd, const QDeadlineTimer &deadline)
{
    for (;;) {
        const qint64 remaining = deadline.remainingTime();
        if (remaining == 0) {
            raiseErrno(EAGAIN);
        }
        pollfd entry{ fd, POLLOUT, 0 };
        const int ready = ::poll(&entry, 1, remaining < 0 ? -1 : int(remaining));
        if (ready > 0) {
            // Readiness, a hang-up or an error: the next write tells which.
            return;
        }
        if (ready < 0 && errno != EINTR) {
            raiseErrno(errno);
        }
    }
}

void writeAll(int fd, const char *data, qsizetype size, const QDeadlineTimer &deadline)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                waitWritable(fd, deadline);
                continue;
            }
            raiseErrno(errno);
        }
        if (written == 0) {
            raiseErrno(EIO);
        }
        data += written;
        size -= written;
    }
}

// The home folder of the account this process runs as, from the password database; empty when
// the account has no entry or the entry names no folder.
QString accountHome()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : size_t(16384));
    passwd entry = {};
    passwd *found = nullptr;
    int error;
    while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found))
               == ERANGE
           && buffer.size() < (size_t(1) << 20)) {
        buffer.resize(buffer.size() * 2);
    }
    if (error != 0 || !found || !found->pw_dir || found->pw_dir[0] == '\0') {
        return {};
    }
    return QFile::decodeName(found->pw_dir);
}

// Drive C: HOME when it is set and not empty, else the account's home folder.
QString homeFolder()
{
    if (!qEnvironmentVariableIsEmpty("HOME")) {
        return QDir::homePath();
    }
    const QString home = accountHome();
    if (home.isEmpty()) {
        throw EInOutError(3);
    }
    return home;
}

// rest with "." and ".." segments resolved, separators as slashes. ".." removes the name before
// it and never goes above the start. Empty segments (doubled, leading or trailing separators)
// stay as typed, except around what a dot segment removes: ".." takes the separators on both
// sides of the name it removes, and separators after a dot segment go with it unless they end
// rest, so "a//b//..//x" is "a/x" and "a\.\" is "a/".
QString resolveDots(const QString &rest)
{
    QString slashed = rest;
    slashed.replace(u'\\', u'/');
    const QStringList segments = slashed.split(u'/');
    const auto dropTrailingEmpty = [](QStringList &list) {
        while (!list.isEmpty() && list.constLast().isEmpty()) {
            list.removeLast();
        }
    };
    QStringList kept;
    bool afterDot = false;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QString &segment = segments[i];
        if (segment == u"." || segment == u"..") {
            if (segment == u"..") {
                dropTrailingEmpty(kept);
                if (!kept.isEmpty()) {
                    kept.removeLast();
                    dropTrailingEmpty(kept);
                }
            }
            afterDot = true;
            continue;
        }
        if (segment.isEmpty() && afterDot && i + 1 < segments.size()) {
            continue;
        }
        afterDot = false;
        kept.append(segment);
    }
    return kept.join(u'/');
}

} // namespace

QString mapDrivePath(const QString &drive, const QString &rest, const QString &home)
{
    if (drive.size() != 1 || !isAsciiLetter(drive.front())) {
        throw EInOutError(3);
    }
    if (drive.size() + 2 + rest.size() > maxDrivePathLength) {
        throw EInOutError(3);
    }
    if (rest.contains(QChar(u'\0'))) {
        throw EInOutError(3);
    }

    const QChar letter = drive.front().toLower();
    QString root = letter == u'c' ? (home.isEmpty() ? homeFolder() : home)
                                  : QStringLiteral("/mnt/") + letter;
    while (root.endsWith(u'/')) {
        root.chop(1);
    }
    // The root is never left out, so neither a leading separator nor ".." leaves the drive.
    return root + u'/' + resolveDots(rest);
}

int inOutCode(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return 3;
    case EMFILE:
    case ENFILE:
        return 4;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
        return 5;
    case EIO:
        return deviceErrorCode;
    default:
        return error;
    }
}

void setTextFileCreateHook(TextFileCreateHook hook)
{
    createHook = hook;
}

TextFile::TextFile(const QString &path)
    : m_deadline(writeTimeLimitMs)
{
    const QByteArray native = QFile::encodeName(path);
    // A name the local encoding cannot hold (a lone surrogate) would come out as another name.
    if (QFile::decodeName(native) != path) {
        throw EInOutError(3);
    }
    // Non-blocking, so that a pipe without a reader fails instead of freezing the window.
    const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    int fd = -1;
    int error = 0;
    for (int attempt = 0; attempt < createAttempts; ++attempt) {
        fd = openRetrying(native, flags);
        error = errno;
        if (fd >= 0 || error != ENOENT) {
            break;
        }
        if (createHook) {
            createHook(path);
        }
        // No file there: create one. O_EXCL never replaces anything that appeared meanwhile,
        // never creates through a symbolic link, and a missing folder shows as ENOENT again.
        fd = openRetrying(native, flags | O_CREAT | O_EXCL, 0666);
        error = errno;
        if (fd >= 0 || error != EEXIST || isDanglingLink(native)) {
            // A link to nothing stays refused (EEXIST).
            break;
        }
        // Another program created the file in between: append to it like to any existing file.
    }
    if (fd < 0) {
        raiseErrno(error);
    }
    struct stat status = {};
    if (::fstat(fd, &status) != 0) {
        error = errno;
        ::close(fd);
        raiseErrno(error);
    }
    // A regular file is written in blocking mode as ever. Anything else (a pipe, a device) stays
    // non-blocking: writing it waits for room only until the file's time limit has passed.
    if (S_ISREG(status.st_mode)) {
        const int mode = ::fcntl(fd, F_GETFL);
        if (mode < 0 || ::fcntl(fd, F_SETFL, mode & ~O_NONBLOCK) < 0) {
            error = errno;
            ::close(fd);
            raiseErrno(error);
        }
    }
    m_fd = fd;
}

TextFile::~TextFile()
{
    if (m_fd < 0) {
        return;
    }
    // Leaving by an error: what was written so far still reaches the file where it can.
    if (!m_pending.isEmpty()) {
        [[maybe_unused]] const ssize_t written
            = ::write(m_fd, m_pending.constData(), static_cast<size_t>(m_pending.size()));
    }
    ::close(m_fd);
}

void TextFile::write(const QString &text)
{
    m_pending += text.toLocal8Bit();
}

void TextFile::writeLine()
{
    m_pending += "\r\n";
    flushPending();
}

void TextFile::flushPending()
{
    if (m_fd < 0) {
        raiseErrno(EBADF);
    }
    // Taken out first: after a failure nothing is written twice.
    const QByteArray data = std::exchange(m_pending, QByteArray());
    writeAll(m_fd, data.constData(), data.size(), m_deadline);
}

void TextFile::close()
{
    flushPending();
    const int fd = std::exchange(m_fd, -1);
    // After EINTR the descriptor is closed all the same; any other failure is reported.
    if (::close(fd) != 0 && errno != EINTR) {
        raiseErrno(errno);
    }
}

} // namespace frame
