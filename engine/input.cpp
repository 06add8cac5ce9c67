#include "engine/input.h"

#include <vector>

#include "engine/engine.h"
#include "engine/ui.h"

namespace engine {

namespace {

// The raycast target of OBJ: a button first, then a drag receiver, then any other target.
Component* targetOf(const GameObject& obj) {
  Component* other = nullptr;
  Component* drag = nullptr;
  for (auto& c : obj.components()) {
    if (dynamic_cast<Button*>(c.get())) return c.get();
    if (c->receivesDrag() && !drag) drag = c.get();
    if (c->isRaycastTarget() && !other) other = c.get();
  }
  return drag ? drag : other;
}

}  // namespace

Component* Input::hitTest(Vec2 screen) const {
  Vec2 world = engine_.camera().screenToWorld(screen);
  // Collect candidates in draw order, then take the last one drawn: canvas before world.
  std::vector<std::pair<Component*, bool>> hits;
  std::function<void(GameObject&, bool)> walk = [&](GameObject& o, bool canvas) {
    if (!o.activeInHierarchy() || o.destroyPending()) return;
    canvas = canvas || o.get<Canvas>() != nullptr;
    if (Component* t = targetOf(o); t && o.worldRect().contains(world)) hits.push_back({t, canvas});
    for (auto& c : o.children()) walk(*c, canvas);
  };
  for (auto& r : engine_.roots()) walk(*r, false);
  for (bool canvas : {true, false})
    for (auto it = hits.rbegin(); it != hits.rend(); ++it)
      if (it->second == canvas) return it->first;
  return nullptr;
}

std::string Input::describe(const Component* target) {
  if (!target) return "nothing";
  return target->classInfo().name + " on " + target->object().path();
}

// Input arrives between frames, so what the last frame created has not started yet; its handlers
// would meet it half made (a stage tapped the moment it appears, before its start() found its
// objects). It starts now, as the next frame would have started it.
void Input::startNewComponents() { engine_.runStarts(); }

void Input::record(PointerEvent event, Vec2 screen) {
  engine_.recorder().pointer(event, screen, engine_.camera().screenWidth(), engine_.camera().screenHeight());
}

void Input::pointerDown(Vec2 screen) {
  record(PointerEvent::Down, screen);
  startNewComponents();
  Component* hit = hitTest(screen);
  pressed_ = hit ? hit->id() : 0;
  dragTarget_ = hit && hit->receivesDrag() ? hit->id() : 0;
  dragStarted_ = false;
}

void Input::pointerMove(Vec2 screen) {
  record(PointerEvent::Move, screen);
  startNewComponents();
  Component* target = dragTarget_ ? engine_.liveComponent(dragTarget_) : nullptr;
  if (!target) return;
  if (!dragStarted_) {
    dragStarted_ = true;
    engine_.guarded([&] { target->onBeginDrag(screen); });
  }
  if ((target = engine_.liveComponent(dragTarget_))) engine_.guarded([&] { target->onDrag(screen); });
}

void Input::pointerUp(Vec2 screen) {
  record(PointerEvent::Up, screen);
  startNewComponents();
  uint64_t pressed = pressed_;
  pressed_ = 0;
  if (dragStarted_) {
    dragStarted_ = false;
    if (Component* target = engine_.liveComponent(dragTarget_))
      engine_.guarded([&] { target->onEndDrag(screen); });
    dragTarget_ = 0;
    return;
  }
  dragTarget_ = 0;
  Component* hit = hitTest(screen);
  if (!hit || hit->id() != pressed) return;  // released somewhere else: no click
  if (auto* button = dynamic_cast<Button*>(hit)) engine_.guarded([&] { button->click(); });
}

void Input::keyDown(Key key) {
  engine_.recorder().key(key);
  startNewComponents();
  if (keyHandler_) engine_.guarded([&] { keyHandler_(key); });
}

bool Input::reachable(const Button& button) const {
  const GameObject& obj = button.object();
  if (!obj.activeInHierarchy() || obj.destroyPending()) return false;
  Vec2 at = engine_.camera().worldToScreen(obj.worldRect().center);
  Camera::Viewport view = engine_.camera().viewport();
  if (at.x < view.x || at.y < view.y || at.x >= view.x + view.w || at.y >= view.y + view.h) return false;
  return hitTest(at) == &button;
}

bool Input::tap(const Button& button) {
  if (!reachable(button)) return false;
  Vec2 at = engine_.camera().worldToScreen(button.object().worldRect().center);
  pointerDown(at);
  pointerUp(at);
  return true;
}

}  // namespace engine
