// Stage 6: the stone on the barrel's lid disarms both ways of losing, the room is handed back by a
// delayed call exactly when the stone has settled, and that call dies with the stage.
#include "stages/stage006.h"

#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class Stage006Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(6); }
  stages::Stage006& stage() { return stageController<stages::Stage006>(); }
  // The barrel is on sheet 1, the pantry with the pen on sheet 2, the stone and the bin on sheet 3.

  void take(const std::string& handler) {
    onSheet(handler == "Tappen" ? 2 : 3);
    if (handler == "Tappen") press("Taplokka");
    if (handler == "Tapkami") press("Tapgomi");
    press(handler);
    closeDialogs();
  }
  void dropOnBarrel(const std::string& item) {
    onSheet(1);
    int i = itemBar().slotHolding(item);
    ASSERT_NE(i, 0) << "no " << item << " in the bar: " << bar();
    dragSlot(i, {target("drop1")});
  }
  void setTheStone() {
    take("Tapisi");
    dropOnBarrel("isi");
    wait(stages::Stage006::kStoneSeconds + 0.1);
  }
  bool locked() {
    return !pm().menubutton->interactable && !pm().hintbutton->interactable &&
           !pm().rightbutton->interactable && active("itemlistblock");
  }
  bool unlocked() {
    return pm().menubutton->interactable && pm().hintbutton->interactable && pm().rightbutton->interactable &&
           !active("itemlistblock");
  }
};

TEST_F(Stage006Test, TheStoneDisarmsTheLidAndThePaper) {
  struct Case {
    const char* name;
    bool stoneFirst;
    const char* move;       // "lid": the wrong tap; otherwise the item dropped on the barrel
    const char* animation;  // the outcome that starts, or "" for none
    const char* barAfter;
    int clear;
  };
  const Case cases[] = {
      {"lid, loose", false, "lid", "anim2", "- - - -", 5},
      {"lid, held", true, "lid", "", "- - - -", 5},
      {"paper, loose", false, "kami", "anim3", "- - - -", 5},
      {"paper, held", true, "kami", "", "kami - - -", 5},
      // The order is not enforced: the talisman seals the barrel with or without the stone.
      {"talisman, loose", false, "ohuda", "anim4", "- - - -", 6},
      {"talisman, held", true, "ohuda", "anim4", "- - - -", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bootIntoStage(6);
    if (c.stoneFirst) setTheStone();
    std::string move = c.move;
    if (move == "kami" || move == "ohuda") take("Tapkami");
    if (move == "ohuda") take("Tappen");
    if (move == "lid") {
      onSheet(1);
      press("TAPGameover1");
    } else {
      dropOnBarrel(move);
    }
    EXPECT_EQ(bar(), c.barAfter);
    EXPECT_EQ(engine().prefs().getInt("clear"), c.clear);
    for (const char* outcome : {"anim2", "anim3", "anim4"})
      EXPECT_EQ(active(outcome), std::string(c.animation) == outcome) << outcome;
    if (*c.animation) {
      EXPECT_TRUE(locked());
      EXPECT_FALSE(active("taku"));
      EXPECT_FALSE(active("anim6"));
    } else {
      EXPECT_TRUE(unlocked());
      EXPECT_TRUE(active("taku"));
      EXPECT_TRUE(active("anim6"));
      EXPECT_FALSE(active("anim1"));
    }
  }
}

TEST_F(Stage006Test, TheRoomComesBackOnTheFrameTheStoneHasSettled) {
  take("Tapisi");
  dropOnBarrel("isi");
  ASSERT_TRUE(stage().isiset);
  ASSERT_TRUE(active("anim5"));
  int frames = 0;
  while (locked() && frames < 400) {
    EXPECT_TRUE(active("anim5"));
    EXPECT_FALSE(active("anim6") || active("taku"));
    step();
    ++frames;
  }
  // Everything turns on the one frame the delayed call runs.
  EXPECT_TRUE(unlocked());
  EXPECT_TRUE(active("anim6"));
  EXPECT_TRUE(active("taku"));
  EXPECT_FALSE(active("anim5"));
  EXPECT_NEAR(frames, 2.5 * 60, 1);
}

TEST_F(Stage006Test, ARetryDuringTheStoneSceneDropsItsDelayedCall) {
  take("Tapisi");
  dropOnBarrel("isi");
  wait(1.0);
  pm().retrystage();
  step();
  ASSERT_FALSE(stage().isiset);
  wait(stages::Stage006::kStoneSeconds);
  EXPECT_TRUE(active("anim1"));
  EXPECT_FALSE(active("anim6"));
  EXPECT_FALSE(active("anim5"));
  EXPECT_TRUE(active("isi"));
  EXPECT_TRUE(unlocked());
}

TEST_F(Stage006Test, OnlyTheBarrelTakesDropsAndTheStonePickupSetsNoFlag) {
  take("Tapisi");
  EXPECT_FALSE(stage().penok || stage().kamiok || stage().isiset);
  take("Tappen");
  EXPECT_EQ(bar(), "isi pen - -");
  for (auto [item, tag] : std::vector<std::pair<const char*, const char*>>{
           {"pen", "drop1"}, {"isi", "drop2"}, {"kami", "drop2"}, {"ohuda", "drop2"}, {"husen", "drop1"}}) {
    SCOPED_TRACE(std::string(item) + " on " + tag);
    EXPECT_FALSE(stage().Swipe(item, tag));
  }
  onSheet(1);
  dragSlot(2, {target("drop1")});
  EXPECT_EQ(bar(), "isi pen - -");
  EXPECT_FALSE(stage().isiset);
  EXPECT_TRUE(active("anim1"));
  EXPECT_TRUE(unlocked());
}

}  // namespace
}  // namespace gametest
