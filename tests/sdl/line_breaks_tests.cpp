// Line breaking: at spaces for words, between characters for Japanese and Chinese, and never before
// closing punctuation or small kana nor after an opening bracket. Widths here are counted: 10 px an
// ASCII character, 20 px any other.
#include "app/paint/line_breaks.h"

#include <gtest/gtest.h>

namespace {

int counted(std::string_view run) {
  int w = 0;
  for (unsigned char c : run)
    if (c < 0x80) w += 10;
    else if (c >= 0xC0) w += 20;  // a lead byte: one character
  return w;
}

struct BreakCase {
  const char* name;
  const char* text;
  int width;
  std::vector<std::string> lines;
};

class LineBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaks, BreakWhereTheScriptAllows) {
  EXPECT_EQ(app::breakLines(GetParam().text, GetParam().width, counted), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreaks,
    ::testing::Values(
        BreakCase{"FitsOnOneLine", "Close", 100, {"Close"}},
        BreakCase{"WordsAtSpaces", "Tap the paper on the table", 100, {"Tap the", "paper on", "the table"}},
        BreakCase{"ALongWordKeepsItsLine", "Calligraphy class", 80, {"Calligraphy", "class"}},
        BreakCase{"OwnBreaksStay", "Well done!\nTap a button", 200, {"Well done!", "Tap a button"}},
        BreakCase{"EmptyLinesStay", "a\n\nb", 0, {"a", "", "b"}},
        BreakCase{"NoWidthBreaksAtOwnBreaksOnly", "one two three", 0, {"one two three"}},
        BreakCase{"JapaneseBetweenCharacters", "おばけをふういん", 80, {"おばけを", "ふういん"}},
        BreakCase{"NotBeforeAFullStop", "ふでをとる。", 100, {"ふでをと", "る。"}},
        BreakCase{"NotBeforeASmallKana", "あきっ", 40, {"あ", "きっ"}},
        BreakCase{"NotBeforeTheLongVowelMark", "メニュー", 60, {"メ", "ニュー"}},
        BreakCase{"NotAfterAnOpeningBracket", "あ「いう」", 40, {"あ", "「い", "う」"}},
        BreakCase{"ChineseBetweenCharacters", "找到东西啦！", 80, {"找到东西", "啦！"}},
        BreakCase{"LatinInsideJapaneseStaysWhole", "あOK", 30, {"あ", "OK"}},
        BreakCase{"SpacesAtABreakGo", "a  b", 10, {"a", "b"}},
        // 拿起木块: without the joiner the word 木块 would be split at 60 px.
        BreakCase{"AWordJoinerKeepsAWordTogether", "拿起木\u2060块", 60, {"拿起", "木块"}},
        BreakCase{"AJoinerIsNeverShown", "木\u2060块", 0, {"木块"}},
        BreakCase{"JoinersInSeveralParagraphs", "格\u2060子\n木\u2060块啦", 40, {"格子", "木块", "啦"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineBreaks, AMalformedByteIsACharacterOfItsOwn) {
  EXPECT_EQ(app::breakLines("ab\xE3", 100, counted), std::vector<std::string>{"ab\xE3"});
}

}  // namespace
