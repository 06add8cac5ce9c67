// Opens the audio device in the background: reaching a sound server, or finding there is none,
// takes a while, and the window can open meanwhile. When no device opens, the audio subsystem is
// shut down in the background too (SDL's ALSA driver needs up to 0.1 s to stop its device watcher).
#pragma once

#include <future>
#include <memory>
#include <string>
#include <thread>

#include "app/sdl/sdl_audio_backend.h"

namespace app {

class AudioOpener {
 public:
  // Starts SDL's audio subsystem here, then opens the device on a thread of its own. Construct it
  // before the video subsystem starts: SDL's subsystems must not be started on two threads at once.
  AudioOpener();
  // Waits for the thread to finish.
  ~AudioOpener();
  AudioOpener(const AudioOpener&) = delete;
  AudioOpener& operator=(const AudioOpener&) = delete;

  // Waits for the device and returns its backend, or null with ERROR set when none opened.
  // Call it once.
  std::unique_ptr<SdlAudioBackend> take(const engine::Assets& assets, SdlAudioBackend::Log log, std::string& error);

 private:
  struct Result {
    bool opened = false;
    std::string error;
  };
  std::promise<Result> promise_;
  std::future<Result> result_;
  std::thread thread_;
};

}  // namespace app
