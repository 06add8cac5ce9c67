/*
 * Follows one pointer at a time by its id and passes it to the engine's input in canvas pixels,
 * dropping events of other ids.
 */
#include "app/web/web_pointer.h"

#include "engine/input.h"

namespace app {

void WebPointer::setPixelRatio(double ratio) {
  if (ratio > 0) ratio_ = ratio;
}

engine::Vec2 WebPointer::toCanvas(double cssX, double cssY) const {
  return {static_cast<float>(cssX * ratio_), static_cast<float>(cssY * ratio_)};
}

void WebPointer::down(int id, double cssX, double cssY) {
  if (held_) {
    if (id == id_ || !input_.multiTouch()) return;
    // The new pointer takes over: the old press ends at its last position before the next begins.
    input_.pointerUp(at_);
  }
  held_ = true;
  id_ = id;
  at_ = toCanvas(cssX, cssY);
  input_.pointerDown(at_);
}

void WebPointer::move(int id, double cssX, double cssY) {
  if (!held_ || id != id_) return;
  at_ = toCanvas(cssX, cssY);
  input_.pointerMove(at_);
}

void WebPointer::up(int id, double cssX, double cssY) {
  if (!held_ || id != id_) return;
  held_ = false;
  input_.pointerUp(toCanvas(cssX, cssY));
}

void WebPointer::cancel(int id) {
  if (!held_ || id != id_) return;
  held_ = false;
  // A cancel brings no position, so the last known one is used.
  input_.pointerUp(at_);
}

}  // namespace app
