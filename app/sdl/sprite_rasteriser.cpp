/*
 * Keeps a map of futures keyed by file, width and height. prefetch() adds to it, and rasterise()
 * takes the matching one out or, without one, does the same work through make() on the calling
 * thread. The map has no lock, so calls on one rasteriser must not overlap across threads.
 */
#include "app/sdl/sprite_rasteriser.h"

#include <SDL_image.h>

#include "app/paint/opaque_pixels.h"
#include "app/paint/picture_textures.h"

namespace app {

SpriteRasteriser::~SpriteRasteriser() { dropPending(); }

void SpriteRasteriser::dropPending() {
  for (auto& [key, made] : pending_) SDL_FreeSurface(made.get().surface);
  pending_.clear();
}

bool SpriteRasteriser::isOpaque(SDL_Surface* surface) {
  const SDL_PixelFormat* f = surface->format;
  if (f->BytesPerPixel != 4) return !SDL_ISPIXELFORMAT_ALPHA(f->format);
  if (f->Amask == 0) return true;
  // A surface that cannot be locked counts as see-through, since its pixels cannot be checked.
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  bool opaque = isOpaquePicture(surface->pixels, surface->w, surface->h, surface->pitch, f->Amask);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return opaque;
}

SpriteRasteriser::Picture SpriteRasteriser::make(const std::string& file, int width, int height) {
  Picture made;
  if (isSvgFile(file)) {
    if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
      made.surface = IMG_LoadSizedSVG_RW(rw, width, height);
      // The SVG loader leaves the stream open, so it is closed here whether or not loading worked.
      SDL_RWclose(rw);
    }
  } else {
    made.surface = IMG_Load(file.c_str());
  }
  if (made.surface)
    made.opaque = isOpaque(made.surface);
  else
    made.error = SDL_GetError();  // SDL's error is per thread: carry it over
  return made;
}

void SpriteRasteriser::prefetch(const std::string& file, int width, int height) {
  auto key = std::tuple(file, width, height);
  // Checked before the launch: std::async would start a second worker for the same key, and
  // dropping its future would block until that worker ended.
  if (pending_.count(key)) return;
  pending_.emplace(key, std::async(std::launch::async, make, file, width, height));
}

SpriteRasteriser::Picture SpriteRasteriser::rasterise(const std::string& file, int width, int height) {
  auto it = pending_.find(std::tuple(file, width, height));
  if (it == pending_.end()) return make(file, width, height);
  Picture made = it->second.get();
  // A future gives its value once, so the entry goes; the next request for this key is made anew.
  pending_.erase(it);
  return made;
}

}  // namespace app
