// Rectangles and points on the screen, in output pixels with y down.
#pragma once

namespace app {

struct ScreenPoint {
  float x = 0, y = 0;
};

// A rectangle on the screen: centre and size in pixels, turned ANGLE degrees clockwise.
struct ScreenBox {
  float cx = 0, cy = 0, w = 0, h = 0;
  float angle = 0;
};

// An upright rectangle of whole pixels (the view a frame is clipped to).
struct ClipRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const ClipRect&, const ClipRect&) = default;
};

// Returns the screen point at offset (X, Y) from BOX's centre, turned with it.
ScreenPoint pointIn(const ScreenBox& box, float x, float y);

}  // namespace app
