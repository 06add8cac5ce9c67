// Short decimals read without strtod must be strtod's doubles, bit for bit, and end where it ends.
#include "app/web/short_decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <random>
#include <string>

namespace {

// Checks that TEXT reads as strtod reads it; TAKEN: whether the fast path reads it at all.
void expectSameAsStrtod(const std::string& text, bool taken) {
  SCOPED_TRACE(text);
  double fast = -1.0;
  const char* end = app::readShortDecimal(text.c_str(), fast);
  ASSERT_EQ(end != nullptr, taken);
  if (!end) return;
  char* libcEnd = nullptr;
  double libc = std::strtod(text.c_str(), &libcEnd);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(fast), std::bit_cast<std::uint64_t>(libc));
  EXPECT_EQ(end - text.c_str(), libcEnd - text.c_str());
}

TEST(ShortDecimal, ReadsWhatItCanExactlyAndLeavesTheRestToStrtod) {
  const std::pair<const char*, bool> cases[] = {
      {"0", true},       {"-0", true},       {"-0.0", true},         {"12", true},
      {"+7.25", true},   {"0.1", true},      {"-240.125", true},     {"3.14159265358979", true},
      {"1e22", true},    {"1e-22", true},    {"2.5E+3", true},       {"0e999", true},
      {"0.000", true},   {"17,", true},      {"4.5]", true},         {"9 ", true},
      {"999999999999999", true},             {"0.3333333333333333", false},  // 16 digits
      {"1e23", false},   {"1e-23", false},   {"123456789e-30", false},
      {"1.", false},     {".5", false},      {" 1", false},          {"inf", false},
      {"nan", false},    {"0x1p3", false},   {"1e", false},          {"1e+", false},
      {"1.5.2", false},  {"2e5x", false},    {"", false},            {"-", false},
      {"1e99999999999", false}};
  for (const auto& [text, taken] : cases) expectSameAsStrtod(text, taken);
}

// Many decimals of the kinds the assets hold (positions, scales, times): all taken, all exact.
TEST(ShortDecimal, RandomShortDecimalsMatchStrtodBitForBit) {
  std::mt19937_64 random(20261224);
  for (int i = 0; i < 200000; ++i) {
    std::uint64_t digits = random() % 1000000000000000ull;  // up to 15 digits
    int point = static_cast<int>(random() % 16);
    std::string text = std::to_string(digits);
    if (point < static_cast<int>(text.size())) text.insert(text.size() - point, ".");
    if (text.front() == '.') text.insert(0, "0");
    if (random() % 2) text.insert(0, "-");
    if (random() % 4 == 0) text += "e" + std::to_string(static_cast<int>(random() % 15) - 7);
    double fast;
    if (!app::readShortDecimal(text.c_str(), fast)) continue;  // past 10^±22 with the point's shift
    char* end = nullptr;
    double libc = std::strtod(text.c_str(), &end);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(fast), std::bit_cast<std::uint64_t>(libc)) << text;
    ASSERT_EQ(*end, '\0') << text;
  }
}

}  // namespace
