// Stage 12: the four-item limit and its caution sign, the pen and paper that stay in the room, the
// slide whose look depends on the order of the blocks, and the toy chest that takes any of the four
// items it is given.
#include "stages/stage012.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class Stage012Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(12); }
  stages::Stage012& stage() { return stageController<stages::Stage012>(); }

  // The red and blue blocks are on sheet 1 (blue inside the shelf), the building mat and the toy
  // chest on sheet 2, the green block, the pen and the paper on sheet 3.
  static int sheetOf(const std::string& handler) {
    return handler == "Tapred" || handler == "Tapblue" ? 1 : 3;
  }
  // Taps HANDLER's object and closes every dialog that follows (the talisman's too).
  void take(const std::string& handler) {
    onSheet(sheetOf(handler));
    if (handler == "Tapblue" && !active("tanahuta")) press("Taptanahuta");
    press(handler);
    closeDialogs();
  }
  // Drags the bar's ITEM onto the target tagged TAG (on sheet 2).
  void drop(const std::string& item, const std::string& tag) {
    onSheet(2);
    for (int i = 1; i <= 4; ++i)
      if (slot(i).activeInHierarchy() && slot(i).get<items::DragScript>()->myName == item)
        return dragSlot(i, {target(tag)});
    ADD_FAILURE() << item << " is not in the bar: " << bar();
  }
  bool cautionShown() { return stage().tyuui->currentState() == "tyuuianimPlay" && active("tyuuiSign"); }
};

TEST_F(Stage012Test, AFullHandOnlyShowsTheCautionSign) {
  struct Case {
    const char* name;
    std::vector<std::string> before;  // pickups, and drops onto the mat written "drop:<item>"
    int held;                         // the count forced before the tap (-1: as the pickups leave it)
    std::string tap;
    bool caution;
    const char* bar;  // after the tap's dialogs are closed
    int heldAfter;
  };
  // clang-format off
  const Case cases[] = {
      {"four held: the pen spot", {"Tapred", "Tapblue", "Tapgreen", "Tapkami"}, -1, "Tappen", true,
       "redblock blueblock greenblock kami", 4},
      {"four held: the paper spot", {"Tapred", "Tapblue", "Tapgreen", "Tappen"}, -1, "Tapkami", true,
       "redblock blueblock greenblock pen", 4},
      // Pen and paper become one talisman, so no room runs out of hands with a block still in it;
      // the rule for blocks is the same one.
      {"four held: a block", {}, 4, "Tapred", true, "- - - -", 4},
      {"the paper spot once it is taken", {"Tappen", "Tapkami", "Tapred", "Tapblue", "Tapgreen"}, -1, "Tapkami",
       false, "ohuda redblock blueblock greenblock", 4},
      {"a placed block frees a hand", {"Tapred", "Tapblue", "Tapgreen", "Tapkami", "drop:redblock"}, -1,
       "Tappen", false, "ohuda blueblock greenblock -", 3},
      {"three held: the pen is taken", {"Tapred", "Tapblue", "Tapkami"}, -1, "Tappen", false,
       "redblock blueblock ohuda -", 3},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bootIntoStage(12);
    for (const std::string& a : c.before) {
      if (a.rfind("drop:", 0) == 0)
        drop(a.substr(5), "drop2");
      else
        take(a);
    }
    if (c.held >= 0) stage().nowitemNo = c.held;
    onSheet(sheetOf(c.tap));
    press(c.tap);
    EXPECT_EQ(cautionShown(), c.caution);
    if (c.caution) {
      EXPECT_FALSE(active("DialogPanel"));
      EXPECT_FALSE(c.tap == "Tapred" && !active("redblock")) << "a refused block stays in the room";
    }
    closeDialogs();
    EXPECT_EQ(bar(), c.bar);
    EXPECT_EQ(stage().nowitemNo, c.heldAfter);
    EXPECT_FALSE(active("anim5"));
  }
}

TEST_F(Stage012Test, TheCautionLeavesTheSpotAsItWas) {
  for (const char* h : {"Tapred", "Tapblue", "Tapgreen", "Tapkami"}) take(h);
  onSheet(3);
  press("Tappen");
  EXPECT_TRUE(cautionShown());
  EXPECT_FALSE(stage().penget || stage().penok);
  wait(2.0);
  EXPECT_FALSE(active("tyuuiSign"));
  // The sign plays again for every refused tap, and a refused tap never costs the stage.
  press("Tappen");
  EXPECT_TRUE(cautionShown());
  EXPECT_FALSE(active("anim5"));
  EXPECT_TRUE(active("taku"));
}

TEST_F(Stage012Test, ASecondGrabAtTheBrushCupKnocksItOver) {
  struct Case {
    const char* name;
    std::vector<std::string> before;
    bool gameOver;
  };
  const Case cases[] = {
      {"the pen still in the bar", {"Tappen"}, true},
      {"the pen in the bar and four held", {"Tappen", "Tapred", "Tapblue", "Tapgreen"}, true},
      {"after the talisman", {"Tappen", "Tapkami"}, true},
      {"after the talisman, four held", {"Tappen", "Tapkami", "Tapred", "Tapblue", "Tapgreen"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bootIntoStage(12);
    for (const std::string& h : c.before) take(h);
    EXPECT_TRUE(active("pen"));  // the cup stays in the room
    onSheet(3);
    press("Tappen");
    EXPECT_EQ(active("anim5"), c.gameOver);
    EXPECT_EQ(cautionShown(), !c.gameOver);
    EXPECT_FALSE(active("DialogPanel"));
    EXPECT_NE(active("taku"), c.gameOver);
  }
}

TEST_F(Stage012Test, TheSlideShowsTheOrderOfItsBlocksAndCompletesOnTheThird) {
  std::vector<std::string> order = {"blueblock", "greenblock", "redblock"};
  std::sort(order.begin(), order.end());
  do {
    std::string name = order[0] + ", " + order[1] + ", " + order[2];
    SCOPED_TRACE(name);
    bootIntoStage(12);
    for (const char* h : {"Tapred", "Tapblue", "Tapgreen"}) take(h);
    bool greenBeforeRed = std::find(order.begin(), order.end(), "greenblock") <
                          std::find(order.begin(), order.end(), "redblock");
    bool redDown = false, greenDown = false;
    for (size_t i = 0; i < order.size(); ++i) {
      drop(order[i], "drop2");
      redDown |= order[i] == "redblock";
      greenDown |= order[i] == "greenblock";
      EXPECT_EQ(active("OBJred"), redDown) << order[i];
      EXPECT_EQ(active("OBJgreen"), greenDown && redDown) << order[i];
      EXPECT_EQ(active("OBJgreen2"), greenDown && !redDown) << order[i];
      EXPECT_EQ(stage().greenblock2on, greenDown && greenBeforeRed) << order[i];
      bool complete = i == order.size() - 1;
      EXPECT_EQ(active("anim3"), complete) << order[i];
      EXPECT_EQ(active("OBJjim"), complete) << order[i];
      EXPECT_EQ(active("TapPoint1"), !complete) << order[i];
    }
    EXPECT_EQ(stage().nowitemNo, 0);
    EXPECT_FALSE(active("anim1"));
    EXPECT_FALSE(pm().menubutton->interactable);
    wait(3.1);
    // The completion scene gives the room back and the ghost stays out, playing on the slide.
    EXPECT_TRUE(active("taku"));
    EXPECT_TRUE(pm().menubutton->interactable);
    EXPECT_TRUE(active("anim3"));
    EXPECT_EQ(stage().tyuui->currentState(), "tyuuiidle");
    EXPECT_EQ(engine().find("anim3")->get<engine::Animator>()->currentState(), "asobu");
    EXPECT_FALSE(active("TapPoint1"));
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Stage012Test, WhatTheToyChestAndTheOtherPlacesDoWithADrop) {
  struct Case {
    const char* item;
    const char* tag;
    bool used;
    const char* outcome;  // the animation it starts, or "" for none
  };
  const Case cases[] = {
      {"ohuda", "drop3", true, "anim2"},
      {"redblock", "drop3", true, "anim2"},
      {"greenblock", "drop3", true, "anim2"},
      {"blueblock", "drop3", true, "anim2"},
      {"pen", "drop3", false, ""},
      {"kami", "drop3", false, ""},
      {"ohuda", "drop2", false, ""},
      {"redblock", "drop1", false, ""},
      {"pen", "drop2", false, ""},
      {"hanma", "drop3", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " on " + c.tag);
    bootIntoStage(12);
    EXPECT_EQ(stage().Swipe(c.item, c.tag), c.used);
    for (const char* anim : {"anim2", "anim3", "anim4", "anim5"})
      EXPECT_EQ(active(anim), std::string(anim) == c.outcome) << anim;
    EXPECT_EQ(active("ritu"), std::string(c.outcome).empty());
    EXPECT_FALSE(stage().redblockon || stage().greenblockon || stage().blueblockon);
  }
}

TEST_F(Stage012Test, RetryPutsTheBlocksBackAndForgetsWhatWasTaken) {
  take("Tappen");
  take("Tapred");
  drop("redblock", "drop2");
  press("StageMenuPanelON");
  press("retrystage");
  step();
  EXPECT_EQ(bar(), "- - - -");
  EXPECT_FALSE(stage().penget || stage().penok || stage().redblockon);
  EXPECT_EQ(stage().nowitemNo, 0);
  EXPECT_FALSE(active("OBJred"));
  EXPECT_TRUE(active("redblock"));
  onSheet(3);
  press("Tappen");
  EXPECT_TRUE(active("DialogPanel"));
  EXPECT_FALSE(active("anim5"));
}

}  // namespace
}  // namespace gametest
