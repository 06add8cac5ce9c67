// Reading component fields from asset JSON. References to scene objects (and to components on them)
// are paths within the template or scene being loaded; they are resolved once the whole tree exists.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/error.h"
#include "engine/object.h"
#include "engine/types.h"

namespace engine {

class Component;
class Engine;

class LoadContext {
 public:
  LoadContext(Engine& engine, std::string file) : engine(engine), file(std::move(file)) {}

  Engine& engine;
  std::string file;   // the asset file, for messages
  std::string where;  // the JSON location being read ("/children/0/components/1/pen")
  Component* component = nullptr;  // the component whose fields are being read
  // Finds the object at a path; set by the loader for a template (relative to its root) or a scene.
  std::function<GameObject*(const std::string&)> resolve;
  // Work to do once every object of the tree exists (reference fields, button targets).
  std::vector<std::function<void()>> fixups;
  // Each object a reference resolved to, with the field that refers to it.
  std::vector<std::pair<const GameObject*, std::string>> bound;
  int depth = 0;  // how deep in the object tree the loader is

  // Throws an EngineError "FILE: WHERE: MESSAGE".
  [[noreturn]] void fail(const std::string& message) const;
  // Resolves PATH or fails naming it; the object is remembered in BOUND.
  GameObject& require(const std::string& path);
};

// Returns the value of KEY in OBJECT, or null (also when OBJECT is not an object): one lookup, where
// contains() and [] are two. The key is compared as a string_view, inline, rather than through
// libc++'s out-of-line compare with a C string at every step of the search.
const nlohmann::json* memberOf(const nlohmann::json& object, std::string_view key);
// Reads J as an int; false when it is not a whole number or does not fit one.
bool intFrom(const nlohmann::json& j, int& out);
// Reads J as a handler argument (an int or a string) or fails with WHAT.
void readArg(const nlohmann::json& j, MethodArg& out, LoadContext& ctx, const char* what);

void readValue(const nlohmann::json& j, bool& out, LoadContext& ctx);
void readValue(const nlohmann::json& j, int& out, LoadContext& ctx);
void readValue(const nlohmann::json& j, float& out, LoadContext& ctx);
void readValue(const nlohmann::json& j, double& out, LoadContext& ctx);
void readValue(const nlohmann::json& j, std::string& out, LoadContext& ctx);
void readValue(const nlohmann::json& j, Vec2& out, LoadContext& ctx);
void readValue(const nlohmann::json& j, Vec3& out, LoadContext& ctx);
void readValue(const nlohmann::json& j, Color& out, LoadContext& ctx);
void readValue(const nlohmann::json& j, GameObject*& out, LoadContext& ctx);

// A reference to a component: the first component of type T on the object at the path. The const
// test comes first so that a const pointer to an incomplete type (a sprite) never reaches is_base_of.
template <class T>
  requires(!std::is_const_v<T>) && std::is_base_of_v<Component, T>
void readValue(const nlohmann::json& j, T*& out, LoadContext& ctx) {
  out = nullptr;
  if (j.is_null()) return;
  if (!j.is_string()) ctx.fail("expected an object path");
  std::string path = j.get<std::string>();
  std::string where = ctx.where;
  ctx.fixups.push_back([&out, path, where, &ctx] {
    ctx.where = where;
    GameObject& obj = ctx.require(path);
    out = obj.get<T>();
    if (!out) throw EngineError(ctx.file + ": " + where + ": object '" + path + "' has no such component");
  });
}

template <class V>
void readValue(const nlohmann::json& j, std::vector<V>& out, LoadContext& ctx) {
  if (!j.is_array()) ctx.fail("expected an array");
  out.clear();
  out.resize(j.size());  // sized once: reference fixups keep pointers to the elements
  std::string base = ctx.where;
  for (size_t i = 0; i < j.size(); ++i) {
    ctx.where = base + "/" + std::to_string(i);
    readValue(j[i], out[i], ctx);
  }
  ctx.where = base;
}

template <class V>
void readValue(const nlohmann::json& j, std::map<std::string, V>& out, LoadContext& ctx) {
  if (!j.is_object()) ctx.fail("expected an object of named values");
  out.clear();
  std::string base = ctx.where;
  for (auto& [key, value] : j.items()) {
    ctx.where = base + "/" + key;
    readValue(value, out[key], ctx);  // std::map never moves its elements
  }
  ctx.where = base;
}

}  // namespace engine
