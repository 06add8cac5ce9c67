// Running the game headless, checking assets.
#pragma once

#include "app/runner/options.h"

namespace app {

// Runs the game without a window: the play script, or --frames frames (default one).
int runHeadless(const Options& options);
// Loads and checks every asset; prints each problem; 1 if any, else 0.
int checkAllAssets(const Options& options);

}  // namespace app
