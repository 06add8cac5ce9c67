// The font files a language's labels are set in, as the asset folder's Fonts/fonts.json names them:
//   {"ja": {"regular": "Fonts/NotoSansJP-Regular.otf", "bold": "Fonts/NotoSansJP-Bold.otf"}, ...}
#pragma once

#include <string>

namespace engine {
class Assets;
}

namespace app {

struct LabelFonts {
  std::string regular;  // files on disk
  std::string bold;
};

// The system's DejaVu Sans, for an asset folder that names no font for a language.
inline constexpr const char* kSystemRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kSystemBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// The resource path of the font list.
inline constexpr const char* kFontListPath = "Fonts/fonts";

// Returns LANGUAGE's fonts from ASSETS' font list, or the system's DejaVu Sans when the list or its
// entry is not there; an EngineError when the list is not as above.
LabelFonts labelFontsFor(engine::Assets& assets, const std::string& language);

}  // namespace app
