// Stage 26: the two combinations and their order, where the ladle-and-pan may go, and the stove that
// works once even after the heater has taken over.
#include "stages/stage026.h"

#include <gtest/gtest.h>

#include "engine/sprite_display.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

// Every test starts from a fresh boot into stage 26, and the helpers read the live controller, so
// they hold again after a test boots the room a second time.
class Stage026Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(26); }
  stages::Stage026& stage() { return stageController<stages::Stage026>(); }
  const engine::Sprite* thermometer() { return stage().ond->sprite; }
  // Both signs must hold at once, so false proves only that at least one is gone, not that the
  // room is wholly free.
  bool locked() { return !pm().menubutton->interactable && active("itemlistblock"); }
  void makeLadleAndPan() {
    // The single frame lets the stage join the two things once the ladle's dialog is closed; the
    // last TapOKbtn accepts the dialog this opens.
    play("press huraipanGET\npress TapOKbtn\npress TAProkka\npress otamaGET\npress TapOKbtn\nframes 1\npress TapOKbtn");
  }
};

TEST_F(Stage026Test, WhenBothPairsAreReadyTheTalismanComesFirstAndTheLadleAndPanAfterItsDialog) {
  give("pen");
  give("kami");
  give("otama");
  ui().OpenDialog("huraipan");
  step();
  // The dialog was opened through ui(), not by a pickup in the stage, so the test hands the stage
  // the panel itself.
  stage().dialogPanel = engine().find("DialogPanel");
  stage().penok = stage().kamiok = stage().otamaok = stage().huraipanok = true;
  press("TapOKbtn");  // all four are in the bar and the dialog closes in this frame

  EXPECT_EQ(ui().getItemName, "ohuda");
  // The pen and kami are already gone, but the ohuda enters the bar only when its own dialog is
  // closed.
  EXPECT_EQ(bar(), "- - otama huraipan");
  EXPECT_TRUE(stage().otamaok && stage().huraipanok);
  step(5);
  EXPECT_EQ(ui().getItemName, "ohuda") << "the second pair waits while the dialog is open";
  press("TapOKbtn");
  step();
  EXPECT_EQ(ui().getItemName, "otahura");
  EXPECT_FALSE(stage().otamaok || stage().huraipanok);
  press("TapOKbtn");
  // The ohuda took slot 1; joining the other pair emptied slots 3 and 4, and the otahura went into
  // slot 2, the first free one.
  EXPECT_EQ(bar(), "ohuda otahura - -");
}

TEST_F(Stage026Test, TheLadleAndPanLosesOnTheSnowmanPlaysWithTheGhostAndIsRefusedElsewhere) {
  struct Case {
    const char* target;
    const char* scene;  // "" when nothing plays
    bool usedUp;
    bool locks;
  } cases[] = {
      {"drop2", "anim3", true, true},
      {"drop1", "anim7", true, false},
      {"drop3", "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    bootIntoStage(26);
    makeLadleAndPan();
    ASSERT_EQ(bar(), "otahura - - -");
    play(std::string("drag otahura ") + c.target);
    EXPECT_EQ(bar(), c.usedUp ? "- - - -" : "otahura - - -");
    // An empty scene name equals neither string, so the drop3 row demands that both scenes stay
    // off.
    for (const char* scene : {"anim3", "anim7"}) EXPECT_EQ(active(scene), std::string(scene) == c.scene) << scene;
    EXPECT_EQ(active("taku"), std::string(c.scene).empty());
    EXPECT_EQ(locked(), c.locks);
  }
}

TEST_F(Stage026Test, TheGhostsGameHandsTheRoomBackAndLeavesTheHeaterSceneOff) {
  play("press TAPstobu\nwait 2.7\npress rimokonGET\npress TapOKbtn\ndrag rimokon drop3\nwait 2.9");
  makeLadleAndPan();
  play("drag otahura drop1");
  // The heater's scene was on until this drop, since the ghost's scene takes its place.
  EXPECT_FALSE(active("anim4"));
  wait(2.7);
  EXPECT_FALSE(active("anim7"));
  EXPECT_TRUE(active("taku"));
  EXPECT_FALSE(locked());
  EXPECT_EQ(thermometer(), stage().ond3);
  EXPECT_TRUE(active("stoveFire") && active("heaterOn")) << "the stove and the heater keep running";
  play("press penGET\npress TapOKbtn");
  EXPECT_EQ(bar(), "pen - - -");
}

TEST_F(Stage026Test, TheStoveLightsOnceAndLaterTapsLeaveTheHeatedRoomAlone) {
  EXPECT_EQ(thermometer(), stage().ond1);
  play("press TAPstobu");
  EXPECT_EQ(thermometer(), stage().ond2);
  EXPECT_EQ(stage().yukidaruma2->sprite, stage().yukidarumatokeru);
  EXPECT_TRUE(locked());
  wait(2.7);
  EXPECT_FALSE(locked());
  play("press rimokonGET\npress TapOKbtn\ndrag rimokon drop3\nwait 2.9");
  EXPECT_EQ(thermometer(), stage().ond3);
  EXPECT_FALSE(locked());

  // A stove that ran again would set the thermometer back to ond2 and lock the room, as the first
  // tap did.
  play("tap TAPstobu");
  EXPECT_EQ(thermometer(), stage().ond3);
  EXPECT_TRUE(active("anim4"));
  EXPECT_FALSE(active("anim5"));
  EXPECT_TRUE(active("taku"));
  EXPECT_FALSE(locked());
}

}  // namespace
}  // namespace gametest
