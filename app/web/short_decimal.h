// Short decimal numbers read exactly without the C library: musl's strtod works in 128-bit long
// double, which WebAssembly does in software, and the JSON files' thousands of numbers spent a few
// milliseconds of the page's start there.
#pragma once

#include <cstdint>

namespace app {

// Reads a decimal number at TEXT ("-12.5", "3", "1e-3"): its value into VALUE and the end, or null
// (VALUE untouched) when TEXT is not such a number that one double operation gives exactly.
// A result is the same double as strtod's: at most 15 significant digits and a power of ten
// 10^-22..10^22 are both exact in a double, so one multiplication or division rounds once, correctly.
inline const char* readShortDecimal(const char* text, double& value) {
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const char* p = text;
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  if (!digit(*p)) return nullptr;  // blanks, "inf", "nan", ".5": strtod's other forms
  std::uint64_t digits = 0;
  int significant = 0, exponent = 0;
  auto take = [&](char c) {
    if (digits == 0 && c == '0') return;  // leading zeros add no precision
    digits = digits * 10 + static_cast<unsigned>(c - '0');
    ++significant;
  };
  for (; digit(*p); ++p) take(*p);
  if (*p == '.') {
    ++p;
    if (!digit(*p)) return nullptr;
    for (; digit(*p); ++p, --exponent) take(*p);
  }
  if (significant > 15) return nullptr;
  if (*p == 'e' || *p == 'E') {
    const char* q = p + 1;
    bool down = *q == '-';
    if (*q == '-' || *q == '+') ++q;
    if (!digit(*q)) return nullptr;
    int written = 0;
    for (; digit(*q); ++q) {
      if (written > 1000) return nullptr;
      written = written * 10 + (*q - '0');
    }
    exponent += down ? -written : written;
    p = q;
  }
  // A letter or a point next is another form ("0x1p3") or no number at all: strtod decides.
  if ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || *p == '.' || *p == '_') return nullptr;
  double magnitude = static_cast<double>(digits);
  if (digits == 0)
    magnitude = 0.0;
  else if (exponent < -22 || exponent > 22)
    return nullptr;
  else if (exponent < 0)
    magnitude /= kPowers[-exponent];
  else
    magnitude *= kPowers[exponent];
  value = negative ? -magnitude : magnitude;
  return p;
}

}  // namespace app
