// Dragging a bar item: the target it remembers, the spring back, a used item leaving the bar, and the
// dispatch to the current stage's controller.
#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class DragScriptTest : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(1); }


  // Adds a fixed trigger area tagged TAG to the stage at a world point.
  void addTarget(const std::string& tag, engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject& t = engine().createObject("target-" + tag, engine().find("stage1(Clone)"));
    t.setTag(tag);
    t.setLocalPosition({at.x, at.y, 0});
    t.setSize(size);
    engine().addComponent<engine::BoxTrigger>(t);
  }

  items::DragScript& drag(int i) { return *slot(i).get<items::DragScript>(); }

  // Presses slot I (the drag begins with the first move).
  void hold(int i) {
    engine().input().pointerDown(engine().camera().worldToScreen(slot(i).worldRect().center));
    step();
  }
  // Moves the held finger along PATH, a couple of frames per point.
  void moveThrough(const std::vector<engine::Vec2>& path) {
    for (engine::Vec2 p : path) {
      engine().input().pointerMove(engine().camera().worldToScreen(p));
      step(2);
    }
  }
  void release(engine::Vec2 at) {
    engine().input().pointerUp(engine().camera().worldToScreen(at));
    step();
  }
};

TEST_F(DragScriptTest, ADropOnNothingSendsTheItemBack) {
  give("hat");
  engine::Vec3 home = slot(1).worldPosition();
  dragSlot(1, {{-2, 3}, {-3.5, 6.5}});
  EXPECT_EQ(slot(1).worldPosition(), home);
  EXPECT_EQ(bar(), "hat - - -");
}

TEST_F(DragScriptTest, TheMostRecentTargetWinsAndLeavingItClearsIt) {
  give("hat");
  addTarget("point1", {0, 3}, {6, 3});      // a wide area A
  addTarget("point2", {0, 3}, {1.5, 1.5});  // a small area B inside A
  hold(1);
  moveThrough({{-2.5, 3}});
  EXPECT_EQ(drag(1).receivingObjTag, "point1");
  moveThrough({{0, 3}});
  EXPECT_EQ(drag(1).receivingObjTag, "point2");
  moveThrough({{2.5, 3}});  // out of B, still over A: A's tag is not restored
  EXPECT_FALSE(drag(1).receivingObjTag.has_value());
  release({2.5, 3});
  EXPECT_EQ(bar(), "hat - - -");
}

TEST_F(DragScriptTest, LeavingAnotherTargetKeepsTheStoredTag) {
  give("hat");
  addTarget("point1", {-2, 3}, {2, 2});
  addTarget("point2", {-0.5, 3}, {2, 2});  // overlaps point1 around x = -1
  hold(1);
  moveThrough({{-2.5, 3}, {-1, 3}});
  EXPECT_EQ(drag(1).receivingObjTag, "point2");
  moveThrough({{0.2, 3}});  // leaves point1 only
  EXPECT_EQ(drag(1).receivingObjTag, "point2");
  release({0.2, 3});
}

TEST_F(DragScriptTest, AnAcceptedDropFreesTheSlotForTheNextItem) {
  give("ohuda");
  give("hat");
  engine::Vec3 home = slot(1).worldPosition();
  dragSlot(1, {target("drop1")});
  EXPECT_EQ(bar(), "- hat - -");
  EXPECT_TRUE(drag(1).myName.empty());
  EXPECT_FALSE(drag(1).receivingObjTag.has_value());
  EXPECT_EQ(slot(1).worldPosition(), home);
  give("pen");
  EXPECT_EQ(bar(), "pen hat - -");
}

TEST_F(DragScriptTest, ADropTheStageDoesNotKnowStaysInTheBar) {
  give("hat");
  give("ohuda");
  dragSlot(1, {target("drop1")});  // the hat on the jar means nothing
  EXPECT_EQ(bar(), "hat ohuda - -");
  EXPECT_EQ(engine().prefs().getInt("clear"), 0);
}

TEST_F(DragScriptTest, TheLockedBarCannotBeDragged) {
  give("ohuda");
  pm().buttonOff();
  step();
  dragSlot(1, {target("drop1")});
  EXPECT_EQ(bar(), "ohuda - - -");
  EXPECT_EQ(engine().prefs().getInt("clear"), 0);
}

TEST_F(DragScriptTest, ADropGoesToTheControllerOnStageManagerAndNoneThereIsAClearError) {
  give("ohuda");
  engine::GameObject* manager = engine().find("StageManager");
  ASSERT_NE(manager, nullptr);
  manager->setName("Elsewhere");  // the "StageManager" found now is one without a controller
  engine().createObject("StageManager");
  int errors = engine().errorCount();
  engine::Vec3 home = slot(1).worldPosition();
  dragSlot(1, {target("drop1")});
  EXPECT_EQ(engine().errorCount(), errors + 1);
  EXPECT_TRUE(traced("StageManager: no stage controller to take the drop"));
  EXPECT_EQ(slot(1).worldPosition(), home);  // the slot is put back
  EXPECT_EQ(bar(), "ohuda - - -");
  EXPECT_EQ(engine().prefs().getInt("clear"), 0);
}

}  // namespace
}  // namespace gametest
