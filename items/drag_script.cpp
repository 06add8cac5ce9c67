#include "items/drag_script.h"

#include "engine/engine.h"
#include "game/play_manager.h"
#include "stages/stage_table.h"
#include "stages/swipe_target.h"

namespace items {

void DragScript::start() { playManager = find("PlayManager").get<game::PlayManager>(); }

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
  int n = playManager->stageno;
  const stages::StageInfo* row = stages::findStage(n);
  std::string controller = row ? row->controller : stages::tutorial().controller;
  auto* target = dynamic_cast<stages::SwipeTarget*>(manager.getByClassName(controller));
  if (!target)
    throw engine::EngineError(manager.path() + ": stage " + std::to_string(n) + " needs a " + controller +
                              " controller on its StageManager");
  return target->Swipe(myName, *receivingObjTag);
}

void DragScript::bind(engine::ClassBinder<DragScript>& b) { b.field("myName", &DragScript::myName); }

}  // namespace items
