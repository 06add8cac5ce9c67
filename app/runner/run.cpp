/*
 * Runs the game without a window and checks its asset folder, both returning a process exit
 * status. A headless run settles the script, data folder and stage number before it builds the
 * game, answering 2 if one is bad. It then starts the engine, drives one frame and plays the
 * script, followed by either the monkey or plain frames, and finishRun gets the resulting status.
 * The asset check builds a game too but never starts it; each stage of the check prints its
 * findings and adds to one shared count.
 */
#include "app/runner/run.h"

#include <cstdio>

#include "app/runner/game_setup.h"
#include "app/runner/monkey.h"
#include "app/runner/play_script.h"
#include "app/runner/printable.h"
#include "app/runner/string_problems.h"
#include "engine/loader.h"
#include "game/stage_catalogue.h"

namespace app {

bool readScriptOption(const Options& options, std::vector<ScriptLine>& lines) {
  std::string error;
  // The order matters: a script that fails to parse short-circuits the test, so no folder is made
  // for it. Both calls share the error string, which holds the reason of whichever failed.
  if ((options.script.empty() || parseScript(options.script, lines, error)) && makeDataDir(options, error))
    return true;
  std::fprintf(stderr, "talisman: %s\n", printable(error).c_str());
  return false;
}

int runHeadless(const Options& options) {
  std::vector<ScriptLine> lines;
  if (!readScriptOption(options, lines)) return 2;
  if (options.monkeyStage && *options.monkeyStage > game::lastStage()) {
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
  int status = options.script.empty() ? 0 : runScript(lines, engine, driver);
  // The monkey takes over from where the script left the game, and only if every script line
  // passed.
  if (status == 0 && options.monkey) {
    MonkeyRun run;
    run.seed = *options.monkey;
    run.frames = options.frames.value_or(run.frames);
    run.stage = options.monkeyStage.value_or(-1);
    status = runMonkey(run, engine, driver);
  } else if (status == 0) {
    long frames = options.frames.value_or(options.script.empty() ? 1 : 0);
    // The frame count is a total, not an addition: with --frames 100 and the engine already at
    // frame 40, 60 more are driven. After a script without --frames the limit is 0, so none are.
    for (long i = engine.frame(); i < frames; ++i) driver.frame();
    engine.recorder().flush();
  }
  return finishRun(engine, status);
}

int checkAllAssets(const Options& options, const DecodeCheck& decode) {
  Options checking = options;
  checking.dataDir.clear();  // a check stores nothing
  Game game(checking);
  engine::Engine& engine = game.engine();
  int problems = 0;
  std::vector<std::string> walkProblems;
  std::vector<std::string> files = engine.assets().allFiles(walkProblems);
  for (const std::string& problem : walkProblems) {
    std::printf("%s\n", printable(problem).c_str());
    ++problems;
  }
  if (decode)
    for (const std::string& file : files)
      if (std::string why = decode(file); !why.empty()) {
        std::printf("%s: %s\n", printable(file).c_str(), printable(why).c_str());
        ++problems;
      }
  // A folder with the main scene is a whole game's: what the code and its tables name must be there.
  bool wholeGame = !engine.assets().findFile(kMainScene, {".json"}).empty();
  if (wholeGame)
    for (const NamedAsset& named : gameNamedAssets()) {
      bool json = named.kind == NamedAsset::Kind::Json;
      bool found = json ? !engine.assets().findFile(named.path, {".json"}).empty()
                        : !engine.assets().soundFile(named.path).empty();
      if (found) continue;
      std::printf("%s: %s%s is missing (named by %s)\n", printable(engine.assets().root()).c_str(),
                  named.path.c_str(), json ? ".json" : " (.wav or .ogg)", named.namedBy.c_str());
      ++problems;
    }
  for (const std::string& problem : stringProblems(engine.assets(), wholeGame)) {
    std::printf("%s\n", printable(problem).c_str());
    ++problems;
  }
  for (const std::string& path : engine.assets().allJsonPaths()) {
    // Caught per path, so an asset that throws counts as one problem and the remaining ones are
    // still checked.
    try {
      for (const std::string& problem : engine::checkAsset(engine, path, gameLookedUpNames())) {
        std::printf("%s\n", printable(problem).c_str());
        ++problems;
      }
    } catch (const engine::EngineError& e) {
      std::printf("%s\n", printable(e.what()).c_str());
      ++problems;
    }
  }
  std::printf("%d problem%s\n", problems, problems == 1 ? "" : "s");
  return problems ? 1 : 0;
}

}  // namespace app
