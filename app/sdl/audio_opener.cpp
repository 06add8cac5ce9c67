#include "app/sdl/audio_opener.h"

#include <SDL.h>

namespace app {

AudioOpener::AudioOpener() : result_(promise_.get_future()) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    promise_.set_value({false, SDL_GetError()});
    return;
  }
  thread_ = std::thread([this] {
    Result r;
    r.opened = SdlAudioBackend::openMixer(r.error);
    promise_.set_value(r);
    // Without a device the game goes on silent while the subsystem winds down here.
    if (!r.opened) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  });
}

AudioOpener::~AudioOpener() {
  if (thread_.joinable()) thread_.join();
}

std::unique_ptr<SdlAudioBackend> AudioOpener::take(const engine::Assets& assets, SdlAudioBackend::Log log,
                                                   std::string& error) {
  Result r = result_.get();
  if (!r.opened) {
    error = r.error;
    return nullptr;
  }
  return std::make_unique<SdlAudioBackend>(assets, std::move(log));
}

}  // namespace app
