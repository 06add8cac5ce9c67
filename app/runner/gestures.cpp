#include "app/runner/gestures.h"

namespace app {

namespace {
// The frames a drag spends moving between its press and its release.
constexpr int kDragSteps = 4;
}  // namespace

void Gestures::tap(engine::Vec2 at, const std::function<void()>& released) {
  input_.pointerDown(at);
  input_.pointerUp(at);
  if (released) released();
  frame_();
}

void Gestures::drag(engine::Vec2 from, engine::Vec2 to) {
  input_.pointerDown(from);
  frame_();
  for (int i = 1; i <= kDragSteps; ++i) {
    float u = static_cast<float>(i) / kDragSteps;
    input_.pointerMove({from.x + (to.x - from.x) * u, from.y + (to.y - from.y) * u});
    frame_();
  }
  input_.pointerUp(to);
  frame_();
}

}  // namespace app
