// Small value types shared by the whole engine.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend bool operator==(Vec3, Vec3) = default;
};

// An axis-aligned rectangle given by its centre and full size.
struct Rect {
  Vec2 center;
  Vec2 size;
  bool contains(Vec2 p) const;
  bool overlaps(const Rect& o) const;
};

struct Color {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(Color, Color) = default;
};

// Parses "#rrggbb" or "#rrggbbaa"; returns false on anything else.
bool parseColor(const std::string& text, Color& out);

// The argument of a method called by name: none, one integer or one string.
using MethodArg = std::variant<std::monostate, int, std::string>;

// Formats a number as the shortest decimal that reads back the same value.
std::string formatNumber(double value);

}  // namespace engine
