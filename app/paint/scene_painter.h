// Draws the engine's scene through its camera: first the world, then everything under a Canvas,
// each in scene order (later objects on top), inside the letterboxed 9:16 view. What lies under an
// opaque picture that fills the whole view is neither drawn nor rasterised, and a frame identical
// to the one on the screen is not drawn at all. Any backend: it paints through a QuadBackend with
// textures from its picture and label caches.
#pragma once

#include <vector>

#include "app/paint/label_textures.h"
#include "app/paint/picture_textures.h"
#include "app/paint/quad_painter.h"

namespace engine {
class Engine;
class GameObject;
class Camera;
struct Sprite;
struct Color;
}  // namespace engine

namespace app {

struct Look;

// One picture or label of a painted frame: whose it is and where it was painted.
struct PaintedItem {
  enum class Kind { Picture, Label };
  const engine::GameObject* object = nullptr;
  Kind kind = Kind::Picture;
  ScreenBox box;
};

class ScenePainter {
 public:
  // Paints through BACKEND with pictures from SPRITES and labels from TEXTS (all outlive it).
  ScenePainter(QuadBackend& backend, PictureTextures& sprites, LabelTextures& texts);

  // Paints ENGINE's active objects on an output of WIDTH x HEIGHT pixels, fitting its camera to it,
  // and ends the frame of both caches. Paints nothing and returns false when the frame would be the
  // one painted last, triangle for triangle, and nothing asked for a redraw since; or when a picture
  // or label it needs is not ready yet (the last frame painted stays; the next call tries again).
  bool draw(engine::Engine& engine, int width, int height);
  // Makes the next draw() paint: what was painted last may be gone (a resize, an expose, a lost
  // target, a screenshot read back).
  void redrawNext() { painter_.forgetSubmitted(); }
  // True when the last draw() left its frame out because something it needs is not ready.
  bool waiting() const { return waiting_; }
  // Returns the pictures and labels of the last draw()'s frame, in paint order (also when it found
  // the frame unchanged); what lies under a picture that hides the whole view is not among them.
  const std::vector<PaintedItem>& painted() const { return painted_; }

 private:
  // Returns the index in layers_ of the topmost object that hides the whole view (0 when none does).
  size_t firstVisibleLayer(const engine::Camera& camera);
  // True when OBJ paints every pixel of the view opaquely.
  bool coversView(const engine::GameObject& obj, const engine::Camera& camera);
  void drawObject(const engine::GameObject& obj, const engine::Camera& camera);
  // Returns the texture of SPRITE for BOX and sets DRAWN to the rectangle it is drawn in.
  TextureView spriteFor(const engine::Sprite& sprite, const ScreenBox& box, SpriteFit fit, ScreenBox& drawn);
  void drawSprite(const engine::GameObject& obj, const engine::Sprite& sprite, const Look& look, engine::Color tint,
                  bool flipX);
  void drawButtonPanel(const ScreenBox& box, engine::Color face, float opacity, float unit);
  void drawText(const engine::GameObject& obj, const Look& look, float fontScale);

  QuadPainter painter_;
  PictureTextures& sprites_;
  LabelTextures& texts_;
  std::vector<engine::GameObject*> layers_;  // this frame's objects in draw order
  std::vector<PaintedItem> painted_;
  int outputW_ = 0, outputH_ = 0;            // the output size at the last frame
  int texturesMade_ = -1;                    // sprite and label textures made up to the last painted frame
  bool waiting_ = false;
};

}  // namespace app
