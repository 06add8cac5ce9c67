#include "app/sdl/audio_opener.h"

#include <SDL.h>

namespace app {

AudioOpener::AudioOpener() : result_(promise_.get_future().share()) {
  opening_ = std::thread([this] {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      promise_.set_value({false, SDL_GetError()});
      stopped_ = true;
      return;
    }
    Result r;
    r.mixer = SdlAudioBackend::openMixer(r.error);
    r.opened = r.mixer != nullptr;
    promise_.set_value(r);
    // Without a device the game goes on silent while the subsystem winds down here.
    if (!r.opened) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    stopped_ = true;
  });
}

AudioOpener::~AudioOpener() {
  if (opening_.joinable()) opening_.join();
  if (closing_.joinable())
    closing_.join();
  else if (!closed_ && result_.get().opened)
    SdlAudioBackend::closeMixer();
}

std::unique_ptr<SdlAudioBackend> AudioOpener::take(const engine::Assets& assets, SdlAudioBackend::Log log,
                                                   std::string& error) {
  const Result& r = result_.get();
  if (closed_) {
    error = "the audio device was closed already";
    return nullptr;
  }
  if (!r.opened) {
    error = r.error;
    return nullptr;
  }
  return std::make_unique<SdlAudioBackend>(*r.mixer, assets, std::move(log), false);
}

void AudioOpener::closeInBackground() {
  if (closed_) return;
  closed_ = true;
  // The device may still be opening: the closing thread waits for it, not the caller.
  closing_ = std::thread([this] {
    if (result_.get().opened) SdlAudioBackend::closeMixer();
  });
}

}  // namespace app
