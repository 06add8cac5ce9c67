/*
 * Picks one of three runs from the parsed command line and returns its result as the exit code; a
 * parse error returns 2.
 */
#include <cstdio>

#include "app/runner/options.h"
#include "app/runner/printable.h"
#include "app/runner/run.h"
#include "app/sdl/media_check.h"
#include "app/sdl/window_runner.h"

int main(int argc, char** argv) {
  app::Options options;
  std::string message;
  switch (app::parseCommandLine(argc, argv, options, message)) {
    case app::ParseResult::Done: return 0;
    case app::ParseResult::Error:
      std::fprintf(stderr, "talisman: %s\n", app::printable(message).c_str());
      return 2;
    case app::ParseResult::Run: break;
  }
  // Tested first, so the asset check wins when headless is set as well.
  if (options.checkAssets) {
    app::MediaCheck media;
    return app::checkAllAssets(options, [&media](const std::string& file) { return media.problem(file); });
  }
  if (options.headless) return app::runHeadless(options);
  return app::runWindowed(options);
}
