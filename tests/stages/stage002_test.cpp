// Stage 2: the paper stack that gives one sheet, the cupboard that hides the pen, the trap box,
// and outcome scenes that keep presses away from the room beneath them.
#include "stages/stage002.h"

#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class Stage002Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(2); }
  stages::Stage002& stage() { return stageController<stages::Stage002>(); }
  void take(const char* handler) {
    press(handler);
    closeDialogs();
  }
  void makeTalisman() {
    take("Tapkami");
    press("tap1event");
    take("Tappen");
    ASSERT_EQ(bar(), "ohuda - - -");
  }
  void toSheet(int sheet) {
    while (pm().SheetNo < sheet) press("RightButtonON");
    while (pm().SheetNo > sheet) press("LeftButtonON");
  }
  bool reachesBlocker(engine::Vec2 at) { return hitAt(at).find("InputBlocker") != std::string::npos; }
};

TEST_F(Stage002Test, ThePaperStackGivesASingleSheet) {
  for (bool afterTalisman : {false, true}) {
    SCOPED_TRACE(afterTalisman ? "after the talisman" : "right after the first sheet");
    bootIntoStage(2);
    if (afterTalisman)
      makeTalisman();
    else
      take("Tapkami");
    std::string held = bar();
    toSheet(1);
    size_t mark = traceSize();
    press("Tapkami");
    EXPECT_FALSE(active("DialogPanel"));
    EXPECT_FALSE(tracedSince(mark, "se play SE/itemget"));
    step(2);
    EXPECT_EQ(bar(), held);
    EXPECT_TRUE(active("kami"));  // the stack stays in the room
  }
}

TEST_F(Stage002Test, ThePenIsOnlyReachableOnceTheCupboardIsOpen) {
  EXPECT_EQ(button("Tappen"), nullptr);
  press("tap1event");
  EXPECT_TRUE(stage().tap1->activeSelf());
  // Tapping the open cupboard around the pen opens it again and nothing else.
  click(stage().tap1->worldRect().center + engine::Vec2{1.4f, -1.0f});
  EXPECT_TRUE(stage().tap1->activeSelf());
  EXPECT_FALSE(active("DialogPanel"));
  take("Tappen");
  EXPECT_EQ(bar(), "pen - - -");
  EXPECT_FALSE(active("item002"));
}

TEST_F(Stage002Test, PenAndPaperCombineInEitherOrderOnceTheSecondDialogCloses) {
  for (bool paperFirst : {true, false}) {
    SCOPED_TRACE(paperFirst ? "paper first" : "pen first");
    bootIntoStage(2);
    press("tap1event");
    for (const char* h : paperFirst ? std::vector<const char*>{"Tapkami", "Tappen"}
                                    : std::vector<const char*>{"Tappen", "Tapkami"}) {
      toSheet(std::string(h) == "Tapkami" ? 1 : 2);
      press(h);
      press("TapOKbtn");
    }
    step();
    EXPECT_EQ(ui().getItemName, "ohuda");
    EXPECT_TRUE(active("DialogPanel"));
    press("TapOKbtn");
    EXPECT_EQ(bar(), "ohuda - - -");
  }
}

TEST_F(Stage002Test, DropsWithoutARuleChangeNothing) {
  take("Tapkami");
  dragSlot(1, {target("drop1")});
  EXPECT_EQ(bar(), "kami - - -");
  EXPECT_FALSE(stage().anim3->activeSelf());
  for (auto [item, tag] : {std::pair{"kami", "drop1"}, {"pen", "drop1"}, {"ohuda", "drop2"}})
    EXPECT_FALSE(stage().Swipe(item, tag)) << item << " on " << tag;
  EXPECT_EQ(engine().prefs().getInt("clear"), 1);
}

TEST_F(Stage002Test, OutcomeScenesSwallowPressesMeantForTheRoom) {
  // The trap on sheet 2 plays over the open cupboard: its pen must not be picked up meanwhile.
  toSheet(2);
  press("tap1event");
  engine::Vec2 pen = button("Tappen")->object().worldRect().center;
  press("GAMEOVERanimon");
  EXPECT_TRUE(reachesBlocker(pen));
  click(pen);
  EXPECT_FALSE(active("DialogPanel"));
  EXPECT_FALSE(stage().penok);

  // The clear on sheet 1 plays over the paper stack.
  bootIntoStage(2);
  makeTalisman();
  toSheet(1);
  engine::Vec2 paper = button("Tapkami")->object().worldRect().center;
  dragSlot(1, {target("drop1")});
  ASSERT_TRUE(stage().anim3->activeSelf());
  EXPECT_TRUE(reachesBlocker(paper));
  wait(3.2);
  EXPECT_TRUE(active("StageClear(Clone)"));
  EXPECT_FALSE(traced("spawn Prefabs/RESULT/GameOver"));
}

TEST_F(Stage002Test, RetryPutsTheSheetBackWithinReach) {
  take("Tapkami");
  press("StageMenuPanelON");
  press("retrystage");
  step();
  EXPECT_FALSE(stage().kamiget);
  press("Tapkami");
  EXPECT_TRUE(active("DialogPanel"));
  EXPECT_EQ(ui().getItemName, "kami");
}

}  // namespace
}  // namespace gametest
