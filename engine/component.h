// Components: the behaviour attached to scene objects.
//
// Life-cycle order, per component:
//   awake()      once, when its object is first active in the hierarchy (at instantiation, after every
//                field of the new instance is set, or at a later activation)
//   onEnable()   after awake(), and at every later activation; onDisable() at every deactivation
//   start()      once, at the start of the first frame in which it is active, before its first update()
//   update()     every frame while active, for components that asked for it with wantUpdates()
//   onDestroy()  at the end of the frame in which its object was destroyed
// Within one frame: starts, updates, routines, delayed calls, triggers, animations, audio, then
// destruction. Input (taps, drags and keys) is delivered between frames; before it is, what was made
// since the last frame's starts is started, so that no handler reaches a component before its start().
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/types.h"

namespace engine {

class ClassInfo;
class Engine;
class GameObject;
class Preferences;
class AudioManager;
class Device;
class Assets;

class Component {
 public:
  virtual ~Component() = default;

  GameObject& object() const { return *object_; }
  Engine& engine() const;
  const ClassInfo& classInfo() const { return *classInfo_; }
  uint64_t id() const { return id_; }
  bool started() const { return started_; }
  bool awoken() const { return awoken_; }

  // Callbacks; see the order above.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool /*paused*/) {}
  // Trigger contact of this object's trigger with OTHER's (reported for moving triggers).
  virtual void onTriggerEnter(GameObject& /*other*/) {}
  virtual void onTriggerExit(GameObject& /*other*/) {}
  // Drags that begin on this object. SCREEN is the pointer in screen pixels.
  virtual bool receivesDrag() const { return false; }
  virtual void onBeginDrag(Vec2 /*screen*/) {}
  virtual void onDrag(Vec2 /*screen*/) {}
  virtual void onEndDrag(Vec2 /*screen*/) {}
  // True when a press on this object's rectangle stops there (buttons, blockers, images).
  virtual bool isRaycastTarget() const { return receivesDrag(); }

 protected:
  // Asks for update() every frame; call from the constructor.
  void wantUpdates() { wantsUpdates_ = true; }

  // Helpers for controllers.
  // Finds the active object named NAME; a missing one is an EngineError naming it.
  GameObject& find(std::string_view name) const;
  // The same, or null when no active object has that name.
  GameObject* tryFind(std::string_view name) const;
  // find() and tryFind() that skip objects destroyed this frame: for pointers kept beyond it.
  GameObject& findLive(std::string_view name) const;
  GameObject* tryFindLive(std::string_view name) const;
  // Creates an instance of the template at PATH at POSITION; returns its root "<name>(Clone)".
  GameObject& instantiate(const std::string& path, Vec3 position = {}) const;
  // Destroys OBJ at the end of this frame.
  void destroy(GameObject& obj) const;
  // Calls METHOD of this component by name after SECONDS of game time.
  void invoke(const std::string& method, double seconds, MethodArg arg = {}) const;
  // Runs STEP now and then once per frame until it returns true; stops with this component.
  void startRoutine(std::function<bool()> step) const;
  // Game time of the current frame, in seconds.
  float deltaTime() const;
  Preferences& prefs() const;
  AudioManager& audio() const;
  Device& device() const;

 private:
  friend class Engine;
  friend class GameObject;
  GameObject* object_ = nullptr;
  const ClassInfo* classInfo_ = nullptr;
  uint64_t id_ = 0;
  bool awoken_ = false;
  bool started_ = false;
  bool wantsUpdates_ = false;
  bool enabledCalled_ = false;
};

}  // namespace engine
