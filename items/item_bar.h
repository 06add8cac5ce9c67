// The four-slot item bar: the one owner of the slots "Item1"-"Item4" under "Itemlist". A slot holds an
// item while it is active itself (it stays holding it while an overlay hides the bar); the slot's
// DragScript knows the item's name. Everything that reads or fills the bar asks this.
#pragma once

#include <string>

namespace engine {
class Engine;
class GameObject;
struct Sprite;
}  // namespace engine

namespace items {

class ItemBar {
 public:
  static constexpr int kSlots = 4;

  explicit ItemBar(engine::GameObject& itemList) : itemList_(&itemList) {}
  // The bar of the running scene, found by its name; null while it is hidden (or there is none).
  static engine::GameObject* findBar(const engine::Engine& engine);
  // The running scene's bar as describe() writes it; every slot empty while the bar is hidden.
  static std::string describe(const engine::Engine& engine);

  // Slot I, counted from 1.
  engine::GameObject& slot(int i) const;
  // The item in slot I, "" when the slot is empty.
  std::string itemIn(int i) const;
  // The lowest-numbered slot that holds ITEM, 0 when none does.
  int slotHolding(const std::string& item) const;
  // The lowest-numbered empty slot, 0 when the bar is full.
  int firstFree() const;
  // Puts ITEM, shown as PICTURE, into the first free slot. False when the bar is full: nothing changes.
  bool add(const std::string& item, const engine::Sprite* picture);
  // Empties every slot that holds A or B (combining takes both ingredients out at once).
  void takeOut(const std::string& a, const std::string& b);
  // The four slots as play scripts write them: "pen kami - -".
  std::string describe() const;

 private:
  engine::GameObject* itemList_;
};

}  // namespace items
