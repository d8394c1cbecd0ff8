#include "frame/widgets/window/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <qpa/qplatformfontdatabase.h>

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
    // Qt asks fontconfig for the fonts that stand in for a face it does not have, once per face
    // and script, each time sorting every installed font; the windows' four faces in Latin and
    // Cyrillic text cost seven such sorts before the first frame. Known to Qt as other names of
    // the fonts that stand in for them, the faces are found at once, in the same files.
    (void)QFontDatabase::families(); // the installed fonts, read before names are added to them
    const QString serif = QStringLiteral("Liberation Serif");
    const QString sans = QStringLiteral("Liberation Sans");
    const QString mono = QStringLiteral("Liberation Mono");
    QPlatformFontDatabase::registerAliasToFontFamily(serif, QStringLiteral("Times New Roman"));
    QPlatformFontDatabase::registerAliasToFontFamily(sans, QStringLiteral("MS Sans Serif"));
    QPlatformFontDatabase::registerAliasToFontFamily(sans, QStringLiteral("Microsoft Sans Serif"));
    QPlatformFontDatabase::registerAliasToFontFamily(mono, QStringLiteral("Courier New"));
}

} // namespace frame
