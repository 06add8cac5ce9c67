// The item pictures, indexed by catalogue number, and the collection records. One shared instance,
// kept across scene loads; a second one removes its own object.
#pragma once

#include <vector>

#include "engine/class_registry.h"
#include "engine/component.h"

namespace engine {
struct Sprite;
}

namespace items {

class ResourcesManager : public engine::Component {
 public:
  static ResourcesManager* instance;

  std::vector<const engine::Sprite*> dialogItem;  // scene: one picture per catalogue number

  ~ResourcesManager() override;
  void awake() override;
  void onDestroy() override;

  // Returns the picture of catalogue number SPRITE_NO; a number without a picture is an EngineError.
  const engine::Sprite* ReturnDialogImg(int spriteNo) const;
  // Marks picture PIC_NO as collected ("PICTURE" + number = 1).
  void PictureCollectionManager(int picNo);
  // Marks item ITEM_NO as collected ("ITEM" + number = 1).
  void ItemCollectionManager(int itemNo);

  static void bind(engine::ClassBinder<ResourcesManager>& b);

 private:
  void markCollected(const std::string& key);
};

}  // namespace items
