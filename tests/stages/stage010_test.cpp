// Stage 10: the count of items held that refuses the pen and the paper with four in hand, the bricks
// leaving the pile and going back into the wall in their order, the locked opening and brick scenes,
// and the drops on the hole.
#include "stages/stage010.h"

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class Stage010Test : public GameTest {
 protected:
  void SetUp() override { startStage(); }
  stages::Stage010& stage() { return stageController<stages::Stage010>(); }
  // The wall, the bricks and the umbrella are on sheet 1; the cupboard and the pen on sheet 2.

  void startStage() {
    bootIntoStage(10);
    wait(stages::Stage010::kOpeningSeconds + 0.1);
  }
  void take(const std::string& handler) {
    onSheet(handler == "Tapdatu" ? 1 : 2);
    if (handler == "Tapkami") press("Taptanahuta");
    press(handler);
    closeDialogs();
  }
  void dropBrick() {
    onSheet(1);
    dragSlot(itemBar().slotHolding("datu"), {target("drop1")});
    wait(stages::Stage010::kBrickSeconds + 0.1);
  }
  bool locked() { return !pm().menubutton->interactable && active("itemlistblock"); }
  std::string caution() { return stage().tyuui->currentState(); }
};

TEST_F(Stage010Test, FourItemsInHandRefuseThePenAndThePaperUntilABrickIsBack) {
  struct Case {
    const char* name;
    std::vector<std::string> pickups;
    const char* refused;  // the pickup that waits for a free hand
    const char* refusedObject;
    bool stages::Stage010::*refusedFlag;
    const char* bar;
    const char* barOnceMade;
  };
  using S = stages::Stage010;
  const Case cases[] = {
      {"bricks, then the pen",
       {"Tapdatu", "Tapdatu", "Tapdatu", "Tappen"},
       "Tapkami",
       "kami",
       &S::kamiok,
       "datu datu datu pen",
       "ohuda datu datu -"},
      {"bricks, then the paper",
       {"Tapdatu", "Tapdatu", "Tapdatu", "Tapkami"},
       "Tappen",
       "pen",
       &S::penok,
       "datu datu datu kami",
       "ohuda datu datu -"},
      {"the pen among the bricks",
       {"Tapdatu", "Tappen", "Tapdatu", "Tapdatu"},
       "Tapkami",
       "kami",
       &S::kamiok,
       "datu pen datu datu",
       "ohuda - datu datu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startStage();
    for (const std::string& h : c.pickups) take(h);
    ASSERT_EQ(bar(), c.bar);
    EXPECT_EQ(stage().nowitemNo, 4);
    EXPECT_EQ(caution(), "tyuuiidle");

    onSheet(2);
    press("Taptanahuta");
    press(c.refused);
    ASSERT_FALSE(active("DialogPanel"));
    EXPECT_EQ(caution(), "tyuuianimPlay");
    EXPECT_TRUE(active("cautionSign"));
    EXPECT_TRUE(active(c.refusedObject));
    EXPECT_EQ(stage().nowitemNo, 4);
    EXPECT_FALSE(stage().*c.refusedFlag);
    // The sign goes by itself and a second refusal plays it again.
    wait(2);
    EXPECT_EQ(caution(), "tyuuiidle");
    EXPECT_FALSE(active("cautionSign"));
    EXPECT_EQ(bar(), c.bar);

    dropBrick();
    EXPECT_EQ(stage().nowitemNo, 3);
    take(c.refused);
    EXPECT_FALSE(active(c.refusedObject));
    EXPECT_EQ(caution(), "tyuuiidle");
    EXPECT_EQ(bar(), c.barOnceMade);
    // Combining takes two items out of the bar but leaves the count alone.
    EXPECT_EQ(stage().nowitemNo, 4);
  }
}

TEST_F(Stage010Test, TheTalismanMadeFirstLeavesRoomForEveryBrick) {
  take("Tappen");
  take("Tapkami");
  EXPECT_EQ(bar(), "ohuda - - -");
  for (int i = 0; i < 3; ++i) take("Tapdatu");
  EXPECT_EQ(bar(), "ohuda datu datu datu");
  EXPECT_EQ(stage().nowitemNo, 5);
  EXPECT_EQ(caution(), "tyuuiidle");
}

TEST_F(Stage010Test, BricksLeaveThePileTopFirstAndGoBackBottomRowFirst) {
  const char* pile[] = {"datu1", "datu2", "datu3"};
  const char* wall[] = {"OBJdatu1", "OBJdatu2", "OBJdatu3"};
  for (int taken = 1; taken <= 3; ++taken) {
    SCOPED_TRACE(taken);
    // Whichever brick the press lands on, the top one of the pile goes.
    press("Tapdatu");
    closeDialogs();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(active(pile[i]), i >= taken) << pile[i];
    EXPECT_EQ(stage().itemdatuNo, taken);
  }
  for (int placed = 1; placed <= 3; ++placed) {
    SCOPED_TRACE(placed);
    dropBrick();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(active(wall[i]), i < placed) << wall[i];
    EXPECT_EQ(stage().datudropNo, placed);
  }
  EXPECT_EQ(stage().nowitemNo, 0);

  // The pile is empty: a further pickup and drop still count but touch nothing in the room.
  stage().Tapdatu();
  step();
  EXPECT_EQ(ui().getItemName, "datu");
  closeDialogs();
  EXPECT_EQ(stage().itemdatuNo, 4);
  EXPECT_EQ(stage().nowitemNo, 1);
  dropBrick();
  EXPECT_EQ(stage().datudropNo, 4);
  EXPECT_EQ(stage().nowitemNo, 0);
  EXPECT_TRUE(active("taku"));
  EXPECT_FALSE(locked());
}

TEST_F(Stage010Test, TheOpeningAndEachBrickLockTheRoomForTheirOwnTime) {
  bootIntoStage(10);
  EXPECT_TRUE(locked());
  EXPECT_FALSE(pm().rightbutton->interactable);
  wait(stages::Stage010::kOpeningSeconds - 0.1);
  EXPECT_TRUE(locked());
  EXPECT_TRUE(active("anim1"));
  EXPECT_FALSE(active("taku"));
  wait(0.2);
  EXPECT_FALSE(locked());
  EXPECT_TRUE(pm().rightbutton->interactable);
  EXPECT_FALSE(active("anim1"));
  EXPECT_TRUE(active("anim2") && active("taku"));

  take("Tapdatu");
  dragSlot(1, {target("drop1")});
  EXPECT_TRUE(locked());
  EXPECT_TRUE(active("anim3"));
  EXPECT_FALSE(active("anim2") || active("taku"));
  wait(stages::Stage010::kBrickSeconds - 0.1);
  EXPECT_TRUE(locked());
  wait(0.2);
  EXPECT_FALSE(locked());
  EXPECT_FALSE(active("anim3"));
  EXPECT_TRUE(active("anim2") && active("taku"));
  EXPECT_FALSE(active("StageClear(Clone)") || active("GameOver(Clone)"));
}

TEST_F(Stage010Test, TheHoleTakesTheTalismanTheBricksAndThePen) {
  struct Case {
    const char* item;
    const char* tag;
    bool used;
    const char* animation;  // what plays instead of the resting ghost; null: nothing changes
    int clear;
  };
  const Case cases[] = {
      {"ohuda", "drop1", true, "anim5", 10}, {"datu", "drop1", true, "anim3", 9},
      {"pen", "drop1", true, "anim6", 9},    {"kami", "drop1", false, nullptr, 9},
      {"ohuda", "drop2", false, nullptr, 9}, {"datu", "drop2", false, nullptr, 9},
      {"pen", "drop2", false, nullptr, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " on " + c.tag);
    startStage();
    EXPECT_EQ(stage().Swipe(c.item, c.tag), c.used);
    step();
    EXPECT_EQ(locked(), c.animation != nullptr);
    EXPECT_EQ(active("anim2"), c.animation == nullptr);
    if (c.animation) {
      EXPECT_TRUE(active(c.animation));
    }
    EXPECT_EQ(engine().prefs().getInt("clear"), c.clear);
  }
}

}  // namespace
}  // namespace gametest
