// Box triggers: a moving trigger reports contact enter and leave with fixed, tagged ones.
#include "engine/trigger.h"

#include <gtest/gtest.h>

#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

using engine::GameObject;
using Calls = std::vector<std::string>;

// Moves one box trigger, the slot, over fixed ones and compares the contacts its probe logs, each
// with the target's tag and the frame. The constructor builds the room, runs frame 1 and clears
// the log, so the first moveSlot() of a test is frame 2. Contacts are worked out during a step: a
// change of position, enabled state or visibility shows in the log only after the next one.
class TriggerTest : public EngineTest {
 protected:
  TriggerTest() {
    writeTemplate("Room", R"({"name": "Room", "children": [
      {"name": "slot", "pos": [-3, 0], "size": [1, 1],
       "components": [{"type": "Probe", "label": "slot"}, {"type": "BoxTrigger", "moving": true}]},
      {"name": "drawer", "tag": "drop1", "pos": [3, 0], "size": [2, 2], "components": [{"type": "BoxTrigger"}]},
      {"name": "shelf", "tag": "drop2", "pos": [3, 5], "size": [1, 1],
       "components": [{"type": "BoxTrigger", "size": [4, 0.5], "offset": [0, -1]}]}]})");
    room = &engine.instantiate("Room");
    slot = room->findChild("slot");
    steps(1);
    calls().clear();
  }
  // Moves the slot to (X, Y) and runs a frame.
  void moveSlot(float x, float y) {
    slot->setWorldPosition({x, y, 0});
    engine.step();
  }
  static Calls contacts() {
    Calls out;
    for (auto& c : calls())
      if (c.find(".enter ") != std::string::npos || c.find(".exit ") != std::string::npos) out.push_back(c);
    return out;
  }
  // The name must be that of an object in the room with a BoxTrigger, as both pointers are
  // followed unchecked.
  engine::BoxTrigger& trigger(const std::string& name) {
    return *room->findChild(name)->get<engine::BoxTrigger>();
  }

  GameObject* room = nullptr;
  GameObject* slot = nullptr;
};

TEST_F(TriggerTest, MovingTriggerReportsEnterOnceAndLeave) {
  // Frame 2, still apart. The enter comes in frame 3, frames 4 and 5 stay inside and log nothing,
  // and the exit comes in frame 6.
  moveSlot(0, 0);
  moveSlot(2.4f, 0);  // the rectangles overlap: |2.4 - 3| * 2 < 1 + 2
  moveSlot(3, 0);
  moveSlot(3.2f, 0.3f);
  moveSlot(-3, 0);
  EXPECT_EQ(contacts(), (Calls{"slot.enter drop1@3", "slot.exit drop1@6"}));
  EXPECT_FALSE(trigger("slot").touching(trigger("drawer")));
}

TEST_F(TriggerTest, EdgesThatOnlyTouchAreNoContact) {
  moveSlot(1.5f, 0);  // |1.5 - 3| * 2 == 1 + 2
  EXPECT_TRUE(contacts().empty());
}

TEST_F(TriggerTest, TriggerSizeAndOffsetReplaceTheObjectRectangle) {
  // The shelf's area is centred on (3, 4) and reaches up to y = 4.25, while the slot's lower edge
  // is at 4.5.
  moveSlot(3, 5);  // on the shelf object's centre, but its area lies one unit below
  EXPECT_TRUE(contacts().empty());
  // The slot now spans x 4 to 5, within the area's 1 to 5 but outside the object's own 2.5 to 3.5.
  moveSlot(4.5f, 4);
  EXPECT_EQ(contacts(), (Calls{"slot.enter drop2@3"}));
}

TEST_F(TriggerTest, LeavingOneTargetForAnotherReportsBothInOrder) {
  engine::Rect shelf = trigger("shelf").worldRect();
  moveSlot(3, 0);
  moveSlot(shelf.center.x, shelf.center.y);
  // Both changes fall in frame 3, and the exit is reported before the enter.
  EXPECT_EQ(contacts(), (Calls{"slot.enter drop1@2", "slot.exit drop1@3", "slot.enter drop2@3"}));
}

TEST_F(TriggerTest, DisabledTriggerTouchesNothing) {
  trigger("drawer").setEnabled(false);
  moveSlot(3, 0);
  EXPECT_TRUE(contacts().empty());
  trigger("drawer").setEnabled(true);
  // The slot has not moved since frame 2; enabling the target is enough to start the contact.
  engine.step();
  trigger("drawer").setEnabled(false);  // disabled while touched: the contact ends
  engine.step();
  EXPECT_EQ(contacts(), (Calls{"slot.enter drop1@3", "slot.exit drop1@4"}));
}

TEST_F(TriggerTest, DisabledMovingTriggerTouchesNothing) {
  trigger("slot").setEnabled(false);
  moveSlot(3, 0);
  EXPECT_TRUE(contacts().empty());
}

TEST_F(TriggerTest, HiddenTargetTouchesNothing) {
  room->findChild("drawer")->setActive(false);
  moveSlot(3, 0);
  EXPECT_TRUE(contacts().empty());
  room->findChild("drawer")->setActive(true);
  engine.step();
  EXPECT_EQ(contacts(), (Calls{"slot.enter drop1@3"}));
}

TEST_F(TriggerTest, DestroyedTargetEndsTheContact) {
  moveSlot(3, 0);
  engine.destroy(*room->findChild("drawer"));
  // The exit still carries the tag of the destroyed drawer. Coming back to the same place later
  // touches nothing.
  engine.step();
  moveSlot(-3, 0);
  moveSlot(3, 0);
  EXPECT_EQ(contacts(), (Calls{"slot.enter drop1@2", "slot.exit drop1@3"}));
  EXPECT_EQ(engine.errorCount(), 0);
}

TEST_F(TriggerTest, FixedTriggersDoNotTouchEachOther) {
  GameObject& other = engine.createObject("other");
  other.setTag("drop3");
  other.setActive(false);
  // With its own probe, this object would log a contact with the drawer, which lies at the same
  // place. Neither of them is moving, so there is none.
  engine.addComponent<Probe>(other).label = "other";
  engine.addComponent<engine::BoxTrigger>(other);
  other.setWorldPosition({3, 0, 0});
  other.setActive(true);
  steps(2);
  EXPECT_TRUE(contacts().empty());
}

}  // namespace
}  // namespace enginetest
