#include "frame/widgets/window/fonts.h"

#include <fontconfig/fontconfig.h>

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
    // Rules added to the configuration fontconfig has loaded: wherever a face is asked for, its
    // stand-in comes first, with the binding of the face itself, before the fonts fontconfig
    // would otherwise give (for the two sans-serif faces, a font of other widths). Qt still asks
    // fontconfig once per face, style and script before the first frame, each time sorting the
    // installed fonts: the price of naming the faces through a public interface.
    static const char aliases[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <alias binding="same"><family>Times New Roman</family>
    <prefer><family>Liberation Serif</family></prefer></alias>
  <alias binding="same"><family>MS Sans Serif</family>
    <prefer><family>Liberation Sans</family></prefer></alias>
  <alias binding="same"><family>Microsoft Sans Serif</family>
    <prefer><family>Liberation Sans</family></prefer></alias>
  <alias binding="same"><family>Courier New</family>
    <prefer><family>Liberation Mono</family></prefer></alias>
</fontconfig>
)";
    static const bool installed = [] {
        FcConfig *config = FcConfigGetCurrent();
        return config
            && FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(aliases),
                                              FcTrue)
            == FcTrue;
    }();
    (void)installed;
}

} // namespace frame
