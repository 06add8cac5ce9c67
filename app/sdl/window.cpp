/*
 * Creates a window and its renderer as a pair and owns both until destruction. open() settles the
 * position and size first, from the saved place if a display still takes it, otherwise from the
 * size asked for, shrunk to the primary display. It then makes the window, and the renderer last,
 * falling back to software.
 */
#include "app/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace app {

namespace {

// Shrinks WIDTH x HEIGHT, keeping its shape, to fit the usable area of the primary display.
void fitToDisplay(int& width, int& height) {
  // The offscreen driver's display is made up; its frames are wanted at the size asked for.
  if (const char* driver = SDL_GetCurrentVideoDriver(); driver && SDL_strcmp(driver, "offscreen") == 0) return;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  // The 1.0 keeps a small window from being enlarged. The tighter side decides: 1000 x 2000 in a
  // usable area of 1920 x 1000 gives min(1, 1.92, 0.5) = 0.5, so 500 x 1000.
  double scale = std::min(1.0, std::min(double(usable.w) / width, double(usable.h) / height));
  width = static_cast<int>(width * scale);
  height = static_cast<int>(height * scale);
}

// The usable areas of every display.
std::vector<WindowPlace> usableDisplays() {
  std::vector<WindowPlace> displays;
  // A failed count is negative, so the loop does not run and the list stays empty, which makes
  // open() use the default size.
  for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(i, &r) == 0) displays.push_back({r.x, r.y, r.w, r.h});
  }
  return displays;
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height, std::string& error,
                                     const std::optional<WindowPlace>& place) {
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  if (std::optional<WindowPlace> kept = place ? placeOnDisplays(*place, usableDisplays()) : std::nullopt) {
    x = kept->x;
    y = kept->y;
    width = kept->w;
    height = kept->h;
  } else {
    fitToDisplay(width, height);
  }
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), x, y, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    // No Window object owns it yet, so it is destroyed by hand, after SDL's error text has been
    // copied.
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  // The constructor is private, which rules out std::make_unique.
  return std::unique_ptr<Window>(new Window(window, renderer));
}

Window::~Window() {
  // The renderer goes first, as it draws into the window.
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

PixelSize Window::windowSize() const {
  PixelSize s;
  SDL_GetWindowSize(window_, &s.w, &s.h);
  return s;
}

PixelSize Window::drawableSize() const {
  PixelSize s;
  SDL_GetRendererOutputSize(renderer_, &s.w, &s.h);
  return s;
}

std::optional<WindowPlace> Window::place() const {
  // Desktop full screen contains the SDL_WINDOW_FULLSCREEN bit, so this test covers both kinds of
  // full screen.
  if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
    return std::nullopt;
  WindowPlace p;
  SDL_GetWindowPosition(window_, &p.x, &p.y);
  SDL_GetWindowSize(window_, &p.w, &p.h);
  return p;
}

void Window::setIcon(SDL_Surface* icon) { SDL_SetWindowIcon(window_, icon); }

void Window::toggleFullscreen() {
  // The flag spans several bits and one set bit is enough here, so a window in either kind of full
  // screen goes back to windowed.
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::present() { SDL_RenderPresent(renderer_); }

}  // namespace app
