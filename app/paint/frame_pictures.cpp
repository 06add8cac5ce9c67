/*
 * Walks the collected layers from last to first and hands each visible sprite to the callback,
 * stopping at a layer that may cover the view.
 */
#include "app/paint/frame_pictures.h"

#include <vector>

#include "app/paint/scene_layers.h"
#include "engine/engine.h"

namespace app {

void forEachPictureOfNextFrame(
    engine::Engine& engine,
    const std::function<void(const engine::Sprite&, float width, float height)>& visit) {
  std::vector<engine::GameObject*> layers;
  collectLayers(engine, layers);
  const engine::Camera& camera = engine.camera();
  for (size_t i = layers.size(); i-- > 0;) {
    Look look;
    if (!look.read(*layers[i], camera)) continue;
    if (const engine::Sprite* sprite = look.sprite(); sprite && look.pictureTint().a > 0)
      visit(*sprite, look.box.w, look.box.h);
    // Tested after the visit, so a covering picture is itself still reported.
    if (look.mayCoverView(camera.viewport())) return;
  }
}

}  // namespace app
