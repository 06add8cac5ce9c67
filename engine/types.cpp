#include "engine/types.h"

#include <charconv>
#include <cmath>

namespace engine {

bool Rect::contains(Vec2 p) const {
  return std::fabs(p.x - center.x) <= size.x / 2 && std::fabs(p.y - center.y) <= size.y / 2;
}

bool Rect::overlaps(const Rect& o) const {
  return std::fabs(center.x - o.center.x) * 2 < size.x + o.size.x &&
         std::fabs(center.y - o.center.y) * 2 < size.y + o.size.y;
}

static int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool parseColor(const std::string& text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  uint8_t parts[4] = {0, 0, 0, 255};
  for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    int hi = hexDigit(text[1 + i * 2]), lo = hexDigit(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return false;
    parts[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

std::string formatNumber(double value) {
  if (value == 0) return "0";  // also folds -0
  // Prefer the float reading: volumes and times come in as floats, and 0.3f must print as 0.3.
  float asFloat = static_cast<float>(value);
  char buf[64];
  std::to_chars_result r;
  if (static_cast<double>(asFloat) == value)
    r = std::to_chars(buf, buf + sizeof buf, asFloat);
  else
    r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

}  // namespace engine
