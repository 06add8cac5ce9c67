// The audio manager's backend on WebAudio (web/library_talisman.js): one decoded buffer per sound
// file, music and effects through their own gains, effects as voices that can be stopped one by one.
// The page's audio context starts suspended and is resumed by the first tap or key, as browsers ask.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace engine {
class Assets;
}

namespace app {

class WebAudioBackend : public engine::AudioBackend {
 public:
  using Log = std::function<void(const std::string&)>;
  // Sound files are found through ASSETS; LOG receives each missing sound once.
  WebAudioBackend(const engine::Assets& assets, Log log);
  ~WebAudioBackend() override;
  WebAudioBackend(const WebAudioBackend&) = delete;
  WebAudioBackend& operator=(const WebAudioBackend&) = delete;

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

  // Sends the calls held since the start, in order, and every later one at once. Until then nothing
  // reaches the page's audio: nothing can sound before the first tap, and making the audio context
  // would hold up the first frame.
  void release();

  // Starts decoding every file in FILES, so that a sound's first play is not late.
  static void preload(const std::set<std::string>& files);
  // Stops all sound while the page is hidden, and lets it go on when it is shown again.
  static void setSuspended(bool suspended);

 private:
  // Returns the file of PATH, or "" after logging (once) that it is missing.
  std::string fileFor(const std::string& path);
  // Makes CALL to the page's audio now, or once released.
  void send(std::function<void()> call);

  const engine::Assets& assets_;
  Log log_;
  std::set<std::string> reported_;
  int lastVoice_ = 0;
  bool released_ = false;
  std::vector<std::function<void()>> held_;
};

}  // namespace app
