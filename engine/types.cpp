#include "engine/types.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

static bool readsBack(const std::string& text, double value, bool asFloat) {
  return asFloat ? std::strtof(text.c_str(), nullptr) == static_cast<float>(value)
                 : std::strtod(text.c_str(), nullptr) == value;
}

// The shortest decimal digits of VALUE (positive) that read back as the same float (or double), and
// the exponent of the first one. printf rounds to the nearest; at a power of two the gap below the
// value is half the gap above, so when the nearest does not read back, the one above may.
static void shortestDigits(double value, bool asFloat, std::string& digits, int& exponent) {
  char buf[40];
  for (int precision = 0;; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*e", precision, value);
    const char* e = std::strchr(buf, 'e');
    digits.clear();
    for (const char* c = buf; c < e; ++c)
      if (*c != '.') digits += *c;
    exponent = std::atoi(e + 1);
    auto text = [&] { return digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exponent); };
    if (readsBack(text(), value, asFloat) || precision >= 16) return;
    if (std::strtod(buf, nullptr) > value) continue;
    std::string nearest = digits;
    int nearestExponent = exponent;
    size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i > 0) {
      ++digits[i - 1];
    } else {
      digits = "1" + digits.substr(0, digits.size() - 1);
      ++exponent;
    }
    if (readsBack(text(), value, asFloat)) return;
    digits = nearest;
    exponent = nearestExponent;
  }
}

// The shortest digits of a float VALUE (positive) when they are at most 7, found with float
// arithmetic alone: VALUE * 10^k is exact in a double for k <= 9, and a 7-digit N divided by 10^k
// (both exact in a float) is one correctly rounded operation, so it reads back as strtof reads
// N / 10^k. The first k whose nearest N (or, below VALUE, the one above it: at a power of two the
// gap below is half the gap above) reads back gives the fewest digits, as the search above does.
// False when there are more digits: the trace's volumes and times rarely have, and this keeps
// printf, whose float formatting is much code for the browser build's start, out of their way.
static bool shortFloatDigits(double value, std::string& digits, int& exponent) {
  constexpr int kMaxDigits = 10'000'000;
  float target = static_cast<float>(value);
  double scale = 1;
  float scaleF = 1;
  for (int k = 0; k <= 9; ++k, scale *= 10, scaleF *= 10) {
    double scaled = value * scale;
    double nearest = std::nearbyint(scaled);
    if (nearest >= kMaxDigits) return false;
    double n = nearest;
    if (static_cast<float>(n) / scaleF != target) {
      if (n >= scaled || static_cast<float>(n + 1) / scaleF != target) continue;
      ++n;
      if (n >= kMaxDigits) return false;
    }
    digits = std::to_string(static_cast<long>(n));
    exponent = static_cast<int>(digits.size()) - 1 - k;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return true;
  }
  return false;
}

// Written as std::to_chars writes the shortest form (the shorter of plain and scientific notation,
// plain on a tie), by hand because not every standard library on our targets has the floating-point
// to_chars. printf and strtod read the C locale's decimal point, which the game never changes.
std::string formatNumber(double value) {
  if (value == 0) return "0";  // also folds -0
  // Prefer the float reading: volumes and times come in as floats, and 0.3f must print as 0.3.
  bool asFloat = static_cast<double>(static_cast<float>(value)) == value;
  std::string sign = value < 0 ? "-" : "";
  double magnitude = std::fabs(value);
  std::string digits;
  int exponent = 0;
  bool quick = asFloat && shortFloatDigits(magnitude, digits, exponent);
  if (!quick) shortestDigits(magnitude, asFloat, digits, exponent);
  int count = static_cast<int>(digits.size());

  std::string power = std::to_string(std::abs(exponent));
  if (power.size() < 2) power.insert(0, 1, '0');
  std::string scientific =
      digits.substr(0, 1) + (count > 1 ? "." + digits.substr(1) : "") + (exponent < 0 ? "e-" : "e+") + power;
  std::string plain;
  if (exponent >= count - 1) {
    // A whole number: every digit of its exact value, as to_chars writes it (a quick one is below 10^7).
    if (quick) {
      plain = std::to_string(static_cast<long>(magnitude));
    } else {
      char buf[400];
      std::snprintf(buf, sizeof buf, "%.0f", magnitude);
      plain = buf;
    }
  } else if (exponent >= 0) {
    plain = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
  } else {
    plain = "0." + std::string(-exponent - 1, '0') + digits;
  }
  return sign + (scientific.size() < plain.size() ? scientific : plain);
}

}  // namespace engine
