/*
 * Gives components short ways to reach the engine: the helpers go through the owning object to its
 * engine and pass the call on. They need object_, which is null until the component is attached,
 * so a constructor must not call them.
 */
#include "engine/component.h"

#include "engine/engine.h"

namespace engine {

Engine& Component::engine() const { return object_->engine(); }

GameObject& Component::find(std::string_view name) const {
  GameObject* obj = engine().find(name);
  // The message opens with the path of the object that asked, which shows where the wrong name is
  // used.
  if (!obj) throw EngineError(object().path() + ": no active object named '" + std::string(name) + "'");
  return *obj;
}

GameObject* Component::tryFind(std::string_view name) const { return engine().find(name); }

GameObject& Component::findLive(std::string_view name) const {
  GameObject* obj = engine().findLive(name);
  if (!obj) throw EngineError(object().path() + ": no active object named '" + std::string(name) + "'");
  return *obj;
}

GameObject* Component::tryFindLive(std::string_view name) const { return engine().findLive(name); }

GameObject& Component::instantiate(const std::string& path, Vec3 position) const {
  return engine().instantiate(path, position);
}

void Component::destroy(GameObject& obj) const { engine().destroy(obj); }

void Component::invoke(const std::string& method, double seconds, MethodArg arg) const {
  // The method goes along as text, so renaming a handler's binding also means changing the strings
  // passed here.
  engine().invokeLater(*this, method, seconds, std::move(arg));
}

void Component::startRoutine(std::function<bool()> step) const { engine().startRoutine(*this, std::move(step)); }

float Component::deltaTime() const { return engine().deltaTime(); }
Preferences& Component::prefs() const { return engine().prefs(); }
AudioManager& Component::audio() const { return engine().audio(); }
Device& Component::device() const { return engine().device(); }

}  // namespace engine
