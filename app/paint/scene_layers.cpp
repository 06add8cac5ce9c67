/*
 * Flattens the object tree into one list and works out how each object in it would appear on the
 * screen. collectLayers() walks the roots and puts everything under a canvas after the rest.
 * Look::read() then turns one object into a box in screen pixels with its components, opacity and
 * tint. The other Look methods only interpret those fields, so they count on a read() that
 * returned true.
 */
#include "app/paint/scene_layers.h"

#include <cmath>
#include <numbers>

#include "engine/engine.h"
#include "engine/sprite_display.h"
#include "engine/ui.h"

namespace app {

namespace {

void collect(engine::GameObject& obj, bool underCanvas, std::vector<engine::GameObject*>& world,
             std::vector<engine::GameObject*>& canvas) {
  // Returning here drops the whole subtree, so a child of an inactive object is never visited.
  if (!obj.activeInHierarchy() || obj.destroyPending()) return;
  // Once set, the flag holds for all descendants, however deep the canvas sits.
  underCanvas = underCanvas || obj.get<engine::Canvas>() != nullptr;
  (underCanvas ? canvas : world).push_back(&obj);
  for (auto& child : obj.children()) collect(*child, underCanvas, world, canvas);
}

// The object's turn on the screen: its own rotation and its ancestors', counter-clockwise in degrees.
float worldRotation(const engine::GameObject& obj) {
  float degrees = 0;
  for (const engine::GameObject* o = &obj; o; o = o->parent()) degrees += o->rotation();
  return degrees;
}

// True when BOX, with half its size again as a margin, reaches into VIEW.
bool touchesView(const ScreenBox& box, const engine::Camera::Viewport& view) {
  float rad = box.angle * std::numbers::pi_v<float> / 180.f;
  float c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
  // Half the extent of the turned box's bounds, times 1.5: 100 x 40 at 90 degrees gives hw 30 and
  // hh 75.
  float hw = (box.w * c + box.h * s) * 0.75f, hh = (box.w * s + box.h * c) * 0.75f;
  return box.cx + hw >= view.x && box.cx - hw <= view.x + view.w && box.cy + hh >= view.y &&
         box.cy - hh <= view.y + view.h;
}

}  // namespace

void collectLayers(const engine::Engine& engine, std::vector<engine::GameObject*>& layers) {
  std::vector<engine::GameObject*> canvas;
  // World objects are appended to what LAYERS already holds; it is not cleared first.
  for (auto& root : engine.roots()) collect(*root, false, layers, canvas);
  layers.insert(layers.end(), canvas.begin(), canvas.end());
}

bool fillsView(const ScreenBox& box, const engine::Camera::Viewport& view) {
  // A whole turn passes, but 180 degrees is refused even though such a box could cover the view.
  if (std::fmod(std::abs(box.angle), 360.f) > 0.01f) return false;
  return box.cx - box.w / 2 <= view.x + 0.5f && box.cx + box.w / 2 >= view.x + view.w - 0.5f &&
         box.cy - box.h / 2 <= view.y + 0.5f && box.cy + box.h / 2 >= view.y + view.h - 0.5f;
}

// Division truncates, so 128 by 128 gives 64; 255 leaves the other factor unchanged, and alpha
// stays 255 only if both are.
engine::Color multiply(engine::Color a, engine::Color b) {
  return {static_cast<uint8_t>(a.r * b.r / 255), static_cast<uint8_t>(a.g * b.g / 255),
          static_cast<uint8_t>(a.b * b.b / 255), static_cast<uint8_t>(a.a * b.a / 255)};
}

bool Look::read(const engine::GameObject& obj, const engine::Camera& camera) {
  opacity = obj.worldOpacity();
  // Leaves the remaining fields untouched.
  if (opacity <= 0) return false;
  blocker = obj.get<engine::InputBlocker>();
  button = obj.get<engine::Button>();
  image = obj.get<engine::Image>();
  display = obj.get<engine::SpriteDisplay>();
  text = obj.get<engine::Text>();
  if (!blocker && !button && !image && !display && !text) return false;
  engine::Rect rect = obj.worldRect();
  float ppu = camera.pixelsPerUnit();
  engine::Vec2 centre = camera.worldToScreen(rect.center);
  // worldRotation() counts counter-clockwise, the box's angle the other way.
  box = {centre.x, centre.y, rect.size.x * ppu, rect.size.y * ppu, -worldRotation(obj)};
  engine::Vec2 scale = obj.worldScale();
  mirrorX = scale.x < 0;
  mirrorY = scale.y < 0;
  // Otherwise tint keeps the value it had before the call.
  if (button && !button->interactable) tint = button->disabledColor;
  return touchesView(box, camera.viewport());
}

bool Look::panel() const { return button && !image && !display; }

const engine::Sprite* Look::sprite() const {
  // An Image wins over a SpriteDisplay, even when its own sprite is null.
  if (image) return image->sprite;
  return display ? display->sprite : nullptr;
}

engine::Color Look::pictureTint() const {
  return multiply(image ? image->color : display ? display->color : engine::Color{}, tint);
}

SpriteFit Look::fit() const {
  return image && image->preserveAspect ? SpriteFit::Contain : SpriteFit::Stretch;
}

// Only "may": the picture's own pixels, and any gaps that Contain leaves, are not examined here.
bool Look::mayCoverView(const engine::Camera::Viewport& view) const {
  if (opacity < 1 || !fillsView(box, view)) return false;
  if (blocker && blocker->color.a == 255) return true;
  return (image || display) && pictureTint().a == 255;
}

}  // namespace app
