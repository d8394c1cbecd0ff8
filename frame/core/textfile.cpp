#include "textfile.h"

#include "errors.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <utility>

#include <fcntl.h>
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

int openRetrying(const QByteArray &path, int flags, mode_t mode = 0)
{
    int fd;
    do {
        fd = ::open(path.constData(), flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

void writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR) {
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
    QString root = letter == u'c' ? (home.isEmpty() ? QDir::homePath() : home)
                                  : QStringLiteral("/mnt/") + letter;
    while (root.endsWith(u'/')) {
        root.chop(1);
    }
    QString tail = rest;
    tail.replace(u'\\', u'/');
    // The root is never left out, so a leading separator in rest stays inside the drive.
    return root + u'/' + tail;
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

TextFile::TextFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    // A name the local encoding cannot hold (a lone surrogate) would come out as another name.
    if (QFile::decodeName(native) != path) {
        throw EInOutError(3);
    }
    // Non-blocking only while opening, so that a pipe without a reader fails instead of
    // freezing the window.
    const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    int fd = openRetrying(native, flags);
    if (fd < 0 && errno == ENOENT) {
        // No file there: create one. O_EXCL never replaces anything that appeared meanwhile,
        // and a missing folder now shows as ENOENT again.
        fd = openRetrying(native, flags | O_CREAT | O_EXCL, 0666);
    }
    if (fd < 0) {
        raiseErrno(errno);
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) < 0) {
        const int error = errno;
        ::close(fd);
        raiseErrno(error);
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
    writeAll(m_fd, data.constData(), data.size());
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
