#include "items/drag_script.h"

#include "engine/engine.h"
#include "items/drop_target.h"

namespace items {

void DragScript::onTriggerEnter(engine::GameObject& other) { receivingObjTag = other.tag(); }

void DragScript::onTriggerExit(engine::GameObject& other) {
  // One tag only: leaving the stored target clears it, even while another is still touched.
  if (receivingObjTag && other.tag() == *receivingObjTag) receivingObjTag.reset();
}

void DragScript::onBeginDrag(engine::Vec2) {
  engine::Vec3 p = object().worldPosition();
  prevPos = {p.x, p.y};
}

void DragScript::onDrag(engine::Vec2 screen) {
  engine::Vec2 world = engine().camera().screenToWorld(screen);
  object().setWorldPosition({world.x, world.y, 0});
}

void DragScript::onEndDrag(engine::Vec2) {
  if (receivingObjTag)
    SwipeEventTrigger();
  else
    ReturnStartPos();
}

void DragScript::ReturnStartPos() { object().setWorldPosition({prevPos.x, prevPos.y, 0}); }

void DragScript::SwipeEventTrigger() {
  bool used = false;
  try {
    used = ClassFix();
  } catch (...) {
    ReturnStartPos();  // a broken stage must not strand the slot where it was dropped
    throw;
  }
  if (used) UsedThisItem();
  ReturnStartPos();
}

void DragScript::UsedThisItem() {
  object().setActive(false);
  myName.clear();
  receivingObjTag.reset();
}

bool DragScript::ClassFix() {
  // Looked up on every release: the current stage instance changes with every retry.
  engine::GameObject& manager = find("StageManager");
  auto* target = manager.get<DropTarget>();
  if (!target) throw engine::EngineError(manager.path() + ": no stage controller to take the drop");
  return target->Swipe(myName, *receivingObjTag);
}

void DragScript::bind(engine::ClassBinder<DragScript>& b) { b.field("myName", &DragScript::myName); }

}  // namespace items
