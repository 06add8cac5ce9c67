// The game's portrait window and its renderer.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/sdl/window_place.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace app {

struct PixelSize {
  int w = 0, h = 0;
};

class Window {
 public:
  // Opens a resizable, high-DPI window with a vsync renderer, accelerated when possible: at PLACE when
  // it is on a display, else WIDTH x HEIGHT (smaller when the display is) centred. Null with ERROR
  // set when neither renderer works.
  static std::unique_ptr<Window> open(const std::string& title, int width, int height, std::string& error,
                                      const std::optional<WindowPlace>& place = std::nullopt);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // Returns the window's size in screen coordinates (what mouse events use).
  PixelSize windowSize() const;
  // Returns the renderer's output size in pixels (larger than the window's on a high-DPI screen).
  PixelSize drawableSize() const;
  // Returns the window's position and size; nullopt while it is full screen, maximised or minimised
  // (no place worth keeping).
  std::optional<WindowPlace> place() const;
  // Sets the icon the desktop shows for the window (the surface may be freed afterwards).
  void setIcon(SDL_Surface* icon);
  // Switches between a window and desktop full screen.
  void toggleFullscreen();
  void present();

 private:
  Window(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
  SDL_Window* window_;
  SDL_Renderer* renderer_;
};

}  // namespace app
