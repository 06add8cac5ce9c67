/*
 * Searches the live scene for what a player could touch, skipping inactive objects and those about
 * to be destroyed. The visitors return true to go on and false to stop the walk.
 */
#include "app/runner/scene_lookup.h"

#include <cmath>

namespace app {

engine::Button* findButtonFor(const engine::Engine& engine, const std::string& handler, const engine::MethodArg& arg) {
  engine::Button* first = nullptr;
  engine::Button* alone = nullptr;
  engine.forEachObject([&](engine::GameObject& o) {
    if (!o.activeInHierarchy() || o.destroyPending()) return true;
    if (auto* b = o.get<engine::Button>(); b && b->calls(handler, arg)) {
      if (!first) first = b;
      // A button with this handler alone ends the search; a shared one is only remembered, since a
      // better match may follow.
      if (b->onClick.size() == 1) alone = b;
    }
    return !alone;
  });
  return alone ? alone : first;
}

engine::BoxTrigger* findTriggerTagged(const engine::Engine& engine, const std::string& tag) {
  engine::BoxTrigger* found = nullptr;
  engine.forEachObject([&](engine::GameObject& o) {
    if (!o.activeInHierarchy() || o.destroyPending()) return true;
    if (auto* t = o.get<engine::BoxTrigger>(); t && !t->moving && t->enabled && o.tag() == tag) {
      found = t;
      return false;
    }
    return true;
  });
  return found;
}

std::string pageToward(const engine::GameObject& obj) {
  if (obj.onCanvas()) return "";
  float x = obj.worldPosition().x;
  // The edge itself counts as in view: with a width of 10, x = 5 needs no arrow.
  if (std::fabs(x) <= engine::Camera::kWorldWidth / 2) return "";
  return x > 0 ? "RightButtonON" : "LeftButtonON";
}

}  // namespace app
