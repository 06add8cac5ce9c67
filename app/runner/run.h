// Running the game headless, checking assets.
#pragma once

#include <vector>

#include "app/runner/options.h"

namespace app {

struct ScriptLine;

// Reads the --script file, if any, into LINES; a malformed script is printed and answers false
// (the caller exits with status 2 before anything is written).
bool readScriptOption(const Options& options, std::vector<ScriptLine>& lines);

// Runs the game without a window: the play script, or --frames frames (default one).
int runHeadless(const Options& options);
// Loads and checks every asset; prints each problem; 1 if any, else 0.
int checkAllAssets(const Options& options);

}  // namespace app
