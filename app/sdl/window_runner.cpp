#include "app/sdl/window_runner.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>

#include "app/runner/frame_time.h"
#include "app/runner/game_setup.h"
#include "app/runner/play_script.h"
#include "app/runner/run.h"
#include "app/sdl/audio_opener.h"
#include "app/sdl/game_window.h"
#include "app/sdl/sdl_session.h"
#include "app/sdl/sprite_prefetch.h"
#include "app/sdl/sprite_rasteriser.h"
#include "app/sdl/window.h"
#include "app/sdl/window_place.h"

namespace app {

namespace {

// The window icon, below the asset folder, and the size it is drawn at.
constexpr const char* kIconFile = "Icon/talisman.svg";
constexpr int kIconSize = 64;

// Waits until the performance counter reads DEADLINE.
void sleepUntil(Uint64 deadline) {
  const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000;
  for (Uint64 now = SDL_GetPerformanceCounter(); now < deadline; now = SDL_GetPerformanceCounter())
    SDL_Delay(std::max<Uint32>(1, static_cast<Uint32>((deadline - now) / ticksPerMs)));
}

// Plays a script's frames in the window: the fixed step, each frame shown at the display's pace (a
// frame that shows nothing new waits the refresh interval instead of presenting).
class WindowDriver : public FrameDriver {
 public:
  // OPEN is false when the window was closed already.
  WindowDriver(engine::Engine& engine, GameWindow& window, bool open)
      : engine_(engine),
        window_(window),
        open_(open),
        frameTicks_(
            static_cast<Uint64>(window.frameSeconds() * static_cast<double>(SDL_GetPerformanceFrequency()))) {
  }
  void frame() override {
    Uint64 start = SDL_GetPerformanceCounter();
    open_ = window_.pumpEvents(false) && open_;
    engine_.step();
    if (window_.draw())
      window_.present();
    else
      sleepUntil(start + frameTicks_);
  }
  bool open() const override { return open_; }

 private:
  engine::Engine& engine_;
  GameWindow& window_;
  bool open_;
  Uint64 frameTicks_;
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

// Builds the game, loads the main scene, steps start-up's first frame (with the fixed step: the time
// before it went on loading) and starts RASTERISER on that frame's pictures; an EngineError says
// what failed.
std::unique_ptr<Game> loadGame(const Options& options, SpriteRasteriser& rasteriser) {
  auto game = std::make_unique<Game>(options);
  game->engine().device().setUrlLauncher(engine::Device::launchDesktopOpener);
  game->start();
  game->engine().step();
  prefetchNextFrame(game->engine(), rasteriser);
  return game;
}

// Runs frames at the display's pace until the window closes or FRAME_LIMIT frames ran (negative: no
// limit), calling LAST_STEPPED once the last of those frames is stepped, before it is drawn. Each
// frame steps the game by the real time since the one before, clamped. A frame that
// would show what is shown already is neither drawn nor presented; the loop sleeps for the refresh
// interval the present would have waited, so game time and input run at the same pace.
void playUntilClosed(engine::Engine& engine, GameWindow& window, long frameLimit,
                     const std::function<void()>& lastStepped) {
  Uint64 last = SDL_GetPerformanceCounter();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto frameTicks = static_cast<Uint64>(window.frameSeconds() * ticksPerSecond);
  while (frameLimit < 0 || engine.frame() < frameLimit) {
    if (!window.pumpEvents(true)) return;
    Uint64 now = SDL_GetPerformanceCounter();
    if (window.minimised()) {
      SDL_WaitEventTimeout(nullptr, 100);  // paused: nothing to draw, nothing to step
      last = now;
      continue;
    }
    engine.step(frameStepSeconds((now - last) / ticksPerSecond));
    last = now;
    if (engine.frame() == frameLimit) lastStepped();
    if (window.draw())
      window.present();
    else
      sleepUntil(now + frameTicks);
  }
}

// Gives the window the game's icon, rasterised from the same SVG as the desktop's icons.
void setWindowIcon(Window& window, engine::Engine& engine, SpriteRasteriser& rasteriser) {
  std::string file = engine.assets().root() + "/" + kIconFile;
  SpriteRasteriser::Picture icon = rasteriser.rasterise(file, kIconSize, kIconSize);
  if (!icon.surface) {
    engine.device().log("cannot read the window icon " + file + ": " + icon.error);
    return;
  }
  window.setIcon(icon.surface);
  SDL_FreeSurface(icon.surface);
}

// Plays in a window of SDL; returns the exit status. The window and the game are gone on return.
int playInWindow(const Options& options, const std::vector<ScriptLine>& lines, SdlSession& sdl) {
  // What takes long starts early, in the background, while the window and its renderer are made:
  // the scene and the first frame's pictures, and the audio device. SDL's video starts first: the
  // loading's page faults would slow it down as much as running alongside saves.
  std::string error;
  if (!sdl.startVideo(error)) {
    std::fprintf(stderr, "talisman: %s\n", error.c_str());
    return 1;
  }
  SpriteRasteriser rasteriser;
  std::future<std::unique_ptr<Game>> loading =
      std::async(std::launch::async, loadGame, std::cref(options), std::ref(rasteriser));
  // A script's frames are wanted at the default size, so a scripted run neither reads nor keeps the
  // window's place.
  const bool keepPlace = options.script.empty();
  std::string placeFile = windowPlaceFile(options.dataDir);
  std::optional<WindowPlace> saved = keepPlace ? readWindowPlace(placeFile) : std::nullopt;
  std::unique_ptr<Window> window =
      Window::open("Talisman", engine::Camera::kReferenceWidth, engine::Camera::kReferenceHeight, error, saved);
  if (!window) {
    std::fprintf(stderr, "talisman: %s\n", error.c_str());
    return 1;
  }
  std::unique_ptr<Game> game;
  try {
    game = loading.get();
  } catch (const engine::EngineError& e) {
    std::fprintf(stderr, "talisman: %s\n", e.what());
    return 1;
  }
  engine::Engine& engine = game->engine();
  std::error_code ec;
  if (keepPlace && !saved && std::filesystem::exists(placeFile, ec))
    engine.device().log("the window's place in " + placeFile + " is damaged; opening at the default size");
  // When --frames says which frame is the last, nothing it plays is heard: the device starts closing
  // (waiting out its last buffers) right after that frame is stepped, while the rest goes on.
  bool audioClosed = false;
  auto closeAudio = [&engine, &sdl, &audioClosed] {
    engine.audio().setBackend(nullptr);
    sdl.audio().closeInBackground();
    audioClosed = true;
  };
  const long lastFrame = options.script.empty() ? options.frames.value_or(-1) : -1;
  if (engine.frame() == lastFrame) closeAudio();
  setWindowIcon(*window, engine, rasteriser);
  GameWindow gameWindow(engine, *window, rasteriser);
  bool open = gameWindow.pumpEvents(true);
  gameWindow.draw();  // the first frame always draws
  gameWindow.present();
  // The device opened while the window was made; the music the first frame started joins in now.
  if (!audioClosed) attachAudio(engine, sdl.audio());

  int status = 0;
  if (options.script.empty()) {
    if (open) playUntilClosed(engine, gameWindow, lastFrame, closeAudio);
  } else {
    WindowDriver driver(engine, gameWindow, open);
    status = runScript(lines, engine, driver);
    if (status == 0)
      for (long frames = options.frames.value_or(0); engine.frame() < frames && driver.open();) driver.frame();
  }
  engine.recorder().flush();  // the room as it was when the window closed
  if (!options.screenshot.empty() && !gameWindow.saveScreenshot(options.screenshot, error)) {
    std::fprintf(stderr, "talisman: %s\n", error.c_str());
    if (status == 0) status = 1;
  }
  // A second copy on the same folder leaves the file to the copy that holds it.
  if (keepPlace && engine.dataFolderProblem().empty() && gameWindow.lastPlace() &&
      !saveWindowPlace(placeFile, *gameWindow.lastPlace()))
    engine.device().log("cannot keep the window's place in " + placeFile);
  // The sound stops here (if it did not already); the device closes while the window and the game
  // are taken down.
  closeAudio();
  return finishRun(engine, status);
}

}  // namespace

int runWindowed(const Options& options) {
  std::vector<ScriptLine> lines;
  if (!readScriptOption(options, lines)) return 2;
#ifdef __GLIBC__
  // Start-up's threads (loading the game, rasterising each picture of the first frame, opening the
  // sound device) each allocate for a short while. With an arena of their own, what each freed stays
  // resident in it; in one shared arena, the window's and the first frame's allocations reuse it
  // (about 1.5 MiB of start-up's peak).
  mallopt(M_ARENA_MAX, 1);
#endif
  SdlSession sdl;
  int status = playInWindow(options, lines, sdl);
  // With no sound device, SDL's audio driver may still be stopping its device watcher (up to 0.1 s)
  // on the opening thread. The window is closed and everything is saved, so the process ends
  // without waiting for it or taking SDL down: nothing of it outlives the process.
  if (sdl.audioStillStopping()) {
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}

}  // namespace app
