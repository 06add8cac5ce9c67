// How far a frame of the window or the page steps the game: the real time since the last frame, at
// most a tenth of a second, so that a stall (a dragged window, a stalled tab, a slow disk) does not
// make timers and animations jump ahead.
#pragma once

#include <algorithm>
#include <cmath>

namespace app {

inline constexpr double kMaxFrameSeconds = 0.1;

// In whole microseconds: a room's recording keeps each step as that number and plays it back exactly.
inline double frameStepSeconds(double elapsedSeconds) {
  return std::round(std::clamp(elapsedSeconds, 0.0, kMaxFrameSeconds) * 1e6) / 1e6;
}

}  // namespace app
