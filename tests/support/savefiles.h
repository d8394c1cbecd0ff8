#pragma once

// Helpers for tests that save into real files: a temporary home folder (drive C of the save
// dialogs), byte-exact reading and writing, a file nobody may write (root included), and a
// file-size limit that makes a write fail part-way.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include <csignal>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

// The file's bytes; a null array when it does not exist.
inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    QByteArray bytes = file.readAll();
    if (bytes.isNull()) {
        bytes = QByteArray("");
    }
    return bytes;
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// Sets or clears the immutable flag (what `chattr +i` sets): nobody, root included, can then
// write, append to, rename or delete the file. False where the file system or the privileges
// do not allow it.
inline bool setImmutable(const QString &path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

inline bool immutableWorksIn(const QString &folder)
{
    QTemporaryDir probe(folder + QStringLiteral("/immutable-probe-XXXXXX"));
    if (!probe.isValid()) {
        return false;
    }
    const QString file = probe.filePath(QStringLiteral("probe"));
    if (!writeBytes(file, "x") || !setImmutable(file, true)) {
        return false;
    }
    setImmutable(file, false);
    return true;
}

// A temporary folder used as the home folder: HOME points at it from construction on (create it
// before the QApplication). It lies on a file system that supports immutable files where one is
// at hand: the system's temporary folder, else the current folder (the build tree).
class TempHome
{
public:
    TempHome()
    {
        QString base = QDir::tempPath();
        if (!immutableWorksIn(base) && immutableWorksIn(QDir::currentPath())) {
            base = QDir::currentPath();
        }
        m_dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/home-XXXXXX"));
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(m_dir->path()));
    }
    ~TempHome() { qputenv("HOME", m_oldHome); }

    bool isValid() const { return m_dir->isValid(); }
    QString path() const { return m_dir->path(); }
    QString file(const QString &name) const { return m_dir->filePath(name); }

    // Empties the folder between test functions.
    void clear() const
    {
        QDir dir(path());
        const auto entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                               | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : entries) {
            if (entry.isDir() && !entry.isSymLink()) {
                QDir(entry.filePath()).removeRecursively();
            } else {
                QFile::remove(entry.filePath());
            }
        }
    }

    // The names in the folder, sorted.
    QStringList entries() const
    {
        return QDir(path()).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_oldHome;
};

// Makes an existing file one this process cannot write: the immutable flag, or for a process
// that is not root the mode bits alone. active() is false, with reason() saying why, where
// neither is possible. The flag is cleared again on destruction.
class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(const QString &path)
        : m_path(path)
    {
        if (setImmutable(path, true)) {
            m_immutable = true;
        } else if (::geteuid() != 0) {
            m_active = ::chmod(QFile::encodeName(path).constData(), 0444) == 0;
            if (!m_active) {
                m_reason = QStringLiteral("the file's mode cannot be changed");
            }
        } else {
            m_reason = QStringLiteral("running as root on a file system without immutable "
                                      "files: mode bits do not stop root");
        }
        m_active = m_active || m_immutable;
    }
    ~ReadOnlyFile()
    {
        if (m_immutable) {
            setImmutable(m_path, false);
        }
    }
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    bool active() const { return m_active; }
    QString reason() const { return m_reason; }

private:
    QString m_path;
    bool m_immutable = false;
    bool m_active = false;
    QString m_reason;
};

// While it lives, no file can grow beyond bytes: a write that reaches the limit is cut short and
// the next one fails with EFBIG (the signal the system sends then is ignored).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_active = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_active = false;
};

} // namespace testsupport
