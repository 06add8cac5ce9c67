// The player's two gestures as a finger gives them, through the engine's input: play scripts and the
// random player touch the game only through these, so both exercise the same input path.
#pragma once

#include <functional>

#include "engine/engine.h"

namespace app {

class Gestures {
 public:
  // FRAME runs one frame of the game.
  Gestures(engine::Input& input, std::function<void()> frame) : input_(input), frame_(std::move(frame)) {}

  // Presses and releases at AT, then runs a frame. RELEASED runs between the release and the frame
  // (what the click reached is known then, before the frame's delayed calls).
  void tap(engine::Vec2 at, const std::function<void()>& released = {});
  // Presses at FROM in one frame, moves to TO over a few frames (so trigger areas report contact as
  // they would under a finger) and releases there in a last frame.
  void drag(engine::Vec2 from, engine::Vec2 to);

 private:
  engine::Input& input_;
  std::function<void()> frame_;
};

}  // namespace app
