// Stage 20: the book that wakes the ghost and hands over pen and paper, and the talisman's wrong
// target (the outcomes belong to the shared outcome table).
#include "stages/stage020.h"

#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

constexpr const char* kReturnTheBook = "press Taphon\npress TapOKbtn\npress TAPtanahuta\ndrag hon4 point1\n";

class Stage020Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(20); }
  stages::Stage020& stage() { return stageController<stages::Stage020>(); }
};

TEST_F(Stage020Test, TheReturnedBookWakesTheGhostAndTheChildrenLeavePenAndPaper) {
  play(kReturnTheBook);
  EXPECT_TRUE(active("anim4") && active("anim5"));
  EXPECT_FALSE(active("ONnino") || active("nino") || active("anim1") || active("hana") || active("natu"));
  EXPECT_TRUE(active("taku"));
  EXPECT_FALSE(pm().menubutton->interactable);
  EXPECT_FALSE(active("pen") || active("kami"));
  wait(3.1);
  EXPECT_TRUE(pm().menubutton->interactable);
  EXPECT_TRUE(active("pen") && active("kami"));
  // The talisman can be made now, so both of its targets are in the room.
  EXPECT_TRUE(active("ghostTarget"));
  EXPECT_TRUE(active("shadowTarget"));
  EXPECT_EQ(hitAt(engine().find("pen")->worldRect().center), "Button on " + engine().find("pen")->path());
  play("press penGET\npress TapOKbtn\npress kamiGET\npress TapOKbtn\nframes 1\npress TapOKbtn");
  EXPECT_EQ(bar(), "ohuda - - -");
  EXPECT_FALSE(stage().penok || stage().kamiok);
}

TEST_F(Stage020Test, TheTalismanEndsTheStageOnTwoTargetsAndStaysOffTheRest) {
  struct Case {
    const char* item;
    const char* tag;
    bool used;
    const char* shows;  // the outcome the drop starts, "" for none
  };
  const Case cases[] = {
      {"ohuda", "drop1", true, "anim6"}, {"ohuda", "point2", true, "anim3"}, {"ohuda", "point1", false, ""},
      {"ohuda", "drop2", false, ""},     {"hon4", "drop1", false, ""},       {"hon4", "point2", false, ""},
      {"kami", "point1", false, ""},     {"pen", "drop1", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " on " + c.tag);
    bootIntoStage(20);
    play(std::string(kReturnTheBook) + "wait 3.1");
    EXPECT_EQ(stage().Swipe(c.item, c.tag), c.used);
    step();
    for (const char* scene : {"anim3", "anim6"})
      EXPECT_EQ(active(scene), std::string(scene) == c.shows) << scene;
    EXPECT_EQ(active("taku"), std::string(c.shows).empty());
    // The wrong target stops the shadow, the clear stops the ghost's scene; the other stays.
    EXPECT_EQ(active("anim4"), std::string(c.shows) != "anim3");
    EXPECT_EQ(active("anim5"), std::string(c.shows) != "anim6");
    EXPECT_EQ(engine().prefs().getInt("clear"), std::string(c.shows) == "anim6" ? 20 : 19);
  }
}

}  // namespace
}  // namespace gametest
