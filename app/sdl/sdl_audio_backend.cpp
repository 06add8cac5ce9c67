#include "app/sdl/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/assets.h"

namespace app {

namespace {

int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(const engine::Assets& assets, Log log, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (!openMixer(error)) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<SdlAudioBackend>(assets, std::move(log), true);
}

bool SdlAudioBackend::openMixer(std::string& error) {
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    error = Mix_GetError();
    return false;
  }
  Mix_AllocateChannels(kChannels);
  return true;
}

void SdlAudioBackend::closeMixer() {
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudioBackend::~SdlAudioBackend() {
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  for (auto& [path, m] : music_)
    if (m) Mix_FreeMusic(m);
  for (auto& [path, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  if (ownsMixer_) closeMixer();
}

void SdlAudioBackend::problem(const std::string& path, const std::string& what) {
  if (reported_.insert(path).second && log_) log_(what);
}

std::string SdlAudioBackend::fileFor(const std::string& path) {
  std::string file = assets_.soundFile(path);
  if (file.empty()) problem(path, "sound not found: " + path);
  return file;
}

Mix_Music* SdlAudioBackend::music(const std::string& path) {
  auto [it, added] = music_.try_emplace(path, nullptr);
  if (!added) return it->second;
  std::string file = fileFor(path);
  if (file.empty()) return nullptr;
  it->second = Mix_LoadMUS(file.c_str());
  if (!it->second) problem(path, "cannot play " + path + ": " + Mix_GetError());
  return it->second;
}

Mix_Chunk* SdlAudioBackend::chunk(const std::string& path) {
  auto [it, added] = chunks_.try_emplace(path, nullptr);
  if (!added) return it->second;
  std::string file = fileFor(path);
  if (file.empty()) return nullptr;
  it->second = Mix_LoadWAV(file.c_str());
  if (!it->second) problem(path, "cannot play " + path + ": " + Mix_GetError());
  return it->second;
}

void SdlAudioBackend::playMusic(const std::string& path, bool loop) {
  Mix_Music* m = music(path);
  if (!m) {
    Mix_HaltMusic();  // what played before is replaced, even by nothing
    return;
  }
  // Mix_PlayMusic counts plays: -1 is for ever, 1 is once.
  if (Mix_PlayMusic(m, loop ? -1 : 1) != 0) problem(path, "cannot play " + path + ": " + Mix_GetError());
}

void SdlAudioBackend::stopMusic() { Mix_HaltMusic(); }
void SdlAudioBackend::pauseMusic() { Mix_PauseMusic(); }
void SdlAudioBackend::resumeMusic() { Mix_ResumeMusic(); }
void SdlAudioBackend::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

int SdlAudioBackend::playEffect(const std::string& path, float volume, bool loop) {
  Mix_Chunk* c = chunk(path);
  if (!c) return -1;
  // Pick the free channel and set its volume first, so not even the first buffer plays too loud.
  // Only this thread starts channels, so a free channel stays free until it is played.
  for (int channel = 0; channel < kChannels; ++channel) {
    if (Mix_Playing(channel)) continue;
    Mix_Volume(channel, mixerVolume(volume));
    Mix_PlayChannel(channel, c, loop ? -1 : 0);
    // The voice names the channel and this use of it, so a stale voice never stops a later effect.
    return ++channelUses_[channel] * kChannels + channel;
  }
  return -1;  // every channel busy: the effect is dropped
}

void SdlAudioBackend::stopEffect(int voice) {
  if (voice < 0) return;
  int channel = voice % kChannels;
  if (channelUses_[channel] == voice / kChannels && Mix_Playing(channel)) Mix_HaltChannel(channel);
}

void SdlAudioBackend::stopEffects() { Mix_HaltChannel(-1); }
void SdlAudioBackend::pauseEffects() { Mix_Pause(-1); }
void SdlAudioBackend::resumeEffects() { Mix_Resume(-1); }
void SdlAudioBackend::setEffectsBaseVolume(float volume) { Mix_MasterVolume(mixerVolume(volume)); }

}  // namespace app
