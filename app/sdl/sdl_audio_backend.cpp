#include "app/sdl/sdl_audio_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "app/sdl/mixer_library.h"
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
  const MixerLibrary* mixer = openMixer(error);
  if (!mixer) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<SdlAudioBackend>(*mixer, assets, std::move(log), true);
}

const MixerLibrary* SdlAudioBackend::openMixer(std::string& error) {
  // Without a device there is nothing to mix for: the library is not even loaded.
  if (!defaultDeviceMayOpen(error)) return nullptr;
  const MixerLibrary* mixer = mixerLibrary(error);
  if (!mixer) return nullptr;
  if (mixer->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    error = Mix_GetError();
    return nullptr;
  }
  mixer->AllocateChannels(kChannels);
  return mixer;
}

bool SdlAudioBackend::defaultDeviceMayOpen(std::string& error) {
  // A driver that lists output devices and lists none may still reach a default one (an ALSA
  // default routed elsewhere), so only a default device that will not open counts as none.
  if (SDL_GetNumAudioDevices(0) != 0) return true;
  SDL_AudioSpec wanted{};
  wanted.freq = MIX_DEFAULT_FREQUENCY;
  wanted.format = MIX_DEFAULT_FORMAT;
  wanted.channels = 2;
  wanted.samples = kBufferFrames;
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, SDL_AUDIO_ALLOW_ANY_CHANGE);
  if (device == 0) {
    error = SDL_GetError();
    return false;
  }
  SDL_CloseAudioDevice(device);
  return true;
}

void SdlAudioBackend::closeMixer() {
  std::string error;
  // Only called after openMixer succeeded, so the library is loaded.
  if (const MixerLibrary* mixer = mixerLibrary(error)) mixer->CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudioBackend::~SdlAudioBackend() {
  mixer_.HaltMusic();
  mixer_.HaltChannel(-1);
  for (auto& [path, m] : music_)
    if (m) mixer_.FreeMusic(m);
  for (auto& [path, c] : chunks_)
    if (c) mixer_.FreeChunk(c);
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
  it->second = mixer_.LoadMUS(file.c_str());
  if (!it->second) problem(path, "cannot play " + path + ": " + Mix_GetError());
  return it->second;
}

Mix_Chunk* SdlAudioBackend::chunk(const std::string& path) {
  auto [it, added] = chunks_.try_emplace(path, nullptr);
  if (!added) return it->second;
  std::string file = fileFor(path);
  if (file.empty()) return nullptr;
  it->second = mixer_.LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
  if (!it->second) problem(path, "cannot play " + path + ": " + Mix_GetError());
  return it->second;
}

void SdlAudioBackend::playMusic(const std::string& path, bool loop) {
  Mix_Music* m = music(path);
  if (!m) {
    mixer_.HaltMusic();  // what played before is replaced, even by nothing
    return;
  }
  // Mix_PlayMusic counts plays: -1 is for ever, 1 is once.
  if (mixer_.PlayMusic(m, loop ? -1 : 1) != 0) problem(path, "cannot play " + path + ": " + Mix_GetError());
}

void SdlAudioBackend::stopMusic() { mixer_.HaltMusic(); }
void SdlAudioBackend::pauseMusic() { mixer_.PauseMusic(); }
void SdlAudioBackend::resumeMusic() { mixer_.ResumeMusic(); }
void SdlAudioBackend::setMusicVolume(float volume) { mixer_.VolumeMusic(mixerVolume(volume)); }

int SdlAudioBackend::playEffect(const std::string& path, float volume, bool loop) {
  Mix_Chunk* c = chunk(path);
  if (!c) return -1;
  // Pick the free channel and set its volume first, so not even the first buffer plays too loud.
  // Only this thread starts channels, so a free channel stays free until it is played.
  for (int channel = 0; channel < kChannels; ++channel) {
    if (mixer_.Playing(channel)) continue;
    mixer_.Volume(channel, mixerVolume(volume));
    mixer_.PlayChannelTimed(channel, c, loop ? -1 : 0, -1);
    // The voice names the channel and this use of it, so a stale voice never stops a later effect.
    return ++channelUses_[channel] * kChannels + channel;
  }
  return -1;  // every channel busy: the effect is dropped
}

void SdlAudioBackend::stopEffect(int voice) {
  if (voice < 0) return;
  int channel = voice % kChannels;
  if (channelUses_[channel] == voice / kChannels && mixer_.Playing(channel)) mixer_.HaltChannel(channel);
}

void SdlAudioBackend::stopEffects() { mixer_.HaltChannel(-1); }
void SdlAudioBackend::pauseEffects() { mixer_.Pause(-1); }
void SdlAudioBackend::resumeEffects() { mixer_.Resume(-1); }
void SdlAudioBackend::setEffectsBaseVolume(float volume) { mixer_.MasterVolume(mixerVolume(volume)); }

}  // namespace app
