/*
 * Turns a sprite path in JSON into a pointer, with null meaning no sprite, and binds the display's
 * fields by name.
 */
#include "engine/sprite_display.h"

#include "engine/engine.h"

namespace engine {

void readValue(const nlohmann::json& j, const Sprite*& out, LoadContext& ctx) {
  out = nullptr;
  if (j.is_null()) return;
  if (!j.is_string()) ctx.fail("expected a sprite path");
  try {
    out = &ctx.engine.assets().sprite(j.get<std::string>());
  } catch (const EngineError& e) {
    // Raised again through ctx, which knows the place being read.
    ctx.fail(e.what());
  }
}

void SpriteDisplay::bind(ClassBinder<SpriteDisplay>& b) {
  b.field("sprite", &SpriteDisplay::sprite).field("color", &SpriteDisplay::color).field("flipX", &SpriteDisplay::flipX);
}

}  // namespace engine
