#include "app/sdl/sprite_prefetch.h"

#include <vector>

#include "app/sdl/scene_layers.h"
#include "app/sdl/sprite_textures.h"
#include "engine/engine.h"

namespace app {

void prefetchNextFrame(engine::Engine& engine, SpriteRasteriser& rasteriser) {
  std::vector<engine::GameObject*> layers;
  collectLayers(engine, layers);
  const engine::Camera& camera = engine.camera();
  for (size_t i = layers.size(); i-- > 0;) {
    Look look;
    if (!look.read(*layers[i], camera)) continue;
    if (const engine::Sprite* sprite = look.sprite(); sprite && look.pictureTint().a > 0)
      SpriteTextures::prefetch(rasteriser, *sprite, look.box.w, look.box.h);
    if (look.mayCoverView(camera.viewport())) return;
  }
}

}  // namespace app
