// Small value types: number formatting for the trace, colours, rectangles.
#include "engine/types.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct NumberCase {
  double value;
  const char* text;
};

class FormatNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FormatNumber, WritesTheShortestDecimalThatReadsBack) {
  EXPECT_EQ(engine::formatNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Numbers, FormatNumber,
                         ::testing::Values(NumberCase{0.5, "0.5"}, NumberCase{0.3f, "0.3"},
                                           NumberCase{0.3, "0.3"}, NumberCase{0, "0"}, NumberCase{-0.0, "0"},
                                           NumberCase{1, "1"}, NumberCase{100, "100"},
                                           NumberCase{-2.25, "-2.25"}, NumberCase{0.1f, "0.1"},
                                           NumberCase{1.0 / 60, "0.016666666666666666"},
                                           NumberCase{1.f / 60, "0.016666668"}, NumberCase{1e-7, "1e-07"}));

// The trace's numbers were written by std::to_chars, which not every standard library has for floating
// point; the hand-written form must give the same text, byte for byte. Checked against it where it
// differs most easily: powers of two (where the gap below a value is half the gap above), the
// subnormals and the extremes, whole numbers where the plain and the scientific forms trade places,
// and many random floats and doubles.
std::string toCharsReference(double value) {
  if (value == 0) return "0";
  char buf[64];
  float asFloat = static_cast<float>(value);
  std::to_chars_result r = static_cast<double>(asFloat) == value ? std::to_chars(buf, buf + sizeof buf, asFloat)
                                                                 : std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

TEST(FormatNumber, WritesWhatToCharsWrites) {
  std::vector<double> values;
  for (int e = -1074; e <= 1023; ++e) {
    double p = std::ldexp(1.0, e);
    values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 2 * p), -p});
  }
  for (int e = -149; e <= 127; ++e) {
    float p = std::ldexp(1.0f, e);
    values.insert(values.end(), {p, std::nextafter(p, 0.0f), std::nextafter(p, 2 * p)});
  }
  values.insert(values.end(), {std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
                               std::numeric_limits<double>::min(), std::numeric_limits<float>::min()});
  for (double p = 1; p < 1e25; p *= 10) values.insert(values.end(), {p, p * 1.5, p + 1, p - 1, 1 / p, 1.5 / p});
  for (int k = 0; k <= 6000; ++k) values.insert(values.end(), {k / 60.0, k / 60.0f, k / 100.0, k / 100.0f});
  // Floats of up to 7 digits, which take the quick path, and their neighbours, which may not.
  for (float scale = 1; scale <= 1e9f; scale *= 10)
    for (int n = 1; n < 20000; n += 1 + n / 500) {
      float f = n / scale;
      values.insert(values.end(), {f, std::nextafter(f, 0.0f), std::nextafter(f, 2 * f), n * 997 / scale});
    }
  std::mt19937_64 random(14);
  for (int i = 0; i < 50000; ++i) {
    uint64_t bits = random();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    float f;
    uint32_t low = static_cast<uint32_t>(bits);
    std::memcpy(&f, &low, sizeof f);
    if (std::isfinite(d)) values.push_back(d);
    if (std::isfinite(f)) values.push_back(f);
  }
  int mismatches = 0;
  for (double v : values) {
    std::string want = toCharsReference(v), got = engine::formatNumber(v);
    if (got != want && ++mismatches <= 10) ADD_FAILURE() << std::hexfloat << v << ": " << got << ", not " << want;
  }
  EXPECT_EQ(mismatches, 0);
}

struct ColorCase {
  const char* text;
  bool ok;
  engine::Color color;
};

class ParseColor : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ParseColor, ReadsHexColours) {
  engine::Color c{1, 2, 3, 4};
  EXPECT_EQ(engine::parseColor(GetParam().text, c), GetParam().ok) << GetParam().text;
  if (GetParam().ok)
    EXPECT_EQ(c, GetParam().color);
  else
    EXPECT_EQ(c, (engine::Color{1, 2, 3, 4}));  // left as it was
}

INSTANTIATE_TEST_SUITE_P(Colours, ParseColor,
                         ::testing::Values(ColorCase{"#ff0000", true, {255, 0, 0, 255}},
                                           ColorCase{"#00FF7f", true, {0, 255, 127, 255}},
                                           ColorCase{"#10203040", true, {16, 32, 48, 64}},
                                           ColorCase{"ff0000", false, {}}, ColorCase{"#ff00", false, {}},
                                           ColorCase{"#ff00000", false, {}}, ColorCase{"#gg0000", false, {}},
                                           ColorCase{"", false, {}}, ColorCase{"red", false, {}}));

TEST(Rect, ContainsItsEdgesAndOverlapsOnlyWithArea) {
  engine::Rect r{{0, 0}, {2, 2}};
  EXPECT_TRUE(r.contains({1, 1}));
  EXPECT_TRUE(r.contains({-1, 0}));
  EXPECT_FALSE(r.contains({1.01f, 0}));
  EXPECT_TRUE(r.overlaps({{1.5f, 0}, {2, 2}}));
  EXPECT_FALSE(r.overlaps({{2, 0}, {2, 2}}));  // edges touching
  EXPECT_FALSE(r.overlaps({{0, 3}, {2, 2}}));
  EXPECT_TRUE(r.overlaps({{0, 0}, {0.1f, 0.1f}}));  // inside
}

}  // namespace
