// Running the game headless, checking assets.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/runner/options.h"

namespace app {

struct ScriptLine;

// Reads the --script file, if any, into LINES, then makes the --data-dir folder; a malformed script or
// a folder that cannot be made is printed and answers false (the caller exits with status 2 before
// anything is written).
bool readScriptOption(const Options& options, std::vector<ScriptLine>& lines);

// Runs the game without a window: the play script, or --frames frames (default one).
int runHeadless(const Options& options);
// Returns why a picture or sound file cannot be decoded, or "" (the decoders live on the SDL side).
using DecodeCheck = std::function<std::string(const std::string& file)>;

// Walks the asset folder, loads and checks every scene, template and clip, and decodes every picture
// and sound with DECODE (when given); prints each problem; 1 if any (or no file at all), else 0.
int checkAllAssets(const Options& options, const DecodeCheck& decode = {});

}  // namespace app
