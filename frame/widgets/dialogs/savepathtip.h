#pragma once

class QLineEdit;

namespace frame {

// Gives the file-name field of a save dialog the tooltip of savePathTip
// (frame/core/files/savepath.h) for the drive and name fields' texts: set at once, again whenever
// either text changes, and looked up afresh each time the tooltip shows, so that it follows the
// folders on the disk.
void showSavePath(QLineEdit *drive, QLineEdit *name);

} // namespace frame
