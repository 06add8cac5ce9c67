// Stage 7: the balloon and the cookie tin combining in either order around the paper, the chest's
// tap point that works once and only after the balloon has risen, the balloon scene handing the room
// back and staying, and the jack-in-the-box leaving the stage's buttons as they were.
#include "stages/stage007.h"

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class Stage007Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(7); }
  stages::Stage007& stage() { return stageController<stages::Stage007>(); }
  // The ghost, the chest and the cake are on sheet 1; the presents, the tin and the paper on sheet 2.

  // Picks up through HANDLER and closes its dialog; returns the items of the dialogs that followed by
  // themselves (the combinations), in order.
  std::vector<std::string> take(const std::string& handler) {
    onSheet(handler == "Tappen" ? 1 : 2);
    press(handler);
    return closeDialogAndCombinations();
  }
  void drop(const std::string& item, const std::string& tag) {
    onSheet(1);
    int i = itemBar().slotHolding(item);
    ASSERT_NE(i, 0) << "no " << item << " in the bar: " << bar();
    dragSlot(i, {target(tag)});
  }
  void floatTheBalloon() {
    take("Tapprezent1");
    take("Tapkukiire");
    drop("husenkukiire", "drop2");
    wait(3.1);
  }
  bool controlsEnabled() {
    return pm().menubutton->interactable && pm().hintbutton->interactable && !active("itemlistblock");
  }
};

TEST_F(Stage007Test, TheBalloonAndTheTinCombineWhicheverComesFirst) {
  struct Case {
    const char* name;
    std::vector<std::string> pickups;
    std::vector<std::vector<std::string>> made;  // the dialogs that followed each pickup
    const char* bar;
  };
  const Case cases[] = {
      {"balloon, tin", {"Tapprezent1", "Tapkukiire"}, {{}, {"husenkukiire"}}, "husenkukiire - - -"},
      {"tin, balloon", {"Tapkukiire", "Tapprezent1"}, {{}, {"husenkukiire"}}, "husenkukiire - - -"},
      // The tied balloon takes the first free slot once both ingredients have left the bar.
      {"tin, paper, balloon",
       {"Tapkukiire", "Tapkami", "Tapprezent1"},
       {{}, {}, {"husenkukiire"}},
       "husenkukiire kami - -"},
      {"paper, balloon, tin",
       {"Tapkami", "Tapprezent1", "Tapkukiire"},
       {{}, {}, {"husenkukiire"}},
       "kami husenkukiire - -"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bootIntoStage(7);
    for (size_t i = 0; i < c.pickups.size(); ++i) EXPECT_EQ(take(c.pickups[i]), c.made[i]) << c.pickups[i];
    EXPECT_EQ(bar(), c.bar);
    EXPECT_FALSE(stage().husenok || stage().kukiireok);
    EXPECT_TRUE(stage().kamiok == (c.pickups.size() == 3));
  }
}

TEST_F(Stage007Test, TheChestOpensOnceAndOnlyAfterTheBalloonHasRisen) {
  // Before the balloon the tap point is hidden and its handler is disarmed.
  EXPECT_FALSE(active("tappoint1"));
  stage().Tap1tap();
  EXPECT_FALSE(active("tap1"));
  EXPECT_FALSE(stage().tap1on);
  onSheet(1);
  EXPECT_EQ(hitAt(engine().find("chest")->worldRect().center), "nothing");

  floatTheBalloon();
  EXPECT_TRUE(stage().tap1on);
  ASSERT_TRUE(active("tappoint1"));
  press("Tap1tap");
  EXPECT_TRUE(active("tap1"));
  EXPECT_FALSE(active("tappoint1"));
  EXPECT_FALSE(stage().tap1on);
  // A later call finds the point disarmed: the chest stays open and the tap point stays hidden.
  stage().Tap1tap();
  EXPECT_TRUE(active("tap1"));
  EXPECT_FALSE(active("tappoint1"));
  EXPECT_EQ(take("Tappen"), std::vector<std::string>{});
  EXPECT_EQ(bar(), "pen - - -");
}

TEST_F(Stage007Test, TheBalloonSceneHandsTheRoomBackAndStays) {
  take("Tapprezent1");
  take("Tapkukiire");
  drop("husenkukiire", "drop2");
  EXPECT_EQ(bar(), "- - - -");
  EXPECT_FALSE(controlsEnabled());
  EXPECT_FALSE(active("anim1") || active("taku"));
  auto& balloon = *engine().find("anim3")->get<engine::Animator>();
  int frames = 0;
  while (!controlsEnabled() && frames < 400) {
    step();
    ++frames;
  }
  EXPECT_LE(frames, 5 * 60);
  EXPECT_TRUE(active("taku"));
  // The rest of the stage the balloon bobs under the ceiling without handing control back again.
  wait(1.0);
  EXPECT_EQ(balloon.currentState(), "bob");
  EXPECT_TRUE(active("anim3"));
  pm().buttonOff();
  wait(6.0);
  EXPECT_FALSE(controlsEnabled());
  pm().buttonOn();
  // The talisman's clear hides the balloon scene, not the start's resting animation.
  press("Tap1tap");
  take("Tappen");
  take("Tapkami");
  drop("ohuda", "drop1");
  EXPECT_TRUE(active("anim4"));
  EXPECT_FALSE(active("anim3") || active("taku"));
  EXPECT_EQ(engine().prefs().getInt("clear"), 7);
}

TEST_F(Stage007Test, OnlyTheJackInTheBoxLeavesTheStageButtonsOn) {
  struct Case {
    const char* name;
    const char* handler;
    const char* animation;
    bool buttonsOn;
    bool startAnimationShown;
  };
  const Case cases[] = {
      {"the cake", "TAPGameover1", "anim2", false, false},
      {"the big present", "Tapprezent2GameOver", "anim5", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bootIntoStage(7);
    onSheet(std::string(c.handler) == "TAPGameover1" ? 1 : 2);
    press(c.handler);
    EXPECT_TRUE(active(c.animation));
    EXPECT_FALSE(active("taku"));
    EXPECT_EQ(active("anim1"), c.startAnimationShown);
    EXPECT_EQ(controlsEnabled(), c.buttonsOn);
    EXPECT_EQ(pm().leftbutton->interactable, c.buttonsOn);
    wait(3.4);
    EXPECT_TRUE(active("GameOver(Clone)"));
    EXPECT_TRUE(traced("analytics progression Fail Stage7"));
    EXPECT_EQ(engine().prefs().getInt("clear"), 6);
  }
}

}  // namespace
}  // namespace gametest
