#pragma once

#include <QIcon>

namespace frame {

// Small pictures of the picture buttons and windows. Each uses the desktop theme's icon where
// the theme has one and a drawn picture of its own otherwise.
QIcon saveIcon(); // a floppy disk: save the answer or the matrix
QIcon multiplyRowsIcon(); // multiply every row by its factor
QIcon programIcon(const QString &program); // "triangulator", "minorlister", "matrixops"

} // namespace frame
