// Stage 13: the two tool scenes that each reveal the next item and give the room back, the pen that
// is given once, and the drops that do nothing (the talisman anywhere but on the ghost).
#include "stages/stage013.h"

#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class Stage013Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(13); }
  stages::Stage013& stage() { return stageController<stages::Stage013>(); }
  // The ghost, the bell, the pen stand and the pushpin remover are on sheet 1; the poster, the
  // cracked floor, the hammer and the boy on sheet 2.
  void take(const std::string& handler) {
    onSheet(handler == "Tappen" || handler == "Tapgabyotori" ? 1 : 2);
    press(handler);
    closeDialogs();
  }
  void dropFirst(const std::string& tag) {
    onSheet(2);
    dragSlot(1, {target(tag)});
  }
};

TEST_F(Stage013Test, EachToolSceneRevealsTheNextItemAndGivesTheRoomBack) {
  // Each scene's revealed item is the tool of the next one.
  struct Case {
    const char* tag;
    const char* scene;
    const char* hidden;    // what the tool takes away for good
    const char* revealed;  // the next item, pickable once the scene is over
    const char* next;      // its pickup handler
  };
  const Case cases[] = {
      {"drop1", "anim3", "harigami", "baru", "Tapbaru"},
      {"drop2", "anim4", "hibiyuka", "kami", "Tapkami"},
  };
  take("Tapgabyotori");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    EXPECT_FALSE(active(c.revealed));
    dropFirst(c.tag);
    EXPECT_EQ(bar(), "- - - -");
    EXPECT_TRUE(active(c.scene));
    EXPECT_FALSE(active(c.hidden));
    EXPECT_FALSE(active("taku"));
    EXPECT_FALSE(pm().menubutton->interactable);
    EXPECT_TRUE(active("anim1"));  // the ghost sleeps on
    wait(2.6);
    EXPECT_TRUE(active("taku"));
    EXPECT_TRUE(pm().menubutton->interactable);
    EXPECT_TRUE(active(c.revealed));
    EXPECT_FALSE(active(c.hidden));
    EXPECT_FALSE(active("anim2") || active("anim5") || active("anim6"));
    press(c.next);
    EXPECT_TRUE(active("DialogPanel"));
    closeDialogs();
    EXPECT_FALSE(active(c.revealed));
  }
  EXPECT_EQ(bar(), "kami - - -");
}

TEST_F(Stage013Test, OnlyTheTalismanOnTheGhostAndTheToolsOnTheirPlacesAreUsed) {
  struct Case {
    const char* item;
    const char* tag;
    bool used;
    const char* scene;  // "" for none
  };
  const Case cases[] = {
      {"ohuda", "drop3", true, "anim6"}, {"gabyotori", "drop1", true, "anim3"},
      {"hanma", "drop2", true, "anim2"}, {"baru", "drop2", true, "anim4"},
      {"ohuda", "drop1", false, ""},     {"ohuda", "drop2", false, ""},
      {"hanma", "drop1", false, ""},     {"hanma", "drop3", false, ""},
      {"baru", "drop1", false, ""},      {"gabyotori", "drop2", false, ""},
      {"pen", "drop3", false, ""},       {"kami", "drop3", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " on " + c.tag);
    bootIntoStage(13);
    EXPECT_EQ(stage().Swipe(c.item, c.tag), c.used);
    for (const char* scene : {"anim2", "anim3", "anim4", "anim5", "anim6"})
      EXPECT_EQ(active(scene), std::string(scene) == c.scene) << scene;
    EXPECT_EQ(engine().prefs().getInt("clear"), std::string(c.scene) == "anim6" ? 13 : 12);
    bool outcome = std::string(c.scene) == "anim2" || std::string(c.scene) == "anim6";
    EXPECT_NE(active("ritu"), outcome);
  }
}

TEST_F(Stage013Test, ThePenStandGivesItsBrushOnce) {
  take("Tappen");
  EXPECT_EQ(bar(), "pen - - -");
  EXPECT_TRUE(active("pen"));
  onSheet(1);
  press("Tappen");
  EXPECT_FALSE(active("DialogPanel"));
  EXPECT_EQ(bar(), "pen - - -");
  EXPECT_TRUE(stage().penok && stage().penget);
  // Even once the pen has gone into the talisman the stand gives no second one.
  stage().kamiok = true;
  give("kami");
  closeDialogs();
  EXPECT_EQ(bar(), "ohuda - - -");
  EXPECT_FALSE(stage().penok);
  onSheet(1);
  press("Tappen");
  EXPECT_FALSE(active("DialogPanel"));
  EXPECT_EQ(bar(), "ohuda - - -");
}

TEST_F(Stage013Test, RetryPutsThePosterAndTheFloorBack) {
  take("Tapgabyotori");
  dropFirst("drop1");
  wait(2.6);
  take("Tappen");
  press("StageMenuPanelON");
  press("retrystage");
  step();
  EXPECT_EQ(bar(), "- - - -");
  EXPECT_FALSE(stage().penget || stage().penok);
  EXPECT_FALSE(active("anim3") || active("baru"));
  onSheet(2);
  EXPECT_TRUE(active("harigami"));
  EXPECT_TRUE(active("hibiyuka"));
  onSheet(1);
  press("Tappen");
  EXPECT_TRUE(active("DialogPanel"));
}

}  // namespace
}  // namespace gametest
