// The SDL libraries' lifetime for one process: video and events, and the audio device (opened in the
// background). SDL2_ttf is loaded when the first label is set (app/sdl/ttf_library.h).
#pragma once

#include <memory>
#include <string>

#include "app/sdl/audio_opener.h"

namespace app {

class SdlSession {
 public:
  SdlSession();
  // Stops whatever was started.
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  // Starts video and events, then the audio subsystem and the opening of the device in the
  // background; false with ERROR set when video or events cannot start.
  bool startVideo(std::string& error);
  // The audio device's opener, once startVideo succeeded.
  AudioOpener& audio() { return *audio_; }
  // True while no device opened and SDL's audio subsystem is still stopping in the background.
  bool audioStillStopping() const { return audio_ && audio_->stillStopping(); }

 private:
  std::unique_ptr<AudioOpener> audio_;
};

}  // namespace app
