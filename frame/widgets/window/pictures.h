#pragma once

#include <QIcon>

namespace frame {

// Small pictures of the picture buttons and windows. The buttons' pictures use the desktop
// theme's icon where the theme has one and a drawn picture of their own otherwise.
QIcon saveIcon(); // a floppy disk: save the answer or the matrix
QIcon multiplyRowsIcon(); // multiply every row by its factor
// The window icon of "triangulator", "minorlister" or "matrixops": the program's picture from its
// own resources (the desktop's installed icons are the same pictures), offered in 16 and 32
// pixels and decoded when first shown.
QIcon programIcon(const QString &program);

} // namespace frame
