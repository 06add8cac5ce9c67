// Stage 15: the barbell made of three pickups, two of which are the same item; the pen that is a
// trap until the barbell holds the chest's lid; and the targets the barbell and the talisman take.
#include "stages/stage015.h"

#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class Stage015Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(15); }
  stages::Stage015& stage() { return stageController<stages::Stage015>(); }
  // The chest and the pen are on sheet 1, the lockers (mop) and the mirror on sheet 2, the rack
  // (first dumbbell) and the cupboard (second dumbbell, paper) on sheet 3.

  // Picks up through HANDLER, opening its container first, and closes the pickup dialog only.
  void take(const std::string& handler) {
    onSheet(handler == "TapMoppu" ? 2 : handler == "Tappen" ? 1 : 3);
    if (handler == "TapMoppu") press("TAPlokka");
    if ((handler == "TapDanberu2" || handler == "Tapkami") && active("kodanaopen")) press("TAPkodana");
    press(handler);
    press("TapOKbtn");
  }
  void makeAndPlaceBarbell() {
    for (const char* h : {"TapDanberu1", "TapDanberu2", "TapMoppu"}) take(h);
    press("TapOKbtn");
    onSheet(1);
    dragSlot(itemBar().slotHolding("danberu2"), {target("drop1")});
    wait(2.6);
  }
};

TEST_F(Stage015Test, TheBarbellTakesBothDumbbellsAndTheMopOnceAllThreeAreIn) {
  struct Case {
    const char* name;
    std::vector<std::string> pickups;
    const char* barBeforeLast;  // the bar just before the last pickup
    const char* barAfter;       // once the last dialog is closed (and the barbell's, when made)
    bool made;
  };
  const Case cases[] = {
      {"dumbbell, dumbbell, mop",
       {"TapDanberu1", "TapDanberu2", "TapMoppu"},
       "danberu1 danberu1 - -",
       "danberu2 - - -",
       true},
      {"mop, dumbbell, paper, dumbbell",
       {"TapMoppu", "TapDanberu2", "Tapkami", "TapDanberu1"},
       "moppu danberu1 kami -",
       "danberu2 - kami -",
       true},
      {"dumbbell, mop, dumbbell",
       {"TapDanberu2", "TapMoppu", "TapDanberu1"},
       "danberu1 moppu - -",
       "danberu2 - - -",
       true},
      {"one dumbbell and the mop",
       {"TapDanberu1", "TapMoppu"},
       "danberu1 - - -",
       "danberu1 moppu - -",
       false},
      {"both dumbbells, no mop",
       {"TapDanberu1", "TapDanberu2"},
       "danberu1 - - -",
       "danberu1 danberu1 - -",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bootIntoStage(15);
    for (size_t i = 0; i + 1 < c.pickups.size(); ++i) take(c.pickups[i]);
    step(2);
    EXPECT_FALSE(active("DialogPanel"));
    EXPECT_EQ(bar(), c.barBeforeLast);
    take(c.pickups.back());
    EXPECT_EQ(active("DialogPanel"), c.made);
    if (c.made) {
      EXPECT_EQ(ui().getItemName, "danberu2");
      press("TapOKbtn");
    }
    step(2);
    EXPECT_EQ(bar(), c.barAfter);
    EXPECT_EQ(stage().danberu1 || stage().danberu2 || stage().moppu, !c.made);
  }
}

TEST_F(Stage015Test, ThePenIsATrapUntilTheBarbellHoldsTheLid) {
  struct Case {
    const char* name;
    bool barbellFirst;
    const char* animation;  // what tapping the pen plays; null: the pickup dialog opens
  };
  const Case cases[] = {
      {"before the barbell", false, "anim2"},
      {"after the barbell", true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bootIntoStage(15);
    if (c.barbellFirst) makeAndPlaceBarbell();
    EXPECT_EQ(stage().danberuSET, c.barbellFirst);
    onSheet(1);
    press("Tappen");
    EXPECT_EQ(active("anim2"), c.animation != nullptr);
    EXPECT_EQ(active("DialogPanel"), c.animation == nullptr);
    EXPECT_EQ(stage().penok, c.animation == nullptr);
    EXPECT_EQ(active("taku"), c.animation == nullptr);
    if (c.animation) {
      EXPECT_FALSE(active("anim1"));
      EXPECT_FALSE(pm().menubutton->interactable);
      // The pen stays where it was: only the scene shows it pulled out.
      EXPECT_NE(sceneObject("stage15(Clone)/StageManager/StageMove/sheet1/taku").findChild("pen"), nullptr);
    } else {
      EXPECT_EQ(ui().getItemName, "pen");
    }
  }
}

TEST_F(Stage015Test, EachItemOnEachTarget) {
  struct Case {
    const char* item;
    const char* tag;
    bool used;
    const char* animation;
  };
  const Case cases[] = {
      {"danberu2", "drop1", true, "anim4"},  {"ohuda", "drop2", true, "anim5"},
      {"ohuda", "drop1", false, nullptr},    {"danberu2", "drop2", false, nullptr},
      {"danberu1", "drop1", false, nullptr}, {"moppu", "drop1", false, nullptr},
      {"kami", "drop2", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " on " + c.tag);
    bootIntoStage(15);
    EXPECT_EQ(stage().Swipe(c.item, c.tag), c.used);
    for (const char* anim : {"anim2", "anim3", "anim4", "anim5"})
      EXPECT_EQ(active(anim), c.animation && std::string(anim) == c.animation) << anim;
    EXPECT_EQ(stage().danberuSET, c.animation && std::string(c.animation) == "anim4");
    EXPECT_EQ(engine().prefs().getInt("clear"), c.animation && std::string(c.animation) == "anim5" ? 15 : 14);
    EXPECT_EQ(pm().menubutton->interactable, c.animation == nullptr);
  }
}

TEST_F(Stage015Test, TheBarbellSceneGivesControlBackAndStays) {
  makeAndPlaceBarbell();
  EXPECT_TRUE(active("anim4"));
  EXPECT_FALSE(active("anim1"));
  EXPECT_TRUE(active("taku"));
  EXPECT_TRUE(pm().menubutton->interactable);
  EXPECT_TRUE(pm().rightbutton->interactable);
  EXPECT_TRUE(active("sealTarget"));
  EXPECT_FALSE(active("lidTarget"));
}

}  // namespace
}  // namespace gametest
