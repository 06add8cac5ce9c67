// Small value types: number formatting for the trace, colours, rectangles.
#include "engine/types.h"

#include <gtest/gtest.h>

#include <limits>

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
