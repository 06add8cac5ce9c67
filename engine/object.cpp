/*
 * Keeps the tree of scene objects, in which each parent owns its children. World position, scale
 * and opacity are worked out on demand by walking up the parent chain, so a moved parent needs no
 * update of its descendants. Activity is stored instead: refreshActive carries a change down the
 * tree and tells the engine. Until live_ is set, setActive changes only the object's own flag.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/ui.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), id_(engine.nextId()), name_(std::move(name)) {}

GameObject::~GameObject() {
  // Runs while components_ still exists, so the ids can be read; the children are destroyed
  // afterwards and do the same.
  for (auto& c : components_) engine_->forgetComponent(c->id());
}

void GameObject::setParent(GameObject* newParent) {
  // Read before the move, since the result depends on the old parent chain.
  Vec3 world = worldPosition();
  std::unique_ptr<GameObject> self;
  auto& siblings = parent_ ? parent_->children_ : engine_->roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
  if (it == siblings.end()) return;
  // Ownership is taken before the erase, which would otherwise destroy this object.
  self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  if (newParent)
    newParent->addChild(std::move(self));
  else
    engine_->roots_.push_back(std::move(self));
  setWorldPosition(world);
  if (live_) refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (!live_) return;  // still being built: the flag is applied when the tree joins the scene
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // Only a change is reported: hiding a child of an already hidden parent calls nothing.
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    if (now)
      engine_->activated(*this);
    else
      engine_->deactivated(*this);
  }
  // Callbacks may add children: walk by index.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(activeInHierarchy_);
}

// An empty path gives this object itself. Among siblings of one name the first is taken, with no
// backtracking: "a/b" gives null if only the second "a" holds a "b".
GameObject* GameObject::findChild(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : node->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    node = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(node);
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

bool GameObject::onCanvas() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o->get<Canvas>()) return true;
  return false;
}

Vec3 GameObject::worldPosition() const {
  if (!parent_) return localPosition_;
  Vec3 base = parent_->worldPosition();
  Vec2 s = parent_->worldScale();
  return {base.x + localPosition_.x * s.x, base.y + localPosition_.y * s.y, base.z + localPosition_.z};
}

void GameObject::setWorldPosition(Vec3 p) {
  if (!parent_) {
    localPosition_ = p;
    return;
  }
  Vec3 base = parent_->worldPosition();
  Vec2 s = parent_->worldScale();
  // The inverse of worldPosition: with a parent at x 10 and scale 2, world 16 gives local 3. A
  // zero scale cannot be divided out, so that axis gets 0.
  localPosition_ = {s.x != 0 ? (p.x - base.x) / s.x : 0, s.y != 0 ? (p.y - base.y) / s.y : 0, p.z - base.z};
}

Vec2 GameObject::worldScale() const {
  if (!parent_) return localScale_;
  Vec2 s = parent_->worldScale();
  return {s.x * localScale_.x, s.y * localScale_.y};
}

float GameObject::worldOpacity() const { return parent_ ? parent_->worldOpacity() * opacity_ : opacity_; }

Rect GameObject::worldRect() const {
  Vec3 p = worldPosition();
  Vec2 s = worldScale();
  // A negative scale still gives a positive extent: width 4 at scale -0.5 is 2.
  return {{p.x, p.y}, {std::abs(size_.x * s.x), std::abs(size_.y * s.y)}};
}

Component& GameObject::addComponent(std::unique_ptr<Component> component) {
  const ClassInfo* info = component->classInfo_;
  if (!info) throw EngineError("a component added to " + path() + " has no registered class");
  return engine_->attach(*this, std::move(component), *info);
}

Component* GameObject::getByClassName(std::string_view name) const {
  for (auto& c : components_)
    if (c->classInfo().name == name) return c.get();
  return nullptr;
}

GameObject* GameObject::addChild(std::unique_ptr<GameObject> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  return children_.back().get();
}

}  // namespace engine
