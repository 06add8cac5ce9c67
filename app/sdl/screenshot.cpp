#include "app/sdl/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/files.h"

namespace app {

namespace {

// An SDL stream that gathers what is written into a string: the PNG is made whole in memory, and
// then written with every write and the close checked (SDL's file stream drops a failed flush).
SDL_RWops* memoryWriter(std::string& bytes) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &bytes;
  rw->size = [](SDL_RWops* self) -> Sint64 { return static_cast<std::string*>(self->hidden.unknown.data1)->size(); };
  rw->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
    return static_cast<std::string*>(self->hidden.unknown.data1)->size();  // PNG is written straight through
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

}  // namespace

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
  if (SDL_RenderReadPixels(renderer, nullptr, surface->format->format, surface->pixels, surface->pitch) != 0) {
    error = std::string("cannot read the frame: ") + SDL_GetError();
    ok = false;
  } else {
    std::string png, why;
    SDL_RWops* out = memoryWriter(png);
    if (!out || IMG_SavePNG_RW(surface, out, 1) != 0) {
      error = "cannot write " + file + ": " + IMG_GetError();
      ok = false;
    } else if (!engine::writeWholeFile(file, png, why)) {
      error = "cannot write " + file + ": " + why;
      ok = false;
    }
  }
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace app
