#pragma once

#include <QFont>
#include <QString>

namespace frame {

// A font of the given face and character height in pixels (the windows give their fonts so).
QFont pixelFont(const QString &family, int pixelHeight, bool bold = false, bool italic = false);

// Maps "MS Sans Serif" and "Microsoft Sans Serif" to Liberation Sans, whose widths are close to
// those of these two faces; "Times New Roman" and "Courier New" reach Liberation Serif and
// Liberation Mono through fontconfig's aliases.
void installFontSubstitutions();

} // namespace frame
