// The component life cycle: creation when first active, first frame before the first update, once;
// enable and disable; destruction; application pause; scene reload.
#include <gtest/gtest.h>

#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

using engine::GameObject;
using Calls = std::vector<std::string>;

class LifecycleTest : public EngineTest {};

// A probe that remembers the field value it saw in awake().
class FieldReader : public Probe {
 public:
  // -1 is neither the field's default 0 nor the 7 in the template, so a missing awake() and one
  // that runs too early give different failures.
  int seenInAwake = -1;
  // Passes on to Probe::awake(), or the log would lack its "awake" entry.
  void awake() override {
    seenInAwake = value;
    Probe::awake();
  }
  // Probe::bind() takes a binder for Probe, so the inherited fields are listed again for this
  // class.
  static void bind(engine::ClassBinder<FieldReader>& b) {
    b.field("label", &Probe::label).field("value", &Probe::value);
  }
};

TEST_F(LifecycleTest, InstantiationWakesActiveComponentsAfterTheirFieldsAreSet) {
  engine.registry().add<FieldReader>("FieldReader");
  writeTemplate("Box",
                R"({"name": "Box", "components": [{"type": "FieldReader", "label": "root", "value": 7}],
    "children": [{"name": "lid", "components": [{"type": "Probe", "label": "lid"}]},
                 {"name": "hidden", "active": false, "components": [{"type": "Probe", "label": "hidden"}]}]})");
  GameObject& box = engine.instantiate("Box");
  EXPECT_EQ(box.get<FieldReader>()->seenInAwake, 7);
  // Awake and enable come as a pair for one component before the next is woken, parent before
  // child. The inactive "hidden" logs nothing.
  EXPECT_EQ(calls(), (Calls{"root.awake@0", "root.enable@0", "lid.awake@0", "lid.enable@0"}));
  calls().clear();
  steps(2);
  // Within a frame the starts run for both components before the first update does, so an update
  // can rely on its neighbours having started.
  EXPECT_EQ(calls(), (Calls{"root.start@1", "lid.start@1", "root.update@1", "lid.update@1", "root.update@2",
                            "lid.update@2"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeAndStartWhenFirstActive) {
  GameObject& panel = probed("panel", "panel", nullptr, false);
  steps(3);
  EXPECT_TRUE(calls().empty());
  panel.setActive(true);
  // Awake and enable run inside setActive(), still in frame 3; start waits for the next step.
  EXPECT_EQ(calls(), (Calls{"panel.awake@3", "panel.enable@3"}));
  steps(1);
  EXPECT_EQ(callsOf("panel.start"), (Calls{"panel.start@4"}));
  EXPECT_EQ(callsOf("panel.update"), (Calls{"panel.update@4"}));
}

TEST_F(LifecycleTest, ChildWakesWhenItsParentIsShown) {
  GameObject& parent = engine.createObject("parent");
  parent.setActive(false);
  probed("child", "child", &parent);
  EXPECT_TRUE(calls().empty());  // active itself, but not in the hierarchy
  parent.setActive(true);
  EXPECT_EQ(calls(), (Calls{"child.awake@0", "child.enable@0"}));
}

// The two steps while hidden leave no entries. Showing the object at frame 3 logs enable but no
// second awake or start, and updates go on at frame 4.
TEST_F(LifecycleTest, StartRunsOnceAndHiddenComponentsSkipUpdates) {
  GameObject& obj = probed("obj", "obj");
  steps(1);
  obj.setActive(false);
  steps(2);
  obj.setActive(true);
  steps(1);
  EXPECT_EQ(calls(), (Calls{"obj.awake@0", "obj.enable@0", "obj.start@1", "obj.update@1", "obj.disable@1",
                            "obj.enable@3", "obj.update@4"}));
}

// Being woken and being started are separate: awake ran at frame 0, but the start stays pending
// through the hidden frames 1 and 2 and comes with frame 3.
TEST_F(LifecycleTest, ComponentHiddenBeforeItsFirstFrameStartsWhenShownAgain) {
  GameObject& obj = probed("obj", "obj");
  obj.setActive(false);
  steps(2);
  EXPECT_TRUE(callsOf("obj.start").empty());
  obj.setActive(true);
  steps(1);
  EXPECT_EQ(callsOf("obj.start"), (Calls{"obj.start@3"}));
  EXPECT_EQ(callsOf("obj.update"), (Calls{"obj.update@3"}));
}

// Creates a probed object from its own update() on the second frame.
class Spawner : public engine::Component {
 public:
  Spawner() { wantUpdates(); }
  void update() override {
    // Acts in one frame alone, so the test gets a single object.
    if (engine().frame() != 2) return;
    GameObject& obj = engine().createObject("late");
    // Hidden while the probe is added, so that awake() logs the label "late" and not the default
    // "probe".
    obj.setActive(false);
    engine().addComponent<Probe>(obj).label = "late";
    obj.setActive(true);
  }
};

TEST_F(LifecycleTest, ComponentCreatedDuringAFrameStartsAtTheNextOne) {
  engine.registry().add<Spawner>("Spawner");
  engine.addComponent<Spawner>(engine.createObject("spawner"));
  steps(3);
  // There is no "late.update@2": the frame that creates a component does not update it, although
  // it is awake by then.
  EXPECT_EQ(calls(), (Calls{"late.awake@2", "late.enable@2", "late.start@3", "late.update@3"}));
}

TEST_F(LifecycleTest, ComponentAddedToAnActiveObjectWakesAtOnce) {
  GameObject& obj = engine.createObject("obj");
  steps(1);
  // awake() runs inside addComponent(), before a label could be set, which is why the log below
  // says "probe".
  Probe& p = engine.addComponent<Probe>(obj);
  EXPECT_TRUE(p.awoken());
  EXPECT_FALSE(p.started());
  steps(1);
  EXPECT_TRUE(p.started());
  EXPECT_EQ(calls(), (Calls{"probe.awake@1", "probe.enable@1", "probe.start@2", "probe.update@2"}));
}

TEST_F(LifecycleTest, ApplicationPauseReachesActiveComponentsOnly) {
  probed("a", "a");
  probed("never", "never", nullptr, false);  // never woken
  GameObject& b = probed("b", "b");
  GameObject& hidden = probed("hidden", "hidden");
  hidden.setActive(false);  // woken, then hidden
  probed("child", "child", &b);
  // Removes the awake, enable and disable entries of the setup.
  calls().clear();
  engine.setApplicationPaused(true);
  engine.setApplicationPaused(false);
  EXPECT_EQ(calls(),
            (Calls{"a.pause@0", "b.pause@0", "child.pause@0", "a.resume@0", "b.resume@0", "child.resume@0"}));
}

TEST_F(LifecycleTest, ErrorInACallbackIsReportedAndTheFrameGoesOn) {
  struct Faulty : engine::Component {
    Faulty() { wantUpdates(); }
    void update() override { throw engine::EngineError("broken on purpose"); }
  };
  engine.registry().add<Faulty>("Faulty");
  engine.addComponent<Faulty>(engine.createObject("faulty"));
  probed("after", "after");
  steps(2);
  // One error for each of the two frames: a component that throws is called again in the next
  // frame.
  EXPECT_EQ(engine.errorCount(), 2);
  EXPECT_EQ(callsOf("after.update").size(), 2u);
  EXPECT_EQ(engine.trace().lines().front(), "error broken on purpose");
}

TEST_F(LifecycleTest, SceneReloadKeepsMarkedRootsAndBuildsTheSceneAgain) {
  assets.write("Scenes/Test.json", R"({"objects": [
    {"name": "world", "components": [{"type": "Probe", "label": "world"}]},
    {"name": "keeper", "components": [{"type": "Probe", "label": "keeper"}]}]})");
  engine.loadScene("Scenes/Test");
  GameObject* firstWorld = engine.find("world");
  GameObject* keeper = engine.find("keeper");
  ASSERT_TRUE(firstWorld && keeper);
  // Keeps the root object itself, children and components included; it does not stop the scene
  // file from making another "keeper".
  engine.keepAcrossLoads(*keeper);
  steps(1);
  calls().clear();
  engine.reloadScene("Scenes/Test");
  EXPECT_EQ(engine.find("world"), firstWorld);  // still there until the frame ends
  // The old world is destroyed and the new one woken within this one step, hence "@2" for both.
  steps(1);
  EXPECT_EQ(callsOf("world.destroy"), (Calls{"world.destroy@2"}));
  EXPECT_EQ(callsOf("world.awake"), (Calls{"world.awake@2"}));
  EXPECT_TRUE(callsOf("keeper.destroy").empty());
  int keepers = 0, worlds = 0;
  for (auto& r : engine.roots()) {
    keepers += r->name() == "keeper";
    worlds += r->name() == "world";
  }
  // The kept root stays; the scene's new "keeper" is there too (its own code decides what to do).
  EXPECT_EQ(keepers, 2);
  EXPECT_EQ(worlds, 1);
  // With two of that name, find() returns the kept one.
  EXPECT_EQ(engine.find("keeper"), keeper);
}

// Reloads the scene from its own update(): the objects it walks must stay valid for the frame.
class Reloader : public engine::Component {
 public:
  Reloader() { wantUpdates(); }
  void update() override {
    // The new scene holds a Reloader too; without the frame test it would ask for a reload in
    // every frame.
    if (engine().frame() == 1) engine().reloadScene("Scenes/Reload");
  }
};

// The Reloader is on the first root, so the reload is asked for while "second" is still waiting
// for its update.
TEST_F(LifecycleTest, SceneReloadFromAnUpdateFinishesTheFrameFirst) {
  engine.registry().add<Reloader>("Reloader");
  assets.write("Scenes/Reload.json", R"({"objects": [
    {"name": "first", "components": [{"type": "Reloader"}, {"type": "Probe", "label": "first"}]},
    {"name": "second", "components": [{"type": "Probe", "label": "second"}]}]})");
  engine.loadScene("Scenes/Reload");
  steps(2);
  EXPECT_EQ(engine.errorCount(), 0);
  // Frame 1: "second" starts, then goes with the old scene before its update; its successor
  // wakes at the end of frame 1 and starts with frame 2.
  EXPECT_EQ(callsOf("second."), (Calls{"second.awake@0", "second.enable@0", "second.start@1",
                                       "second.disable@1", "second.destroy@1", "second.awake@1",
                                       "second.enable@1", "second.start@2", "second.update@2"}));
}

}  // namespace
}  // namespace enginetest
