#pragma once

#include <QFont>
#include <QString>

namespace frame {

// A font of the given face and character height in pixels (the windows give their fonts so).
QFont pixelFont(const QString &family, int pixelHeight, bool bold = false, bool italic = false);

// Makes the windows' faces other names of the installed fonts in Qt's font database: "Times New
// Roman" of Liberation Serif, "MS Sans Serif" and "Microsoft Sans Serif" of Liberation Sans (whose
// widths are close to those of these two faces), "Courier New" of Liberation Mono, the fonts
// fontconfig gives for them. A font of one of these faces is then found without asking fontconfig
// for a stand-in; its family() is still the face given. Needs the application object; a font that
// is not installed is left to fontconfig.
void installFontSubstitutions();

} // namespace frame
