/*
 * Predicts the outcome of a save and words it as a Russian message. The checks go from the drive
 * text to the drive's folder, the folders on the way and the target itself; the first obstacle
 * decides the message, and later checks rely on the earlier ones having passed.
 */
#include "frame/core/files/savepath.h"

#include "frame/core/base/errors.h"
#include "frame/core/files/textfile.h"

#include <QDir>
#include <QFileInfo>

namespace frame {

QString savePathTip(const QString &drive, const QString &rest, const QString &home)
{
    // isLetter also accepts letters of other alphabets, such as Cyrillic; the bound of 128 keeps
    // those out.
    const bool oneLetter
        = drive.size() == 1 && drive.front().isLetter() && drive.front().unicode() < 128;
    if (!oneLetter) {
        return QStringLiteral("Диска «%1:» нет: сохранить не удастся").arg(drive);
    }
    QString path;
    try {
        path = mapDrivePath(drive, rest, home);
    } catch (const Error &) {
        return QStringLiteral("Путь длиннее %1 знаков или с недопустимым знаком: сохранить не "
                              "удастся")
            .arg(maxDrivePathLength);
    }
    const QString root = mapDrivePath(drive, QString(), home);
    if (!QFileInfo(root).isDir()) {
        return QStringLiteral("Диска %1: нет (папки %2 нет): сохранить не удастся")
            .arg(drive.toUpper(), QDir::cleanPath(root));
    }
    // The folders on the way, from the drive's root down, as the file routines walk them.
    const QString folder = path.left(path.lastIndexOf(u'/'));
    QString walked = QDir::cleanPath(root);
    // root ends in a slash, so mid starts at the first folder name: /mnt/d/ and /mnt/d/a leave a.
    // For a file directly under the root nothing is left to walk.
    for (const QString &part : folder.mid(root.size()).split(u'/', Qt::SkipEmptyParts)) {
        walked += u'/' + part;
        const QFileInfo info(walked);
        if (!info.exists()) {
            return QStringLiteral("%1\nПапки %2 нет: сохранить не удастся").arg(path, walked);
        }
        if (!info.isDir()) {
            return QStringLiteral("%1\n%2 — файл, а не папка: сохранить не удастся")
                .arg(path, walked);
        }
    }
    const QFileInfo target(path);
    if (target.isDir()) {
        return QStringLiteral("%1\nЭто папка, а не файл: сохранить не удастся").arg(path);
    }
    if (target.exists()) {
        return QStringLiteral("Допишется в конец файла %1").arg(path);
    }
    return QStringLiteral("Будет создан файл %1").arg(path);
}

} // namespace frame
