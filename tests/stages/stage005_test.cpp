// Stage 5: the talisman hangs itself on the hat whenever the hat was found, the drops on the ghost and
// on the girl (the outcomes are in stage_contract_test.cpp).
#include "stages/stage005.h"

#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class Stage005Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(5); }
  stages::Stage005& stage() { return stageController<stages::Stage005>(); }
  // The paper, the ghost and the girl are on sheet 1; the wardrobe and the pen on sheet 2.

  // Picks up through HANDLER and closes its dialog; returns the item of each dialog that followed
  // by itself (the combinations), in order.
  std::vector<std::string> take(const std::string& handler) {
    onSheet(handler == "Tapkami" ? 1 : 2);
    if (handler == "Tapnhat") press("Taptanahuta");
    press(handler);
    return closeDialogAndCombinations();
  }
  void dropFirst(const std::string& tag) {
    onSheet(1);
    dragSlot(1, {target(tag)});
  }
};

TEST_F(Stage005Test, TheTalismanMeetsTheHatWhicheverComesFirst) {
  struct Case {
    const char* name;
    std::vector<std::string> pickups;
    std::vector<std::vector<std::string>> made;  // the dialogs that followed each pickup
  };
  const Case cases[] = {
      {"pen, paper, hat", {"Tappen", "Tapkami", "Tapnhat"}, {{}, {"ohuda"}, {"ohudahat"}}},
      {"hat, paper, pen", {"Tapnhat", "Tapkami", "Tappen"}, {{}, {}, {"ohuda", "ohudahat"}}},
      {"paper, hat, pen", {"Tapkami", "Tapnhat", "Tappen"}, {{}, {}, {"ohuda", "ohudahat"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bootIntoStage(5);
    for (size_t i = 0; i < c.pickups.size(); ++i) EXPECT_EQ(take(c.pickups[i]), c.made[i]) << c.pickups[i];
    EXPECT_EQ(bar(), "ohudahat - - -");
    EXPECT_FALSE(stage().penok || stage().kamiok || stage().hatok || stage().ohudaok);
  }
}

TEST_F(Stage005Test, TheHatWaitsWhileTheTalismanDialogIsOpen) {
  take("Tapnhat");
  take("Tapkami");
  onSheet(2);
  press("Tappen");
  press("TapOKbtn");
  step();
  // The talisman's dialog is open with the hat still in the bar: the second combination waits.
  ASSERT_TRUE(active("DialogPanel"));
  EXPECT_EQ(ui().getItemName, "ohuda");
  EXPECT_TRUE(stage().ohudaok);
  EXPECT_TRUE(stage().hatok);
  EXPECT_EQ(bar(), "hat - - -");
  step(5);
  EXPECT_EQ(ui().getItemName, "ohuda");
  press("TapOKbtn");
  step();
  EXPECT_EQ(ui().getItemName, "ohudahat");
  EXPECT_EQ(bar(), "- - - -");
}

TEST_F(Stage005Test, EachDropOnTheGhostOrTheGirl) {
  struct Case {
    const char* name;
    std::vector<std::string> pickups;
    const char* tag;
    const char* animation;  // null: the drop is refused
    bool girlStays;
    int clear;
  };
  const Case cases[] = {
      {"hatted talisman on the ghost", {"Tappen", "Tapkami", "Tapnhat"}, "drop1", "anim4", true, 5},
      {"plain talisman on the ghost", {"Tappen", "Tapkami"}, "drop1", "anim2", true, 4},
      {"hatted talisman on the girl", {"Tappen", "Tapkami", "Tapnhat"}, "drop2", "anim3", false, 4},
      {"hat on the girl", {"Tapnhat"}, "drop2", "anim3", false, 4},
      {"hat on the ghost", {"Tapnhat"}, "drop1", nullptr, true, 4},
      {"plain talisman on the girl", {"Tappen", "Tapkami"}, "drop2", nullptr, true, 4},
      {"paper on the ghost", {"Tapkami"}, "drop1", nullptr, true, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bootIntoStage(5);
    for (const std::string& h : c.pickups) take(h);
    std::string held = bar();
    dropFirst(c.tag);
    EXPECT_EQ(bar(), c.animation ? "- - - -" : held);
    for (const char* anim : {"anim2", "anim3", "anim4"})
      EXPECT_EQ(active(anim), c.animation && std::string(anim) == c.animation) << anim;
    EXPECT_EQ(active("anim1"), !c.animation);
    EXPECT_EQ(active("taku"), !c.animation);
    EXPECT_EQ(active("hana"), c.girlStays);
    EXPECT_EQ(pm().menubutton->interactable, !c.animation);
    EXPECT_EQ(engine().prefs().getInt("clear"), c.clear);
  }
}

}  // namespace
}  // namespace gametest
