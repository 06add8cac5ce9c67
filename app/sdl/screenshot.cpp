/*
 * Copies the renderer's pixels into a temporary surface and saves that as PNG, with a separate
 * message for each step that can fail.
 */
#include "app/sdl/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

namespace app {

bool saveScreenshot(SDL_Renderer* renderer, const std::string& file, std::string& error) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    error = std::string("cannot read the frame size: ") + SDL_GetError();
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (!surface) {
    error = std::string("cannot allocate the screenshot: ") + SDL_GetError();
    return false;
  }
  bool ok = true;
  // The surface's own pitch is passed because rows may be padded: 5 pixels take 15 bytes but SDL
  // rounds that up to 16.
  if (SDL_RenderReadPixels(renderer, nullptr, surface->format->format, surface->pixels, surface->pitch) != 0) {
    error = std::string("cannot read the frame: ") + SDL_GetError();
    ok = false;
  } else if (IMG_SavePNG(surface, file.c_str()) != 0) {
    error = "cannot write " + file + ": " + IMG_GetError();
    ok = false;
  }
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace app
