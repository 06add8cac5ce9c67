#include "app/sdl/scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/sdl/draw_shapes.h"
#include "engine/builtin.h"
#include "engine/engine.h"
#include "engine/ui.h"

namespace app {

namespace {

using engine::Color;

// Text sizes and line weights are given in reference pixels: 72 to a world unit.
constexpr float kReferencePixelsPerUnit = 72.f;
constexpr Color kPanelEdge{0x7A, 0x52, 0x38, 255};

Color multiply(Color a, Color b) {
  return {static_cast<uint8_t>(a.r * b.r / 255), static_cast<uint8_t>(a.g * b.g / 255),
          static_cast<uint8_t>(a.b * b.b / 255), static_cast<uint8_t>(a.a * b.a / 255)};
}

SDL_Color withOpacity(Color c, float opacity) {
  return {c.r, c.g, c.b, static_cast<uint8_t>(std::lround(c.a * std::clamp(opacity, 0.f, 1.f)))};
}

// The object's turn on the screen: its own rotation and its ancestors', counter-clockwise in degrees.
float worldRotation(const engine::GameObject& obj) {
  float degrees = 0;
  for (const engine::GameObject* o = &obj; o; o = o->parent()) degrees += o->rotation();
  return degrees;
}

// True when BOX, with half its size again as a margin, reaches into VIEW.
bool touchesView(const ScreenBox& box, const engine::Camera::Viewport& view) {
  float rad = box.angle * std::numbers::pi_v<float> / 180.f;
  float c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
  float hw = (box.w * c + box.h * s) * 0.75f, hh = (box.w * s + box.h * c) * 0.75f;
  return box.cx + hw >= view.x && box.cx - hw <= view.x + view.w && box.cy + hh >= view.y &&
         box.cy - hh <= view.y + view.h;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Log log)
    : renderer_(renderer), sprites_(renderer, log), texts_(renderer, log) {}

void SceneRenderer::draw(engine::Engine& engine) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  engine::Camera& camera = engine.camera();
  if (w > 0 && h > 0 && (w != camera.screenWidth() || h != camera.screenHeight())) camera.setScreenSize(w, h);

  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  engine::Camera::Viewport view = camera.viewport();
  SDL_Rect clip{static_cast<int>(std::lround(view.x)), static_cast<int>(std::lround(view.y)),
                static_cast<int>(std::lround(view.w)), static_cast<int>(std::lround(view.h))};
  SDL_RenderSetClipRect(renderer_, &clip);

  world_.clear();
  canvas_.clear();
  for (auto& root : engine.roots()) collect(*root, false);
  for (auto* obj : world_) drawObject(*obj, camera);
  for (auto* obj : canvas_) drawObject(*obj, camera);

  SDL_RenderSetClipRect(renderer_, nullptr);
  sprites_.endFrame();
  texts_.endFrame();
}

void SceneRenderer::collect(engine::GameObject& obj, bool underCanvas) {
  if (!obj.activeInHierarchy() || obj.destroyPending()) return;
  underCanvas = underCanvas || obj.get<engine::Canvas>() != nullptr;
  (underCanvas ? canvas_ : world_).push_back(&obj);
  for (auto& child : obj.children()) collect(*child, underCanvas);
}

void SceneRenderer::drawObject(const engine::GameObject& obj, const engine::Camera& camera) {
  float opacity = obj.worldOpacity();
  if (opacity <= 0) return;
  auto* blocker = obj.get<engine::InputBlocker>();
  auto* button = obj.get<engine::Button>();
  auto* image = obj.get<engine::Image>();
  auto* display = obj.get<engine::SpriteDisplay>();
  auto* text = obj.get<engine::Text>();
  if (!blocker && !button && !image && !display && !text) return;

  engine::Rect rect = obj.worldRect();
  float ppu = camera.pixelsPerUnit();
  engine::Vec2 centre = camera.worldToScreen(rect.center);
  ScreenBox box{centre.x, centre.y, rect.size.x * ppu, rect.size.y * ppu, -worldRotation(obj)};
  if (!touchesView(box, camera.viewport())) return;
  engine::Vec2 scale = obj.worldScale();
  bool mirrorX = scale.x < 0, mirrorY = scale.y < 0;
  // A button that cannot be pressed shows dimmed, whether it is a panel or a picture.
  Color tint = button && !button->interactable ? button->disabledColor : Color{255, 255, 255, 255};

  if (blocker) fillBox(renderer_, box, withOpacity(blocker->color, opacity));
  if (button && !image && !display) drawButtonPanel(box, multiply(button->color, tint), opacity, ppu / kReferencePixelsPerUnit);
  if (image) {
    if (image->sprite)
      drawSprite(*image->sprite, box, multiply(image->color, tint), opacity,
                 image->preserveAspect ? SpriteFit::Contain : SpriteFit::Stretch, mirrorX, mirrorY);
    else
      fillBox(renderer_, box, withOpacity(multiply(image->color, tint), opacity));
  }
  if (display && display->sprite)
    drawSprite(*display->sprite, box, multiply(display->color, tint), opacity, SpriteFit::Stretch,
               display->flipX != mirrorX, mirrorY);
  if (text) drawText(obj, box, ppu / kReferencePixelsPerUnit * std::abs(scale.y));
}

void SceneRenderer::drawSprite(const engine::Sprite& sprite, const ScreenBox& box, Color tint, float opacity,
                               SpriteFit fit, bool flipX, bool flipY) {
  if (box.w < 0.5f || box.h < 0.5f || tint.a == 0) return;
  TextureView view = sprites_.get(sprite, box.w, box.h, fit);
  if (!view.texture || view.w <= 0 || view.h <= 0) return;
  float w = box.w, h = box.h;
  if (fit == SpriteFit::Contain) {
    float s = std::min(box.w / view.w, box.h / view.h);
    w = view.w * s;
    h = view.h * s;
  }
  SDL_FRect dst{box.cx - w / 2, box.cy - h / 2, w, h};
  SDL_SetTextureColorMod(view.texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(view.texture, withOpacity(tint, opacity).a);
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, view.texture, nullptr, &dst, box.angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SceneRenderer::drawButtonPanel(const ScreenBox& box, Color face, float opacity, float unit) {
  // The art guide's button: a rounded face with a 4-pixel edge in the panel-edge colour.
  float edge = std::min(4.f * unit, std::min(box.w, box.h) / 4);
  float radius = 16.f * unit;
  Color edgeColor = kPanelEdge;
  edgeColor.a = face.a;
  fillRoundedBox(renderer_, box, radius, withOpacity(edgeColor, opacity));
  ScreenBox inner = box;
  inner.w -= 2 * edge;
  inner.h -= 2 * edge;
  fillRoundedBox(renderer_, inner, radius - edge, withOpacity(face, opacity));
}

void SceneRenderer::drawText(const engine::GameObject& obj, const ScreenBox& box, float fontScale) {
  const auto& text = *obj.get<engine::Text>();
  if (text.text.empty() || text.color.a == 0) return;
  TextStyle style;
  style.pixelSize = static_cast<int>(std::lround(text.fontSize * fontScale));
  style.wrapWidth = box.w >= 1 ? static_cast<int>(box.w) : 0;
  style.align = textAlignFrom(text.align);
  style.bold = text.bold;
  if (style.pixelSize < 1) return;
  TextureView view = texts_.get(text.text, style);
  if (!view.texture) return;
  float x = style.align == TextAlign::Left    ? box.cx - box.w / 2
            : style.align == TextAlign::Right ? box.cx + box.w / 2 - view.w
                                              : box.cx - view.w / 2.f;
  // Whole pixels keep an upright label crisp.
  SDL_FRect dst{std::round(x), std::round(box.cy - view.h / 2.f), static_cast<float>(view.w),
                static_cast<float>(view.h)};
  SDL_FPoint pivot{box.cx - dst.x, box.cy - dst.y};  // turn with the object's rectangle
  SDL_SetTextureColorMod(view.texture, text.color.r, text.color.g, text.color.b);
  SDL_SetTextureAlphaMod(view.texture, withOpacity(text.color, obj.worldOpacity()).a);
  SDL_RenderCopyExF(renderer_, view.texture, nullptr, &dst, box.angle, &pivot, SDL_FLIP_NONE);
}

}  // namespace app
