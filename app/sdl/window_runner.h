// Running the game in an SDL2 window.
#pragma once

#include "app/runner/options.h"

namespace app {

// Plays in a portrait window until it is closed (or --frames frames, or the play script ends);
// returns the process's exit status.
int runWindowed(const Options& options);

}  // namespace app
