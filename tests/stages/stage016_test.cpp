// Stage 16: where the frog and the mouse may go, with the window shut or open, and pen and paper
// arriving only at the end of the two errands, in either order (the outcomes are in
// stage_contract_test.cpp).
#include "stages/stage016.h"

#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class Stage016Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(16); }
  stages::Stage016& stage() { return stageController<stages::Stage016>(); }

  // Both animals into the bar (they sit on sheet 2), and the window opened when OPEN.
  void takeAnimals(bool open) {
    play("press Taphkaeru\npress TapOKbtn\npress Tapnezumi\npress TapOKbtn\n");
    if (open) play("press Tapmado\n");
  }
};

TEST_F(Stage016Test, EachDropOfTheFrogAndTheMouse) {
  struct Case {
    const char* name;
    bool windowOpen;
    const char* item;
    const char* tag;
    const char* animation;  // null: the drop is refused and the animal stays in the bar
  };
  const Case cases[] = {
      {"frog at the shut window", false, "kaeru", "drop1", nullptr},
      {"frog at the open window", true, "kaeru", "drop1", "anim5"},
      {"frog in the hole, window shut", false, "kaeru", "drop2", "anim2"},
      {"frog in the hole, window open", true, "kaeru", "drop2", "anim4"},
      {"frog on the ghost", true, "kaeru", "drop3", nullptr},
      {"mouse in the hole", false, "nezumi", "drop2", "anim7"},
      {"mouse at the open window", true, "nezumi", "drop1", nullptr},
      {"mouse on the ghost", false, "nezumi", "drop3", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bootIntoStage(16);
    takeAnimals(c.windowOpen);
    play(std::string("drag ") + c.item + " " + c.tag + "\n");
    const std::string other = std::string(c.item) == "kaeru" ? "nezumi" : "kaeru";
    EXPECT_EQ(bar(), c.animation ? (other == "kaeru" ? "kaeru - - -" : "- nezumi - -") : "kaeru nezumi - -");
    for (const char* anim : {"anim2", "anim3", "anim4", "anim5", "anim7", "anim8"})
      EXPECT_EQ(active(anim), c.animation && std::string(anim) == c.animation) << anim;
    // The pond stays in the window until the frog goes out to it.
    EXPECT_EQ(active("anim6"), c.windowOpen && !(c.animation && std::string(c.animation) == "anim5"));
    EXPECT_EQ(active("openmado"), c.windowOpen);
    // The shut window leaves the room only for the frog's crash into it, which draws its own.
    EXPECT_EQ(active("closemado"), !c.windowOpen && !(c.animation && std::string(c.animation) == "anim2"));
    EXPECT_EQ(active("taku"), !c.animation);
    EXPECT_TRUE(active("anim1"));
    EXPECT_EQ(pm().menubutton->interactable, !c.animation);
  }
}

TEST_F(Stage016Test, PenAndPaperComeOnlyAtTheEndOfTheErrandsInEitherOrder) {
  struct Errand {
    const char* drag;
    const char* item;  // handed over at the end of the scene
    bool stages::Stage016::*flag;
  };
  const Errand mouse{"drag nezumi drop2\n", "pen", &stages::Stage016::penok};
  const Errand frog{"drag kaeru drop1\n", "kami", &stages::Stage016::kamiok};
  const std::vector<Errand> orders[] = {{mouse, frog}, {frog, mouse}};
  for (const auto& order : orders) {
    SCOPED_TRACE(std::string("first ") + order[0].item);
    bootIntoStage(16);
    takeAnimals(true);
    for (size_t i = 0; i < order.size(); ++i) {
      const Errand& e = order[i];
      play(e.drag);
      wait(3.0);
      EXPECT_FALSE(stage().*e.flag) << "handed over before the scene ends";
      EXPECT_FALSE(active("DialogPanel"));
      EXPECT_FALSE(active("taku"));
      wait(0.6);
      ASSERT_TRUE(active("DialogPanel"));
      EXPECT_EQ(ui().getItemName, e.item);
      EXPECT_TRUE(stage().*e.flag);
      EXPECT_TRUE(active("taku"));
      EXPECT_FALSE(active("anim5") || active("anim7"));
      press("TapOKbtn");
      step(2);
      if (i == 0) {
        EXPECT_FALSE(active("DialogPanel")) << "nothing to combine with yet";
        EXPECT_EQ(bar(),
                  std::string(order[0].item == std::string("pen") ? "kaeru pen - -" : "kami nezumi - -"));
      }
    }
    ASSERT_TRUE(active("DialogPanel"));
    EXPECT_EQ(ui().getItemName, "ohuda");
    press("TapOKbtn");
    EXPECT_EQ(bar(), "ohuda - - -");
    EXPECT_FALSE(stage().penok || stage().kamiok);
  }
}

TEST_F(Stage016Test, TheWindowOpensForGoodAndThePaperLeavesThePondWithTheFrog) {
  EXPECT_FALSE(stage().mado);
  takeAnimals(true);
  EXPECT_TRUE(stage().mado);
  EXPECT_EQ(button("Tapmado"), nullptr) << "the open window offers nothing more to tap";
  play("drag kaeru drop1\nwait 3.6\npress TapOKbtn\n");
  EXPECT_TRUE(stage().mado);
  EXPECT_FALSE(active("anim6"));
  EXPECT_FALSE(active("paper6"));
  EXPECT_TRUE(active("openmado"));
}

}  // namespace
}  // namespace gametest
