// Stage costs on the real game: loading and instantiating a stage template, a stage change as the
// player makes it (destroy the stage, create it again, its first frame), and one frame of a stage in
// play. See "Stage change and stage frame" in bench/README.md.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/runner/game_setup.h"
#include "engine/engine.h"
#include "game/play_manager.h"

namespace {

// The main scene with stage 1 started from the stage select, its first frame run.
std::unique_ptr<engine::Engine> bootIntoStageOne() {
  engine::EngineConfig config;
  config.assetDir = TALISMAN_ASSET_DIR;
  auto engine = std::make_unique<engine::Engine>(config);
  app::registerGameClasses(engine->registry());
  engine->prefs().seed("OPON", 1);
  engine->device().setLogToStderr(false);
  engine->setOption("ads", "none");
  engine->loadScene(app::kMainScene);
  engine->step();
  auto& pm = *engine->find("PlayManager")->get<game::PlayManager>();
  pm.StartscreenOBJ->setActive(false);
  pm.startStage(1);
  engine->step();
  return engine;
}

void BM_InstantiateStageTemplate(benchmark::State& state) {
  auto engine = bootIntoStageOne();
  engine->instantiate("Prefabs/0Stage/stage1");  // parse once: the cache is part of the design
  engine->step();
  for (auto _ : state) {
    engine::GameObject& stage = engine->instantiate("Prefabs/0Stage/stage1");
    state.PauseTiming();
    engine->destroy(stage);
    engine->step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateStageTemplate)->Unit(benchmark::kMicrosecond);

void BM_StageChange(benchmark::State& state) {
  auto engine = bootIntoStageOne();
  auto& pm = *engine->find("PlayManager")->get<game::PlayManager>();
  for (auto _ : state) {
    pm.retrystage();  // destroy, instantiate, empty the bar
    engine->step();   // the old stage goes, the new one has its first frame
  }
}
BENCHMARK(BM_StageChange)->Unit(benchmark::kMicrosecond);

void BM_StageFrame(benchmark::State& state) {
  auto engine = bootIntoStageOne();
  for (int i = 0; i < 120; ++i) engine->step();  // past start-up's waiting work
  for (auto _ : state) engine->step();
}
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
