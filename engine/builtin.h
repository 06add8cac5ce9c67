// Built-in components: sprite displays and audio sources; and the registration of every built-in
// class (UI controls, animation, triggers included).
#pragma once

#include <string>

#include "engine/class_registry.h"
#include "engine/component.h"

namespace engine {

struct Sprite;
class Registry;

// A sprite (or a reference to nothing) for sprite fields: the asset path must exist.
void readValue(const nlohmann::json& j, const Sprite*& out, LoadContext& ctx);

// Draws a sprite in its object's rectangle; the sprite can be swapped at any time.
class SpriteDisplay : public Component {
 public:
  const Sprite* sprite = nullptr;
  Color color{255, 255, 255, 255};
  bool flipX = false;
  void setSprite(const Sprite* s) { sprite = s; }
  static void bind(ClassBinder<SpriteDisplay>& b);
};

// A sound by resource path ("SE/tap"); the file must exist.
struct SoundRef {
  std::string path;
  bool empty() const { return path.empty(); }
};
void readValue(const nlohmann::json& j, SoundRef& out, LoadContext& ctx);

// An object's own sound player: plays one clip at a time through the effects player; playing
// again replaces what it was playing, and hiding its object stops it.
class AudioSource : public Component {
 public:
  SoundRef clip;
  float volume = 1;
  bool playOnAwake = false;
  void play();
  void stop();
  void awake() override;
  void onDisable() override { stop(); }
  static void bind(ClassBinder<AudioSource>& b);

 private:
  int voice_ = -1;
};

// Registers the engine's own component classes.
void registerBuiltinComponents(Registry& registry);

}  // namespace engine
