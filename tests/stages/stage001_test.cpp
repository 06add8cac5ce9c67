// Stage 1: pen and paper in either order, the talisman on the jar, the clear animation and overlay.
#include "stages/stage001.h"

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class Stage001Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(1); }
  stages::Stage001& stage() { return stageController<stages::Stage001>(); }
  // Leaves the talisman's dialog open: both pickup dialogs are closed inside the loop, and the
  // final step lets the stage combine the items. The paper is on sheet 1 and the pen on sheet 2,
  // so paper first ends on sheet 2 and pen first ends on sheet 1.
  void pickUpBoth(bool paperFirst) {
    for (const char* h : paperFirst ? std::vector<const char*>{"Tapkami", "Tappen"}
                                    : std::vector<const char*>{"Tappen", "Tapkami"}) {
      if (std::string(h) == "Tappen" && pm().SheetNo == 1) press("RightButtonON");
      if (std::string(h) == "Tapkami" && pm().SheetNo == 2) press("LeftButtonON");
      press(h);
      press("TapOKbtn");
    }
    step();
  }
};

TEST_F(Stage001Test, PenAndPaperCombineInEitherOrderAfterTheSecondDialog) {
  for (bool paperFirst : {true, false}) {
    SCOPED_TRACE(paperFirst ? "paper first" : "pen first");
    // Each order starts from a fresh stage, so the second pass does not inherit the first one's
    // talisman.
    bootIntoStage(1);
    pickUpBoth(paperFirst);
    EXPECT_EQ(ui().getItemName, "ohuda");
    EXPECT_TRUE(active("DialogPanel"));
    // Both flags must drop once the items are combined.
    EXPECT_FALSE(stage().penok || stage().kamiok);
    EXPECT_FALSE(active("pen"));
    EXPECT_FALSE(active("kami"));
    press("TapOKbtn");
    EXPECT_EQ(bar(), "ohuda - - -");
  }
}

TEST_F(Stage001Test, WhileTheDialogIsOpenTheStageAndTheArrowsTakeNoTap) {
  press("Tapkami");
  size_t mark = traceSize();
  press("RightButtonON");
  click(engine().find("jar")->worldRect().center);
  EXPECT_EQ(pm().SheetNo, 1);
  EXPECT_FALSE(tracedSince(mark, "se play"));
  // The same arrow works as soon as the dialog closes, which shows that the dialog was what held
  // it back.
  press("TapOKbtn");
  press("RightButtonON");
  EXPECT_EQ(pm().SheetNo, 2);
}

TEST_F(Stage001Test, TheTalismanOnTheJarClearsTheStage) {
  pickUpBoth(true);
  press("TapOKbtn");
  // Picking the paper up first ends on the pen's sheet, so the test has to go back to sheet 1
  // before it can drop anything on the jar.
  ASSERT_EQ(pm().SheetNo, 2);
  press("LeftButtonON");
  dragSlot(1, {target("drop1")});
  EXPECT_EQ(bar(), "- - - -");
  EXPECT_EQ(engine().prefs().getInt("clear"), 1);  // recorded before the animation plays
  EXPECT_FALSE(pm().menubutton->interactable);
  EXPECT_EQ(stage().anim->currentState(), "01anim2");
  EXPECT_FALSE(active("StageClear(Clone)"));
  // The overlay must be absent right after the drop and present once the animation has had 3.2
  // seconds, or 192 frames at 60 a second.
  wait(3.2);
  EXPECT_TRUE(active("StageClear(Clone)"));
  EXPECT_TRUE(traced("analytics progression Complete Stage1"));
  EXPECT_FALSE(active("StageUISet"));
  EXPECT_TRUE(pm().menubutton->interactable);  // stage 1 alone hands the controls back
  EXPECT_FALSE(active("itemlistblock"));
}

TEST_F(Stage001Test, TheTalismanAnywhereElseGoesBackToTheBar) {
  pickUpBoth(false);
  press("TapOKbtn");
  // A bare point instead of a named target, so the drop meets no rule.
  dragSlot(1, {{0, 6}});
  EXPECT_EQ(bar(), "ohuda - - -");
  // Calling the rule directly shows that item and target must both match: the right item on drop2
  // fails, and so does the wrong item on drop1.
  EXPECT_FALSE(stage().Swipe("ohuda", "drop2"));
  EXPECT_FALSE(stage().Swipe("pen", "drop1"));
  EXPECT_EQ(engine().prefs().getInt("clear"), 0);
}

TEST_F(Stage001Test, RetryRestoresEveryPickableObjectAndClearsTheFlags) {
  press("Tapkami");
  press("TapOKbtn");
  press("StageMenuPanelON");
  press("retrystage");
  // Gives the retry a frame to take effect before the room is inspected.
  step();
  EXPECT_TRUE(active("kami"));
  EXPECT_FALSE(stage().kamiok);
  EXPECT_EQ(bar(), "- - - -");
}

}  // namespace
}  // namespace gametest
