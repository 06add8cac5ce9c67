// Stage 23: the three fishing casts and what each hands over, the boards placed one per drop, the
// crowbar that is never used up, and the ghost that only the two boards hold (the outcomes belong to
// the shared outcome table).
#include "stages/stage023.h"

#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class Stage023Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(23); }
  stages::Stage023& stage() { return stageController<stages::Stage023>(); }
  // Plays the next cast to its end and closes its pickup dialog.
  void cast() {
    press("TAPturi");
    wait(2.2);
    press("TapOKbtn");
    step();
  }
};

TEST_F(Stage023Test, TheCastsHandOverPenPaperAndCrowbarThenNothing) {
  struct Cast {
    const char* scene;  // "" for none
    int turi;
    const char* bar;  // after the cast (pen and paper combine once both dialogs are closed)
  };
  const Cast casts[] = {
      {"anim5", 1, "pen - - -"}, {"anim6", 2, "ohuda - - -"}, {"anim4", 3, "ohuda baru - -"},
      {"", 3, "ohuda baru - -"}, {"", 3, "ohuda baru - -"},
  };
  for (const Cast& c : casts) {
    SCOPED_TRACE(c.turi);
    press("TAPturi");
    for (const char* scene : {"anim4", "anim5", "anim6"})
      EXPECT_EQ(active(scene), std::string(c.scene) == scene) << scene;
    EXPECT_EQ(stage().turi, c.turi);
    EXPECT_EQ(active("taku"), std::string(c.scene).empty());
    wait(2.2);
    EXPECT_TRUE(active("anim1") && active("taku"));
    EXPECT_EQ(active("DialogPanel"), !std::string(c.scene).empty());
    closeDialogs();
    step();
    EXPECT_EQ(bar(), c.bar);
    EXPECT_TRUE(pm().menubutton->interactable);
  }
}

TEST_F(Stage023Test, TheCrowbarPrisesABoardAndStaysInTheBar) {
  cast();
  cast();
  step();
  press("TapOKbtn");
  cast();
  ASSERT_EQ(bar(), "ohuda baru - -");
  struct Case {
    const char* tag;
    const char* shows;  // "" for none
    const char* board;  // the board it prises loose
  };
  const Case cases[] = {{"drop2", "anim8", "ITEMwareita1"},
                        {"drop3", "anim9", "ITEMwareita2"},
                        {"drop2", "anim8", "ITEMwareita1"},
                        {"point1", "", ""},
                        {"drop1", "", ""}};
  int boards = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    play(std::string("drag baru ") + c.tag);
    for (const char* scene : {"anim8", "anim9"})
      EXPECT_EQ(active(scene), std::string(c.shows) == scene) << scene;
    if (*c.board) {
      EXPECT_FALSE(active(c.board));
    }
    EXPECT_FALSE(active("anim2") || active("anim3"));
    wait(1.9);
    EXPECT_TRUE(active("taku"));
    if (*c.shows) {
      ++boards;
      EXPECT_TRUE(active("DialogPanel"));
      press("TapOKbtn");
    }
    EXPECT_EQ(itemBar().slotHolding("baru"), 2);
  }
  EXPECT_EQ(bar(), "ohuda baru wareita wareita");
  EXPECT_EQ(boards, 3);
}

TEST_F(Stage023Test, EachBoardDropPlacesOneBoardAndAThirdIsUsedUpWithoutEffect) {
  const struct {
    int dropita;
    bool first, second;
  } after[] = {{1, true, false}, {2, true, true}, {2, true, true}};
  for (const auto& a : after) {
    SCOPED_TRACE(a.dropita);
    EXPECT_TRUE(stage().Swipe("wareita", "point1"));
    EXPECT_EQ(stage().dropita, a.dropita);
    EXPECT_EQ(active("OBJwareita1ON"), a.first);
    EXPECT_EQ(active("OBJwareita2ON"), a.second);
  }
  EXPECT_FALSE(stage().Swipe("wareita", "drop1"));
  EXPECT_FALSE(stage().Swipe("wareita", "drop2"));
}

TEST_F(Stage023Test, OnlyTwoBoardsHoldTheGhost) {
  struct Case {
    int boards;
    bool talisman;      // the talisman on "drop1" instead of a tap on the ghost
    const char* shows;  // "" for none
    bool firstBoardShown;
  };
  const Case cases[] = {
      {0, false, "anim2", false}, {0, true, "anim2", false}, {1, false, "anim3", false},
      {1, true, "anim3", false},  {2, false, "", true},      {2, true, "anim7", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.boards) + (c.talisman ? " boards, talisman" : " boards, tap"));
    bootIntoStage(23);
    for (int i = 0; i < c.boards; ++i) ASSERT_TRUE(stage().Swipe("wareita", "point1"));
    if (c.talisman) {
      EXPECT_TRUE(stage().Swipe("ohuda", "drop1"));
    } else {
      press("TAPyurei");
    }
    step();
    for (const char* scene : {"anim2", "anim3", "anim7"})
      EXPECT_EQ(active(scene), std::string(c.shows) == scene) << scene;
    EXPECT_EQ(active("OBJwareita1ON"), c.firstBoardShown);
    EXPECT_EQ(active("taku") && active("anim1"), std::string(c.shows).empty());
    EXPECT_EQ(pm().menubutton->interactable, std::string(c.shows).empty());
    EXPECT_EQ(engine().prefs().getInt("clear"), std::string(c.shows) == "anim7" ? 23 : 22);
  }
}

}  // namespace
}  // namespace gametest
