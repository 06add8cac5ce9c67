// An item-bar slot: follows the finger while dragged, remembers the drop target it touches, and on
// release asks the current stage whether that item on that target means anything.
#pragma once

#include <optional>
#include <string>

#include "engine/class_registry.h"
#include "engine/component.h"

namespace items {

class DragScript : public engine::Component {
 public:
  std::string myName;
  engine::Vec2 prevPos;
  std::optional<std::string> receivingObjTag;

  bool receivesDrag() const override { return true; }
  void onTriggerEnter(engine::GameObject& other) override;
  void onTriggerExit(engine::GameObject& other) override;
  void onBeginDrag(engine::Vec2 screen) override;
  void onDrag(engine::Vec2 screen) override;
  void onEndDrag(engine::Vec2 screen) override;

  void ReturnStartPos();
  static void bind(engine::ClassBinder<DragScript>& b);

 private:
  void SwipeEventTrigger();
  void UsedThisItem();
  bool ClassFix();
};

}  // namespace items
