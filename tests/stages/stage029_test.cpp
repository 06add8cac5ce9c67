// Stage 29: the dials that wrap and the safe judged once, the darkness that turns a reach into a game
// over, and the TV that only takes the talisman once it is plugged in.
#include "stages/stage029.h"

#include <gtest/gtest.h>

#include "engine/sprite_display.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class Stage029Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(29); }
  stages::Stage029& stage() { return stageController<stages::Stage029>(); }
  const engine::Sprite* shown(int dial) {
    engine::SpriteDisplay* displays[] = {stage().suuji1, stage().suuji2, stage().suuji3};
    return displays[dial - 1]->sprite;
  }
};

TEST_F(Stage029Test, DialsWrapBothWays) {
  struct Case {
    const char* presses;
    int no1, no2, no3;
  } cases[] = {
      {"press TAPdown 1", 5, 1, 1},
      {"press TAPUP 2\npress TAPUP 2\npress TAPUP 2\npress TAPUP 2\npress TAPUP 2", 1, 1, 1},
      {"press TAPUP 3\npress TAPdown 3\npress TAPdown 3", 1, 1, 5},
      {"press TAPUP 1\npress TAPUP 1", 3, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.presses);
    bootIntoStage(29);
    play("press TAPkinkoON");
    play(c.presses);
    EXPECT_EQ(stage().No1, c.no1);
    EXPECT_EQ(stage().No2, c.no2);
    EXPECT_EQ(stage().No3, c.no3);
    const engine::Sprite* digits[] = {stage().SP1, stage().SP2, stage().SP3, stage().SP4, stage().SP5};
    EXPECT_EQ(shown(1), digits[c.no1 - 1]);
    EXPECT_EQ(shown(3), digits[c.no3 - 1]);
  }
}

TEST_F(Stage029Test, AButtonOfNoDialOnlyRedraws) {
  stage().suuji2->setSprite(nullptr);
  stage().TAPUP(4);
  stage().TAPdown(0);
  EXPECT_EQ(stage().No1 * 100 + stage().No2 * 10 + stage().No3, 111);
  EXPECT_EQ(shown(2), stage().SP1);
}

TEST_F(Stage029Test, TheSafeOpensOnceAndStaysOpen) {
  play("press TAPkinkoON");
  play("press TAPdown 1\npress TAPdown 1\npress TAPUP 3");
  EXPECT_TRUE(stage().seikai);
  EXPECT_TRUE(active("kinkoON"));
  EXPECT_FALSE(active("kinkogamen"));
  EXPECT_TRUE(pm().menubutton->interactable);
  size_t before = traceSize();
  stage().TAPUP(1);  // later dial changes do nothing to it
  step(2);
  EXPECT_TRUE(active("kinkoON"));
  EXPECT_FALSE(tracedSince(before, "se play SE/seikai"));
  stage().TAPkinkoON();  // open for good: the dial screen does not come back
  EXPECT_FALSE(active("kinkogamen"));
}

TEST_F(Stage029Test, InTheDarkEveryReachKnocksTheVaseOver) {
  for (const char* reach : {"penGET", "kamiGET", "TAPkinkoON"}) {
    SCOPED_TRACE(reach);
    bootIntoStage(29);
    play("press TAPdenkiON");
    engine().callMethod(stage(), reach, {});
    step();
    EXPECT_TRUE(active("anim5"));
    EXPECT_FALSE(active("kabin"));
    EXPECT_FALSE(active("DialogPanel"));
    EXPECT_FALSE(stage().penok || stage().kamiok);
    EXPECT_FALSE(active("kinkogamen"));
  }
}

TEST_F(Stage029Test, TheTalismanCountsOnlyOnceTheCordIsIn) {
  EXPECT_FALSE(stage().Swipe("ohuda", "drop1"));
  EXPECT_FALSE(active("anim6"));
  EXPECT_EQ(engine().prefs().getInt("clear"), 28);
  play("press TAPcode");
  EXPECT_FALSE(stage().Swipe("ohuda", "drop2"));
  EXPECT_TRUE(stage().Swipe("ohuda", "drop1"));
  EXPECT_TRUE(active("anim6"));
  EXPECT_FALSE(active("akari2"));  // lit room: the lamp stays off
  EXPECT_EQ(engine().prefs().getInt("clear"), 29);
}

}  // namespace
}  // namespace gametest
