#include "app/sdl/mixer_library.h"

#include <SDL.h>

#include <mutex>

#ifndef TALISMAN_MIXER_LIBRARY
#define TALISMAN_MIXER_LIBRARY "libSDL2_mixer-2.0.so.0"
#endif

namespace app {

namespace {

struct Loaded {
  MixerLibrary functions;
  std::string error;  // empty when every function was found
};

Loaded load() {
  Loaded loaded;
  void* handle = SDL_LoadObject(TALISMAN_MIXER_LIBRARY);
  if (!handle) {
    loaded.error = std::string("cannot load SDL2_mixer: ") + SDL_GetError();
    return loaded;
  }
  MixerLibrary& f = loaded.functions;
  bool complete = true;
#define TALISMAN_MIXER_LOOKUP(name)                                                          \
  f.name = reinterpret_cast<decltype(f.name)>(SDL_LoadFunction(handle, "Mix_" #name));      \
  if (!f.name && complete) {                                                                \
    complete = false;                                                                       \
    loaded.error = "SDL2_mixer (" TALISMAN_MIXER_LIBRARY ") has no Mix_" #name;             \
  }
  TALISMAN_MIXER_FUNCTIONS(TALISMAN_MIXER_LOOKUP)
#undef TALISMAN_MIXER_LOOKUP
  // A partly found library is never used; the handle stays loaded, as a loaded library would.
  return loaded;
}

}  // namespace

const MixerLibrary* mixerLibrary(std::string& error) {
  static std::once_flag once;
  static Loaded loaded;
  std::call_once(once, [] { loaded = load(); });
  if (!loaded.error.empty()) {
    error = loaded.error;
    return nullptr;
  }
  return &loaded.functions;
}

}  // namespace app
