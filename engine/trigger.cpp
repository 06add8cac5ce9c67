/*
 * Turns box overlaps into enter and exit calls. Each update compares one trigger's world rectangle
 * with the non-moving triggers it is given, sets the result against the ids kept in contacts_, and
 * then tells its object's components what changed.
 */
#include "engine/trigger.h"

#include "engine/engine.h"

namespace engine {

Rect BoxTrigger::worldRect() const {
  Rect r = object().worldRect();
  Vec2 s = object().worldScale();
  // Both sides must be positive for size to count, so {10, 0} keeps the object's own rectangle. A
  // mirrored object still gets positive sides: 10 at scale -2 gives 20.
  if (size.x > 0 && size.y > 0) r.size = {std::abs(size.x * s.x), std::abs(size.y * s.y)};
  r.center = {r.center.x + offset.x * s.x, r.center.y + offset.y * s.y};
  return r;
}

bool BoxTrigger::live() const {
  return enabled && object().activeInHierarchy() && !object().destroyPending();
}

void BoxTrigger::awake() { engine().registerTrigger(this); }

void BoxTrigger::updateContacts(const std::vector<BoxTrigger*>& all) {
  if (!object().activeInHierarchy()) {
    contacts_.clear();  // a hidden slot hears nothing; it starts afresh when shown again
    return;
  }
  // A disabled trigger on an active object still runs the comparison, so its old contacts are
  // reported as left.
  bool self = live();
  Rect mine = worldRect();
  std::vector<BoxTrigger*> left, entered;
  for (BoxTrigger* other : all) {
    if (!other || other == this || other->moving) continue;
    bool now = self && other->live() && mine.overlaps(other->worldRect());
    bool before = contacts_.count(other->id()) != 0;
    if (before && !now) left.push_back(other);
    if (!before && now) entered.push_back(other);
  }
  auto tell = [&](BoxTrigger* other, bool enter) {
    // Index loop: a handler may add components.
    for (size_t i = 0; i < object().components().size(); ++i) {
      Component* c = object().components()[i].get();
      engine().guarded([&] {
        if (enter)
          c->onTriggerEnter(other->object());
        else
          c->onTriggerExit(other->object());
      });
    }
  };
  // The contact is updated before the handlers run, so touching() already gives them the new
  // answer.
  for (BoxTrigger* other : left) {
    contacts_.erase(other->id());
    tell(other, false);
  }
  for (BoxTrigger* other : entered) {
    contacts_.insert(other->id());
    tell(other, true);
  }
}

// Erases by id without calling onTriggerExit.
void BoxTrigger::forgetContacts(const std::vector<Component*>& dying) {
  for (Component* c : dying) contacts_.erase(c->id());
}

void BoxTrigger::bind(ClassBinder<BoxTrigger>& b) {
  b.field("size", &BoxTrigger::size)
      .field("offset", &BoxTrigger::offset)
      .field("enabled", &BoxTrigger::enabled)
      .field("moving", &BoxTrigger::moving);
}

}  // namespace engine
