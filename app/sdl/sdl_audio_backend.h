// The audio manager's backend on SDL2_mixer: music streamed with Mix_Music, effects as cached chunks
// on mixer channels, the effects base volume as the mixer's master volume.
#pragma once

#include <functional>
#include <memory>
#include <array>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {
class Assets;
}

namespace app {

struct MixerLibrary;

class SdlAudioBackend : public engine::AudioBackend {
 public:
  using Log = std::function<void(const std::string&)>;
  // Sample frames per device buffer: short, so that closing the device (which waits about two
  // buffers) is quick and effects start promptly.
  static constexpr int kBufferFrames = 512;
  static constexpr int kChannels = 16;

  // Starts SDL's audio subsystem and opens the default device; null with ERROR set when there is
  // none. Sound files are found through ASSETS; LOG receives each problem once (a missing or
  // unreadable sound).
  static std::unique_ptr<SdlAudioBackend> open(const engine::Assets& assets, Log log, std::string& error);
  // Loads SDL2_mixer and opens it on the default device, with the audio subsystem already started;
  // null with ERROR set when no device opens (the library is then not loaded at all).
  static const MixerLibrary* openMixer(std::string& error);
  // Closes the mixer and stops the audio subsystem (it waits for the device's last buffers).
  static void closeMixer();
  // Plays through a mixer opened with openMixer(); with OWNS_MIXER it closes it when it goes,
  // otherwise it only stops and frees its sounds.
  SdlAudioBackend(const MixerLibrary& mixer, const engine::Assets& assets, Log log, bool ownsMixer)
      : mixer_(mixer), assets_(assets), log_(std::move(log)), ownsMixer_(ownsMixer) {}
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  void playMusic(const std::string& path, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(float volume) override;
  int playEffect(const std::string& path, float volume, bool loop) override;
  void stopEffect(int voice) override;
  void stopEffects() override;
  void pauseEffects() override;
  void resumeEffects() override;
  void setEffectsBaseVolume(float volume) override;

 private:
  // Returns the file of PATH, or "" after logging (once) that it is missing.
  std::string fileFor(const std::string& path);
  // Reports a problem with PATH once.
  void problem(const std::string& path, const std::string& what);
  Mix_Music* music(const std::string& path);
  Mix_Chunk* chunk(const std::string& path);
  // False with ERROR set when the audio driver lists no output device and the default one does not
  // open either.
  static bool defaultDeviceMayOpen(std::string& error);

  const MixerLibrary& mixer_;

  const engine::Assets& assets_;
  Log log_;
  std::unordered_map<std::string, Mix_Music*> music_;  // null: cannot be played
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  std::set<std::string> reported_;
  std::array<int, kChannels> channelUses_{};  // how often each channel was started
  bool ownsMixer_;
};

}  // namespace app
