// Laying a label out in its box with the real fonts: wrapped at the box's width, set smaller when
// still too tall, kept whole when a little smaller fits, and reported when nothing fits.
#include "app/sdl/text_layout.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Fits Japanese text into boxes with a real font opened at 30 pixels. The tests pass fitText a
// size, a width and a height, where 0 means no limit, and read back the lines, the size chosen and
// whether it all fits. Several first measure the text without a limit and derive the tight box
// from that, so they do not depend on exact glyph sizes.
class TextLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    std::string file = std::string(TALISMAN_ASSET_DIR) + "/Fonts/NotoSansCJKjp-Bold.otf";
    font_ = TTF_OpenFont(file.c_str(), 30);
    ASSERT_NE(font_, nullptr) << file << ": " << TTF_GetError();
  }
  void TearDown() override {
    // TearDown also runs after a failed SetUp, when the font may still be null. The font must be
    // closed before TTF_Quit shuts the library down.
    if (font_) TTF_CloseFont(font_);
    TTF_Quit();
  }
  TTF_Font* font_ = nullptr;
};

TEST_F(TextLayout, AJapaneseSentenceWrapsAtTheBoxWidth) {
  std::string text = "おばけをふういんしました。おばけをふういんしました。";
  app::FittedText t = app::fitText(font_, text, 30, 200, 0);
  EXPECT_TRUE(t.fits);
  EXPECT_EQ(t.pixelSize, 30);
  // 26 characters of about 30 pixels make 780, and 780 / 200 needs at least four lines.
  EXPECT_GE(t.lines.size(), 4u);
  EXPECT_LE(t.width, 200);
  // rfind from position 0 returns 0 only when the line begins with the full stop.
  for (const std::string& line : t.lines) EXPECT_NE(line.rfind("。", 0), 0u) << "a line starts with 。";
  std::string joined;
  for (const std::string& line : t.lines) joined += line;
  EXPECT_EQ(joined, text) << "nothing is cut";
  SDL_Surface* s = app::renderFitted(font_, t, app::TextAlign::Left);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, t.width);
  EXPECT_GE(s->h, t.height);
  SDL_FreeSurface(s);
}

TEST_F(TextLayout, TooTallIsSetSmallerUntilItFits) {
  std::string text = "おばけをふういんしました。おばけをふういんしました。";
  app::FittedText roomy = app::fitText(font_, text, 30, 200, 0);
  app::FittedText t = app::fitText(font_, text, 30, 200, roomy.height * 2 / 3);
  EXPECT_TRUE(t.fits);
  EXPECT_LT(t.pixelSize, 30);
  // Shrinking stops at half the size asked for, here 15.
  EXPECT_GE(t.pixelSize, 15);
  EXPECT_LE(t.height, roomy.height * 2 / 3);
}

TEST_F(TextLayout, AShortWordIsSetALittleSmallerRatherThanBroken) {
  app::FittedText wide = app::fitText(font_, "メニュー", 30, 0, 0);
  app::FittedText t = app::fitText(font_, "メニュー", 30, wide.width * 9 / 10, 100);
  EXPECT_EQ(t.lines.size(), 1u);
  EXPECT_TRUE(t.fits);
  EXPECT_LT(t.pixelSize, 30);
  app::FittedText narrow = app::fitText(font_, "メニュー", 30, wide.width / 2, 100);
  EXPECT_GT(narrow.lines.size(), 1u) << "half the width is broken, not set at half the size";
}

TEST_F(TextLayout, WhatFitsNoWayIsReportedAtTheSmallestSize) {
  app::FittedText t = app::fitText(font_, "おばけをふういんしました。", 40, 100, 10);
  EXPECT_FALSE(t.fits);
  // Half of 40 is the floor, and even one line at 20 pixels is taller than the 10 allowed.
  EXPECT_EQ(t.pixelSize, 20);
}

}  // namespace
