/*
 * Looks SDL2_ttf's functions up by name in the shared library, then starts it. The result sits in
 * one static, so a failed load is not tried again.
 */
#include "app/sdl/ttf_library.h"

#include <SDL.h>

#include "app/sdl/runtime_library.h"

#ifndef TALISMAN_TTF_LIBRARY
#define TALISMAN_TTF_LIBRARY "libSDL2_ttf-2.0.so.0"
#endif

namespace app {

namespace {

LoadedLibrary<TtfLibrary> loadAndStart() {
  LoadedLibrary<TtfLibrary> loaded =
      loadLibrary<TtfLibrary>("SDL2_ttf", TALISMAN_TTF_LIBRARY, [](RuntimeLibrary& library, TtfLibrary& f) {
// For Init this looks up "TTF_Init" and gives the pointer the type declared in SDL_ttf.h.
#define TALISMAN_TTF_LOOKUP(name) f.name = library.find<decltype(&TTF_##name)>("TTF_" #name);
        TALISMAN_TTF_FUNCTIONS(TALISMAN_TTF_LOOKUP)
#undef TALISMAN_TTF_LOOKUP
      });
  // Started once for the process: its fonts may stay open until the process ends.
  if (loaded.error.empty() && loaded.functions.Init() != 0)
    loaded.error = std::string("cannot start SDL2_ttf: ") + SDL_GetError();
  return loaded;
}

}  // namespace

const TtfLibrary* ttfLibrary(std::string& error) {
  // C++ runs this initialiser once even when threads race; the others wait for it.
  static const LoadedLibrary<TtfLibrary> loaded = loadAndStart();
  return loaded.get(error);
}

const TtfLibrary& loadedTtfLibrary() {
  std::string error;
  return *ttfLibrary(error);
}

}  // namespace app
