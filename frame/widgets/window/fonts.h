#pragma once

#include <QFont>
#include <QString>

namespace frame {

// A font of the given face and character height in pixels (the windows give their fonts so).
QFont pixelFont(const QString &family, int pixelHeight, bool bold = false, bool italic = false);

// Makes fontconfig, the font library Qt takes its fonts from, give the installed fonts for the
// windows' faces: Liberation Serif for "Times New Roman", Liberation Sans for "MS Sans Serif" and
// "Microsoft Sans Serif" (whose widths are close to those of these two faces), Liberation Mono for
// "Courier New", in every style; a font's family() is still the face given. Through fontconfig's
// public configuration interface, so it holds across Qt versions. Takes effect for the faces Qt
// has not yet looked up, so the application object calls it before it is made; once per process,
// later calls do nothing. Where fontconfig does not take the rules, the faces are left to its own
// choice. After startFontSubstitutions, waits for the configuration it reads and makes that
// fontconfig's current one.
void installFontSubstitutions();

// Reads fontconfig's configuration and the caches of the installed fonts, with the rules of
// installFontSubstitutions, on a thread of its own, while the application object connects to the
// display; installFontSubstitutions, called before any font is looked up, waits for it. Called
// once, from the main thread, before the application object.
void startFontSubstitutions();

} // namespace frame
