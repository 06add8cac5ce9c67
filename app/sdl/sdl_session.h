// The SDL libraries' lifetime for one process: the audio device (opened in the background), video
// and events, and SDL2_ttf.
#pragma once

#include <memory>
#include <string>

#include "app/sdl/audio_opener.h"

namespace app {

class SdlSession {
 public:
  // Starts the audio subsystem and the device's opening in the background, then video, events and
  // SDL2_ttf; ok() is false (error() says why) when video or the font library cannot start.
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  AudioOpener& audio() { return *audio_; }

 private:
  bool ok_ = false;
  bool ttf_ = false;
  std::string error_;
  std::unique_ptr<AudioOpener> audio_;
};

}  // namespace app
