#include "engine/loader.h"

#include <functional>
#include <map>
#include <set>

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/sprite_display.h"

namespace engine {

namespace {

// Far deeper than any room needs; a bound keeps a hostile file from exhausting the stack, here and
// in every walk over the tree later.

const std::set<std::string, std::less<>> kObjectKeys = {"name",     "tag",     "active",  "pos",
                                                        "size",     "scale",   "rotation", "opacity",
                                                        "sprite",   "components", "children", "comment"};

void readComponent(Engine& engine, GameObject& obj, const nlohmann::json& desc, LoadContext& ctx) {
  const nlohmann::json* typeName = memberOf(desc, "type");
  if (!typeName || !typeName->is_string()) ctx.fail("a component needs a \"type\"");
  std::string type = typeName->get<std::string>();
  const ClassInfo* info = engine.registry().find(type);
  if (!info) ctx.fail("unknown component class '" + type + "'");
  Component& c = engine.addComponent(obj, *info);
  ctx.component = &c;
  std::string base = ctx.where;
  for (auto& [key, value] : desc.items()) {
    if (key == "type" || key == "comment") continue;
    auto field = info->fields().find(key);
    ctx.where = base + "/" + key;
    if (field == info->fields().end()) ctx.fail(type + " has no field '" + key + "'");
    field->second(c, value, ctx);
  }
  ctx.where = base;
}

}  // namespace

// The checks and the name of the object DESC describes, read before the object is made; BASE is
// where DESC is.
static std::string checkedObjectName(const nlohmann::json& desc, LoadContext& ctx, const std::string& base) {
  if (!desc.is_object()) ctx.fail("expected an object description");
  if (ctx.depth > kMaxObjectDepth)
    ctx.fail("objects are nested more than " + std::to_string(kMaxObjectDepth) + " deep");
  for (auto& [key, value] : desc.items())
    if (!kObjectKeys.count(key)) ctx.fail("unknown object key '" + key + "'");
  std::string name = "Object";
  if (const nlohmann::json* given = memberOf(desc, "name")) {
    ctx.where = base + "/name";
    readValue(*given, name, ctx);
  }
  return name;
}

// Reads the rest of DESC into OBJ: its properties, sprite, components and children.
static void readObject(Engine& engine, GameObject& obj, const nlohmann::json& desc, LoadContext& ctx,
                       const std::string& base) {
  auto at = [&](const char* key) { ctx.where = base + "/" + key; };
  // Each key is looked up once: a scene has hundreds of objects.
  auto valueOf = [&](const char* key) { return memberOf(desc, key); };
  // Reads KEY, when present, as a value of the setter's type and hands it to the object.
  auto property = [&]<class V>(const char* key, V value, void (GameObject::*set)(V)) {
    const nlohmann::json* given = valueOf(key);
    if (!given) return;
    at(key);
    readValue(*given, value, ctx);
    (obj.*set)(value);
  };
  property("tag", std::string(), &GameObject::setTag);
  property("active", true, &GameObject::setActive);
  property("pos", Vec3{}, &GameObject::setLocalPosition);
  property("size", Vec2{1, 1}, &GameObject::setSize);
  property("scale", Vec2{1, 1}, &GameObject::setLocalScale);
  property("rotation", 0.f, &GameObject::setRotation);
  property("opacity", 1.f, &GameObject::setOpacity);
  if (valueOf("size") && (obj.size().x < 0 || obj.size().y < 0)) {
    at("size");
    ctx.fail("a size is not negative");
  }
  if (valueOf("opacity") && !(obj.opacity() >= 0 && obj.opacity() <= 1)) {
    at("opacity");
    ctx.fail("an opacity is from 0 to 1");
  }
  if (const nlohmann::json* sprite = valueOf("sprite")) {
    at("sprite");
    auto& display = engine.addComponent<SpriteDisplay>(obj);
    readValue(*sprite, display.sprite, ctx);
  }
  if (const nlohmann::json* components = valueOf("components")) {
    at("components");
    if (!components->is_array()) ctx.fail("expected an array");
    for (size_t i = 0; i < components->size(); ++i) {
      ctx.where = base + "/components/" + std::to_string(i);
      readComponent(engine, obj, (*components)[i], ctx);
    }
  }
  if (const nlohmann::json* children = valueOf("children")) {
    at("children");
    if (!children->is_array()) ctx.fail("expected an array");
    ++ctx.depth;
    for (size_t i = 0; i < children->size(); ++i) {
      ctx.where = base + "/children/" + std::to_string(i);
      obj.addChild(buildTree(engine, (*children)[i], ctx));
    }
    --ctx.depth;
  }
}

// Owns the object while it is read: a tree that fails half built is destroyed, which takes its
// components out of the engine's table of live components.
std::unique_ptr<GameObject> buildTree(Engine& engine, const nlohmann::json& desc, LoadContext& ctx) {
  std::string base = ctx.where;
  auto obj = std::make_unique<GameObject>(engine, checkedObjectName(desc, ctx, base));
  readObject(engine, *obj, desc, ctx, base);
  ctx.where = base;
  return obj;
}

std::string instanceName(const std::string& templatePath) {
  size_t slash = templatePath.rfind('/');
  return (slash == std::string::npos ? templatePath : templatePath.substr(slash + 1)) + "(Clone)";
}

static void runFixups(LoadContext& ctx) {
  // Index loop: a fixup may queue more.
  for (size_t i = 0; i < ctx.fixups.size(); ++i) ctx.fixups[i]();
}

// A template's paths are relative to its root ("" or "." is the root itself).
static std::unique_ptr<GameObject> buildTemplate(Engine& engine, const nlohmann::json& desc,
                                                 LoadContext& ctx) {
  std::unique_ptr<GameObject> root = buildTree(engine, desc, ctx);
  GameObject* rootPtr = root.get();
  ctx.resolve = [rootPtr](const std::string& p) -> GameObject* {
    return p.empty() || p == "." ? rootPtr : rootPtr->findChild(p);
  };
  runFixups(ctx);
  return root;
}

// A scene's paths start with the name of one of its root objects.
static std::vector<std::unique_ptr<GameObject>> buildScene(Engine& engine, const nlohmann::json& desc,
                                                           LoadContext& ctx) {
  const nlohmann::json* objects = memberOf(desc, "objects");
  if (!objects || !objects->is_array()) ctx.fail("a scene needs an \"objects\" array");
  std::vector<std::unique_ptr<GameObject>> built;
  for (size_t i = 0; i < objects->size(); ++i) {
    ctx.where = "/objects/" + std::to_string(i);
    built.push_back(buildTree(engine, (*objects)[i], ctx));
  }
  std::vector<GameObject*> roots;
  for (auto& b : built) roots.push_back(b.get());
  ctx.resolve = [roots](const std::string& p) -> GameObject* {
    std::string first = p.substr(0, p.find('/'));
    for (GameObject* r : roots)
      if (r->name() == first) return first.size() == p.size() ? r : r->findChild(p.substr(first.size() + 1));
    return nullptr;
  };
  runFixups(ctx);
  return built;
}

// Runs BUILD over asset data: a JSON library exception that a check above missed becomes an
// EngineError at the place being read, so nothing from an asset escapes the loader.
static void readingAsset(LoadContext& ctx, const std::function<void()>& build) {
  try {
    build();
  } catch (const nlohmann::json::exception& e) {
    ctx.fail(std::string("unreadable value (") + e.what() + ")");
  }
}

std::unique_ptr<GameObject> buildInstance(Engine& engine, const std::string& path) {
  const nlohmann::json& desc = engine.assets().json(path);
  LoadContext ctx(engine, engine.assets().findFile(path, {".json"}));
  std::unique_ptr<GameObject> root;
  readingAsset(ctx, [&] { root = buildTemplate(engine, desc, ctx); });
  root->setName(instanceName(path));
  return root;
}

std::vector<std::unique_ptr<GameObject>> buildSceneObjects(Engine& engine, const std::string& path) {
  const nlohmann::json desc = engine.assets().readJson(path);  // a scene is loaded once: not cached
  LoadContext ctx(engine, engine.assets().findFile(path, {".json"}));
  std::vector<std::unique_ptr<GameObject>> roots;
  readingAsset(ctx, [&] { roots = buildScene(engine, desc, ctx); });
  return roots;
}

// A name must pick one object when a lookup by name (the game's, a play script's) meets it: the
// first match found may otherwise be a copy, such as a room object shown again in an outcome scene.
static std::vector<std::string> sharedNames(const std::vector<std::unique_ptr<GameObject>>& roots,
                                            const LoadContext& ctx,
                                            const std::set<std::string, std::less<>>& lookedUp) {
  std::map<std::string, int, std::less<>> count;
  std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
    ++count[o.name()];
    for (auto& c : o.children()) walk(*c);
  };
  for (auto& r : roots) walk(*r);
  std::vector<std::string> problems;
  std::set<std::string, std::less<>> reported;
  auto report = [&](const std::string& name, const std::string& why) {
    if (count[name] < 2 || !reported.insert(name).second) return;
    problems.push_back(ctx.file + ": " + std::to_string(count[name]) + " objects are named '" + name + "', " +
                       why);
  };
  for (auto& [obj, where] : ctx.bound) report(obj->name(), "which " + where + " refers to");
  for (auto& name : lookedUp) report(name, "which the game looks up by name");
  return problems;
}

std::vector<std::string> checkAsset(Engine& engine, const std::string& path,
                                    const std::set<std::string, std::less<>>& lookedUp) {
  const nlohmann::json& desc = engine.assets().json(path);
  LoadContext ctx(engine, engine.assets().findFile(path, {".json"}));
  if (!desc.is_object()) return {};
  std::vector<std::unique_ptr<GameObject>> roots;
  AnimationClip clip;  // outlives the checks its fixups run
  readingAsset(ctx, [&] {
    if (desc.contains("objects")) {
      roots = buildScene(engine, desc, ctx);
    } else if (desc.contains("tracks") || desc.contains("length")) {
      readValue(desc, clip, ctx);
    } else if (desc.contains("name") || desc.contains("components") || desc.contains("children")) {
      roots.push_back(buildTemplate(engine, desc, ctx));
      roots.back()->setName(instanceName(path));
    }
  });
  return sharedNames(roots, ctx, lookedUp);
}

}  // namespace engine
