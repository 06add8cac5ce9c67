// Short decimal numbers read exactly without the C library: musl's strtod and strtof work in 128-bit
// long double, which WebAssembly does in software, and the JSON files' thousands of numbers (and the
// trace's number formatting) spent a few milliseconds of the page's start there.
#pragma once

#include <cstdint>
#include <type_traits>

namespace app {

// Reads a decimal number at TEXT ("-12.5", "3", "1e-3", "4.e2") as a double or a float: its value into
// VALUE and the end, or null (VALUE untouched) when TEXT is not such a number that one operation of
// that type gives exactly. A result is the same as strtod's (strtof's): the significant digits (15
// for a double, 7 for a float) and a power of ten up to 10^22 (10^10) are both exact in the type, so
// one multiplication or division rounds once, correctly.
template <class Real>
const char* readShortDecimal(const char* text, Real& value) {
  static_assert(std::is_same_v<Real, double> || std::is_same_v<Real, float>);
  constexpr bool isDouble = std::is_same_v<Real, double>;
  constexpr int kMaxDigits = isDouble ? 15 : 7;
  constexpr int kMaxPower = isDouble ? 22 : 10;
  static constexpr Real kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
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
    if (++significant <= kMaxDigits) digits = digits * 10 + static_cast<unsigned>(c - '0');
  };
  for (; digit(*p); ++p) take(*p);
  if (*p == '.')  // digits before it: "4." is 4
    for (++p; digit(*p); ++p, --exponent) take(*p);
  if (significant > kMaxDigits) return nullptr;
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
  // A letter or a point next is another form ("0x1p3") or no number at all: the C library decides.
  if ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || *p == '.' || *p == '_') return nullptr;
  Real magnitude = static_cast<Real>(digits);  // exact: below 2^53 (2^24)
  if (digits == 0)
    magnitude = 0;
  else if (exponent < -kMaxPower || exponent > kMaxPower)
    return nullptr;
  else if (exponent < 0)
    magnitude /= kPowers[-exponent];
  else
    magnitude *= kPowers[exponent];
  value = negative ? -magnitude : magnitude;
  return p;
}

}  // namespace app
