/*
 * Converts JSON values to typed fields and turns a mismatch into an EngineError naming the file
 * and location. Plain values are stored at once, while object references are queued as fixups that
 * later go through require(), so the context and the target fields must stay in place until the
 * fixups have run.
 */
#include "engine/load_context.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace engine {

void LoadContext::fail(const std::string& message) const {
  throw EngineError(file + ": " + (where.empty() ? "" : where + ": ") + message);
}

GameObject& LoadContext::require(const std::string& path) {
  GameObject* obj = resolve ? resolve(path) : nullptr;
  if (!obj) fail("no object at path '" + path + "'");
  // Records the location current at this moment, which is why a fixup restores its own before
  // calling.
  bound.emplace_back(obj, where);
  return *obj;
}

namespace {

// A number as a float; JSON allows magnitudes a float cannot hold, and they would turn infinite.
float floatFrom(const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_number()) ctx.fail("expected a number");
  auto f = j.get<float>();
  // Checked after the conversion: 1e39 is a valid JSON number but becomes infinite as a float.
  if (!std::isfinite(f)) ctx.fail("the number is out of range");
  return f;
}

}  // namespace

bool intFrom(const nlohmann::json& j, int& out) {
  // Unsigned and signed JSON integers are read apart: converting either straight to int would wrap.
  if (j.is_number_unsigned()) {
    auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(INT_MAX)) return false;
    out = static_cast<int>(v);
    return true;
  }
  // A number written with a fraction or exponent, even 3.0, is held as floating point and refused
  // here.
  if (!j.is_number_integer()) return false;
  auto v = j.get<std::int64_t>();
  if (v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

// The result points into the object itself, so it is valid only while that JSON lives unchanged.
const nlohmann::json* memberOf(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

void readArg(const nlohmann::json& j, MethodArg& out, LoadContext& ctx, const char* what) {
  int n = 0;
  // intFrom() also fails for integers that do not fit, so 3000000000 falls through to the
  // out-of-range message, while 2.5 gets the type message.
  if (intFrom(j, n))
    out = n;
  else if (j.is_string())
    out = j.get<std::string>();
  else if (j.is_number_integer())
    ctx.fail(std::string(what) + " is out of range");
  else
    ctx.fail(std::string(what) + " is an integer or a string");
}

void readValue(const nlohmann::json& j, bool& out, LoadContext& ctx) {
  if (!j.is_boolean()) ctx.fail("expected true or false");
  out = j.get<bool>();
}

void readValue(const nlohmann::json& j, int& out, LoadContext& ctx) {
  if (!j.is_number_integer()) ctx.fail("expected an integer");
  // On failure the field keeps its earlier value, since intFrom() writes only on success.
  if (!intFrom(j, out)) ctx.fail("the integer is out of range");
}

void readValue(const nlohmann::json& j, float& out, LoadContext& ctx) { out = floatFrom(j, ctx); }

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
    float v = floatFrom(j, ctx);
    out = {v, v};
    return;
  }
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    ctx.fail("expected [x, y]");
  out = {floatFrom(j[0], ctx), floatFrom(j[1], ctx)};
}

void readValue(const nlohmann::json& j, Vec3& out, LoadContext& ctx) {
  if (!j.is_array() || (j.size() != 2 && j.size() != 3)) ctx.fail("expected [x, y] or [x, y, z]");
  for (auto& v : j)
    if (!v.is_number()) ctx.fail("expected numbers");
  // A missing z becomes 0, so [1, 2] reads as (1, 2, 0).
  out = {floatFrom(j[0], ctx), floatFrom(j[1], ctx), j.size() == 3 ? floatFrom(j[2], ctx) : 0.f};
}

void readValue(const nlohmann::json& j, Color& out, LoadContext& ctx) {
  if (!j.is_string() || !parseColor(j.get<std::string>(), out)) ctx.fail("expected a colour \"#rrggbb\"");
}

void readValue(const nlohmann::json& j, GameObject*& out, LoadContext& ctx) {
  out = nullptr;
  if (j.is_null()) return;
  if (!j.is_string()) ctx.fail("expected an object path");
  std::string path = j.get<std::string>();
  // The path and location are copied because both will have changed or gone when this runs; the
  // field is held by reference, so it must not move before then. Until then it is null, as it
  // stays for a JSON null.
  ctx.fixups.push_back([&out, path, where = ctx.where, &ctx] {
    ctx.where = where;
    out = &ctx.require(path);
  });
}

}  // namespace engine
