/*
 * Turns SDL mouse and finger events into one stream of press, move and release calls on the
 * engine's input. The mouse and a finger shut each other out: while one is down, presses of the
 * other are swallowed. Both end up in drawable pixels, though they arrive in different units.
 */
#include "app/sdl/pointer_input.h"

#include "engine/input.h"

namespace app {

void PointerInput::setSizes(int windowW, int windowH, int drawableW, int drawableH) {
  // Sizes of zero would divide by zero below, so the last good ones stay in force.
  if (windowW <= 0 || windowH <= 0 || drawableW <= 0 || drawableH <= 0) return;
  // A window 800 wide with a 1600 pixel drawable gives 2, so a mouse x of 100 becomes 200.
  scaleX_ = static_cast<float>(drawableW) / windowW;
  scaleY_ = static_cast<float>(drawableH) / windowH;
  drawableW_ = drawableW;
  drawableH_ = drawableH;
}

bool PointerInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Mouse events that SDL made up from a touch are already handled as fingers.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerDown_) return true;
      float x = e.button.x * scaleX_, y = e.button.y * scaleY_;
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        mouseDown_ = true;
        input_.pointerDown({x, y});
      } else if (mouseDown_) {
        // A release is passed on only if its press was, so the engine gets no unmatched one.
        mouseDown_ = false;
        input_.pointerUp({x, y});
      }
      return true;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_) input_.pointerMove({e.motion.x * scaleX_, e.motion.y * scaleY_});
      return true;
    case SDL_FINGERDOWN: {
      if (mouseDown_) return true;
      bool takeOver = fingerDown_ && input_.multiTouch();
      if (fingerDown_ && !takeOver) return true;  // a second finger while only one is followed
      // The engine has one pointer: the finger given up is released where it last was.
      if (takeOver) input_.pointerUp(fingerAt_);
      fingerDown_ = true;
      finger_ = e.tfinger.fingerId;
      // SDL gives finger positions as fractions of the window: 0.5 on a 1600 pixel drawable is
      // 800.
      fingerAt_ = {e.tfinger.x * drawableW_, e.tfinger.y * drawableH_};
      input_.pointerDown(fingerAt_);
      return true;
    }
    case SDL_FINGERMOTION:
      if (fingerDown_ && e.tfinger.fingerId == finger_) {
        fingerAt_ = {e.tfinger.x * drawableW_, e.tfinger.y * drawableH_};
        input_.pointerMove(fingerAt_);
      }
      return true;
    case SDL_FINGERUP:
      // A finger that was given up no longer matches here, so lifting it does not release a second
      // time.
      if (fingerDown_ && e.tfinger.fingerId == finger_) {
        fingerDown_ = false;
        input_.pointerUp({e.tfinger.x * drawableW_, e.tfinger.y * drawableH_});
      }
      return true;
    default:
      return false;
  }
}

}  // namespace app
