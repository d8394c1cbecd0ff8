#pragma once

#include <QIcon>

namespace frame {

// Small pictures of the picture buttons and windows. The buttons' pictures are drawn by the
// programs themselves, at the size asked for when first shown: nothing of the desktop's icon
// theme is looked up, so they look the same on every desktop and cost nothing before the first
// frame.
QIcon saveIcon(); // a floppy disk: save the answer or the matrix
QIcon multiplyRowsIcon(); // multiply every row by its factor
// The window icon of "triangulator", "minorlister" or "matrixops": the program's picture from its
// own resources (the desktop's installed icons are the same pictures), offered in 16 and 32
// pixels and decoded when first shown.
QIcon programIcon(const QString &program);

} // namespace frame
