#include "app/sdl/sdl_session.h"

#include <SDL.h>

namespace app {

SdlSession::SdlSession() {
  // Scaled sprites and text look smooth with linear filtering; it must be set before textures exist.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Touch is read as fingers; the mouse events SDL would synthesise from them would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

SdlSession::~SdlSession() {
  audio_.reset();  // the audio thread is done before SDL goes
  SDL_Quit();
}

bool SdlSession::startVideo(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start SDL: ") + SDL_GetError();
    return false;
  }
  // Audio last, on a thread of its own: finding the device (or finding there is none) overlaps with
  // making the window, and no other subsystem is started after this.
  audio_ = std::make_unique<AudioOpener>();
  return true;
}

}  // namespace app
