/*
 * Builds fonts sized in pixels, whose height therefore does not follow the screen's DPI, and
 * registers the families Qt falls back on for missing faces.
 */
#include "fonts.h"

namespace frame {

QFont pixelFont(const QString &family, int pixelHeight, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void installFontSubstitutions()
{
    const QString sans = QStringLiteral("Liberation Sans");
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitution(QStringLiteral("Microsoft Sans Serif"), sans);
}

} // namespace frame
