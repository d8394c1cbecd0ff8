#pragma once

#include <QString>

namespace frame {

// What a save to drive + ":\" + rest would do, as the save dialogs' file-name field tells it in
// its tooltip: the real path (mapDrivePath, so drive C is the home folder) and whether the file
// is appended to or created, or why the save cannot succeed: no such drive (a drive text that
// is not one letter, or a drive folder that does not exist), a folder on the way that does not
// exist or is a file, a path that names a folder, a path that is too long. Only looks; nothing is
// created or written. home is QDir::homePath() unless given.
QString savePathTip(const QString &drive, const QString &rest, const QString &home = {});

} // namespace frame
