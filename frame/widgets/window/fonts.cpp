#include "frame/widgets/window/fonts.h"

#include <fontconfig/fontconfig.h>

#include <system_error>
#include <thread>

namespace frame {

QFont pixelFont(const QString &family, int pixelHeight, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

namespace {

// Rules added to fontconfig's configuration: wherever a face is asked for, its stand-in comes
// first, with the binding of the face itself, before the fonts fontconfig would otherwise give
// (for the two sans-serif faces, a font of other widths). Qt still asks fontconfig once per face,
// style and script before the first frame, each time sorting the installed fonts: the price of
// naming the faces through a public interface.
const char aliases[] = R"(<?xml version="1.0"?>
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

bool addAliases(FcConfig *config)
{
    return config
        && FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(aliases),
                                          FcTrue)
        == FcTrue;
}

// The configuration being read on a thread of its own (startFontSubstitutions), touched by the
// main thread only once the thread has ended. It is fontconfig's own work and shares nothing with
// Qt's: the configuration files, the caches of the installed fonts, the rules above.
struct Loading
{
    std::thread thread;
    FcConfig *config = nullptr;

    ~Loading()
    {
        if (thread.joinable()) {
            thread.join();
        }
    }
};

Loading &loading()
{
    static Loading state;
    return state;
}

bool installed = false;

} // namespace

void startFontSubstitutions()
{
    Loading &state = loading();
    if (installed || state.thread.joinable()) {
        return;
    }
    try {
        state.thread = std::thread([&state] {
            FcConfig *config = FcInitLoadConfigAndFonts();
            if (config && !addAliases(config)) {
                FcConfigDestroy(config);
                config = nullptr;
            }
            state.config = config;
        });
    } catch (const std::system_error &) {
        // No thread: installFontSubstitutions reads the configuration itself.
    }
}

void installFontSubstitutions()
{
    if (installed) {
        return;
    }
    installed = true;
    Loading &state = loading();
    if (state.thread.joinable()) {
        state.thread.join();
        // The configuration stays current, and referenced, as long as the process runs.
        if (state.config && FcConfigSetCurrent(state.config) == FcTrue) {
            return;
        }
    }
    addAliases(FcConfigGetCurrent());
}

} // namespace frame
