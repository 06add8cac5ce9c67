// The objects a frame draws, in draw order (the world's, then the canvas's, each in scene order),
// and what each of them shows where on the screen.
#pragma once

#include <vector>

#include "app/paint/picture_textures.h"
#include "app/paint/screen_box.h"
#include "engine/camera.h"
#include "engine/types.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class Image;
class InputBlocker;
class SpriteDisplay;
class Text;
struct Sprite;
}  // namespace engine

namespace app {

// Appends ENGINE's active objects to LAYERS in draw order.
void collectLayers(const engine::Engine& engine, std::vector<engine::GameObject*>& layers);
// True when the upright BOX covers all of VIEW (to within half a pixel).
bool fillsView(const ScreenBox& box, const engine::Camera::Viewport& view);

// What one object shows, read from its components.
struct Look {
  const engine::InputBlocker* blocker = nullptr;
  const engine::Button* button = nullptr;
  const engine::Image* image = nullptr;
  const engine::SpriteDisplay* display = nullptr;
  const engine::Text* text = nullptr;
  ScreenBox box;      // its rectangle on the screen
  float opacity = 1;  // its own and its ancestors'
  bool mirrorX = false, mirrorY = false;
  engine::Color tint{255, 255, 255, 255};  // a button that cannot be pressed shows dimmed

  // Reads OBJ's components and where it lies through CAMERA; false when it shows nothing in view.
  bool read(const engine::GameObject& obj, const engine::Camera& camera);
  // True for a button drawn as a panel (it has no picture of its own).
  bool panel() const;
  // Returns the picture it shows (null: none).
  const engine::Sprite* sprite() const;
  // Returns the colour its picture (or its plain image) is tinted with.
  engine::Color pictureTint() const;
  SpriteFit fit() const;
  // True when it would hide the whole VIEW if its picture has no see-through pixel.
  bool mayCoverView(const engine::Camera::Viewport& view) const;
};

engine::Color multiply(engine::Color a, engine::Color b);

}  // namespace app
