// The game's window as the engine sees it: window events in (pointer, keys, close, full screen,
// minimise and restore), drawn frames out.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/sdl/pointer_input.h"
#include "app/sdl/scene_renderer.h"
#include "app/sdl/window_place.h"

namespace engine {
class Engine;
}

namespace app {

class Window;
class SpriteRasteriser;

class GameWindow {
 public:
  // Shows ENGINE in WINDOW, with pictures from RASTERISER.
  GameWindow(engine::Engine& engine, Window& window, SpriteRasteriser& rasteriser);

  // Handles every pending event; false once the window has been closed. Pointer and key events
  // reach the engine only with FORWARD_POINTER (a play script is the only player while it runs).
  bool pumpEvents(bool forwardPointer);
  // True while the window is minimised (the game got the application pause notification).
  bool minimised() const { return minimised_; }
  // Draws the scene into the back buffer; false (nothing drawn) when the frame shown already is the
  // one it would draw.
  bool draw();
  // Shows the drawn frame (waiting for the display's refresh).
  void present();
  // Returns the display's refresh interval in seconds (1/60 when it is not known).
  double frameSeconds() const;
  // Draws the scene again and saves it as PNG to FILE; false with ERROR set on failure.
  bool saveScreenshot(const std::string& file, std::string& error);
  SceneRenderer& scene() { return scene_; }
  // The window's last position and size as a plain window (not full screen, maximised or minimised).
  const std::optional<WindowPlace>& lastPlace() const { return lastPlace_; }

 private:
  void handleWindowEvent(const SDL_WindowEvent& event);
  // F11 toggles full screen; Esc, Back and Enter go to the game when FORWARD (see pumpEvents).
  void handleKey(SDL_Keycode key, bool forward);
  void syncSizes();

  engine::Engine& engine_;
  Window& window_;
  SceneRenderer scene_;
  PointerInput pointer_;
  bool minimised_ = false;
  std::optional<WindowPlace> lastPlace_;
};

}  // namespace app
