// Sounds on scene objects: sound fields by resource path, and an object's own sound player.
#pragma once

#include <string>

#include "engine/class_registry.h"
#include "engine/component.h"

namespace engine {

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

}  // namespace engine
