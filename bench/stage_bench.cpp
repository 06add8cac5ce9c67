// Stage costs on the real game, for every row of the stage table (the tutorial is row 0): loading and
// instantiating the stage's template, a stage change as the player makes it (destroy the stage,
// create it again, its first frame), and one frame of the stage in play. The argument of each
// benchmark is the stage's number. See "Stage change and stage frame" in bench/README.md.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/runner/game_setup.h"
#include "engine/engine.h"
#include "game/front_end.h"
#include "game/play_manager.h"
#include "game/stage_catalogue.h"

namespace {

// The main scene with stage N started from the stage select, its first frame run.
std::unique_ptr<engine::Engine> bootIntoStage(int n) {
  engine::EngineConfig config;
  config.assetDir = TALISMAN_ASSET_DIR;
  auto engine = std::make_unique<engine::Engine>(config);
  app::registerGameClasses(engine->registry());
  engine->prefs().seed("OPON", 1);
  engine->device().setLogToStderr(false);
  engine->setOption("ads", "none");
  engine->loadScene(app::kMainScene);
  engine->step();
  engine::GameObject& manager = *engine->find("PlayManager");
  manager.get<game::FrontEnd>()->StartscreenOBJ->setActive(false);
  manager.get<game::PlayManager>()->startStage(n);
  engine->step();
  return engine;
}

// Runs BENCHMARK once for every row of the stage table.
void everyStage(benchmark::internal::Benchmark* b) {
  b->DenseRange(0, game::lastStage())->ArgName("stage")->Unit(benchmark::kMicrosecond);
}

void BM_InstantiateStageTemplate(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto engine = bootIntoStage(n);
  const char* path = game::stageInfo(n).templatePath;
  engine->destroy(engine->instantiate(path));  // parse once: the cache is part of the design
  engine->step();
  for (auto _ : state) {
    engine::GameObject& stage = engine->instantiate(path);
    state.PauseTiming();
    engine->destroy(stage);
    engine->step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateStageTemplate)->Apply(everyStage);

void BM_StageChange(benchmark::State& state) {
  auto engine = bootIntoStage(static_cast<int>(state.range(0)));
  auto& pm = *engine->find("PlayManager")->get<game::PlayManager>();
  for (auto _ : state) {
    pm.retrystage();  // destroy, instantiate, empty the bar
    engine->step();   // the old stage goes, the new one has its first frame
  }
}
BENCHMARK(BM_StageChange)->Apply(everyStage);

void BM_StageFrame(benchmark::State& state) {
  auto engine = bootIntoStage(static_cast<int>(state.range(0)));
  for (int i = 0; i < 120; ++i) engine->step();  // past start-up's waiting work
  for (auto _ : state) engine->step();
}
BENCHMARK(BM_StageFrame)->Apply(everyStage);

}  // namespace

BENCHMARK_MAIN();
