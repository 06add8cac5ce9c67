/*
 * Passes each picture that the walk over the engine's next frame reports to the texture cache's
 * static prefetch, which starts it.
 */
#include "app/sdl/sprite_prefetch.h"

#include "app/paint/frame_pictures.h"
#include "app/sdl/sprite_textures.h"

namespace app {

void prefetchNextFrame(engine::Engine& engine, SpriteRasteriser& rasteriser) {
  forEachPictureOfNextFrame(engine, [&rasteriser](const engine::Sprite& sprite, float width, float height) {
    SpriteTextures::prefetch(rasteriser, sprite, width, height);
  });
}

}  // namespace app
