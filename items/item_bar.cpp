/*
 * Reads and changes the item bar through its slot objects, keeping no copy of the contents. A
 * slot's active flag says whether it is taken and its DragScript holds the name, so the searches,
 * add() and takeOut() all rest on slot() and itemIn().
 */
#include "items/item_bar.h"

#include "engine/engine.h"
#include "engine/ui.h"
#include "items/drag_script.h"

namespace items {

engine::GameObject* ItemBar::findBar(const engine::Engine& engine) { return engine.find("Itemlist"); }

engine::GameObject& ItemBar::slot(int i) const {
  engine::GameObject* s = itemList_->findChild("Item" + std::to_string(i));
  if (!s) throw engine::EngineError(itemList_->path() + " has no slot Item" + std::to_string(i));
  return *s;
}

std::string ItemBar::itemIn(int i) const {
  engine::GameObject& s = slot(i);
  // The flag decides, not the name: hiding a slot in takeOut() leaves the old name in its
  // DragScript, which must not be read as an item.
  return s.activeSelf() ? s.get<DragScript>()->myName : std::string();
}

int ItemBar::slotHolding(const std::string& item) const {
  // Searching for "" finds the first empty slot, since itemIn() returns "" for it.
  for (int i = 1; i <= kSlots; ++i)
    if (itemIn(i) == item) return i;
  return 0;
}

int ItemBar::firstFree() const {
  for (int i = 1; i <= kSlots; ++i)
    if (!slot(i).activeSelf()) return i;
  return 0;
}

bool ItemBar::add(const std::string& item, const engine::Sprite* picture) {
  int i = firstFree();
  // Checked before any slot is touched, so a refused item leaves no trace.
  if (i == 0) return false;
  engine::GameObject& s = slot(i);
  s.get<engine::Image>()->setSprite(picture);
  s.setActive(true);
  s.get<DragScript>()->myName = item;
  return true;
}

void ItemBar::takeOut(const std::string& a, const std::string& b) {
  for (int i = 1; i <= kSlots; ++i) {
    std::string held = itemIn(i);
    if (!held.empty() && (held == a || held == b)) slot(i).setActive(false);
  }
}

std::string ItemBar::describe(const engine::Engine& engine) {
  if (engine::GameObject* list = findBar(engine)) return ItemBar(*list).describe();
  // The first dash stands for slot 1, so the loop starts at 2 and the result is "- - - -".
  std::string text = "-";
  for (int i = 2; i <= kSlots; ++i) text += " -";
  return text;
}

std::string ItemBar::describe() const {
  std::string text;
  for (int i = 1; i <= kSlots; ++i) {
    std::string held = itemIn(i);
    text += (i > 1 ? " " : "") + (held.empty() ? std::string("-") : held);
  }
  return text;
}

}  // namespace items
