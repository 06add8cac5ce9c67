// Stage 4: the three hiding places, the real and the toy brush competing for the paper, the fake
// talisman on the jar, and what a retry closes again (the outcomes are in stage_contract_test.cpp).
#include "stages/stage004.h"

#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class Stage004Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(4); }
  stages::Stage004& stage() { return stageController<stages::Stage004>(); }
  // The trash can is on sheet 1, the locker and the cupboard on sheet 2.

  void openEverything() {
    // The sheet is chosen before each press because the hiding places are spread over two sheets.
    // The helper ends on sheet 2.
    onSheet(1);
    press("Tapgomihuta");
    onSheet(2);
    press("Tapsoujilokkahuta");
    press("Tapkodanahuta");
  }
  void take(const std::string& handler) {
    // Only the toy brush lies on sheet 1; any other handler is looked for on sheet 2, so a new
    // pickup on sheet 1 needs its own case here.
    onSheet(handler == "Tapnisepen" ? 1 : 2);
    press(handler);
    closeDialogs();
  }
};

// Whichever item completes a pair triggers the combination, so paper then toy brush gives the fake
// talisman just as the reverse order does. Once a talisman exists, a later pen simply stays in the
// bar, as in "niseohuda pen - -".
TEST_F(Stage004Test, OnlyTheFirstTalismanIsMadeAndTheRealPenWins) {
  struct Case {
    const char* name;
    std::vector<std::string> pickups;
    const char* bar;
  };
  const Case cases[] = {
      {"pen, paper", {"Tappen", "Tapkami"}, "ohuda - - -"},
      {"paper, pen", {"Tapkami", "Tappen"}, "ohuda - - -"},
      {"toy brush, paper", {"Tapnisepen", "Tapkami"}, "niseohuda - - -"},
      {"paper, toy brush", {"Tapkami", "Tapnisepen"}, "niseohuda - - -"},
      {"toy brush, paper, then pen: nothing more", {"Tapnisepen", "Tapkami", "Tappen"}, "niseohuda pen - -"},
      {"pen, toy brush, paper", {"Tappen", "Tapnisepen", "Tapkami"}, "ohuda nisepen - -"},
      {"toy brush, pen, paper", {"Tapnisepen", "Tappen", "Tapkami"}, "nisepen ohuda - -"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A restart for each case empties the bar and closes the hiding places, which is why they are
    // opened again below.
    bootIntoStage(4);
    openEverything();
    for (const std::string& h : c.pickups) take(h);
    step(3);
    EXPECT_FALSE(active("DialogPanel"));
    EXPECT_EQ(bar(), c.bar);
    EXPECT_TRUE(stage().itemok);
  }
}

TEST_F(Stage004Test, EachHidingPlaceShowsWhatItHolds) {
  EXPECT_FALSE(active("nisepen"));
  onSheet(2);
  EXPECT_FALSE(active("pen"));
  // The closed doors lie over the paper: a press aimed at it opens them instead.
  press("Tapkami");
  EXPECT_FALSE(active("kodanahuta"));
  EXPECT_FALSE(active("DialogPanel"));
  // With the doors gone, the same spot must now resolve to the paper's own button.
  EXPECT_EQ(hitAt(engine().find("kami")->worldRect().center), "Button on " + engine().find("kami")->path());
  press("Tapsoujilokkahuta");
  EXPECT_TRUE(active("pen"));
  onSheet(1);
  press("Tapgomihuta");
  EXPECT_TRUE(active("nisepen"));
}

TEST_F(Stage004Test, ItemsOffTheirRuleGoBackAndChangeNothing) {
  openEverything();
  take("Tapnisepen");
  take("Tappen");
  EXPECT_EQ(bar(), "nisepen pen - -");
  onSheet(1);
  dragSlot(1, {target("drop1")});
  // The pen is still in slot 2 because the refused toy brush went back to slot 1 and the bar did
  // not shift.
  dragSlot(2, {target("drop1")});
  EXPECT_EQ(bar(), "nisepen pen - -");
  // These pairs go straight to the rule, so items that are not in the bar can be tried as well.
  // Both talismans are refused on drop2, which shows that the target matters as much as the item.
  for (auto [item, tag] : std::vector<std::pair<const char*, const char*>>{
           {"kami", "drop1"}, {"ohuda", "drop2"}, {"niseohuda", "drop2"}, {"hat", "drop1"}}) {
    SCOPED_TRACE(std::string(item) + " on " + tag);
    EXPECT_FALSE(stage().Swipe(item, tag));
  }
  EXPECT_FALSE(active("anim2") || active("anim3") || active("anim4"));
  EXPECT_TRUE(active("anim1"));
  EXPECT_TRUE(pm().menubutton->interactable);
  // Entering stage 4 leaves 3 stored as the last cleared stage, so an unchanged 3 means that none
  // of these drops counted as a clear.
  EXPECT_EQ(engine().prefs().getInt("clear"), 3);
}

TEST_F(Stage004Test, RetryClosesTheHidingPlacesAndClearsTheFlags) {
  openEverything();
  take("Tapkami");
  press("StageMenuPanelON");
  press("retrystage");
  step();
  // One flag left set is enough to fail, and a stale one would let the restarted stage act on
  // items the player no longer holds.
  EXPECT_FALSE(stage().gomihutaON || stage().soujilokkahutaON || stage().kamiok || stage().itemok);
  // The two doors read in opposite ways: kodanahuta is active while the cupboard is closed,
  // whereas soujilokkahuta has to be inactive after a retry.
  EXPECT_TRUE(active("kodanahuta"));
  EXPECT_FALSE(active("DialogPanel"));
  press("RightButtonON");
  EXPECT_FALSE(active("soujilokkahuta"));
  EXPECT_TRUE(active("kami"));
  EXPECT_EQ(bar(), "- - - -");
}

}  // namespace
}  // namespace gametest
