// Coming back to a room: the title tap that plays a kept room back before the first frame is shown,
// against the same tap with nothing kept and a stage change; and the recording's size per minute of
// play, with the window's real-time steps. The room is the longest clear script's (stage 10), cut
// before its talisman is placed. See "Resuming a room" in bench/README.md.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/frame_driver.h"
#include "app/runner/game_setup.h"
#include "app/runner/options.h"
#include "app/runner/play_script.h"
#include "app/runner/scene_lookup.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "game/play_manager.h"

namespace {

namespace fs = std::filesystem;

const char* const kScript = TALISMAN_SOURCE_DIR "/tests/play/stage10-clear.play";

fs::path scratch(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("talisman-room-bench-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::unique_ptr<app::Game> launch(const fs::path& dataDir, std::vector<std::pair<std::string, int>> prefs = {}) {
  app::Options options;
  options.headless = true;
  options.dataDir = dataDir.string();
  options.dataDirGiven = true;
  options.ads = "none";
  options.lang = "en";
  options.prefs = std::move(prefs);
  auto game = std::make_unique<app::Game>(options);
  game->engine().device().setLogToStderr(false);
  game->start();
  game->engine().step();
  return game;
}

// Steps like the window: real time, about 60 frames a second with a little jitter.
class WindowLikeDriver : public app::FrameDriver {
 public:
  WindowLikeDriver(engine::Engine& engine, bool jitter) : engine_(engine), jitter_(jitter) {}
  void frame() override {
    if (!jitter_) return engine_.step();
    engine_.step(static_cast<double>(16667 + spread_(random_)) / 1e6);
  }

 private:
  engine::Engine& engine_;
  bool jitter_;
  std::mt19937 random_{7};
  std::uniform_int_distribution<int> spread_{-900, 900};
};

// Plays the script's moves up to (not including) the talisman's drop, then IDLE_FRAMES with no input
// (a player looking around), leaving the room kept in DATA_DIR. Returns the frames played in the room.
long keepRoom(const fs::path& dataDir, bool jitter, long idleFrames = 0) {
  std::vector<app::ScriptLine> lines;
  std::string error;
  if (!app::parseScript(kScript, lines, error)) throw std::runtime_error(error);
  auto game = launch(dataDir, {{"OPON", 1}, {"clear", 9}});
  engine::Engine& engine = game->engine();
  WindowLikeDriver driver(engine, jitter);
  for (const app::ScriptLine& line : lines) {
    if (line.words[0] == "expect") continue;
    if (line.words[0] == "drag" && line.words[1] == "ohuda") break;
    if (app::runScript({line}, engine, driver) != 0) throw std::runtime_error("the script failed: " + line.text);
  }
  for (long i = 0; i < idleFrames; ++i) driver.frame();
  engine.recorder().flush();
  std::ifstream in(dataDir / "room.rec");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  engine::RoomRecording recording;
  if (!engine::RoomRecording::parse(text, recording, error)) throw std::runtime_error(error);
  return recording.frames();
}

void tapTitle(engine::Engine& engine) {
  engine::Button* title = app::findButtonFor(engine, "StartScreenDEL", {});
  engine::Vec2 at = engine.camera().worldToScreen(title->object().worldRect().center);
  engine.input().pointerDown(at);
  engine.input().pointerUp(at);
}

// The title tap with a room kept: read and played back. Arguments: the window's steps (1) or the
// fixed step (0); minutes of looking around with no input after the script's moves.
void BM_TitleTapResumingTheRoom(benchmark::State& state) {
  fs::path dir = scratch("resume");
  const long frames = keepRoom(dir, state.range(0) != 0, state.range(1) * 3600);
  const fs::path kept = dir / "kept.rec";
  fs::copy_file(dir / "room.rec", kept);
  for (auto _ : state) {
    state.PauseTiming();
    fs::copy_file(kept, dir / "room.rec", fs::copy_options::overwrite_existing);
    auto game = launch(dir);
    state.ResumeTiming();
    tapTitle(game->engine());
    state.PauseTiming();
    const auto& lines = game->engine().trace().lines();
    bool resumed = std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("room resumed", 0) == 0; });
    game.reset();
    state.ResumeTiming();
    if (!resumed) {
      state.SkipWithError("the room was not resumed");
      break;
    }
  }
  state.counters["frames"] = static_cast<double>(frames);
  fs::remove_all(dir);
}
BENCHMARK(BM_TitleTapResumingTheRoom)
    ->ArgNames({"window_steps", "idle_minutes"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 10})
    ->Unit(benchmark::kMillisecond);

// The title tap with nothing kept (to the stage select), then stage 10 started from its button.
void BM_TitleTapThenStageStart(benchmark::State& state) {
  fs::path dir = scratch("plain");
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(dir / "room.rec");
    auto game = launch(dir, {{"OPON", 1}, {"clear", 9}});
    state.ResumeTiming();
    tapTitle(game->engine());
    game->engine().find("PlayManager")->get<game::PlayManager>()->startStage(10);
    game->engine().step();
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_TitleTapThenStageStart)->Unit(benchmark::kMillisecond);

// The recording's size per minute of play, with the window's steps (1) or the fixed step (0).
void BM_RecordingSizePerMinute(benchmark::State& state) {
  fs::path dir = scratch("size");
  long frames = 0;
  for (auto _ : state) frames = keepRoom(dir, state.range(0) != 0, state.range(1) * 3600);
  double minutes = static_cast<double>(frames) / 60 / 60;
  state.counters["bytes_per_minute"] = static_cast<double>(fs::file_size(dir / "room.rec")) / minutes;
  state.counters["frames"] = static_cast<double>(frames);
  fs::remove_all(dir);
}
BENCHMARK(BM_RecordingSizePerMinute)
    ->ArgNames({"window_steps", "idle_minutes"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 10})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
