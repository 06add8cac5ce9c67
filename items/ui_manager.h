// The pickup dialog and the four-slot item bar. OpenDialog shows a found item and locks the in-stage
// controls; the dialog's OK button closes it and puts the item into the first free slot.
#pragma once

#include <map>
#include <string>

#include "engine/class_registry.h"
#include "engine/component.h"

namespace engine {
class Image;
class Text;
}

namespace items {

class ControlLock;

class UIManager : public engine::Component {
 public:
  UIManager();

  // Fields, in declared order; "scene" ones come from the main scene.
  engine::GameObject* dialogPanel = nullptr;  // scene: "DialogPanel"
  engine::GameObject* blockpanel = nullptr;   // scene: blocks the stage while the dialog is open
  ControlLock* controls = nullptr;  // the play controller, found on "PlayManager"
  std::string getItemName;             // the item of the open (or last) dialog
  engine::Image* itemImage = nullptr;  // scene: the dialog's picture
  int cacheItemSpriteNo = 0;
  engine::GameObject* itemList = nullptr;   // the bar, found by name when an item goes in
  std::map<std::string, int> itemTable;     // the catalogue: name -> sprite number
  engine::GameObject* listItem1 = nullptr;  // scene: the bar's slots Item1-Item4
  engine::GameObject* listItem2 = nullptr;
  engine::GameObject* listItem3 = nullptr;
  engine::GameObject* listItem4 = nullptr;
  // scene: the dialog's label under the picture; it names the item ("item.<name>" in the string tables),
  // so that the hints' words are words the player has been shown.
  engine::Text* itemNameLabel = nullptr;

  void start() override;

  // Shows ITEM_NAME's picture and name in the pickup dialog and locks the controls; an unknown name is an EngineError.
  void OpenDialog(const std::string& itemName);
  // The dialog's OK button: closes the dialog, unlocks, and puts the item into the bar.
  void TapOKbtn();
  // Empties the bar: clears the four pictures and hides the slots.
  void ResetItemList();

  static void bind(engine::ClassBinder<UIManager>& b);

 private:
  void SetItemList();
};

}  // namespace items
