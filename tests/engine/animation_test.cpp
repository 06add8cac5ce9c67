// Animation clips (tracks and events) and the Animator's states, flags and transitions.
#include "engine/animation.h"

#include <gtest/gtest.h>

#include "engine/sprite_display.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

using engine::GameObject;
using Calls = std::vector<std::string>;

// Runs clips and animator states frame by frame at 60 frames a second and checks the calls they
// cause and the poses they leave. Each test writes a JSON template, instantiates it and steps the
// engine; probes in the scene log each handler reached, with its argument and frame number. An
// event time therefore turns into an exact expected frame: 0.5 s is frame 30. The animator tests
// share one state graph and differ in when they set flags, play states or hide the object between
// steps.
class AnimationTest : public EngineTest {
 protected:
  AnimationTest() {
    // Templates name these sprites without the extension, as "Sprites/open", so both files must
    // exist before a test instantiates its scene.
    assets.write("Sprites/open.svg", "<svg/>");
    assets.write("Sprites/shut.svg", "<svg/>");
  }
  // Calls of handlers reached by name (no life-cycle callbacks).
  static Calls handled() {
    // Keeps the order of the log. Ping takes no argument, so its name runs straight into the "@";
    // Count and Say are followed by a space and their argument, as in "root.Count 4@30".
    Calls out;
    for (auto& c : calls())
      for (const char* kind : {".Ping@", ".Count ", ".Say "})
        if (c.find(kind) != std::string::npos) out.push_back(c);
    return out;
  }
};

// The root "Scene" holds a probe labelled "root"; its child "anim" holds the animation and, when
// OWN_PROBE, a probe of its own; "anim" has a child "door" with a sprite.
std::string sceneWithClip(const std::string& clip, bool ownProbe = false) {
  // The clip text is pasted in as raw JSON, so it can be an inline object or a quoted clip name
  // such as "Anim/blink".
  std::string animComponents = R"({"type": "Animation", "clip": )" + clip + "}";
  if (ownProbe) animComponents += R"(, {"type": "Probe", "label": "anim"})";
  return R"({"name": "Scene", "components": [{"type": "Probe", "label": "root"}],
    "children": [{"name": "anim", "components": [)" +
         animComponents + R"(],
      "children": [{"name": "door", "sprite": "Sprites/shut"}, {"name": "light", "active": false}]}]})";
}

// The animated object has no probe here, so all three calls land on "root". At 60 frames a second,
// 0.5, 1 and 1.5 s give frames 30, 60 and 90.
TEST_F(AnimationTest, EventFiresAtItsTimeOnTheNearestAncestorWithTheMethod) {
  writeTemplate("T", sceneWithClip(R"({"length": 2, "events": [
      {"time": 0.5, "method": "Count", "arg": 4}, {"time": 1, "method": "Say", "arg": "hello"},
      {"time": 1.5, "method": "Ping"}]})"));
  engine.instantiate("T");
  steps(120);
  EXPECT_EQ(handled(), (Calls{"root.Count 4@30", "root.Say hello@60", "root.Ping@90"}));
}

// With a probe on both objects, only the nearer one is called: the expected list has no second
// entry for "root".
TEST_F(AnimationTest, EventGoesToTheAnimatedObjectBeforeItsAncestors) {
  writeTemplate("T", sceneWithClip(R"({"length": 1, "events": [{"time": 0.25, "method": "Ping"}]})", true));
  engine.instantiate("T");
  steps(60);
  EXPECT_EQ(handled(), (Calls{"anim.Ping@15"}));
}

TEST_F(AnimationTest, EventAtTimeZeroFiresOnTheFirstFrame) {
  writeTemplate("T", sceneWithClip(R"({"length": 1, "events": [{"time": 0, "method": "Ping"}]})"));
  engine.instantiate("T");
  // Ten frames more than the clip's 60, so that a wrongly repeated event would show up as a second
  // call.
  steps(70);
  EXPECT_EQ(handled(), (Calls{"root.Ping@1"}));  // once: the clip does not loop
}

TEST_F(AnimationTest, TracksPosePositionActivityAndSprite) {
  writeTemplate("T", sceneWithClip(R"({"length": 1, "tracks": [
      {"path": "", "property": "position", "keys": [[0, [0, 0]], [1, [2, 4]]]},
      {"path": "light", "property": "active", "keys": [[0, false], [0.5, true]]},
      {"path": "door", "property": "sprite", "keys": [[0, "Sprites/shut"], [0.75, "Sprites/open"]]},
      {"path": "door", "property": "opacity", "keys": [[0, 1], [1, 0]]}]})"));
  GameObject& root = engine.instantiate("T");
  GameObject& anim = *root.findChild("anim");
  GameObject& light = *root.findChild("anim/light");
  auto* door = root.findChild("anim/door")->get<engine::SpriteDisplay>();
  // A quarter of the way from (0, 0) to (2, 4) is (0.5, 1). Position and opacity are interpolated,
  // while activity and sprite keep the last key's value until the next key's time.
  steps(15);  // 0.25 s
  EXPECT_NEAR(anim.localPosition().x, 0.5, 1e-4);
  EXPECT_NEAR(anim.localPosition().y, 1.0, 1e-4);
  EXPECT_FALSE(light.activeSelf());
  EXPECT_EQ(door->sprite->path, "Sprites/shut");
  steps(15);  // 0.5 s
  EXPECT_TRUE(light.activeSelf());
  EXPECT_NEAR(door->object().opacity(), 0.5, 1e-4);
  steps(15);  // 0.75 s
  EXPECT_EQ(door->sprite->path, "Sprites/open");
  steps(30);  // past the end: the last key holds
  EXPECT_NEAR(anim.localPosition().x, 2, 1e-4);
  EXPECT_NEAR(anim.localPosition().y, 4, 1e-4);
  EXPECT_FALSE(anim.get<engine::Animation>()->playing());
}

// The clip's clock starts again rather than going on: shown after frame 40, it reaches 0.5 s at
// frame 70. Had it continued from its 20 frames, Ping would have come at frame 50.
TEST_F(AnimationTest, ClipRestartsWhenItsObjectIsShownAgain) {
  writeTemplate("T", sceneWithClip(R"({"length": 1, "events": [{"time": 0.5, "method": "Ping"}],
      "tracks": [{"property": "x", "keys": [[0, 0], [1, 10]]}]})"));
  GameObject& root = engine.instantiate("T");
  GameObject& anim = *root.findChild("anim");
  steps(20);
  anim.setActive(false);
  steps(20);  // hidden: the clip does not run
  EXPECT_TRUE(handled().empty());
  anim.setActive(true);
  EXPECT_NEAR(anim.localPosition().x, 0, 1e-4);  // posed at its start at once
  steps(30);
  EXPECT_EQ(handled(), (Calls{"root.Ping@70"}));
  EXPECT_NEAR(anim.localPosition().x, 5, 1e-3);
}

// Each loop lasts 30 frames, so 60 steps cover two of them, with the event 15 frames into each.
TEST_F(AnimationTest, LoopingClipFiresItsEventsEveryLoop) {
  writeTemplate(
      "T", sceneWithClip(R"({"length": 0.5, "loop": true, "events": [{"time": 0.25, "method": "Ping"}]})"));
  engine.instantiate("T");
  steps(60);
  EXPECT_EQ(handled(), (Calls{"root.Ping@15", "root.Ping@45"}));
}

// The event's time equals the clip's length, so this also checks that an event on the very end
// still fires before the clip stops.
TEST_F(AnimationTest, ClipMayComeFromAClipFile) {
  assets.write("Anim/blink.json",
               R"({"length": 0.5, "events": [{"time": 0.5, "method": "Count", "arg": 1}]})");
  writeTemplate("T", sceneWithClip(R"("Anim/blink")"));
  engine.instantiate("T");
  steps(40);
  EXPECT_EQ(handled(), (Calls{"root.Count 1@30"}));
}

// Both events are due in the same frame and run in list order. Ping would reach the probe on the
// still active root, so an empty log shows that hiding "anim" dropped it.
TEST_F(AnimationTest, EventThatHidesItsObjectStopsTheRestOfTheFrame) {
  struct Hider : engine::Component {
    void Hide() { object().setActive(false); }
    static void bind(engine::ClassBinder<Hider>& b) { b.method("Hide", &Hider::Hide); }
  };
  // The template names this type as a string, so it has to be registered before the scene is
  // instantiated.
  engine.registry().add<Hider>("Hider");
  writeTemplate("T", R"({"name": "T", "components": [{"type": "Probe", "label": "root"}], "children": [
      {"name": "anim", "components": [{"type": "Hider"}, {"type": "Animation", "clip": {"length": 1,
        "events": [{"time": 0.5, "method": "Hide"}, {"time": 0.5, "method": "Ping"}]}}]}]})");
  GameObject& root = engine.instantiate("T");
  steps(60);
  EXPECT_FALSE(root.findChild("anim")->activeSelf());
  EXPECT_TRUE(handled().empty());
}

// --- Animator ---------------------------------------------------------------------------------

class AnimatorTest : public AnimationTest {
 protected:
  // Order matters in the transitions out of "jump": the one that needs "walking" comes first, and
  // the unconditional one to "idle" catches the rest. The returned reference points into the
  // instantiated scene.
  engine::Animator& animator() {
    writeTemplate("T", R"({"name": "T", "components": [{"type": "Probe", "label": "root"},
      {"type": "Animator", "default": "idle", "flags": {"walking": false},
       "states": {
         "idle": {"length": 1, "loop": true, "events": [{"time": 0.5, "method": "Say", "arg": "idle"}]},
         "walk": {"length": 1, "loop": true, "events": [{"time": 0.5, "method": "Say", "arg": "walk"}]},
         "jump": {"length": 0.5, "events": [{"time": 0.25, "method": "Say", "arg": "jump"}]}},
       "transitions": [
         {"from": "idle", "to": "walk", "flag": "walking", "value": true},
         {"from": "walk", "to": "idle", "flag": "walking", "value": false},
         {"from": "jump", "to": "walk", "onEnd": true, "flag": "walking"},
         {"from": "jump", "to": "idle", "onEnd": true}]}]})");
    return *engine.instantiate("T").get<engine::Animator>();
  }
};

TEST_F(AnimatorTest, PlaysItsDefaultStateWhenShown) {
  engine::Animator& a = animator();
  EXPECT_EQ(a.currentState(), "idle");
  steps(30);
  EXPECT_EQ(handled(), (Calls{"root.Say idle@30"}));
}

// Idle is left on frame 6, so its event due at frame 30 never fires. Frame 6 already counts as
// walk's first, which puts walk's 30th frame at 35. A flag that was never declared reads as false.
TEST_F(AnimatorTest, FlagsDriveTransitionsBetweenStates) {
  engine::Animator& a = animator();
  steps(5);
  a.setBool("walking", true);
  steps(1);
  EXPECT_EQ(a.currentState(), "walk");
  EXPECT_TRUE(a.getBool("walking"));
  steps(30);  // walk started on frame 6: its event is half a second later
  EXPECT_EQ(handled(), (Calls{"root.Say walk@35"}));
  a.setBool("walking", false);
  steps(1);
  EXPECT_EQ(a.currentState(), "idle");
  EXPECT_FALSE(a.getBool("no such flag"));
}

// Jump is played after frame 1, so its event 15 frames in falls on frame 16, and its 30-frame clip
// ends on frame 31, the last one stepped.
TEST_F(AnimatorTest, StatePlayedByNameReturnsWhenItsClipEnds) {
  engine::Animator& a = animator();
  steps(1);
  a.play("jump");
  steps(30);
  EXPECT_EQ(handled(), (Calls{"root.Say jump@16"}));
  EXPECT_EQ(a.currentState(), "idle");  // walking is false: the second end transition
  a.setBool("walking", true);
  a.play("jump");
  steps(1);
  EXPECT_EQ(a.currentState(), "jump");  // no flag transition leaves "jump"
  steps(30);
  EXPECT_EQ(a.currentState(), "walk");
}

// The failed play must leave the current state as it was.
TEST_F(AnimatorTest, UnknownStateIsAnError) {
  engine::Animator& a = animator();
  EXPECT_THROW(a.play("fly"), engine::EngineError);
  EXPECT_EQ(a.currentState(), "idle");
}

// No frame is stepped here: the return to the default state has to happen within the activation
// itself.
TEST_F(AnimatorTest, ReactivationRestartsTheDefaultState) {
  engine::Animator& a = animator();
  a.play("jump");
  a.object().setActive(false);
  a.object().setActive(true);
  EXPECT_EQ(a.currentState(), "idle");
}

}  // namespace
}  // namespace enginetest
