#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

namespace frame {

// The longest path, in the drive-letter form drive + ":\" + rest, that the save dialogs accept.
constexpr int maxDrivePathLength = 259;

// Maps a drive-letter path to this platform: drive text + ":\" + rest. Drive C (or c) is the
// user's home folder; another single ASCII letter X is /mnt/x (lower case); backslashes and
// slashes in rest both separate folders, and rest always lies under the drive's root: "." and
// ".." segments are resolved within rest as typed (".." at the drive's root stays there), so
// "a\..\..\x.txt" is the drive's "x.txt". Doubled, leading and trailing separators stay as
// typed, except beside a name or dot segment that is resolved away. Nothing is looked up on disk or
// created here. Raises EInOutError(3) "Invalid filename" when the drive text is not exactly one
// ASCII letter, when the drive-letter path is longer than maxDrivePathLength characters, when rest
// holds a NUL character (which would cut the path short), or when drive C is asked for and there is
// no home folder. home, unless given, is HOME when set and not empty, else the account's home
// folder from the password database.
QString mapDrivePath(const QString &drive, const QString &rest, const QString &home = {});

// The EInOutError code (errors.h) for an errno value: 3 "Invalid filename" for a
// missing or unusable folder on the way (ENOENT in the folders, ENOTDIR, ENAMETOOLONG, ELOOP),
// 4 "Too many open files" (EMFILE, ENFILE), 5 "File access denied" (EACCES, EPERM, EROFS,
// EISDIR, EEXIST: no permission, an immutable file, a read-only file system, a folder, a link
// to nothing that would have to be created through). Every other errno is shown as
// "I/O error <errno>" (a full disk is "I/O error 28", a file over the size limit "I/O error 27",
// a pipe without a reader "I/O error 6", a pipe whose reader has gone "I/O error 32", a pipe or
// device that took no data within the time limit "I/O error 11"), except EIO, whose number would
// read as EInOutError's 5 "File access denied": it is shown as "I/O error 1117", a device error.
int inOutCode(int error);

// An answer or matrix file opened for appending (or created). Text is written in the local 8-bit
// encoding (UTF-8 on Linux) with CR LF line breaks and no byte-order mark. Every failing step
// raises EInOutError (codes as inOutCode gives them). Each line reaches the file when its line
// break is written, so a write failure shows at the line during which it happens and the lines
// before stay. The file is closed on destruction on every path, errors included.
// A regular file is written in blocking mode. Anything else (a pipe, a device) is written without
// blocking: where it takes no data, writing waits only until two seconds after the opening in
// all, then fails with EAGAIN ("I/O error 11"). A write to a pipe whose reader has gone fails
// with EPIPE ("I/O error 32") where the process ignores SIGPIPE, as the programs do.
class TextFile
{
public:
    // Opens path for appending when something other than a folder exists there (its content
    // stays byte for byte, writing starts after its last byte); otherwise creates a new, empty
    // file without ever replacing one. A folder at path is not a file: creating there fails
    // with "File access denied". Missing folders are not created ("Invalid filename"), and a
    // path the local encoding cannot represent is refused the same way.
    // When the create loses to another program creating the same file in between, the file it
    // created is appended to. A symbolic link to nothing is never followed to create its target:
    // that fails with "File access denied".
    explicit TextFile(const QString &path);
    ~TextFile();
    TextFile(const TextFile &) = delete;
    TextFile &operator=(const TextFile &) = delete;

    void write(const QString &text); // no line break; reaches the file with the next one
    void writeLine(); // CR LF, then the line reaches the file
    void close(); // writes what is left, closes; raises on failure

private:
    int m_fd = -1;
    QDeadlineTimer m_deadline; // the end of the time a pipe or device may hold the window
    QByteArray m_pending;
    void flushPending();
};

// For tests: called with the path between finding no file there and creating one, where another
// program may create it first. Null (the default) calls nothing.
using TextFileCreateHook = void (*)(const QString &path);
void setTextFileCreateHook(TextFileCreateHook hook);

} // namespace frame
