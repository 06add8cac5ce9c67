// The scene painter on an SDL renderer: draws the engine's scene (see app/paint/scene_painter.h)
// with SDL textures of the rasteriser's pictures and SDL2_ttf's labels.
#pragma once

#include <functional>
#include <string>

#include "app/paint/scene_painter.h"
#include "app/sdl/sdl_quad_backend.h"
#include "app/sdl/sprite_textures.h"
#include "app/sdl/text_textures.h"

struct SDL_Renderer;

namespace engine {
class Engine;
}

namespace app {

class SpriteRasteriser;

class SceneRenderer {
 public:
  using Log = std::function<void(const std::string&)>;
  // Draws into RENDERER with pictures from RASTERISER; LOG receives each problem once (a sprite
  // that cannot be read, no font).
  SceneRenderer(SDL_Renderer* renderer, SpriteRasteriser& rasteriser, Log log);

  // Clears the frame to black and draws ENGINE's active objects with its camera (which is fitted
  // to the renderer's output first). Leaves the renderer untouched and returns false when the frame
  // would be the one drawn last, triangle for triangle, and nothing asked for a redraw since.
  bool draw(engine::Engine& engine);
  // Makes the next draw() draw: what was drawn last may be gone (a resize, an expose, a lost target,
  // a screenshot read back).
  void redrawNext() { painter_.redrawNext(); }
  // True when the last draw() left its frame out because a picture or label is not ready yet.
  bool waiting() const { return painter_.waiting(); }
  // Returns the pictures and labels of the last draw()'s frame (see ScenePainter::painted).
  const std::vector<PaintedItem>& painted() const { return painter_.painted(); }

  SpriteTextures& sprites() { return sprites_; }
  TextTextures& texts() { return texts_; }

 private:
  SDL_Renderer* renderer_;
  SpriteRasteriser& rasteriser_;
  SdlQuadBackend backend_;
  SpriteTextures sprites_;
  TextTextures texts_;
  ScenePainter painter_;
};

}  // namespace app
