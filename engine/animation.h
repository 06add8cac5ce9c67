// Animation clips and their players.
//
// A clip: {"length": s, "loop": bool,
//          "tracks": [{"path": "child/name" ("" = the animated object), "property": P,
//                      "keys": [[time, value], ...]}],
//          "events": [{"time": s, "method": "Stageclrar", "arg": 1}]}
// P is "position" ([x, y]), "x", "y", "scale" ([sx, sy] or a number), "rotation" (degrees),
// "opacity", "sprite" (a sprite path or null) or "active" (true/false). Numbers are interpolated
// linearly; sprite and active change at their key times. A clip may also be given as the resource
// path of a clip file ("Anim/opening"). An event calls the method on the first component of the
// animated object, or of its nearest ancestor, that has it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/class_registry.h"
#include "engine/component.h"

namespace engine {

struct Sprite;

struct AnimationKey {
  float time = 0;
  Vec2 value;            // numbers: x (and y)
  bool flag = false;     // active
  const Sprite* sprite = nullptr;
};

struct AnimationTrack {
  enum class Property { Position, X, Y, Scale, Rotation, Opacity, Sprite, Active };
  std::string path;
  Property property = Property::Position;
  std::vector<AnimationKey> keys;
};

struct AnimationEvent {
  float time = 0;
  std::string method;
  MethodArg arg;
};

struct AnimationClip {
  std::string source;  // the clip file's resource path, when it came from one
  float length = 1;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
};
void readValue(const nlohmann::json& j, AnimationClip& out, LoadContext& ctx);

// Plays one clip at a time on its object: poses the tracks and fires the events as time passes.
class AnimationPlayer : public Component {
 public:
  // Advances the clip by DT seconds (called by the engine once per frame while active).
  virtual void advance(float dt);
  bool playing() const { return clip_ != nullptr && playing_; }
  float clipTime() const { return time_; }
  void awake() override;
  void onDisable() override { playing_ = false; }

 protected:
  void playClip(const AnimationClip* clip);
  virtual void clipEnded() {}
  const AnimationClip* clip_ = nullptr;

 private:
  void sample(float t);
  void fireEvents(float from, float to, bool includeFrom);
  float time_ = 0;
  bool playing_ = false;
  bool firstAdvance_ = false;
  unsigned generation_ = 0;
};

// Plays its clip from the start whenever its object becomes active.
class Animation : public AnimationPlayer {
 public:
  AnimationClip clip;
  bool playOnEnable = true;
  void onEnable() override;
  void play() { playClip(&clip); }
  static void bind(ClassBinder<Animation>& b);
};

// Named states (each a clip), played by name; boolean flags drive transitions between states.
struct AnimatorTransition {
  std::string from;  // a state name, or "*" for any
  std::string to;
  std::string flag;  // when set: taken while the flag has VALUE
  bool value = true;
  bool onEnd = false;  // taken when FROM's clip has ended (and the flag condition, if any, holds)
};
void readValue(const nlohmann::json& j, AnimatorTransition& out, LoadContext& ctx);

class Animator : public AnimationPlayer {
 public:
  std::map<std::string, AnimationClip> states;
  std::string defaultState;
  std::map<std::string, bool> flags;
  std::vector<AnimatorTransition> transitions;

  // Plays the state NAME from its start; an unknown name is an EngineError.
  void play(const std::string& name);
  void setBool(const std::string& flag, bool value);
  bool getBool(const std::string& flag) const;
  const std::string& currentState() const { return current_; }
  void onEnable() override;
  void advance(float dt) override;
  static void bind(ClassBinder<Animator>& b);

 protected:
  void clipEnded() override { ended_ = true; }

 private:
  bool takeTransition(bool atEnd);
  std::string current_;
  bool ended_ = false;
};

}  // namespace engine
