/*
 * Ties the scene painter to its SDL parts and runs it once per frame at the renderer's current
 * output size.
 */
#include "app/sdl/scene_renderer.h"

#include <SDL.h>

#include "app/sdl/sprite_rasteriser.h"

namespace app {

// painter_ is built from the three members before it, so it must stay declared after them.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, SpriteRasteriser& rasteriser, Log log)
    : renderer_(renderer),
      rasteriser_(rasteriser),
      backend_(renderer),
      sprites_(renderer, rasteriser, log),
      texts_(renderer, log),
      painter_(backend_, sprites_, texts_) {}

bool SceneRenderer::draw(engine::Engine& engine) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  bool drawn = painter_.draw(engine, w, h);
  rasteriser_.dropPending();  // pictures prefetched for this frame that it did not need
  return drawn;
}

}  // namespace app
