/*
 * Runs a game as a tree of objects that step() advances one frame at a time. Components enter
 * through attach() or when their object becomes active, which queues them for start() and, if they
 * ask for it, for update(). A frame goes through starts, updates, routines, delayed calls,
 * triggers, animations and audio, then frees what destroy() queued and loads a pending scene. The
 * work lists hold raw pointers, so runDestruction() purges them before it frees anything; routines
 * and delayed calls keep their owner's id instead and look it up again. guarded() turns an
 * exception from a callback into a reported error.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "engine/animation.h"
#include "engine/builtin_classes.h"
#include "engine/loader.h"
#include "engine/trigger.h"

namespace engine {

// assets_ reads config_ after the argument was moved into it, which relies on config_ being
// declared before assets_ in the class.
Engine::Engine(EngineConfig config) : config_(std::move(config)), assets_(config_.assetDir), input_(*this) {
  registerBuiltinComponents(registry_);
  auto toTrace = [this](const std::string& text) { trace_.write(text); };
  prefs_.setListener(toTrace);
  audio_.setTraceSink(toTrace);
  device_.setTraceSink(toTrace);
  // A second copy on the same folder would overwrite the first one's progress: it saves nothing.
  if (!config_.dataDir.empty()) dataLock_.take(config_.dataDir, dataFolderProblem_);
  // Comes after the lock, whose outcome it is given, and after the trace sinks, since opening may
  // already warn through device_.
  prefs_.open(config_.dataDir, [this](const std::string& problem) { device_.warn(problem); }, dataFolderProblem_);
}

// The component index and the work lists are declared after roots_, so without this body they
// would be gone before the objects that are taken out of them.
Engine::~Engine() {
  // Free the tree before the services its components may still touch while being destroyed.
  roots_.clear();
}

GameObject& Engine::createObject(std::string name, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(*this, std::move(name));
  if (!parent) return adoptRoot(std::move(obj));
  GameObject* child = parent->addChild(std::move(obj));
  child->live_ = true;
  child->refreshActive(parent->activeInHierarchy_);
  return *child;
}

// live_ is half of what attach() checks: a component added before it is set is stored and indexed,
// but not awoken.
void Engine::markLive(GameObject& obj) {
  obj.live_ = true;
  for (auto& c : obj.children()) markLive(*c);
}

// The root joins roots_ before it is activated, so callbacks can already find it. OBJ refers to
// the object itself, not to the vector's slot, and stays valid when a callback adds more roots.
GameObject& Engine::adoptRoot(std::unique_ptr<GameObject> root) {
  roots_.push_back(std::move(root));
  GameObject& obj = *roots_.back();
  markLive(obj);
  obj.refreshActive(true);
  return obj;
}

GameObject& Engine::instantiate(const std::string& path, Vec3 position) {
  std::unique_ptr<GameObject> root = buildInstance(*this, path);
  // Set before the object is adopted, so that its awake() callbacks see the final position.
  root->setLocalPosition(position);
  trace_.write("spawn " + path);
  return adoptRoot(std::move(root));
}

// Roots are adopted one by one: while the first one's callbacks run, find() does not yet see the
// roots after it.
void Engine::loadScene(const std::string& path) {
  for (auto& root : buildSceneObjects(*this, path)) adoptRoot(std::move(root));
}

Component& Engine::attach(GameObject& obj, std::unique_ptr<Component> c, const ClassInfo& info) {
  c->object_ = &obj;
  c->classInfo_ = &info;
  // Ids count up from 1 and are not reused, so an id kept by a routine or delayed call cannot come
  // to mean a later component.
  c->id_ = nextId();
  components_[c->id_] = c.get();
  Component& ref = *c;
  obj.components_.push_back(std::move(c));
  if (obj.live_ && obj.activeInHierarchy_) {
    awaken(ref);
    guarded([&] { ref.onEnable(); });
    ref.enabledCalled_ = true;
  }
  return ref;
}

// The flag and the lists are set before awake() runs: a nested activation does not wake the
// component twice, and one whose awake() throws still gets its start(). wantsUpdates_ is read
// before awake(), so setting it there is too late.
void Engine::awaken(Component& c) {
  c.awoken_ = true;
  pendingStart_.push_back(&c);
  if (c.wantsUpdates_) updatables_.push_back(&c);
  guarded([&] { c.awake(); });
}

void Engine::activated(GameObject& obj) {
  // Index loop: awake() may add components to its own object.
  for (size_t i = 0; i < obj.components_.size(); ++i) {
    Component& c = *obj.components_[i];
    if (!c.awoken_) awaken(c);
    if (!obj.activeInHierarchy_) return;  // awake() hid the object again
    if (!c.enabledCalled_) {
      // Set before the call: if onEnable() hides the object, deactivated() sees the flag and sends
      // the matching onDisable().
      c.enabledCalled_ = true;
      guarded([&] { c.onEnable(); });
    }
  }
}

// Components that had no onEnable() are passed over, which keeps the two calls paired.
void Engine::deactivated(GameObject& obj) {
  for (size_t i = 0; i < obj.components_.size(); ++i) {
    Component& c = *obj.components_[i];
    if (c.enabledCalled_) {
      c.enabledCalled_ = false;
      guarded([&] { c.onDisable(); });
    }
  }
}

void Engine::keepAcrossLoads(GameObject& obj) {
  GameObject* root = &obj;
  while (root->parent()) root = root->parent();
  if (std::find(keptRoots_.begin(), keptRoots_.end(), root->id()) == keptRoots_.end())
    keptRoots_.push_back(root->id());
}

void Engine::reloadScene(const std::string& path) {
  // Deferred to the end of the frame, like any destruction: the caller may be a callback of an
  // object that goes, in the middle of a frame phase that walks the engine's lists.
  for (auto& root : roots_)
    if (std::find(keptRoots_.begin(), keptRoots_.end(), root->id()) == keptRoots_.end()) destroy(*root);
  // A second request in the same frame replaces the path, so one scene is loaded. Roots created
  // after the request carry no destroy mark and stay beside the new scene.
  pendingScene_ = path;
}

GameObject* Engine::find(std::string_view name) const { return findFirst(name, true); }

// A new stage's controllers look their objects up while the stage before it is still in the scene,
// going away at the end of the frame; a pointer they kept to one of its objects would dangle.
GameObject* Engine::findLive(std::string_view name) const { return findFirst(name, false); }

GameObject* Engine::findFirst(std::string_view name, bool doomedToo) const {
  GameObject* found = nullptr;
  std::function<bool(GameObject&)> walk = [&](GameObject& o) {
    // Leaves out the whole branch. This also covers a child created under a doomed parent after
    // destroy(), which has no mark of its own.
    if (!o.activeInHierarchy() || (!doomedToo && o.destroyPending())) return false;
    if (o.name() == name) {
      found = &o;
      return true;
    }
    for (auto& c : o.children())
      if (walk(*c)) return true;
    return false;
  };
  for (auto& r : roots_)
    if (walk(*r)) break;
  return found;
}

// VISIT must not add or remove objects, because the loops hold iterators into the lists. A false
// return ends the whole walk, not just the branch.
void Engine::forEachObject(const std::function<bool(GameObject&)>& visit) const {
  std::function<bool(GameObject&)> walk = [&](GameObject& o) {
    if (!visit(o)) return false;
    for (auto& c : o.children())
      if (!walk(*c)) return false;
    return true;
  };
  for (auto& r : roots_)
    if (!walk(*r)) return;
}

// The whole subtree is marked at once but only its top is queued. Destroying a parent and then its
// child queues one object; child first and then parent queues both, which runDestruction() sorts
// out.
void Engine::destroy(GameObject& obj) {
  if (obj.destroyPending_) return;
  std::function<void(GameObject&)> mark = [&](GameObject& o) {
    o.destroyPending_ = true;
    for (auto& c : o.children()) mark(*c);
  };
  mark(obj);
  destroyQueue_.push_back(&obj);
}

// A component marked for destruction is still returned until it is freed, so routines and delayed
// calls check destroyPending() as well.
Component* Engine::liveComponent(uint64_t id) const {
  auto it = components_.find(id);
  return it == components_.end() ? nullptr : it->second;
}

void Engine::reportError(const std::string& message) {
  ++errorCount_;
  std::fprintf(stderr, "error: %s\n", message.c_str());
  trace_.write("error " + message);
}

void Engine::guarded(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const EngineError& e) {
    reportError(e.what());
  } catch (const std::exception& e) {
    reportError(std::string("unexpected failure: ") + e.what());
  }
}

void Engine::setApplicationPaused(bool paused) {
  // Only components that are running: a hidden panel's controller, never woken, is not told.
  std::vector<uint64_t> ids;
  forEachObject([&](GameObject& o) {
    if (o.activeInHierarchy())
      for (auto& c : o.components())
        if (c->awoken()) ids.push_back(c->id());
    return true;
  });
  // Called after the walk and by id, since a callback may change the tree. Components created by
  // these callbacks are not told.
  for (uint64_t id : ids)
    if (Component* c = liveComponent(id)) guarded([&] { c->onApplicationPause(paused); });
}

// --- scheduling -----------------------------------------------------------------------------------

void Engine::startRoutine(const Component& owner, std::function<bool()> step) {
  // Stays false when the step throws, so a failing routine is kept and tried again in the next
  // frame.
  bool done = false;
  guarded([&] { done = step(); });
  if (!done) routines_.push_back({owner.id(), frame_, std::move(step)});
}

void Engine::invokeLater(const Component& owner, std::string method, double seconds, MethodArg arg) {
  // Looked up now so that a wrong name fails at the caller; whether the argument fits is checked
  // when the call runs.
  const MethodInfo* info = owner.classInfo().findMethod(method);
  if (!info)
    throw EngineError(owner.object().path() + ": " + owner.classInfo().name + " has no method '" + method + "'");
  delayed_.push_back({owner.id(), std::move(method), std::move(arg), time_ + seconds, ++delayedOrder_});
}

// Exceptions from the checks and from the handler go to the caller; runDelayedCalls() wraps its
// calls in guarded() for that reason.
void Engine::callMethod(Component& target, std::string_view method, const MethodArg& arg) {
  const MethodInfo* info = target.classInfo().findMethod(method);
  std::string where = target.object().path() + ": " + target.classInfo().name;
  if (!info) throw EngineError(where + " has no method '" + std::string(method) + "'");
  if (!argFits(info->arg, arg))
    throw EngineError(where + "." + std::string(method) + " takes " + argKindName(info->arg));
  // Heard before the call: a handler that fails has still been reached.
  if (methodListener_) methodListener_(target, method, arg);
  info->call(target, arg);
}

// Hidden or disabled holders count too: neither state is looked at.
Component* Engine::findMethodHolder(GameObject& obj, std::string_view method) const {
  for (GameObject* o = &obj; o; o = o->parent())
    for (auto& c : o->components())
      if (c->classInfo().findMethod(method)) return c.get();
  return nullptr;
}

// --- the frame ------------------------------------------------------------------------------------

void Engine::setReplaying(bool on) {
  replaying_ = on;
  recorder_.setPaused(on);
  trace_.setPaused(on);
  audio_.setEffectsSilenced(on);
  device_.setUrlsBlocked(on);
}

void Engine::step(double dt) {
  // Zero is a valid step: a full frame runs with no time passing.
  deltaTime_ = dt < 0 ? config_.fixedStep : dt;
  recorder_.stepped(deltaTime_, config_.fixedStep);
  // Advanced before the phases: routines started in this frame are told apart by this number, and
  // delayed calls come due against the new time.
  ++frame_;
  time_ += deltaTime_;
  trace_.setFrame(frame_);
  runStarts();
  runUpdates();
  runRoutines();
  runDelayedCalls();
  runTriggers();
  runAnimations();
  audio_.update(deltaTime_);
  runDestruction();
  if (!pendingScene_.empty()) {
    // Taken out and cleared before loading, so that a reloadScene() called by an awake() of the
    // new scene is kept for the next frame.
    std::string path = std::move(pendingScene_);
    pendingScene_.clear();
    guarded([&] { loadScene(path); });
  }
}

void Engine::runStarts() {
  std::vector<Component*> waiting;
  // Index loop: a start() may create objects whose components join the list.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c || c->object().destroyPending()) continue;  // doomed before its first frame: never starts
    if (!c->object().activeInHierarchy()) {
      // Hidden before its first frame: it stays queued and starts in the first frame that finds it
      // active.
      waiting.push_back(c);
      continue;
    }
    // Set before the call, so a component whose start() throws is still updated.
    c->started_ = true;
    guarded([&] { c->start(); });
  }
  pendingStart_ = std::move(waiting);
}

void Engine::runUpdates() {
  // Fixed before the loop: what an update() adds waits for the next frame, when it has been
  // started. The index survives the vector growing.
  size_t count = updatables_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = updatables_[i];
    if (c && c->started_ && c->object().activeInHierarchy() && !c->object().destroyPending())
      guarded([&] { c->update(); });
  }
}

// Routines go on while their owner is hidden, unlike updates. Finished ones are emptied in place
// and erased after the loop, so indexes hold while it runs.
void Engine::runRoutines() {
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    if (routines_[i].startedFrame == frame_) continue;  // started in this frame: its next step is the next frame's
    Component* owner = liveComponent(routines_[i].owner);
    if (!owner || owner->object().destroyPending()) {
      routines_[i].step = nullptr;
      continue;
    }
    bool done = false;
    // State kept between frames must sit behind a pointer or reference the step captures: a
    // counter held by value would change in this copy only.
    auto step = routines_[i].step;  // the routine may start others and move the vector
    guarded([&] { done = step(); });
    if (done) routines_[i].step = nullptr;
  }
  std::erase_if(routines_, [](const Routine& r) { return !r.step; });
}

void Engine::runDelayedCalls() {
  // Calls asked for while this runs wait for the next frame, even with no delay: a handler that
  // asks for itself again must not spin within one frame.
  const uint64_t lastOrder = delayedOrder_;
  // Each pass picks the earliest due call, ties going to the one asked for first. At time 1.0,
  // calls due at 1.0 (order 3), 1.0 (order 5) and 0.98 (order 4) run as 4, 3, 5. The 1e-9 absorbs
  // rounding in the summed time, which could otherwise delay a call by a frame.
  for (;;) {
    auto due = delayed_.end();
    for (auto it = delayed_.begin(); it != delayed_.end(); ++it)
      if (it->order <= lastOrder && it->due <= time_ + 1e-9 &&
          (due == delayed_.end() || it->due < due->due || (it->due == due->due && it->order < due->order)))
        due = it;
    if (due == delayed_.end()) return;
    // Moved out and erased before it runs, because the handler may add calls and move the vector.
    DelayedCall call = std::move(*due);
    delayed_.erase(due);
    Component* owner = liveComponent(call.owner);
    if (!owner || owner->object().destroyPending()) continue;
    guarded([&] { callMethod(*owner, call.method, call.arg); });
  }
}

void Engine::runTriggers() {
  // Triggers that are not moving start no check themselves, but are in the list handed to those
  // that are.
  for (size_t i = 0; i < triggers_.size(); ++i)
    if (triggers_[i] && triggers_[i]->moving) triggers_[i]->updateContacts(triggers_);
}

void Engine::runAnimations() {
  // A player registered during this loop is first advanced in the next frame.
  size_t count = players_.size();
  for (size_t i = 0; i < count; ++i) {
    AnimationPlayer* p = players_[i];
    if (p && p->object().activeInHierarchy() && !p->object().destroyPending())
      guarded([&] { p->advance(deltaTime_); });
  }
}

void Engine::forgetComponent(uint64_t id) { components_.erase(id); }

void Engine::runDestruction() {
  while (!destroyQueue_.empty()) {
    std::vector<GameObject*> queue;
    // Callbacks below may call destroy(): that fills the emptied member queue, and the outer loop
    // handles it in the same frame.
    queue.swap(destroyQueue_);
    // A queued object may lie under another queued one: only free the topmost.
    std::vector<GameObject*> tops;
    // With a child and its parent both queued, only the parent becomes a top; freeing it frees the
    // child, whose pointer must not be used after that.
    for (GameObject* o : queue) {
      bool underQueued = false;
      for (GameObject* p = o->parent(); p; p = p->parent())
        if (std::find(queue.begin(), queue.end(), p) != queue.end()) underQueued = true;
      if (!underQueued) tops.push_back(o);
    }
    std::vector<Component*> dying;
    for (GameObject* top : tops) {
      std::function<void(GameObject&)> collect = [&](GameObject& o) {
        for (auto& c : o.components()) dying.push_back(c.get());
        for (auto& child : o.children()) collect(*child);
      };
      collect(*top);
    }
    // Everything dying is still in memory during these callbacks. onDisable() comes before
    // onDestroy(), and a component that was never awoken gets neither.
    for (Component* c : dying) {
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        guarded([&] { c->onDisable(); });
      }
      if (c->awoken_) guarded([&] { c->onDestroy(); });
    }
    std::unordered_set<const Component*> dyingSet(dying.begin(), dying.end());
    auto isDying = [&](const Component* c) { return dyingSet.count(c) != 0; };
    // The lists must drop their raw pointers before the objects are freed, or the next frame would
    // follow them.
    std::erase_if(pendingStart_, [&](Component* c) { return !c || isDying(c); });
    std::erase_if(updatables_, [&](Component* c) { return !c || isDying(c); });
    std::erase_if(players_, [&](AnimationPlayer* p) { return !p || isDying(static_cast<Component*>(p)); });
    std::erase_if(triggers_, [&](BoxTrigger* t) { return !t || isDying(static_cast<Component*>(t)); });
    // Null and dying entries were erased just above, so each trigger left can be used unchecked.
    for (BoxTrigger* t : triggers_) t->forgetContacts(dying);
    for (GameObject* top : tops) {
      std::erase(keptRoots_, top->id());  // before the erase below frees it
      auto& siblings = top->parent() ? top->parent()->children_ : roots_;
      // Erasing the owning pointer frees the object with its subtree; TOP must not be used past
      // this point.
      std::erase_if(siblings, [&](auto& p) { return p.get() == top; });
    }
  }
}

}  // namespace engine
