// SDL2_mixer, loaded when the audio device is opened rather than when the process starts: the
// library and the codec libraries it brings (FluidSynth, JACK, GLib, libsndfile, ...) take a few
// milliseconds and about 3 MiB to map, which a machine without a sound device never needs.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace app {

// The functions the game calls, each named without its "Mix_" prefix.
#define TALISMAN_MIXER_FUNCTIONS(X)                                                                          \
  X(OpenAudio) X(CloseAudio) X(Init) X(Quit) X(QuerySpec) X(AllocateChannels) X(LoadWAV_RW) X(LoadMUS)     \
  X(FreeChunk) X(FreeMusic) X(PlayChannelTimed) X(PlayMusic) X(HaltChannel) X(HaltMusic) X(Pause) X(Resume) \
  X(Paused) X(PauseMusic) X(ResumeMusic) X(PausedMusic) X(Playing) X(PlayingMusic) X(Volume) X(VolumeMusic) \
  X(MasterVolume)

struct MixerLibrary {
#define TALISMAN_MIXER_POINTER(name) decltype(&Mix_##name) name = nullptr;
  TALISMAN_MIXER_FUNCTIONS(TALISMAN_MIXER_POINTER)
#undef TALISMAN_MIXER_POINTER
};

// The library, loaded on the first call and kept until the process ends, or null with ERROR set when
// it or one of its functions cannot be found. Safe to call from any thread.
const MixerLibrary* mixerLibrary(std::string& error);

}  // namespace app
