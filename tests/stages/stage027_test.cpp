// Stage 27: the code panel — which four digits open the computer, what each key shows, what a close
// forgets and what the judgement keeps — and the computer's talisman, which prints only once.
#include "stages/stage027.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/sprite_display.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

// Digits go in through the panel's keys, while the tests read the controller's own state:
// ONbuttonNO counts the entries since the last judgement or close, and sacsees counts those that
// were right for their place.
class Stage027Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(27); }
  stages::Stage027& stage() { return stageController<stages::Stage027>(); }
  // The order matters: the screen is reached through the two earlier taps, starting from a freshly
  // booted room.
  void openPanel() { play("press TAPkodana\npress TAPkodo\npress TAPpassscreen"); }
  // Presses the keys of DIGITS ("1 7 4 5") in order.
  void enter(const std::string& digits) {
    // Splitting at spaces makes each digit its own press; "1745" without spaces would be sent as
    // one key.
    std::istringstream in(digits);
    for (std::string d; in >> d;) play("press TAPsuuji " + d);
  }
  const engine::Sprite* display(int i) {
    engine::SpriteDisplay* displays[] = {stage().SRpasssuji1, stage().SRpasssuji2, stage().SRpasssuji3,
                                         stage().SRpasssuji4};
    return displays[i - 1]->sprite;
  }
};

TEST_F(Stage027Test, OnlyOneSevenFourFiveOpensTheComputerAndTheFourthDigitDecides) {
  // The wrong codes cover right digits in wrong places (5 4 7 1), one wrong digit at either end,
  // and the code shifted by one place (1 1 7 4).
  struct Case {
    const char* digits;
    bool opens;
  } cases[] = {
      {"1 7 4 5", true},  {"5 4 7 1", false}, {"1 7 4 6", false}, {"7 1 4 5", false},
      {"1 1 7 4", false}, {"2 7 4 5", false}, {"9 9 9 9", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.digits);
    bootIntoStage(27);
    openPanel();
    std::string digits = c.digits;
    // For "1 7 4 5" the last space is at index 5, so "1 7 4" goes in here and "5" after the
    // checks.
    enter(digits.substr(0, digits.rfind(' ')));
    // Even 2 7 4 5, wrong from its first digit, leaves the panel open and plays nothing until the
    // fourth entry.
    EXPECT_TRUE(active("pass"));
    EXPECT_FALSE(active("anim3") || active("anim4"));
    enter(digits.substr(digits.rfind(' ') + 1));
    EXPECT_FALSE(active("pass"));
    EXPECT_EQ(active("anim4"), c.opens);
    EXPECT_EQ(active("anim3"), !c.opens);
    EXPECT_EQ(active("hana"), c.opens);
    EXPECT_EQ(stage().ONbuttonNO, 0);
  }
}

TEST_F(Stage027Test, EachKeyShowsItsDigitInTheNextDisplayAndClosingBlanksThemAll) {
  openPanel();
  enter("3 8 6");
  EXPECT_EQ(display(1), stage().SPsuji3);
  EXPECT_EQ(display(2), stage().SPsuji8);
  EXPECT_EQ(display(3), stage().SPsuji6);
  EXPECT_EQ(display(4), stage().SPtoumei);
  EXPECT_EQ(stage().ONbuttonNO, 3);
  play("press TAPpasstojiru");
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(display(i), stage().SPtoumei) << i;
  EXPECT_EQ(stage().ONbuttonNO, 0);
  EXPECT_EQ(stage().sacsees, 0);
  EXPECT_TRUE(pm().menubutton->interactable);
}

TEST_F(Stage027Test, AKeyOutsideOneToNineCountsAsADigitButShowsNothing) {
  openPanel();
  // The method is called directly with 0, and that entry uses up the first place, so the 7 that
  // follows lands in display 2.
  engine().callMethod(stage(), "TAPsuuji", 0);
  EXPECT_EQ(stage().ONbuttonNO, 1);
  EXPECT_EQ(display(1), stage().SPtoumei);
  enter("7 4");
  EXPECT_EQ(display(2), stage().SPsuji7);
  enter("5");  // the fourth entry: 7, 4, 5 were in their places, the first was not a digit
  EXPECT_TRUE(active("anim3"));
  EXPECT_FALSE(active("anim4"));
}

TEST_F(Stage027Test, TheJudgementKeepsTheRightDigitsCountedUntilThePanelIsClosed) {
  openPanel();
  enter("1 7 4 5");
  // The judgement resets the entry counter but not the count of right digits, so the next round
  // starts from 0 entries and 4 right.
  EXPECT_EQ(stage().sacsees, 4);
  EXPECT_EQ(stage().ONbuttonNO, 0);
  wait(2.2);
  // Reopened without a close in between, the count carries on: four wrong digits still open it.
  engine().callMethod(stage(), "TAPpassscreen");
  step();
  enter("2 2 2 2");
  // No 2 belongs to any place of 1 7 4 5, so this round adds nothing and the 4 from before
  // decides.
  EXPECT_TRUE(active("anim4"));
  EXPECT_FALSE(active("anim3"));
  wait(2.2);
  engine().callMethod(stage(), "TAPpassscreen");
  step();
  play("press TAPpasstojiru");
  EXPECT_EQ(stage().sacsees, 0);
  EXPECT_FALSE(active("pass"));
}

TEST_F(Stage027Test, TheComputersTalismanPrintsOnce) {
  openPanel();
  enter("1 7 4 5");
  wait(2.2);
  play("press TAPpasokonohuda");
  EXPECT_TRUE(active("anim5"));
  wait(2.6);
  EXPECT_TRUE(active("ITEMohuda"));
  EXPECT_TRUE(pm().menubutton->interactable);
  // Calling the method directly repeats the request after the first print has ended; it must
  // neither start anim5 nor take the menu button away.
  engine().callMethod(stage(), "TAPpasokonohuda");
  step();
  EXPECT_FALSE(active("anim5"));
  EXPECT_TRUE(active("taku"));
  EXPECT_TRUE(pm().menubutton->interactable);
}

}  // namespace
}  // namespace gametest
