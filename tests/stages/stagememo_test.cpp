// Stagememo, the minimal controller new stages are copied from: pickups leave the objects in place,
// the clear overlay follows the talisman after 1.8 s, and neither overlay sends an event.
#include "stages/stagememo.h"

#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class StagememoTest : public GameTest {
 protected:
  void SetUp() override {
    bootIntoStage(1);
    engine::GameObject& host = engine().createObject("memo", engine().find("stage1(Clone)"));
    memo = &engine().addComponent<stages::Stagememo>(host);
    step();
  }
  stages::Stagememo* memo = nullptr;
};

TEST_F(StagememoTest, TheWholeContractFromPickupToTheClearOverlay) {
  memo->Tappen();
  press("TapOKbtn");
  memo->Tapkami();
  press("TapOKbtn");
  step();
  EXPECT_EQ(ui().getItemName, "ohuda");
  press("TapOKbtn");
  EXPECT_EQ(bar(), "ohuda - - -");
  size_t mark = traceSize();
  EXPECT_FALSE(memo->Swipe("ohuda", "drop2"));
  EXPECT_FALSE(memo->Swipe("kami", "drop1"));
  EXPECT_TRUE(memo->Swipe("ohuda", "drop1"));
  EXPECT_EQ(engine().prefs().getInt("clear"), 1);
  EXPECT_FALSE(pm().menubutton->interactable);
  wait(1.7);
  EXPECT_FALSE(active("StageClear(Clone)"));
  wait(0.15);
  EXPECT_TRUE(active("StageClear(Clone)"));
  EXPECT_FALSE(active("StageUISet"));
  EXPECT_FALSE(tracedSince(mark, "analytics progression"));
}

TEST_F(StagememoTest, ALosingTapShowsTheGameOverOverlayWithoutAnEvent) {
  size_t mark = traceSize();
  memo->TapOver();
  step();
  EXPECT_TRUE(active("GameOver(Clone)"));
  EXPECT_FALSE(tracedSince(mark, "analytics progression"));
}

}  // namespace
}  // namespace gametest
