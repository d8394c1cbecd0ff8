#pragma once

#include <QByteArray>
#include <QString>

namespace frame {

// Maps a drive-letter path to this platform: drive text + ":\" + rest. Drive C is the user's
// home folder; another single ASCII letter X is /mnt/x; backslashes and slashes both separate
// folders. A drive text that is not exactly one ASCII letter raises EInOutError(3).
// home is QDir::homePath() unless given.
QString mapDrivePath(const QString &drive, const QString &rest, const QString &home = {});

// An answer or matrix file opened for appending (or created). Text is written in the local 8-bit
// encoding (UTF-8 on Linux) with CR LF line breaks and no byte-order mark. Every failing step
// raises EInOutError with the code of the table: 2 not found, 3 path not found, 4 too many open
// files, 5 access denied, other errors their own number (see textfile.cpp). Closes on destruction.
class TextFile
{
public:
    // Opens path for appending when a regular file exists there, otherwise creates it.
    explicit TextFile(const QString &path);
    ~TextFile();
    TextFile(const TextFile &) = delete;
    TextFile &operator=(const TextFile &) = delete;

    void write(const QString &text);   // no line break
    void writeLine();                  // CR LF
    void close();                      // flushes; raises on failure

private:
    int m_fd = -1;
    QByteArray m_pending;
    void flushPending();
};

} // namespace frame
