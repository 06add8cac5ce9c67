// SDL2_ttf, loaded when the first label is set rather than when the process starts: the library and
// those it links (FreeType, HarfBuzz with GLib, Graphite) take about 1.5 MiB to map, and neither the
// opening's nor the title's first frame shows a label.
#pragma once

#include <SDL_ttf.h>

#include <string>

namespace app {

// The functions the game calls, each named without its "TTF_" prefix.
#define TALISMAN_TTF_FUNCTIONS(X)                                                            \
  X(Init) X(OpenFont) X(CloseFont) X(SetFontSize) X(SizeUTF8) X(FontHeight) X(FontLineSkip) \
  X(RenderUTF8_Blended)

struct TtfLibrary {
#define TALISMAN_TTF_POINTER(name) decltype(&TTF_##name) name = nullptr;
  TALISMAN_TTF_FUNCTIONS(TALISMAN_TTF_POINTER)
#undef TALISMAN_TTF_POINTER
};

// The library, loaded and started on the first call and kept until the process ends, or null with
// ERROR set when it, one of its functions or its start is missing. Safe to call from any thread.
const TtfLibrary* ttfLibrary(std::string& error);
// The library, where a font is open (so it was loaded).
const TtfLibrary& loadedTtfLibrary();

}  // namespace app
