// Stage 3: the lids, the real and the toy brush competing for one sheet of paper, the fake talisman,
// and the room that must not be reachable while an outcome plays.
#include "stages/stage003.h"

#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class Stage003Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(3); }
  stages::Stage003& stage() { return stageController<stages::Stage003>(); }
  void openLids() {
    for (const char* lid : {"Taphuta1", "Taphuta2", "Taphuta3"}) press(lid);
  }
  // Closing the dialogs after each pickup lets a combination settle before the next item is taken.
  void take(const std::string& handler) {
    press(handler);
    closeDialogs();
  }
};

// The bar shows which brush was used up. With pen, toy brush, paper, the talisman stands in slot 1
// and the toy brush stays in slot 2; with toy brush, pen, paper, the toy brush keeps slot 1 and
// the talisman follows it.
TEST_F(Stage003Test, OnlyTheFirstTalismanIsMadeAndTheRealPenWins) {
  struct Case {
    const char* name;
    std::vector<std::string> pickups;
    const char* bar;
  };
  const Case cases[] = {
      {"pen, paper", {"Tappen", "Tapkami"}, "ohuda - - -"},
      {"paper, pen", {"Tapkami", "Tappen"}, "ohuda - - -"},
      {"toy brush, paper", {"Tapnisepen", "Tapkami"}, "niseohuda - - -"},
      {"toy brush, paper, then pen: nothing more", {"Tapnisepen", "Tapkami", "Tappen"}, "niseohuda pen - -"},
      {"pen, toy brush, paper", {"Tappen", "Tapnisepen", "Tapkami"}, "ohuda nisepen - -"},
      {"toy brush, pen, paper", {"Tapnisepen", "Tappen", "Tapkami"}, "nisepen ohuda - -"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bootIntoStage(3);
    openLids();
    for (const std::string& h : c.pickups) take(h);
    step(3);
    EXPECT_FALSE(active("DialogPanel"));
    EXPECT_EQ(bar(), c.bar);
    EXPECT_TRUE(stage().itemok);
    // A leftover pen may keep its own flag, as in the fourth case, but pen and paper must not both
    // stay set after a talisman was made.
    EXPECT_FALSE(stage().penok && stage().kamiok);
  }
}

TEST_F(Stage003Test, ASecondTapOnThePaperDoesNothing) {
  openLids();
  // The order of the passes matters because the stage is not restarted: the first takes the paper,
  // and the second adds the pen to it to make the talisman.
  for (bool afterTalisman : {false, true}) {
    SCOPED_TRACE(afterTalisman ? "after the talisman" : "before the talisman");
    if (afterTalisman)
      take("Tappen");
    else
      take("Tapkami");
    std::string held = bar();
    press("Tapkami");
    EXPECT_FALSE(active("DialogPanel"));
    step(2);
    EXPECT_EQ(bar(), held);
    EXPECT_TRUE(active("kami"));
  }
  EXPECT_EQ(bar(), "ohuda - - -");
}

TEST_F(Stage003Test, EachLidCoversItsOwnBoxUntilTapped) {
  engine::Vec2 pen = button("Tappen")->object().worldRect().center;
  // A click at a position, unlike a call to the handler, goes to whatever lies on top. The same
  // point therefore opens the lid first and reaches the pen the second time.
  click(pen);  // lands on the lid of the pen's box
  EXPECT_FALSE(stage().huta3->activeSelf());
  EXPECT_TRUE(stage().huta1->activeSelf());
  EXPECT_TRUE(stage().huta2->activeSelf());
  EXPECT_FALSE(active("DialogPanel"));
  EXPECT_FALSE(stage().penok);
  click(pen);
  EXPECT_TRUE(stage().penok);
  EXPECT_EQ(ui().getItemName, "pen");
}

TEST_F(Stage003Test, TheBoxesCannotBeReachedWhileTheClearPlays) {
  openLids();
  // Both positions are noted before the drop, so the clicks can aim at the same places after the
  // scene has changed.
  engine::Vec2 toyBrush = button("Tapnisepen")->object().worldRect().center;
  engine::Vec2 firstLid = stage().huta1->worldRect().center;
  take("Tappen");
  take("Tapkami");
  dragSlot(1, {target("drop1")});
  ASSERT_TRUE(stage().anim4->activeSelf());
  EXPECT_FALSE(stage().hana->activeSelf());
  // Progress is already stored at the drop, before the animation has finished.
  EXPECT_EQ(engine().prefs().getInt("clear"), 3);
  click(toyBrush);
  EXPECT_FALSE(active("DialogPanel"));
  EXPECT_FALSE(stage().nisepenok);
  // Checks the covering object itself, since a click without effect could also mean that nothing
  // was there to hit.
  EXPECT_NE(hitAt(firstLid).find("InputBlocker"), std::string::npos);
  wait(3.4);
  EXPECT_TRUE(active("StageClear(Clone)"));
  EXPECT_TRUE(traced("analytics progression Complete Stage3"));
  // Searches the whole trace, so a game over spawned at any moment of the clear would be caught.
  EXPECT_FALSE(traced("spawn Prefabs/RESULT/GameOver"));
}

}  // namespace
}  // namespace gametest
