#include "engine/load_context.h"

namespace engine {

void LoadContext::fail(const std::string& message) const {
  throw EngineError(file + ": " + (where.empty() ? "" : where + ": ") + message);
}

GameObject& LoadContext::require(const std::string& path) {
  GameObject* obj = resolve ? resolve(path) : nullptr;
  if (!obj) fail("no object at path '" + path + "'");
  bound.emplace_back(obj, where);
  return *obj;
}

void readValue(const nlohmann::json& j, bool& out, LoadContext& ctx) {
  if (!j.is_boolean()) ctx.fail("expected true or false");
  out = j.get<bool>();
}

void readValue(const nlohmann::json& j, int& out, LoadContext& ctx) {
  if (!j.is_number_integer()) ctx.fail("expected an integer");
  out = j.get<int>();
}

void readValue(const nlohmann::json& j, float& out, LoadContext& ctx) {
  if (!j.is_number()) ctx.fail("expected a number");
  out = j.get<float>();
}

void readValue(const nlohmann::json& j, double& out, LoadContext& ctx) {
  if (!j.is_number()) ctx.fail("expected a number");
  out = j.get<double>();
}

void readValue(const nlohmann::json& j, std::string& out, LoadContext& ctx) {
  if (!j.is_string()) ctx.fail("expected a string");
  out = j.get<std::string>();
}

void readValue(const nlohmann::json& j, Vec2& out, LoadContext& ctx) {
  if (j.is_number()) {  // one number: the same on both axes
    out = {j.get<float>(), j.get<float>()};
    return;
  }
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    ctx.fail("expected [x, y]");
  out = {j[0].get<float>(), j[1].get<float>()};
}

void readValue(const nlohmann::json& j, Vec3& out, LoadContext& ctx) {
  if (!j.is_array() || (j.size() != 2 && j.size() != 3)) ctx.fail("expected [x, y] or [x, y, z]");
  for (auto& v : j)
    if (!v.is_number()) ctx.fail("expected numbers");
  out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.f};
}

void readValue(const nlohmann::json& j, Color& out, LoadContext& ctx) {
  if (!j.is_string() || !parseColor(j.get<std::string>(), out)) ctx.fail("expected a colour \"#rrggbb\"");
}

void readValue(const nlohmann::json& j, GameObject*& out, LoadContext& ctx) {
  out = nullptr;
  if (j.is_null()) return;
  if (!j.is_string()) ctx.fail("expected an object path");
  std::string path = j.get<std::string>();
  ctx.fixups.push_back([&out, path, where = ctx.where, &ctx] {
    ctx.where = where;
    out = &ctx.require(path);
  });
}

}  // namespace engine
