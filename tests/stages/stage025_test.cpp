// Stage 25: the six spots — what a drop marks and shows, what a tap on a spot gives back and in which
// order, and the arrangement judged once.
#include "stages/stage025.h"

#include <gtest/gtest.h>

#include "engine/sprite_display.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class Stage025Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(25); }
  stages::Stage025& stage() { return stageController<stages::Stage025>(); }
  const engine::Sprite* shown(int spot) {
    return engine().find("point" + std::to_string(spot))->get<engine::SpriteDisplay>()->sprite;
  }
  // Takes the three things into the bar: "torofi isi kabin -".
  void takeAll() {
    play("press TAPtorofi\npress TapOKbtn\npress TAPisi\npress TapOKbtn\npress TAPkabin\npress TapOKbtn");
  }
  void drop(const std::string& item, int spot) { play("drag " + item + " point" + std::to_string(spot)); }
  // Taps SPOT; returns the item whose dialog opened ("" when none), closing it.
  std::string tapSpot(int spot) {
    play("press TAPpoint" + std::to_string(spot));
    if (!active("DialogPanel")) return "";
    std::string item = ui().getItemName;
    press("TapOKbtn");
    return item;
  }
};

TEST_F(Stage025Test, AStackedSpotGivesBackTheStoneFirstThenTheTrophy) {
  takeAll();
  drop("isi", 1);
  drop("torofi", 1);
  EXPECT_EQ(shown(1), stage().SPtorofi);  // the last one dropped is the one shown
  EXPECT_TRUE(stage().SPpisiON[0] && stage().SPtorofiON[0]);
  EXPECT_EQ(tapSpot(1), "isi");
  EXPECT_EQ(shown(1), stage().SPtoumei);  // the trophy is still marked, but the spot shows nothing
  EXPECT_EQ(tapSpot(1), "torofi");
  EXPECT_EQ(tapSpot(1), "");
  EXPECT_EQ(bar(), "isi torofi kabin -");
}

TEST_F(Stage025Test, AnEmptySpotClearsItsPictureOnlyOnSpotsThreeAndSix) {
  struct Case {
    int spot;
    bool cleared;
  } cases[] = {{1, false}, {2, false}, {3, true}, {4, false}, {5, false}, {6, true}};
  for (const Case& c : cases) {
    engine::SpriteDisplay* display =
        engine().find("point" + std::to_string(c.spot))->get<engine::SpriteDisplay>();
    display->setSprite(stage().SPkabin);
    EXPECT_EQ(tapSpot(c.spot), "") << "spot " << c.spot;
    EXPECT_EQ(display->sprite, c.cleared ? stage().SPtoumei : stage().SPkabin) << "spot " << c.spot;
  }
}

TEST_F(Stage025Test, TakingAThingBackFromItsRightSpotUndoesItsGoal) {
  takeAll();
  drop("torofi", 2);
  drop("isi", 4);
  EXPECT_TRUE(stage().sacces[0] && stage().sacces[1]);
  EXPECT_EQ(tapSpot(2), "torofi");
  EXPECT_EQ(tapSpot(4), "isi");
  EXPECT_FALSE(stage().sacces[0] || stage().sacces[1]);
  // The vase is refused everywhere but on the pedestals, the stone and the trophy on the pedestals.
  for (auto [item, spot] : std::vector<std::pair<const char*, int>>{{"kabin", 1}, {"isi", 5}, {"torofi", 6}})
    EXPECT_FALSE(stage().Swipe(item, "point" + std::to_string(spot))) << item << " on " << spot;
}

TEST_F(Stage025Test, TheArrangementIsJudgedOnceAndItsThingsStay) {
  takeAll();
  drop("torofi", 2);
  drop("isi", 4);
  EXPECT_FALSE(active("anim4"));
  drop("kabin", 5);
  EXPECT_TRUE(active("anim4"));
  EXPECT_FALSE(pm().menubutton->interactable);
  EXPECT_FALSE(stage().sacces[0]);
  EXPECT_TRUE(stage().sacces[1] && stage().sacces[2]);
  for (int spot : {2, 4, 5}) EXPECT_EQ(tapSpot(spot), "") << "spot " << spot;
  wait(1.8);
  EXPECT_TRUE(pm().menubutton->interactable);  // the drawer scene hands the room back
  EXPECT_TRUE(active("ITEMpen") && active("ITEMkami"));
  EXPECT_TRUE(active("anim4"));  // the drawer stays open
}

}  // namespace
}  // namespace gametest
