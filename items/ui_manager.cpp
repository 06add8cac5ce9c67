/*
 * Runs a pickup from the found item to the bar. OpenDialog checks the name, locks the controls and
 * remembers the item; TapOKbtn unlocks them and only then lets SetItemList place it. start() must
 * come before the first OpenDialog, because it finds the controls that the dialog locks.
 */
#include "items/ui_manager.h"

#include "engine/engine.h"
#include "engine/ui.h"
#include "items/control_lock.h"
#include "items/item_bar.h"
#include "items/item_catalogue.h"
#include "items/resources_manager.h"
#include "sound/game_sounds.h"

namespace items {

UIManager::UIManager() {
  // A name's position is its picture number: "ohuda" gets 0, "pen" 1 and "banana2" 64.
  for (size_t i = 0; i < kItemNames.size(); ++i) itemTable[std::string(kItemNames[i])] = static_cast<int>(i);
}

void UIManager::start() { controls = find("PlayManager").get<ControlLock>(); }

void UIManager::OpenDialog(const std::string& itemName) {
  auto it = itemTable.find(itemName);
  // Tested before anything changes, so an unknown name leaves the dialog closed and the controls
  // unlocked.
  if (it == itemTable.end()) throw engine::EngineError("'" + itemName + "' is not in the item catalogue");
  audio().playEffect(sound::kItemGetEffect);
  blockpanel->setActive(true);
  controls->lockControls();
  // Kept for TapOKbtn, which is given no item; another OpenDialog before the tap would replace
  // this one.
  getItemName = itemName;
  cacheItemSpriteNo = it->second;
  // Shown before returning: the calling stage looks the dialog up by name right afterwards.
  dialogPanel->setActive(true);
  itemImage->setSprite(ResourcesManager::instance->ReturnDialogImg(cacheItemSpriteNo));
  itemNameLabel->show(itemNameId(itemName));
}

void UIManager::TapOKbtn() {
  audio().playEffect(sound::kTapEffect);
  blockpanel->setActive(false);
  controls->unlockControls();
  dialogPanel->setActive(false);
  SetItemList();
}

void UIManager::SetItemList() {
  itemList = &find("Itemlist");
  // A full bar drops the item without a word; stages that hand out many items guard against it.
  ItemBar(*itemList).add(getItemName, ResourcesManager::instance->ReturnDialogImg(cacheItemSpriteNo));
}

void UIManager::ResetItemList() {
  // Hiding a slot is what empties it, since an active slot counts as holding an item.
  for (engine::GameObject* slot : {listItem1, listItem2, listItem3, listItem4}) {
    slot->get<engine::Image>()->setSprite(nullptr);
    slot->setActive(false);
  }
}

void UIManager::bind(engine::ClassBinder<UIManager>& b) {
  b.field("dialogPanel", &UIManager::dialogPanel)
      .field("blockpanel", &UIManager::blockpanel)
      .field("itemImage", &UIManager::itemImage)
      .field("listItem1", &UIManager::listItem1)
      .field("listItem2", &UIManager::listItem2)
      .field("listItem3", &UIManager::listItem3)
      .field("listItem4", &UIManager::listItem4)
      .field("itemNameLabel", &UIManager::itemNameLabel)
      .method("TapOKbtn", &UIManager::TapOKbtn);
}

}  // namespace items
