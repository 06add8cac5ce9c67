// Pointer input: presses go to the topmost raycast target under the pointer (the UI canvas before the
// world, later-drawn before earlier); a press on a button clicks it on release; a press on an object
// that receives drags begins a drag on the first move.
#pragma once

#include <cstdint>
#include <string>

#include "engine/types.h"

namespace engine {

class Component;
class Engine;

class Input {
 public:
  explicit Input(Engine& engine) : engine_(engine) {}

  // The component that a press at SCREEN would reach: a button, a blocker, an image that blocks
  // presses, or a drag receiver. Null when the press would reach nothing.
  Component* hitTest(Vec2 screen) const;

  void pointerDown(Vec2 screen);
  void pointerMove(Vec2 screen);
  void pointerUp(Vec2 screen);
  bool dragging() const { return dragStarted_; }

  // With multi-touch off only the first finger is followed (the window backend reads this).
  void setMultiTouch(bool on) { multiTouch_ = on; }
  bool multiTouch() const { return multiTouch_; }

  // Describes a hit target for messages: "Button on StageUI/hint".
  static std::string describe(const Component* target);

 private:
  Engine& engine_;
  uint64_t pressed_ = 0;
  uint64_t dragTarget_ = 0;
  bool dragStarted_ = false;
  bool multiTouch_ = true;
};

}  // namespace engine
