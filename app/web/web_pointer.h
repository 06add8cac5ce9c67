// The page's pointer events (mouse, pen and touch alike) into the engine's one pointer. Positions come
// in CSS pixels of the canvas and reach the engine in canvas pixels (CSS pixels × the device pixel
// ratio), as the camera measures the screen.
#pragma once

#include "engine/types.h"

namespace engine {
class Input;
}

namespace app {

class WebPointer {
 public:
  explicit WebPointer(engine::Input& input) : input_(input) {}

  // Sets how many canvas pixels one CSS pixel spans (ignored unless positive).
  void setPixelRatio(double ratio);
  // A pointer went down. One pointer is followed at a time; with the engine's multi-touch on, a new
  // one takes over (the one before is released where it last was), else it is ignored.
  void down(int id, double cssX, double cssY);
  void move(int id, double cssX, double cssY);
  void up(int id, double cssX, double cssY);
  // The browser took the pointer away (a gesture, a lost capture): released where it last was.
  void cancel(int id);
  bool pressed() const { return held_; }

 private:
  engine::Vec2 toCanvas(double cssX, double cssY) const;

  engine::Input& input_;
  double ratio_ = 1;
  bool held_ = false;
  int id_ = 0;
  engine::Vec2 at_;
};

}  // namespace app
