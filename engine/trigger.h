// 2D box trigger areas. A moving trigger (an item-bar slot) is compared each frame with every
// fixed one; its object's components hear when contact begins and ends. The other object's tag
// names the target ("drop1").
#pragma once

#include <unordered_set>
#include <vector>

#include "engine/class_registry.h"
#include "engine/component.h"

namespace engine {

class BoxTrigger : public Component {
 public:
  Vec2 size{0, 0};    // (0, 0): the object's own rectangle
  Vec2 offset{0, 0};
  bool enabled = true;  // a disabled trigger touches nothing
  bool moving = false;  // true for triggers that follow a drag

  Rect worldRect() const;
  bool isMoving() const { return moving; }
  bool touching(const BoxTrigger& other) const { return contacts_.count(other.id()) != 0; }
  void setEnabled(bool on) { enabled = on; }

  // Reports enter and leave against the fixed triggers in ALL (engine only).
  void updateContacts(const std::vector<BoxTrigger*>& all);
  // Drops contacts with components about to be freed (engine only).
  void forgetContacts(const std::vector<Component*>& dying);
  void awake() override;
  static void bind(ClassBinder<BoxTrigger>& b);

 private:
  bool live() const;
  std::unordered_set<uint64_t> contacts_;
};

}  // namespace engine
