// The game's window as the engine sees it: window events in (pointer, close, full screen, minimise
// and restore), drawn frames out.
#pragma once

#include <memory>
#include <string>

#include "app/sdl/pointer_input.h"
#include "app/sdl/scene_renderer.h"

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

  // Handles every pending event; false once the window has been closed. Pointer events reach the
  // engine only with FORWARD_POINTER (a play script is the only player while it runs).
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

 private:
  void handleWindowEvent(const SDL_WindowEvent& event);
  void syncSizes();

  engine::Engine& engine_;
  Window& window_;
  SceneRenderer scene_;
  PointerInput pointer_;
  bool minimised_ = false;
};

}  // namespace app
