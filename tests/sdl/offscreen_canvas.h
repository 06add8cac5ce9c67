// A software renderer drawing into a memory surface, for tests that look at pixels.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

// Lets test messages show colours as #rrggbb.
inline std::ostream& operator<<(std::ostream& out, const SDL_Color& c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x/%d", c.r, c.g, c.b, c.a);
  return out << text;
}

namespace app::testing {

class OffscreenCanvas {
 public:
  OffscreenCanvas(int w, int h)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
  ~OffscreenCanvas() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  SDL_Color pixel(int x, int y) const {
    const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // Saves the surface as PNG when the environment variable VAR names a file (to look at it).
  void saveIfAsked(const char* var) const {
    if (const char* file = std::getenv(var); file && *file) IMG_SavePNG(surface_, file);
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

// True when A and B differ by at most TOLERANCE in each of red, green and blue.
inline bool near(SDL_Color a, SDL_Color b, int tolerance = 8) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline SDL_Color rgb(unsigned hex) {
  return {static_cast<Uint8>(hex >> 16), static_cast<Uint8>(hex >> 8), static_cast<Uint8>(hex), 255};
}

}  // namespace app::testing
