/*
 * Joins the window to the engine. Each pumpEvents call drains SDL's queue, passing sizes to the
 * camera and pointer, minimising to the engine's pause state, and input to the engine when
 * forwarding is on. Drawing and presenting are separate steps, because draw may find nothing new
 * to show. Events that can spoil the picture on screen ask for a redraw, which overrides that
 * shortcut.
 */
#include "app/sdl/game_window.h"

#include "app/paint/label_fonts.h"
#include "app/sdl/screenshot.h"
#include "app/sdl/window.h"
#include "engine/engine.h"

namespace app {

GameWindow::GameWindow(engine::Engine& engine, Window& window, SpriteRasteriser& rasteriser)
    : engine_(engine),
      window_(window),
      scene_(window.renderer(), rasteriser, [&engine](const std::string& text) { engine.device().log(text); }),
      pointer_(engine.input()),
      lastPlace_(window.place()) {
  // Runs in the body because it needs the pointer and window members already built.
  syncSizes();
  try {
    scene_.texts().setFonts(labelFontsFor(engine.assets(), engine.strings().language()));
  } catch (const engine::EngineError& e) {
    // A font failure is logged and not passed on, so the window still opens.
    engine.device().log(std::string(e.what()) + "; the labels use the system's font");
  }
}

void GameWindow::syncSizes() {
  PixelSize win = window_.windowSize(), drawable = window_.drawableSize();
  pointer_.setSizes(win.w, win.h, drawable.w, drawable.h);
  // A drawable with a zero side is not passed on; the camera keeps its previous size.
  if (drawable.w > 0 && drawable.h > 0) engine_.camera().setScreenSize(drawable.w, drawable.h);
}

bool GameWindow::pumpEvents(bool forwardPointer) {
  bool open = true;
  SDL_Event e;
  // The queue is emptied even after a close request, so later events in it are still handled.
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        handleWindowEvent(e.window);
        scene_.redrawNext();  // the window system may have dropped what it showed
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        scene_.redrawNext();
        break;
      case SDL_KEYDOWN:
        // Repeats are dropped, so holding F11 toggles full screen once.
        if (!e.key.repeat) handleKey(e.key.keysym.sym, forwardPointer);
        break;
      default:
        if (forwardPointer) pointer_.handle(e);
        break;
    }
  }
  return open;
}

void GameWindow::handleKey(SDL_Keycode key, bool forward) {
  if (key == SDLK_F11) {
    window_.toggleFullscreen();
    return;
  }
  // Keys tap buttons through the pointer's path: not while a finger or the mouse is down, nor while
  // a play script is the player.
  if (!forward || pointer_.pressed() || engine_.input().pointerHeld()) return;
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      engine_.input().keyDown(engine::Key::Back);
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      engine_.input().keyDown(engine::Key::Confirm);
      break;
    default:
      break;
  }
}

void GameWindow::handleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      syncSizes();
      // An empty answer leaves the last plain place alone, so going full screen does not overwrite
      // it.
      if (auto place = window_.place()) lastPlace_ = place;
      break;
    case SDL_WINDOWEVENT_MOVED:
      if (auto place = window_.place()) lastPlace_ = place;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      // The flag pairs the calls: repeated minimise events pause once, and a shown or maximised
      // event resumes only after a minimise.
      if (!minimised_) {
        minimised_ = true;
        engine_.setApplicationPaused(true);
      }
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      if (minimised_) {
        minimised_ = false;
        engine_.setApplicationPaused(false);
      }
      break;
    default:
      break;
  }
}

bool GameWindow::draw() { return scene_.draw(engine_); }

void GameWindow::present() { window_.present(); }

double GameWindow::frameSeconds() const {
  SDL_DisplayMode mode;
  // SDL gives a refresh rate of 0 when it is unspecified, which would divide by zero; 144 gives
  // about 0.0069 seconds.
  if (SDL_GetWindowDisplayMode(window_.window(), &mode) == 0 && mode.refresh_rate > 0)
    return 1.0 / mode.refresh_rate;
  return 1.0 / 60;
}

bool GameWindow::saveScreenshot(const std::string& file, std::string& error) {
  // Without this, draw could skip an unchanged frame, and the back buffer need not hold the
  // picture after a present.
  scene_.redrawNext();
  draw();
  // The app:: prefix is needed, since the member of the same name hides the free function.
  return app::saveScreenshot(window_.renderer(), file, error);
}

}  // namespace app
