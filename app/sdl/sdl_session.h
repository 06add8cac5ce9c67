// The SDL libraries' lifetime for one process: the audio device (opened in the background), video
// and events, and SDL2_ttf.
#pragma once

#include <memory>
#include <string>

#include "app/sdl/audio_opener.h"

namespace app {

class SdlSession {
 public:
  // Starts the audio subsystem and the opening of the device in the background.
  SdlSession();
  // Stops whatever was started.
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  // Starts video, events and SDL2_ttf; false with ERROR set when one of them cannot start.
  bool startVideo(std::string& error);
  AudioOpener& audio() { return *audio_; }

 private:
  bool ttf_ = false;
  std::unique_ptr<AudioOpener> audio_;
};

}  // namespace app
