// Draws the engine's scene through its camera: first the world, then everything under a Canvas,
// each in scene order (later objects on top), inside the letterboxed 9:16 view. What lies under an
// opaque picture that fills the whole view is neither drawn nor rasterised.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/sdl/quad_painter.h"
#include "app/sdl/sprite_textures.h"
#include "app/sdl/text_textures.h"

struct SDL_Renderer;

namespace engine {
class Engine;
class GameObject;
class Camera;
struct Sprite;
struct Color;
}  // namespace engine

namespace app {

struct Look;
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
  void redrawNext() { painter_.forgetSubmitted(); }

  SpriteTextures& sprites() { return sprites_; }
  TextTextures& texts() { return texts_; }

 private:
  // Returns the index in layers_ of the topmost object that hides the whole view (0 when none does).
  size_t firstVisibleLayer(const engine::Camera& camera);
  // True when OBJ paints every pixel of the view opaquely.
  bool coversView(const engine::GameObject& obj, const engine::Camera& camera);
  void drawObject(const engine::GameObject& obj, const engine::Camera& camera);
  // Returns the texture of SPRITE for BOX and sets DRAWN to the rectangle it is drawn in.
  TextureView spriteFor(const engine::Sprite& sprite, const ScreenBox& box, SpriteFit fit, ScreenBox& drawn);
  void drawSprite(const engine::Sprite& sprite, const Look& look, engine::Color tint, bool flipX);
  void drawButtonPanel(const ScreenBox& box, engine::Color face, float opacity, float unit);
  void drawText(const Look& look, float fontScale);

  SDL_Renderer* renderer_;
  SpriteRasteriser& rasteriser_;
  QuadPainter painter_;
  SpriteTextures sprites_;
  TextTextures texts_;
  std::vector<engine::GameObject*> layers_;  // this frame's objects in draw order
  SDL_Point output_{};                       // the renderer's output size at the last frame
  int texturesMade_ = -1;                    // sprite and label textures made up to the last drawn frame
};

}  // namespace app
