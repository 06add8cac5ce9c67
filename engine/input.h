// Pointer input: presses go to the topmost raycast target under the pointer (the UI canvas before the
// world, later-drawn before earlier); a press on a button clicks it on release; a press on an object
// that receives drags begins a drag on the first move. Keys go to one handler the game sets.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/types.h"

namespace engine {

class Button;
class Component;
class Engine;

// The keys a game may give a meaning to (the window backend maps the keyboard onto these).
enum class Key { Back, Confirm };
// What a pointer did.
enum class PointerEvent { Down, Move, Up };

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
  // True between a press and its release.
  bool pointerHeld() const { return pressed_ != 0 || dragTarget_ != 0; }

  // Sets what a key press does; with none set, keys do nothing.
  void setKeyHandler(std::function<void(Key)> handler) { keyHandler_ = std::move(handler); }
  // Delivers a key press to the key handler.
  void keyDown(Key key);
  // True when a press at BUTTON's centre, inside the view, would reach BUTTON (nothing lies on top).
  bool reachable(const Button& button) const;
  // Presses and releases the pointer at BUTTON's centre, as a tap there would; false (and no tap)
  // when the tap would not reach it.
  bool tap(const Button& button);

  // With multi-touch off only the first finger is followed (the window backend reads this).
  void setMultiTouch(bool on) { multiTouch_ = on; }
  bool multiTouch() const { return multiTouch_; }

  // Describes a hit target for messages: "Button on StageUI/hint".
  static std::string describe(const Component* target);

 private:
  void startNewComponents();
  void record(PointerEvent event, Vec2 screen);
  Engine& engine_;
  uint64_t pressed_ = 0;
  uint64_t dragTarget_ = 0;
  bool dragStarted_ = false;
  bool multiTouch_ = true;
  std::function<void(Key)> keyHandler_;
};

}  // namespace engine
