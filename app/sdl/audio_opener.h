// The audio device's lifetime, off the main thread: reaching a sound server, or finding there is
// none, takes a while, and so does closing (the mixer waits for the device's last buffers). The
// device opens while the window is being made and closes while the window is taken down. When no
// device opens, the audio subsystem is stopped in the background right away (SDL's ALSA driver
// needs up to 0.1 s to stop its device watcher).
#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "app/sdl/sdl_audio_backend.h"

namespace app {

class AudioOpener {
 public:
  // Starts SDL's audio subsystem and opens the device on a thread of its own. SDL's subsystems must
  // not be started on two threads at once: start none other until take() or the destructor.
  AudioOpener();
  // Waits for the threads; closes the device if it is still open.
  ~AudioOpener();
  AudioOpener(const AudioOpener&) = delete;
  AudioOpener& operator=(const AudioOpener&) = delete;

  // Waits for the device and returns a backend playing through it, or null with ERROR set when none
  // opened. Call it once.
  std::unique_ptr<SdlAudioBackend> take(const engine::Assets& assets, SdlAudioBackend::Log log, std::string& error);
  // Starts closing the device on a thread of its own; the backend taken from it must be gone.
  void closeInBackground();
  // True while no device opened and the audio subsystem is still being stopped in the background.
  bool stillStopping() const { return !stopped_; }

 private:
  struct Result {
    bool opened = false;
    std::string error;
    const MixerLibrary* mixer = nullptr;  // set when opened
  };
  std::promise<Result> promise_;
  std::shared_future<Result> result_;
  std::thread opening_;
  std::thread closing_;
  bool closed_ = false;
  std::atomic<bool> stopped_{false};  // set once the opening thread has nothing left to do
};

}  // namespace app
