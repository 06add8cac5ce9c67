// Stage 11: the locker's tap that loses without the banana peel and lays the ghost out with it, the
// trash box that gives one peel, the baton scene that hands the pen and the girl back through the
// shared relay, and the drop table.
#include "stages/stage011.h"

#include <gtest/gtest.h>

#include "engine/trigger.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class Stage011Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(11); }
  stages::Stage011& stage() { return stageController<stages::Stage011>(); }
  // The girl, the piano and the paper are on sheet 1; the locker, the trash box and the cabinet on
  // sheet 2.

  void takePeel() {
    onSheet(2);
    press("Tapgomi");
    closeDialogs();
  }
  void dropFirst(const std::string& tag, int sheet) {
    onSheet(sheet);
    dragSlot(1, {target(tag)});
  }
  bool locked() { return !pm().menubutton->interactable && active("itemlistblock"); }
};

TEST_F(Stage011Test, TheLockerLosesUnlessThePeelLiesInFrontOfIt) {
  struct Case {
    const char* name;
    bool peelPlaced;
    const char* animation;
    const char* overlay;  // after the scene; null: the room is handed back
  };
  const Case cases[] = {
      {"no peel", false, "anim1", "GameOver(Clone)"},
      {"the peel in front", true, "anim2", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bootIntoStage(11);
    if (c.peelPlaced) {
      takePeel();
      dropFirst("drop3", 2);
      EXPECT_TRUE(stage().bananaok);
      EXPECT_TRUE(active("banana"));
    }
    onSheet(2);
    press("TAPGameover1");
    EXPECT_TRUE(active(c.animation));
    EXPECT_TRUE(locked());
    EXPECT_FALSE(active("taku") || active("ritu"));
    EXPECT_FALSE(active("banana"));
    EXPECT_EQ(stage().rokka->enabled, !c.peelPlaced);
    wait(3.5);
    if (c.overlay) {
      EXPECT_TRUE(active(c.overlay));
      EXPECT_TRUE(traced("analytics progression Fail Stage11"));
      continue;
    }
    EXPECT_FALSE(active("GameOver(Clone)"));
    EXPECT_FALSE(locked());
    EXPECT_TRUE(active("taku"));
    // The ghost lies dazed where the talisman can reach it; the empty locker cannot be opened again.
    EXPECT_TRUE(active("anim2"));
    EXPECT_FALSE(active("point2"));
    EXPECT_TRUE(active("dazedGhost"));
    target("drop1");
  }
}

TEST_F(Stage011Test, TheTrashBoxGivesItsPeelOnce) {
  takePeel();
  EXPECT_TRUE(active("gomibako"));
  EXPECT_EQ(bar(), "banana - - -");
  press("Tapgomi");
  step();
  EXPECT_FALSE(active("DialogPanel"));
  EXPECT_EQ(bar(), "banana - - -");
  EXPECT_TRUE(stage().bananaget);
}

TEST_F(Stage011Test, TheBatonSceneHandsThePenAndTheGirlBack) {
  EXPECT_FALSE(active("pen"));
  onSheet(2);
  press("Taptanahuta");
  press("Tapsikibou");
  closeDialogs();
  dropFirst("drop2", 1);
  EXPECT_TRUE(active("anim5"));
  EXPECT_TRUE(locked());
  EXPECT_FALSE(active("hana") || active("OBJpen") || active("taku") || active("point1"));
  wait(3.7);
  EXPECT_FALSE(locked());
  EXPECT_FALSE(active("anim5"));
  EXPECT_TRUE(active("hana") && active("taku") && active("pen") && active("music"));
  // The girl keeps the baton: no pen in her hand and nowhere to give the baton again.
  EXPECT_FALSE(active("OBJpen") || active("point1"));
  EXPECT_FALSE(active("GameOver(Clone)") || active("StageClear(Clone)"));
  press("Tappen");
  closeDialogs();
  EXPECT_EQ(bar(), "pen - - -");
}

TEST_F(Stage011Test, EachItemHasItsOwnTarget) {
  struct Case {
    const char* item;
    const char* tag;
    bool used;
    const char* shown;  // what the drop brings into view; null: nothing changes
    int clear;
  };
  const Case cases[] = {
      {"ohuda", "drop1", true, "anim3", 11},    {"sikibou", "drop2", true, "anim5", 10},
      {"banana", "drop3", true, "banana", 10},  {"banana", "drop2", false, nullptr, 10},
      {"sikibou", "drop3", false, nullptr, 10}, {"ohuda", "drop3", false, nullptr, 10},
      {"pen", "drop1", false, nullptr, 10},     {"kami", "drop2", false, nullptr, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " on " + c.tag);
    bootIntoStage(11);
    EXPECT_EQ(stage().Swipe(c.item, c.tag), c.used);
    step();
    if (c.shown) {
      EXPECT_TRUE(active(c.shown));
    }
    EXPECT_EQ(stage().bananaok, std::string(c.item) == "banana" && c.used);
    EXPECT_EQ(engine().prefs().getInt("clear"), c.clear);
    EXPECT_EQ(locked(), c.used && std::string(c.item) != "banana");
  }
}

}  // namespace
}  // namespace gametest
