// The engine: owns the scene's objects, the frame loop and scheduling, and the services that
// components reach (assets, preferences, audio, device, strings, trace). One Engine per process or test.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/class_registry.h"
#include "engine/data_lock.h"
#include "engine/device.h"
#include "engine/input.h"
#include "engine/input_recording.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "engine/strings.h"
#include "engine/trace.h"

namespace engine {

class AnimationPlayer;
class BoxTrigger;

struct EngineConfig {
  std::string assetDir;    // the folder behind resource paths
  std::string dataDir;     // preferences and other saved files; empty: nothing is stored
  double fixedStep = 1.0 / 60;
};

class Engine {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Registry& registry() { return registry_; }
  Trace& trace() { return trace_; }
  Assets& assets() { return assets_; }
  Preferences& prefs() { return prefs_; }
  AudioManager& audio() { return audio_; }
  Device& device() { return device_; }
  Strings& strings() { return strings_; }
  Camera& camera() { return camera_; }
  Input& input() { return input_; }
  // Why this copy writes nothing into its data folder ("" when it holds the folder's lock, or has no
  // folder): another running copy holds it, or it cannot be locked.
  const std::string& dataFolderProblem() const { return dataFolderProblem_; }
  InputRecorder& recorder() { return recorder_; }

  // Scene.
  // Creates an empty active object at the end of PARENT's children (null: a new root).
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Loads the scene asset PATH ("Scenes/Main") and adds its objects as roots.
  void loadScene(const std::string& path);
  // Destroys every root not kept with keepAcrossLoads() and loads the scene PATH again, both at the
  // end of the current frame (the next one when called between frames).
  void reloadScene(const std::string& path);
  // Keeps the root of OBJ when the scene is reloaded.
  void keepAcrossLoads(GameObject& obj);
  // Creates an instance of the template PATH at POSITION, named "<template>(Clone)", as a root.
  GameObject& instantiate(const std::string& path, Vec3 position = {});
  // Marks OBJ and its descendants for destruction at the end of this frame.
  void destroy(GameObject& obj);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // The first active-in-hierarchy object named NAME in scene order, or null.
  GameObject* find(std::string_view name) const;
  // The same, skipping objects destroyed this frame: for pointers kept beyond the frame.
  GameObject* findLive(std::string_view name) const;
  // Every object, depth first in scene order (the draw order), until VISIT returns false.
  void forEachObject(const std::function<bool(GameObject&)>& visit) const;
  // Adds a component of registered class T to OBJ.
  template <class T>
  T& addComponent(GameObject& obj) {
    const ClassInfo* info = registry_.findType<T>();
    if (!info) throw EngineError("component class is not registered");
    return static_cast<T&>(attach(obj, info->create(), *info));
  }
  Component& addComponent(GameObject& obj, const ClassInfo& info) { return attach(obj, info.create(), info); }

  // Launch options the game reads by name ("ads" = "ready"); "" when not given.
  void setOption(const std::string& key, std::string value) { options_[key] = std::move(value); }
  std::string option(const std::string& key) const {
    auto it = options_.find(key);
    return it == options_.end() ? std::string() : it->second;
  }
  const EngineConfig& config() const { return config_; }

  // Frame loop.
  // Runs one frame of DT seconds (the fixed step when DT is negative).
  void step(double dt = -1);
  long frame() const { return frame_; }
  double time() const { return time_; }
  float deltaTime() const { return static_cast<float>(deltaTime_); }
  // While a recorded room is played back: nothing is recorded, drawn into the trace or heard, no link
  // is opened, and the game's services send nothing (they ask replaying()).
  void setReplaying(bool on);
  bool replaying() const { return replaying_; }
  // Sends the application pause (true) or resume (false) notification to every component of an
  // active object.
  void setApplicationPaused(bool paused);

  // Scheduling.
  // Runs STEP now and then once per frame until it returns true or OWNER is destroyed.
  void startRoutine(const Component& owner, std::function<bool()> step);
  // Calls METHOD on OWNER by name after SECONDS of game time (dropped if OWNER is destroyed).
  void invokeLater(const Component& owner, std::string method, double seconds, MethodArg arg = {});
  // Calls METHOD on TARGET by name now; an unknown method or a wrong argument is an EngineError.
  void callMethod(Component& target, std::string_view method, const MethodArg& arg = {});
  // The first component of OBJ, or of its nearest ancestor, that has METHOD; null when none has.
  Component* findMethodHolder(GameObject& obj, std::string_view method) const;
  // Called as every handler is reached by name (buttons, events, delayed calls), before it runs.
  void setMethodListener(std::function<void(Component&, std::string_view, const MethodArg&)> l) {
    methodListener_ = std::move(l);
  }

  // Errors. An EngineError met in a callback is reported (standard error and the trace) and the
  // frame goes on; the count lets runners fail.
  void reportError(const std::string& message);
  int errorCount() const { return errorCount_; }
  // Runs FN, reporting an EngineError instead of letting it escape.
  void guarded(const std::function<void()>& fn);

  // Looks a live component or object up by id (null when gone).
  Component* liveComponent(uint64_t id) const;

  // Used by built-in components.
  void registerAnimationPlayer(AnimationPlayer* player) { players_.push_back(player); }
  void registerTrigger(BoxTrigger* trigger) { triggers_.push_back(trigger); }
  const std::vector<BoxTrigger*>& triggers() const { return triggers_; }

 private:
  friend class GameObject;
  friend class Input;
  Component& attach(GameObject& obj, std::unique_ptr<Component> c, const ClassInfo& info);
  void activated(GameObject& obj);       // obj became active in the hierarchy
  void deactivated(GameObject& obj);     // obj stopped being active in the hierarchy
  void awaken(Component& c);
  uint64_t nextId() { return ++lastId_; }
  void forgetComponent(uint64_t id);     // called as a component's object is freed
  void runStarts();
  void runUpdates();
  void runRoutines();
  void runDelayedCalls();
  void runTriggers();
  void runAnimations();
  void runDestruction();
  GameObject& adoptRoot(std::unique_ptr<GameObject> root);
  static void markLive(GameObject& obj);
  GameObject* findFirst(std::string_view name, bool doomedToo) const;

  EngineConfig config_;
  DataFolderLock dataLock_;
  std::string dataFolderProblem_;
  Registry registry_;
  Trace trace_;
  Assets assets_;
  Preferences prefs_;
  AudioManager audio_;
  Device device_;
  Strings strings_;
  Camera camera_;
  Input input_;
  InputRecorder recorder_;

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<uint64_t> keptRoots_;
  std::unordered_map<uint64_t, Component*> components_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> updatables_;
  std::vector<AnimationPlayer*> players_;
  std::vector<BoxTrigger*> triggers_;
  std::vector<GameObject*> destroyQueue_;

  struct Routine {
    uint64_t owner;
    long startedFrame;
    std::function<bool()> step;
  };
  std::vector<Routine> routines_;
  struct DelayedCall {
    uint64_t owner;
    std::string method;
    MethodArg arg;
    double due;
    uint64_t order;
  };
  std::vector<DelayedCall> delayed_;
  uint64_t delayedOrder_ = 0;

  std::function<void(Component&, std::string_view, const MethodArg&)> methodListener_;
  std::unordered_map<std::string, std::string> options_;
  long frame_ = 0;
  double time_ = 0;
  double deltaTime_ = 0;
  uint64_t lastId_ = 0;
  int errorCount_ = 0;
  bool compactPending_ = false;
  bool replaying_ = false;
  std::string pendingScene_;  // loaded at the end of the frame (reloadScene)

  friend class Component;
};

}  // namespace engine
