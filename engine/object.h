// Scene objects: a name, a tag, an own active flag, a parent and ordered children, a 2D transform and
// components. An object is active in the hierarchy when it and all its ancestors are active.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"

namespace engine {

class Component;
class Engine;

class GameObject {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  uint64_t id() const { return id_; }
  Engine& engine() const { return *engine_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Shows or hides the object; components below it get their enable, disable and creation callbacks.
  void setActive(bool active);
  // True once destroy() was asked for; the object goes at the end of the frame.
  bool destroyPending() const { return destroyPending_; }

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // Finds a child by name, or a descendant by "a/b" path; inactive ones too. Null when absent.
  GameObject* findChild(std::string_view path) const;
  // Appends CHILD to a tree that is still being built (not yet in the scene).
  GameObject* addChild(std::unique_ptr<GameObject> child);
  // Moves this object under NEW_PARENT (null: to the scene's roots), keeping its world position.
  void setParent(GameObject* newParent);
  // Slash-separated names from the root ("StageMove/sheet1/pen"), for messages.
  std::string path() const;
  // True when the object lies under a Canvas: it is drawn and hit-tested with the UI.
  bool onCanvas() const;

  // Transform. Positions are in world units; a child's world position is its parent's world
  // position plus its local position scaled by the parent's world scale.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 worldPosition() const;
  void setWorldPosition(Vec3 p);
  Vec2 localScale() const { return localScale_; }
  void setLocalScale(Vec2 s) { localScale_ = s; }
  Vec2 worldScale() const;
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  float opacity() const { return opacity_; }
  void setOpacity(float o) { opacity_ = o; }
  float worldOpacity() const;
  // Size of the object's rectangle (sprite, image, button, hit area) before scaling, in world units.
  Vec2 size() const { return size_; }
  void setSize(Vec2 s) { size_ = s; }
  Rect worldRect() const;

  // Adds a component and returns it; its creation callback runs when the object is active.
  Component& addComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // First component of type T, or null.
  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // First component whose registered class name is NAME, or null.
  Component* getByClassName(std::string_view name) const;

 private:
  friend class Engine;
  void refreshActive(bool parentActive);

  Engine* engine_;
  uint64_t id_;
  std::string name_, tag_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
  bool live_ = false;  // part of the scene (not a tree still being built)
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_;
  Vec2 localScale_{1, 1};
  float rotation_ = 0;
  float opacity_ = 1;
  Vec2 size_{1, 1};
};

}  // namespace engine
