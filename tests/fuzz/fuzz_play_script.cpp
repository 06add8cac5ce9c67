// Play scripts: the input is a script. Reading it never crashes; a script it accepts is run against
// the real game from start-up, when its waits and frames add up to at most a minute of game time (a
// longer one is only read: its run is bounded elsewhere, and here it would only be slow).
#include <cmath>
#include <sstream>

#include "app/runner/play_script.h"
#include "engine/error.h"
#include "tests/fuzz/fuzz_support.h"

static double framesOf(const std::vector<app::ScriptLine>& lines) {
  double frames = 0;
  for (const app::ScriptLine& line : lines) {
    const std::string& cmd = line.words[0];
    if (cmd == "wait")
      frames += std::strtod(line.words[1].c_str(), nullptr) * 60;
    else if (cmd == "frames")
      frames += std::strtod(line.words[1].c_str(), nullptr);
    else if (cmd != "expect")
      frames += 12;  // a click or a drag, and the paging before it
  }
  return frames;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::vector<app::ScriptLine> lines;
  std::string error;
  if (!app::parseScript(in, "fuzz.play", lines, error)) {
    if (error.empty()) fuzz::fail("a rejected script without a message");
    return 0;
  }
  if (!(framesOf(lines) <= 3600)) return 0;
  auto game = fuzz::quietGame();
  engine::Engine& engine = game->engine();
  try {
    game->start();
  } catch (const engine::EngineError& e) {
    fuzz::fail(std::string("the game does not start: ") + e.what());
  }
  app::HeadlessDriver driver(engine);
  driver.frame();
  app::runScript(lines, engine, driver);
  return 0;
}
