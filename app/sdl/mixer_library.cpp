/*
 * Fills one table of SDL2_mixer function pointers by name and hands out that same table to each
 * caller.
 */
#include "app/sdl/mixer_library.h"

#include "app/sdl/runtime_library.h"

#ifndef TALISMAN_MIXER_LIBRARY
#define TALISMAN_MIXER_LIBRARY "libSDL2_mixer-2.0.so.0"
#endif

namespace app {

const MixerLibrary* mixerLibrary(std::string& error) {
  // The static is initialised once, even with several threads calling, and a failed load is
  // remembered too.
  static const LoadedLibrary<MixerLibrary> loaded = loadLibrary<MixerLibrary>(
      "SDL2_mixer", TALISMAN_MIXER_LIBRARY, [](RuntimeLibrary& library, MixerLibrary& f) {
#define TALISMAN_MIXER_LOOKUP(name) f.name = library.find<decltype(&Mix_##name)>("Mix_" #name);
        TALISMAN_MIXER_FUNCTIONS(TALISMAN_MIXER_LOOKUP)
#undef TALISMAN_MIXER_LOOKUP
      });
  return loaded.get(error);
}

}  // namespace app
