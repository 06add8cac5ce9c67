#include "app/runner/run.h"

#include <cstdio>

#include "app/runner/game_setup.h"
#include "app/runner/monkey.h"
#include "app/runner/play_script.h"
#include "engine/loader.h"
#include "stages/stage_table.h"

namespace app {

bool readScriptOption(const Options& options, std::vector<ScriptLine>& lines) {
  if (options.script.empty()) return true;
  std::string error;
  if (parseScript(options.script, lines, error)) return true;
  std::fprintf(stderr, "talisman: %s\n", error.c_str());
  return false;
}

int runHeadless(const Options& options) {
  std::vector<ScriptLine> lines;
  if (!readScriptOption(options, lines)) return 2;
  if (options.monkeyStage && *options.monkeyStage > stages::lastStage()) {
    std::fprintf(stderr, "talisman: --monkey-stage: there is no stage %d\n", *options.monkeyStage);
    return 2;
  }
  Game game(options);
  engine::Engine& engine = game.engine();
  engine.device().setLogToStderr(false);  // headless: the log goes to the trace only
  try {
    game.start();
  } catch (const engine::EngineError& e) {
    std::fprintf(stderr, "talisman: %s\n", e.what());
    return 1;
  }
  HeadlessDriver driver(engine);
  driver.frame();  // start-up's first frame
  if (!options.script.empty()) {
    int status = runScript(lines, engine, driver);
    if (status != 0) return status;
  }
  if (options.monkey) {
    MonkeyRun run;
    run.seed = *options.monkey;
    run.frames = options.frames.value_or(run.frames);
    run.stage = options.monkeyStage.value_or(-1);
    return runMonkey(run, engine, driver);
  }
  long frames = options.frames.value_or(options.script.empty() ? 1 : 0);
  for (long i = engine.frame(); i < frames; ++i) driver.frame();
  return 0;
}

int checkAllAssets(const Options& options) {
  Options checking = options;
  checking.dataDir.clear();  // a check stores nothing
  Game game(checking);
  engine::Engine& engine = game.engine();
  int problems = 0;
  for (const std::string& path : engine.assets().allJsonPaths()) {
    try {
      for (const std::string& problem : engine::checkAsset(engine, path, gameLookedUpNames())) {
        std::printf("%s\n", problem.c_str());
        ++problems;
      }
    } catch (const engine::EngineError& e) {
      std::printf("%s\n", e.what());
      ++problems;
    }
  }
  std::printf("%d problem%s\n", problems, problems == 1 ? "" : "s");
  return problems ? 1 : 0;
}

}  // namespace app
