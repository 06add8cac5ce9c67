// Short decimals read without the C library must be strtod's doubles and strtof's floats, bit for bit,
// and end where they end.
#include "app/web/short_decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <random>
#include <string>

namespace {

double library(const char* text, char** end, double) { return std::strtod(text, end); }
float library(const char* text, char** end, float) { return std::strtof(text, end); }

template <class Real>
auto bitsOf(Real value) {
  return std::bit_cast<std::conditional_t<sizeof(Real) == 8, std::uint64_t, std::uint32_t>>(value);
}

// Checks that TEXT reads as the C library reads it; TAKEN: whether the short path reads it at all.
template <class Real>
void expectSameAsLibrary(const std::string& text, bool taken) {
  SCOPED_TRACE(text);
  Real fast = -1;
  const char* end = app::readShortDecimal(text.c_str(), fast);
  ASSERT_EQ(end != nullptr, taken);
  if (!end) return;
  char* libraryEnd = nullptr;
  Real expected = library(text.c_str(), &libraryEnd, Real());
  EXPECT_EQ(bitsOf(fast), bitsOf(expected));
  EXPECT_EQ(end - text.c_str(), libraryEnd - text.c_str());
}

// Taken by both types, or by neither.
const char* const kBoth[] = {"0",  "-0",   "-0.0",  "12",   "+7.25", "0.1",  "-240.125", "1e10", "1e-10",
                             "2.5E+3", "0e999", "0.000", "17,", "4.5]", "9 ", "1.", "3.e-1", "4.e2", "1234567"};
const char* const kNeither[] = {".5",   " 1",   "inf",  "nan", "0x1p3", "1e",  "1e+",
                                "1.5.2", "2e5x", "",     "-",   "1e99999999999", "0.3333333333333333"};

TEST(ShortDecimal, ReadsWhatItCanExactlyAndLeavesTheRestToTheLibrary) {
  for (const char* text : kBoth) {
    expectSameAsLibrary<double>(text, true);
    expectSameAsLibrary<float>(text, true);
  }
  for (const char* text : kNeither) {
    expectSameAsLibrary<double>(text, false);
    expectSameAsLibrary<float>(text, false);
  }
  // Past a float's exact digits and powers, within a double's.
  for (const char* text : {"16777217", "3.14159265358979", "1e22", "1e-22", "999999999999999"}) {
    expectSameAsLibrary<double>(text, true);
    expectSameAsLibrary<float>(text, false);
  }
  for (const char* text : {"1e23", "1e-23", "123456789e-30", "3.141592653589793"})
    expectSameAsLibrary<double>(text, false);
}

// Many decimals of the kinds the assets and the trace hold (positions, scales, times): exact, all.
template <class Real>
void expectRandomDecimalsSameAsLibrary(int maxDigits, int maxExponent) {
  std::mt19937_64 random(20261224);
  std::uint64_t limit = 1;
  for (int i = 0; i < maxDigits; ++i) limit *= 10;
  int taken = 0;
  for (int i = 0; i < 200000; ++i) {
    std::string text = std::to_string(random() % limit);
    int point = static_cast<int>(random() % (maxDigits + 1));
    if (point < static_cast<int>(text.size())) text.insert(text.size() - point, ".");
    if (text.front() == '.') text.insert(0, "0");
    if (random() % 2) text.insert(0, "-");
    if (random() % 4 == 0)
      text += "e" + std::to_string(static_cast<int>(random() % (2 * maxExponent + 1)) - maxExponent);
    Real fast;
    if (!app::readShortDecimal(text.c_str(), fast)) continue;  // past the powers with the point's shift
    ++taken;
    char* end = nullptr;
    Real expected = library(text.c_str(), &end, Real());
    ASSERT_EQ(bitsOf(fast), bitsOf(expected)) << text;
    ASSERT_EQ(*end, '\0') << text;
  }
  EXPECT_GT(taken, 100000);
}

TEST(ShortDecimal, RandomShortDecimalsMatchTheLibraryBitForBit) {
  expectRandomDecimalsSameAsLibrary<double>(15, 7);
  expectRandomDecimalsSameAsLibrary<float>(7, 3);
}

}  // namespace
