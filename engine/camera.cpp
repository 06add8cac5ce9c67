/*
 * Fits a centred 9:16 view into the screen and converts points between screen pixels and world
 * units through it.
 */
#include "engine/camera.h"

#include <algorithm>

namespace engine {

void Camera::setScreenSize(int width, int height) {
  screenW_ = std::max(1, width);
  screenH_ = std::max(1, height);
  float w = static_cast<float>(screenW_), h = static_cast<float>(screenH_);
  // A 1920x1080 screen gives viewW 607.5 and viewH 1080, hence bars of 656.25 at the sides.
  float viewW = std::min(w, h * 9.f / 16.f);
  float viewH = viewW * 16.f / 9.f;
  view_ = {(w - viewW) / 2, (h - viewH) / 2, viewW, viewH};
}

Vec2 Camera::screenToWorld(Vec2 s) const {
  float ppu = pixelsPerUnit();
  return {(s.x - view_.x - view_.w / 2) / ppu, (view_.y + view_.h / 2 - s.y) / ppu};
}

Vec2 Camera::worldToScreen(Vec2 p) const {
  float ppu = pixelsPerUnit();
  return {view_.x + view_.w / 2 + p.x * ppu, view_.y + view_.h / 2 - p.y * ppu};
}

}  // namespace engine
