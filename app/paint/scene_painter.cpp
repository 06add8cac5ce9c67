/*
 * Records each frame in two passes over one layer list: the first walks down from the top to find
 * where painting can start, the second walks up from there and queues boxes, pictures and labels
 * in painter_. Both passes read an object through Look and get its picture through spriteFor, so
 * the rectangle tested for covering the view is the one painted. The queue is submitted at the
 * end, and only once both texture caches have nothing waiting. The layer list holds plain pointers
 * to the engine's objects and is rebuilt on each draw.
 */
#include "app/paint/scene_painter.h"

#include <algorithm>
#include <cmath>

#include "app/paint/scene_layers.h"
#include "engine/engine.h"
#include "engine/sprite_display.h"
#include "engine/ui.h"

namespace app {

namespace {

using engine::Color;

// Text sizes and line weights are given in reference pixels: 72 to a world unit.
constexpr float kReferencePixelsPerUnit = 72.f;
// Only the colour counts: drawButtonPanel replaces the alpha with the face's.
constexpr Color kPanelEdge{0x7A, 0x52, 0x38, 255};

// OPACITY scales the alpha C already has: 200 at 0.5 gives 100. The clamp keeps the product within
// a byte, so the cast cannot wrap.
Color withOpacity(Color c, float opacity) {
  return {c.r, c.g, c.b, static_cast<uint8_t>(std::lround(c.a * std::clamp(opacity, 0.f, 1.f)))};
}

}  // namespace

ScenePainter::ScenePainter(QuadBackend& backend, PictureTextures& sprites, LabelTextures& texts)
    : painter_(backend), sprites_(sprites), texts_(texts) {}

bool ScenePainter::draw(engine::Engine& engine, int width, int height) {
  engine::Camera& camera = engine.camera();
  if (width > 0 && height > 0 && (width != camera.screenWidth() || height != camera.screenHeight()))
    camera.setScreenSize(width, height);
  // The same triangles on an output of another size must still be painted, so the comparison below
  // must not find a match.
  if (width != outputW_ || height != outputH_) painter_.forgetSubmitted();
  outputW_ = width;
  outputH_ = height;

  engine::Camera::Viewport view = camera.viewport();
  painter_.beginFrame({static_cast<int>(std::lround(view.x)), static_cast<int>(std::lround(view.y)),
                       static_cast<int>(std::lround(view.w)), static_cast<int>(std::lround(view.h))});
  layers_.clear();
  painted_.clear();
  collectLayers(engine, layers_);
  // Drawing is what asks the caches for textures, so their waiting and made counts are read only
  // after this loop.
  for (size_t i = firstVisibleLayer(camera); i < layers_.size(); ++i) drawObject(*layers_[i], camera);

  // Half a frame is never shown: with a picture still decoding, the screen keeps the last one.
  waiting_ = sprites_.waiting() > 0 || texts_.waiting() > 0;
  // A texture made since the last painted frame may have the handle of one freed before it.
  int made = sprites_.loads() + texts_.renders();
  // texturesMade_ starts at -1, which a count from zero up never equals, so the first complete
  // frame is painted.
  bool drawn = !waiting_ && (made != texturesMade_ || !painter_.sameAsSubmitted());
  if (drawn) {
    painter_.submit();
    // Moves only with a submit, so textures made during frames that were left out still count as
    // new later.
    texturesMade_ = made;
  }
  sprites_.endFrame();
  texts_.endFrame();
  return drawn;
}

size_t ScenePainter::firstVisibleLayer(const engine::Camera& camera) {
  // Tests before it decrements, so the body sees index 0 and an empty list skips the loop.
  for (size_t i = layers_.size(); i-- > 0;)
    if (coversView(*layers_[i], camera)) return i;
  return 0;
}

// The cheap tests come first, since spriteFor may have to load a picture. One with no texture yet
// hides nothing, and the layers below it stay in the frame.
bool ScenePainter::coversView(const engine::GameObject& obj, const engine::Camera& camera) {
  Look look;
  if (!look.read(obj, camera) || !look.mayCoverView(camera.viewport())) return false;
  if (look.blocker && look.blocker->color.a == 255) return true;
  if (look.image && !look.image->sprite) return true;  // a plain opaque colour
  const engine::Sprite* sprite = look.sprite();
  if (!sprite) return false;
  // The picture is on top of all it would hide, so it is drawn anyway: loading it here costs nothing.
  ScreenBox drawn;
  TextureView view = spriteFor(*sprite, look.box, look.fit(), drawn);
  // A Contain picture can leave part of its box bare, so DRAWN is tested here, not look.box.
  return view.texture && view.opaque && fillsView(drawn, camera.viewport());
}

void ScenePainter::drawObject(const engine::GameObject& obj, const engine::Camera& camera) {
  Look look;
  if (!look.read(obj, camera)) return;
  // At 144 pixels to a world unit this is 2, and a 4-pixel edge comes out 8 wide.
  float unit = camera.pixelsPerUnit() / kReferencePixelsPerUnit;
  if (look.blocker) painter_.fillBox(look.box, withOpacity(look.blocker->color, look.opacity));
  if (look.panel()) drawButtonPanel(look.box, multiply(look.button->color, look.tint), look.opacity, unit);
  if (look.image && !look.image->sprite)
    painter_.fillBox(look.box, withOpacity(look.pictureTint(), look.opacity));
  if (const engine::Sprite* sprite = look.sprite())
    drawSprite(obj, *sprite, look, look.pictureTint(), look.display && look.display->flipX);
  // Without abs, an object with a negative vertical scale would get a negative text size and lose
  // its label.
  if (look.text) drawText(obj, look, unit * std::abs(obj.worldScale().y));
}

// Writes DRAWN only when it returns a texture; callers check the texture before they rely on the
// rectangle.
TextureView ScenePainter::spriteFor(const engine::Sprite& sprite, const ScreenBox& box, SpriteFit fit,
                                    ScreenBox& drawn) {
  if (box.w < 0.5f || box.h < 0.5f) return {};
  TextureView view = sprites_.get(sprite, box.w, box.h, fit);
  if (!view.texture || view.w <= 0 || view.h <= 0) return {};
  drawn = box;
  // A 50 x 50 texture in a 200 x 100 box gets s = min(4, 2) = 2 and is drawn 100 x 100, about the
  // same centre and at the same angle.
  if (fit == SpriteFit::Contain) {
    float s = std::min(box.w / view.w, box.h / view.h);
    drawn.w = view.w * s;
    drawn.h = view.h * s;
  }
  return view;
}

void ScenePainter::drawSprite(const engine::GameObject& obj, const engine::Sprite& sprite, const Look& look,
                              Color tint, bool flipX) {
  // Returns before the cache is asked, so an invisible picture is not loaded and cannot hold the
  // frame back.
  if (tint.a == 0) return;
  ScreenBox drawn;
  TextureView view = spriteFor(sprite, look.box, look.fit(), drawn);
  if (view.texture) painted_.push_back({&obj, PaintedItem::Kind::Picture, drawn});
  painter_.drawTexture(view.texture, drawn, withOpacity(tint, look.opacity), flipX != look.mirrorX,
                       look.mirrorY);
}

// Paints the edge as a full box and the face inset over it. The edge is at most a quarter of the
// shorter side, so the face keeps at least half of it: at unit 1, a 100 x 12 box gets an edge of 3
// and a 94 x 6 face.
void ScenePainter::drawButtonPanel(const ScreenBox& box, Color face, float opacity, float unit) {
  // The art guide's button: a rounded face with a 4-pixel edge in the panel-edge colour.
  float edge = std::min(4.f * unit, std::min(box.w, box.h) / 4);
  float radius = 16.f * unit;
  Color edgeColor = kPanelEdge;
  edgeColor.a = face.a;
  painter_.fillRoundedBox(box, radius, withOpacity(edgeColor, opacity));
  ScreenBox inner = box;
  inner.w -= 2 * edge;
  inner.h -= 2 * edge;
  // Taking the edge off the radius keeps both corners on one centre, so the rim is equally wide
  // around them.
  painter_.fillRoundedBox(inner, radius - edge, withOpacity(face, opacity));
}

void ScenePainter::drawText(const engine::GameObject& obj, const Look& look, float fontScale) {
  const engine::Text& text = *look.text;
  if (text.text.empty() || text.color.a == 0) return;
  const ScreenBox& box = look.box;
  TextStyle style;
  style.pixelSize = static_cast<int>(std::lround(text.fontSize * fontScale));
  // Rounds down so that lines never get more than the box has. A side under one pixel becomes 0,
  // which TextStyle reads as no limit.
  style.wrapWidth = box.w >= 1 ? static_cast<int>(box.w) : 0;
  style.boxHeight = box.h >= 1 ? static_cast<int>(box.h) : 0;
  style.align = textAlignFrom(text.align);
  style.bold = text.bold;
  if (style.pixelSize < 1) return;
  TextureView view = texts_.get(text.text, style);
  if (!view.texture) return;
  // The label's place in the object's rectangle, before the rectangle is turned.
  float x = style.align == TextAlign::Left    ? (view.w - box.w) / 2
            : style.align == TextAlign::Right ? (box.w - view.w) / 2
                                              : 0;
  // A 120-wide label set left in a 200-wide box has x = -40, which puts its left edge at -100, the
  // box's own.
  ScreenPoint centre = pointIn(box, x, 0);
  ScreenBox label{centre.x, centre.y, static_cast<float>(view.w), static_cast<float>(view.h), box.angle};
  if (box.angle == 0) {
    // Whole pixels keep an upright label crisp.
    label.cx = std::round(label.cx - label.w / 2) + label.w / 2;
    // The top is rounded, not the centre: a label 25 high centred at 100 has its top at 87.5,
    // which moves to 88, and its centre to 100.5.
    label.cy = std::round(label.cy - label.h / 2) + label.h / 2;
  }
  painter_.drawTexture(view.texture, label, withOpacity(text.color, look.opacity));
  painted_.push_back({&obj, PaintedItem::Kind::Label, label});
}

}  // namespace app
