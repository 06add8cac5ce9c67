// Scene objects: lookup, activity in the hierarchy, transforms, parenting and destruction.
#include <gtest/gtest.h>

#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Vec3;

// Builds small scene trees in the engine supplied by the fixture, changes or destroys objects, and
// reads back lookups, positions and recorded component calls. A destroy request is only a mark
// until engine.step() finishes a frame, so the destruction tests assert on both sides of a step.
// Objects made with probed() record their lifecycle calls, which callsOf() selects by name; the
// number after the @ is 0 before the first step and 1 during it.
class ObjectTest : public EngineTest {};

TEST_F(ObjectTest, FindReturnsTheFirstActiveObjectInSceneOrder) {
  GameObject& a = engine.createObject("A");
  GameObject& first = engine.createObject("X", &a);
  GameObject& second = engine.createObject("X");
  // The match nested under A comes before the later root of the same name, so nesting does not
  // push an object behind the roots.
  EXPECT_EQ(engine.find("X"), &first);
  first.setActive(false);
  EXPECT_EQ(engine.find("X"), &second);
  first.setActive(true);
  a.setActive(false);  // an active object under an inactive parent is not found
  EXPECT_TRUE(first.activeSelf());
  EXPECT_FALSE(first.activeInHierarchy());
  EXPECT_EQ(engine.find("X"), &second);
  // Now both candidates are out, one through its parent and the other by its own flag, so the
  // lookup gives null.
  second.setActive(false);
  EXPECT_EQ(engine.find("X"), nullptr);
  EXPECT_EQ(engine.find("A"), nullptr);
}

TEST_F(ObjectTest, ChildLookupFindsInactiveChildrenAndPaths) {
  GameObject& root = engine.createObject("StageMove");
  GameObject& sheet = engine.createObject("sheet1", &root);
  GameObject& pen = engine.createObject("pen", &sheet);
  sheet.setActive(false);
  EXPECT_EQ(root.findChild("sheet1"), &sheet);
  EXPECT_EQ(root.findChild("sheet1/pen"), &pen);
  EXPECT_EQ(sheet.findChild("pen"), &pen);
  EXPECT_EQ(root.findChild("pen"), nullptr);  // only direct children by name
  EXPECT_EQ(root.findChild("sheet1/paper"), nullptr);
  EXPECT_EQ(root.findChild("sheet2/pen"), nullptr);
  // The pen's own flag is still on, but its parent sheet is off. The scene-wide lookup respects
  // that, while findChild() above does not.
  EXPECT_EQ(engine.find("pen"), nullptr);
  EXPECT_EQ(pen.path(), "StageMove/sheet1/pen");
}

TEST_F(ObjectTest, WorldPositionFollowsParentPositionAndScale) {
  GameObject& parent = engine.createObject("parent");
  parent.setLocalPosition({1, 2, 0});
  parent.setLocalScale({2, 3});
  GameObject& child = engine.createObject("child", &parent);
  child.setLocalPosition({1, 1, 0});
  // World position is the parent's position plus its scale times the local position: x = 1 + 2*1 =
  // 3, y = 2 + 3*1 = 5.
  EXPECT_EQ(child.worldPosition(), (Vec3{3, 5, 0}));
  EXPECT_EQ(child.worldScale(), (engine::Vec2{2, 3}));
  // Setting a world position runs the same formula backwards: x = (5 - 1) / 2 = 2, y = (-1 - 2) /
  // 3 = -1.
  child.setWorldPosition({5, -1, 0});
  EXPECT_EQ(child.localPosition(), (Vec3{2, -1, 0}));
  child.setSize({1, 2});
  engine::Rect r = child.worldRect();
  EXPECT_EQ(r.center, (engine::Vec2{5, -1}));
  // The size is multiplied by the world scale, 1*2 by 2*3, and the rectangle is centred on the
  // world position.
  EXPECT_EQ(r.size, (engine::Vec2{2, 6}));
}

TEST_F(ObjectTest, ReparentingKeepsTheWorldPositionAndUpdatesActivity) {
  GameObject& hidden = engine.createObject("hidden");
  hidden.setLocalPosition({10, 0, 0});
  hidden.setActive(false);
  GameObject& item = probed("item", "item");
  item.setLocalPosition({3, 4, 0});
  item.setParent(&hidden);
  EXPECT_EQ(item.parent(), &hidden);
  // Staying at x = 3 under a parent at x = 10 means the local x has to become -7.
  EXPECT_EQ(item.worldPosition(), (Vec3{3, 4, 0}));
  EXPECT_FALSE(item.activeInHierarchy());
  // Moving under an inactive parent disables the component once, although the item's own flag was
  // not touched.
  EXPECT_EQ(callsOf("item.disable").size(), 1u);
  item.setParent(nullptr);
  // A null parent turns the item back into a root, placed after the existing ones.
  EXPECT_EQ(engine.roots().back().get(), &item);
  EXPECT_TRUE(item.activeInHierarchy());
  EXPECT_EQ(item.worldPosition(), (Vec3{3, 4, 0}));
}

// Destroys its target in update(); the next component in the frame still finds the target.
class Destroyer : public engine::Component {
 public:
  std::string target;
  Destroyer() { wantUpdates(); }
  void update() override {
    // After the frame that removes the target the lookup gives null, and later updates do nothing.
    if (auto* t = tryFind(target)) destroy(*t);
  }
};

class Seeker : public engine::Component {
 public:
  std::string target;
  std::vector<bool> seen;
  Seeker() { wantUpdates(); }
  void update() override { seen.push_back(tryFind(target) != nullptr); }
};

TEST_F(ObjectTest, DestructionTakesEffectAtTheEndOfTheFrame) {
  engine.registry().add<Destroyer>("Destroyer");
  engine.registry().add<Seeker>("Seeker");
  GameObject& victim = probed("victim", "victim");
  probed("child", "child", &victim);
  GameObject& host = engine.createObject("host");
  // Must be added before the Seeker: its update then runs first, so the Seeker's first lookup
  // happens after the destroy request.
  engine.addComponent<Destroyer>(host).target = "victim";
  Seeker& seeker = engine.addComponent<Seeker>(host);
  seeker.target = "victim";

  engine.step();
  EXPECT_EQ(seeker.seen, (std::vector<bool>{true}));  // destroyed this frame, still there
  EXPECT_EQ(engine.find("victim"), nullptr);
  EXPECT_EQ(engine.find("child"), nullptr);
  EXPECT_EQ(engine.roots().size(), 1u);
  // The victim's own update ran before the destroyer's; then disable before destroy, child too.
  EXPECT_EQ(callsOf("victim."),
            (std::vector<std::string>{"victim.awake@0", "victim.enable@0", "victim.start@1",
                                      "victim.update@1", "victim.disable@1", "victim.destroy@1"}));
  EXPECT_EQ(callsOf("child.destroy"), (std::vector<std::string>{"child.destroy@1"}));
  engine.step();
  EXPECT_EQ(seeker.seen, (std::vector<bool>{true, false}));
}

TEST_F(ObjectTest, DestroyedObjectStaysFindableUntilTheFrameEnds) {
  GameObject& parent = engine.createObject("parent");
  GameObject& child = probed("child", "child", &parent);
  engine.destroy(child);
  EXPECT_TRUE(child.destroyPending());
  EXPECT_EQ(engine.find("child"), &child);
  EXPECT_EQ(parent.findChild("child"), &child);
  engine.destroy(child);  // twice is harmless
  engine.step();
  EXPECT_EQ(parent.findChild("child"), nullptr);
  EXPECT_TRUE(parent.children().empty());
  // It was created this frame and destroyed before it started or updated.
  EXPECT_EQ(callsOf("child."), (std::vector<std::string>{"child.awake@0", "child.enable@0", "child.disable@1",
                                                         "child.destroy@1"}));
}

TEST_F(ObjectTest, FindLiveSkipsWhatIsDestroyedThisFrame) {
  GameObject& doomed = engine.createObject("X");
  probed("child", "child", &doomed);
  GameObject& kept = engine.createObject("X");
  engine.destroy(doomed);
  EXPECT_EQ(engine.find("X"), &doomed);
  EXPECT_EQ(engine.findLive("X"), &kept);
  // The child was not marked itself; a marked ancestor is enough to exclude it.
  EXPECT_EQ(engine.findLive("child"), nullptr);  // inside the doomed tree
  engine.step();
  EXPECT_EQ(engine.find("X"), &kept);
  EXPECT_EQ(engine.findLive("X"), &kept);
}

TEST_F(ObjectTest, DestroyingAChildAndItsParentFreesBothOnce) {
  GameObject& parent = probed("parent", "parent");
  GameObject& child = probed("child", "child", &parent);
  // The child is now due twice, by its own mark and as part of its parent's tree, yet must get a
  // single destroy call.
  engine.destroy(child);
  engine.destroy(parent);
  engine.step();
  EXPECT_TRUE(engine.roots().empty());
  EXPECT_EQ(callsOf("parent.destroy").size(), 1u);
  EXPECT_EQ(callsOf("child.destroy").size(), 1u);
}

TEST_F(ObjectTest, ComponentsAreFoundByTypeAndByClassName) {
  GameObject& obj = engine.createObject("obj");
  Probe& p = engine.addComponent<Probe>(obj);
  EXPECT_EQ(obj.get<Probe>(), &p);
  EXPECT_EQ(obj.getByClassName("Probe"), &p);
  EXPECT_EQ(obj.getByClassName("Button"), nullptr);
  EXPECT_EQ(engine.liveComponent(p.id()), &p);
  // Copied out first, because the component reference is no longer valid after the step.
  uint64_t id = p.id();
  engine.destroy(obj);
  engine.step();
  EXPECT_EQ(engine.liveComponent(id), nullptr);
}

}  // namespace
}  // namespace enginetest
