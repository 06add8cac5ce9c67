// The random player: from a seed, taps random active buttons and random points, drags random bar
// items onto random trigger areas and empty space, for a bounded number of frames, and checks the
// game's invariants after every frame. The same seed plays the same game.
#pragma once

#include <string>

#include "app/runner/frame_driver.h"
#include "engine/engine.h"

namespace app {

struct MonkeyRun {
  unsigned long seed = 0;
  long frames = 3600;  // how long to play
  int stage = -1;      // start this stage from the stage select (0: the tutorial); -1: wander from start-up
};

// Plays RUN on ENGINE (started, its first frame run); 0 when every frame kept the invariants, else 1
// with "monkey: seed S, frame F: <what broke>" on standard error. A summary goes to standard output.
int runMonkey(const MonkeyRun& run, engine::Engine& engine, FrameDriver& driver);

}  // namespace app
