// Draws the engine's scene through its camera: first the world, then everything under a Canvas,
// each in scene order (later objects on top), inside the letterboxed 9:16 view.
#pragma once

#include <functional>
#include <string>
#include <vector>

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

struct ScreenBox;

class SceneRenderer {
 public:
  using Log = std::function<void(const std::string&)>;
  // Draws into RENDERER; LOG receives each problem once (a sprite that cannot be read, no font).
  SceneRenderer(SDL_Renderer* renderer, Log log);

  // Clears the frame to black and draws ENGINE's active objects with its camera.
  void draw(engine::Engine& engine);

  SpriteTextures& sprites() { return sprites_; }
  TextTextures& texts() { return texts_; }

 private:
  // Puts OBJ and its active descendants in the world or the canvas list.
  void collect(engine::GameObject& obj, bool underCanvas);
  void drawObject(const engine::GameObject& obj, const engine::Camera& camera);
  void drawSprite(const engine::Sprite& sprite, const ScreenBox& box, engine::Color tint, float opacity,
                  SpriteFit fit, bool flipX, bool flipY);
  void drawButtonPanel(const ScreenBox& box, engine::Color face, float opacity, float unit);
  void drawText(const engine::GameObject& obj, const ScreenBox& box, float fontScale);

  SDL_Renderer* renderer_;
  SpriteTextures sprites_;
  TextTextures texts_;
  std::vector<engine::GameObject*> world_, canvas_;
};

}  // namespace app
