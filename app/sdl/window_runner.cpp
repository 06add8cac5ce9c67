#include "app/sdl/window_runner.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "app/runner/game_setup.h"
#include "app/runner/play_script.h"
#include "app/sdl/audio_opener.h"
#include "app/sdl/game_window.h"
#include "app/sdl/sdl_session.h"
#include "app/sdl/sprite_prefetch.h"
#include "app/sdl/sprite_rasteriser.h"
#include "app/sdl/window.h"

namespace app {
static double msNow() { struct timespec ts; clock_gettime(CLOCK_MONOTONIC, &ts); return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6; }
static double gStart;
static void mark(const char* w) { std::fprintf(stderr, "T+%s %.1f\n", w, msNow() - gStart); }
struct ExitMark { ~ExitMark() { mark("exit"); } };
static ExitMark gExitMark;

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
    engine.step(dt);
    mark("stepped");
    window.draw();
    mark("drawn");
    window.present();
    mark("presented");
  }
}

}  // namespace

int runWindowed(const Options& options) {
  gStart = msNow();
  struct EndMark { ~EndMark() { mark("returned"); } } endMark;
  std::vector<ScriptLine> lines;
  if (!options.script.empty()) {
    std::string error;
    if (!parseScript(options.script, lines, error)) {
      std::fprintf(stderr, "talisman: %s\n", error.c_str());
      return 2;
    }
  }
  // Each step starts what takes long in the background first: the audio device, then the first
  // frame's pictures, which are rasterised while the window and its renderer are created.
  SdlSession sdl;
  mark("audio-started");
  std::string error;
  if (!sdl.startVideo(error)) {
    std::fprintf(stderr, "talisman: %s\n", error.c_str());
    return 1;
  }
  mark("video");
  Game game(options);
  engine::Engine& engine = game.engine();
  engine.device().setUrlLauncher(engine::Device::launchDesktopOpener);
  attachAudio(engine, sdl.audio());
  try {
    game.start();
  } catch (const engine::EngineError& e) {
    std::fprintf(stderr, "talisman: %s\n", e.what());
    return 1;
  }
  mark("started");
  SpriteRasteriser rasteriser;
  prefetchNextFrame(engine, rasteriser);
  std::unique_ptr<Window> window =
      Window::open("Talisman", engine::Camera::kReferenceWidth, engine::Camera::kReferenceHeight, error);
  if (!window) {
    std::fprintf(stderr, "talisman: %s\n", error.c_str());
    return 1;
  }
  mark("window");
  GameWindow gameWindow(engine, *window, rasteriser);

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
  return status;
}

}  // namespace app
