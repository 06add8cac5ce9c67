// Saving what a renderer has drawn as a PNG file.
#pragma once

#include <string>

struct SDL_Renderer;

namespace app {

// Reads RENDERER's current frame (before it is presented) and writes it to FILE as PNG; false with
// ERROR set when reading or writing fails.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& file, std::string& error);

}  // namespace app
