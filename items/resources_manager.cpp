/*
 * Keeps one shared table of item pictures and records which pictures and items were collected. The
 * first object to wake becomes the instance and survives scene loads; users reach it through the
 * static pointer, so it must be awake before they ask.
 */
#include "items/resources_manager.h"

#include "engine/engine.h"
#include "engine/sprite_display.h"

namespace items {

ResourcesManager* ResourcesManager::instance = nullptr;

void ResourcesManager::awake() {
  // A duplicate leaves the pointer on the first object, and its own onDestroy then changes
  // nothing.
  if (instance && instance != this) {
    destroy(object());
    return;
  }
  instance = this;
  engine().keepAcrossLoads(object());
}

// The engine frees its tree without onDestroy when it shuts down: forget the instance here too.
ResourcesManager::~ResourcesManager() {
  if (instance == this) instance = nullptr;
}

void ResourcesManager::onDestroy() {
  if (instance == this) instance = nullptr;
}

const engine::Sprite* ResourcesManager::ReturnDialogImg(int spriteNo) const {
  // The bounds are tested before the element is read; an empty entry counts as missing too.
  if (spriteNo < 0 || spriteNo >= static_cast<int>(dialogItem.size()) || !dialogItem[spriteNo])
    throw engine::EngineError(object().path() + ": no item picture number " + std::to_string(spriteNo));
  return dialogItem[spriteNo];
}

void ResourcesManager::PictureCollectionManager(int picNo) {
  markCollected("PICTURE" + std::to_string(picNo));
}

void ResourcesManager::ItemCollectionManager(int itemNo) { markCollected("ITEM" + std::to_string(itemNo)); }

void ResourcesManager::markCollected(const std::string& key) {
  // Item 12 is stored as "ITEM12"; finding it again writes nothing.
  if (prefs().getInt(key) == 0) prefs().setInt(key, 1);
}

void ResourcesManager::bind(engine::ClassBinder<ResourcesManager>& b) {
  b.field("dialogItem", &ResourcesManager::dialogItem)
      .method("PictureCollectionManager", &ResourcesManager::PictureCollectionManager)
      .method("ItemCollectionManager", &ResourcesManager::ItemCollectionManager);
}

}  // namespace items
