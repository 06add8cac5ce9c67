/*
 * Turns an offset within a tilted box into a screen point.
 */
#include "app/paint/screen_box.h"

#include <cmath>
#include <numbers>

namespace app {

ScreenPoint pointIn(const ScreenBox& box, float x, float y) {
  float rad = box.angle * std::numbers::pi_v<float> / 180.f;
  float c = std::cos(rad), s = std::sin(rad);
  // With y down this turns clockwise: at 90 degrees, (10, 0) lands 10 below the centre.
  return {box.cx + x * c - y * s, box.cy + x * s + y * c};
}

}  // namespace app
