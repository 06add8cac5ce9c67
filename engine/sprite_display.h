// Sprites on scene objects: the sprite display component, and how any sprite field is read.
#pragma once

#include "engine/class_registry.h"
#include "engine/component.h"

namespace engine {

struct Sprite;

// A sprite (or a reference to nothing) for sprite fields: the asset path must exist.
void readValue(const nlohmann::json& j, const Sprite*& out, LoadContext& ctx);

// Draws a sprite in its object's rectangle; the sprite can be swapped at any time.
class SpriteDisplay : public Component {
 public:
  const Sprite* sprite = nullptr;
  Color color{255, 255, 255, 255};
  bool flipX = false;
  void setSprite(const Sprite* s) { sprite = s; }
  static void bind(ClassBinder<SpriteDisplay>& b);
};

}  // namespace engine
