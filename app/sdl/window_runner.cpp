#include "app/sdl/window_runner.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "app/runner/game_setup.h"
#include "app/runner/play_script.h"
#include "app/sdl/audio_opener.h"
#include "app/sdl/game_window.h"
#include "app/sdl/sdl_session.h"
#include "app/sdl/window.h"

namespace app {
static double T0; static void mark(const char* w){ std::fprintf(stderr,"%8.1f ms %s\n",(SDL_GetPerformanceCounter()/double(SDL_GetPerformanceFrequency())-T0)*1000,w);}

namespace {

// The longest frame time the game is stepped by; a stall (a dragged window, a slow disk) must not
// make timers and animations jump ahead.
constexpr double kMaxFrameSeconds = 0.1;

// Plays a script's frames in the window: the fixed step, each frame drawn and shown.
class WindowDriver : public FrameDriver {
 public:
  WindowDriver(engine::Engine& engine, GameWindow& window) : engine_(engine), window_(window) {}
  void frame() override {
    open_ = window_.pumpEvents(false) && open_;
    engine_.step();
    window_.draw();
    window_.present();
  }
  bool open() const override { return open_; }

 private:
  engine::Engine& engine_;
  GameWindow& window_;
  bool open_ = true;
};

// Gives the audio manager real sound, or leaves it silent (and says so) when no device opened.
void attachAudio(engine::Engine& engine, AudioOpener& opener) {
  auto log = [&engine](const std::string& text) { engine.device().log(text); };
  std::string error;
  if (auto backend = opener.take(engine.assets(), log, error))
    engine.audio().setBackend(std::move(backend));
  else
    log("no audio device (" + error + "); playing without sound");
}

// Runs frames at the display's pace until the window closes or FRAME_LIMIT frames ran (negative: no limit).
void playUntilClosed(engine::Engine& engine, GameWindow& window, long frameLimit) {
  Uint64 last = SDL_GetPerformanceCounter();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  bool first = true;
  while (frameLimit < 0 || engine.frame() < frameLimit) {
    if (!window.pumpEvents(true)) return;
    Uint64 now = SDL_GetPerformanceCounter();
    if (window.minimised()) {
      SDL_WaitEventTimeout(nullptr, 100);  // paused: nothing to draw, nothing to step
      last = now;
      continue;
    }
    // The first frame takes the fixed step: the time before it was spent loading.
    double dt = first ? -1 : std::clamp((now - last) / ticksPerSecond, 0.0, kMaxFrameSeconds);
    first = false;
    last = now;
    engine.step(dt);mark("step");
    window.draw();mark("draw");
    window.present();mark("present");
  }
}

}  // namespace

int runWindowed(const Options& options) {
  T0 = SDL_GetPerformanceCounter()/double(SDL_GetPerformanceFrequency());
  std::vector<ScriptLine> lines;
  if (!options.script.empty()) {
    std::string error;
    if (!parseScript(options.script, lines, error)) {
      std::fprintf(stderr, "talisman: %s\n", error.c_str());
      return 2;
    }
  }
  mark("main");SdlSession sdl;mark("sdl init");
  if (!sdl.ok()) {
    std::fprintf(stderr, "talisman: %s\n", sdl.error().c_str());
    return 1;
  }
  Game game(options);mark("game");
  engine::Engine& engine = game.engine();
  engine.device().setUrlLauncher(engine::Device::launchDesktopOpener);
  std::string error;
  std::unique_ptr<Window> window =
      Window::open("Talisman", engine::Camera::kReferenceWidth, engine::Camera::kReferenceHeight, error);
  if (!window) {
    std::fprintf(stderr, "talisman: %s\n", error.c_str());
    return 1;
  }
  mark("window");attachAudio(engine, sdl.audio());mark("audio");
  GameWindow gameWindow(engine, *window);
  try {
    game.start();mark("start");
  } catch (const engine::EngineError& e) {
    std::fprintf(stderr, "talisman: %s\n", e.what());
    return 1;
  }

  int status = 0;
  if (options.script.empty()) {
    playUntilClosed(engine, gameWindow, options.frames.value_or(-1));
  } else {
    WindowDriver driver(engine, gameWindow);
    driver.frame();  // start-up's first frame
    status = runScript(lines, engine, driver);
    if (status == 0)
      for (long frames = options.frames.value_or(0); engine.frame() < frames && driver.open();) driver.frame();
  }
  if (!options.screenshot.empty() && !gameWindow.saveScreenshot(options.screenshot, error)) {
    std::fprintf(stderr, "talisman: %s\n", error.c_str());
    if (status == 0) status = 1;
  }
  mark("loop done");
  return status;
}

}  // namespace app
