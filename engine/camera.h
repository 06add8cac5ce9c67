// The main camera: orthographic, exactly 10 world units wide, centred on the origin, portrait 9:16.
// A window of another shape shows the view letterboxed.
#pragma once

#include "engine/types.h"

namespace engine {

class Camera {
 public:
  static constexpr float kWorldWidth = 10.f;
  static constexpr float kWorldHeight = 10.f * 16.f / 9.f;
  static constexpr int kReferenceWidth = 720;
  static constexpr int kReferenceHeight = 1280;

  Camera() { setScreenSize(kReferenceWidth, kReferenceHeight); }
  // Sets the drawable size in pixels and fits the 9:16 view inside it.
  void setScreenSize(int width, int height);
  int screenWidth() const { return screenW_; }
  int screenHeight() const { return screenH_; }
  // The view's rectangle on the screen, in pixels (x, y of its top-left corner, width, height).
  struct Viewport {
    float x, y, w, h;
  };
  Viewport viewport() const { return view_; }
  float pixelsPerUnit() const { return view_.w / kWorldWidth; }
  Vec2 screenToWorld(Vec2 screen) const;
  Vec2 worldToScreen(Vec2 world) const;

 private:
  int screenW_ = 0, screenH_ = 0;
  Viewport view_{};
};

}  // namespace engine
