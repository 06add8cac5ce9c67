// Mouse and touch events into the engine's pointer path (press, move, release), in drawable pixels.
#pragma once

#include <SDL.h>

#include "engine/types.h"

namespace engine {
class Input;
}

namespace app {

class PointerInput {
 public:
  explicit PointerInput(engine::Input& input) : input_(input) {}

  // Sets the window's size in screen coordinates and its drawable size in pixels; mouse positions
  // are scaled by their ratio (a high-DPI screen has more pixels than coordinates).
  void setSizes(int windowW, int windowH, int drawableW, int drawableH);
  // Forwards EVENT when it is a left-button mouse event or a finger event; true when it was either.
  // One finger is followed at a time; with the engine's multi-touch on, a new finger takes over
  // (the one before is released where it was).
  bool handle(const SDL_Event& event);
  bool pressed() const { return mouseDown_ || fingerDown_; }

 private:
  engine::Input& input_;
  float scaleX_ = 1, scaleY_ = 1;
  int drawableW_ = 1, drawableH_ = 1;
  bool mouseDown_ = false;
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
  engine::Vec2 fingerAt_;
};

}  // namespace app
