// Turns sprite files into pixels: SVG rasterised at a given size, bitmaps decoded. Pictures asked for
// ahead of time are made on worker threads (a large SVG takes tens of milliseconds), so the first
// frame's pictures can be ready by the time the window is.
#pragma once

#include <SDL.h>

#include <future>
#include <map>
#include <string>
#include <tuple>

namespace app {

class SpriteRasteriser {
 public:
  SpriteRasteriser() = default;
  // Waits for unfinished work and frees what was never asked for.
  ~SpriteRasteriser();
  SpriteRasteriser(const SpriteRasteriser&) = delete;
  SpriteRasteriser& operator=(const SpriteRasteriser&) = delete;

  struct Picture {
    SDL_Surface* surface = nullptr;  // null when the file cannot be read
    bool opaque = false;             // no see-through pixel
    std::string error;               // why there is no surface
  };

  // Starts making FILE at WIDTH x HEIGHT on a worker thread (see rasterise()).
  void prefetch(const std::string& file, int width, int height);
  // Returns FILE's pixels: an SVG fitted inside WIDTH x HEIGHT keeping its shape (0 for a side: from
  // the other one), a bitmap at its own size. A prefetched result is taken (waiting for it if
  // needed); otherwise the work is done now. The caller frees the surface.
  Picture rasterise(const std::string& file, int width, int height);
  // Frees the prefetched pictures nobody took (waiting for those still being made).
  void dropPending();
  // Returns how many prefetched pictures are waiting to be taken.
  size_t pending() const { return pending_.size(); }

  // True when every pixel of SURFACE is opaque; the outermost ring, where the edges of shapes are
  // smoothed, may be half transparent.
  static bool isOpaque(SDL_Surface* surface);

 private:
  static Picture make(const std::string& file, int width, int height);
  std::map<std::tuple<std::string, int, int>, std::future<Picture>> pending_;
};

}  // namespace app
