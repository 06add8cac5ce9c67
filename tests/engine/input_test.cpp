// Pointer input: hit testing (UI before world, topmost first, blockers), clicks and drags; the camera.
#include "engine/input.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Vec2;
using Calls = std::vector<std::string>;

// Records its drags as "begin x,y", "drag x,y", "end x,y" in world units.
class Dragger : public engine::Component {
 public:
  // Filled by note() alone and not cleared between gestures, so one comparison checks both the
  // calls and their order.
  std::vector<std::string> seen;
  bool receivesDrag() const override { return true; }
  void onBeginDrag(Vec2 s) override { note("begin", s); }
  void onDrag(Vec2 s) override { note("drag", s); }
  void onEndDrag(Vec2 s) override { note("end", s); }

 private:
  // Turns the pixel position back into world units and rounds to hundredths, so the float error of
  // the trip through worldToScreen() and back does not show: 1.99998 becomes 200 / 100 and prints
  // as "2".
  void note(const char* what, Vec2 screen) {
    Vec2 w = engine().camera().screenToWorld(screen);
    seen.push_back(std::string(what) + " " + engine::formatNumber(std::round(w.x * 100) / 100) + "," +
                   engine::formatNumber(std::round(w.y * 100) / 100));
  }
};

// Template text of a button at (X, Y) whose click calls Count(N) on "target", so the number in the
// log tells which button reacted. EXTRA goes in front of the "onClick" key and has to end with a
// comma.
std::string button(const std::string& name, float x, float y, float size, int n,
                   const std::string& extra = "") {
  return R"({"name": ")" + name + R"(", "pos": [)" + std::to_string(x) + ", " + std::to_string(y) +
         R"(], "size": )" + std::to_string(size) + R"(, "components": [{"type": "Button", )" + extra +
         R"("onClick": [{"target": "target", "method": "Count", "arg": )" + std::to_string(n) + "}]}]}";
}

// Later siblings lie over earlier ones in this screen, so where two buttons overlap, the logged
// number shows which one took the press.
class InputTest : public EngineTest {
 protected:
  InputTest() {
    // Has to come before instantiate(): a template that names an unregistered class does not load.
    engine.registry().add<Dragger>("Dragger");
    // Scene order: the canvas comes first, the world after it.
    writeTemplate("Screen", R"({"name": "Screen", "children": [
      {"name": "target", "components": [{"type": "Probe", "label": "target"}], "size": 0},
      {"name": "ui", "components": [{"type": "Canvas"}], "size": 0, "children": [)" +
                                button("uiButton", 0, 0, 1, 2) + ", " + button("back", 0, 3, 2, 3) + ", " +
                                button("front", 0, 3, 1, 4) + ", " + button("underVeil", 0, -3, 1, 5) + R"(,
        {"name": "veil", "pos": [0, -3], "size": [10, 1], "components": [{"type": "InputBlocker"}]},)" +
                                button("belowFrozen", 3, -5, 1, 7) + ", " +
                                button("frozen", 3, -5, 1, 6, R"("interactable": false, )") + ", " +
                                button("belowPicture", -3, 3, 1, 8) + R"(,
        {"name": "picture", "pos": [-3, 3], "size": 1, "components": [{"type": "Image", "raycast": true}]},)" +
                                button("belowDecor", -3, -5, 1, 9) + R"(,
        {"name": "decor", "pos": [-3, -5], "size": 1, "components": [{"type": "Image"}]}]},
      {"name": "world", "size": 0, "children": [)" +
                                button("worldButton", 0, 0, 2, 1) + ", " + button("offView", 20, 0, 1, 10) + R"(,
        {"name": "slot", "pos": [3, 3], "size": 1, "components": [{"type": "Dragger"}]}]}]})");
    screen = &engine.instantiate("Screen");
    // Starts the "target" probe and brings the frame to 1, so a click logs just its handler, with
    // "@1". Without this step the first click would log a start as well.
    steps(1);
    calls().clear();
  }

  Vec2 at(float x, float y) { return engine.camera().worldToScreen({x, y}); }
  // Presses and releases at the world point (X, Y); returns the handlers it reached.
  Calls click(float x, float y) {
    // Cleared first, so the result holds what this click caused and nothing from earlier ones.
    calls().clear();
    engine.input().pointerDown(at(x, y));
    engine.input().pointerUp(at(x, y));
    return calls();
  }
  std::string hit(float x, float y) { return engine::Input::describe(engine.input().hitTest(at(x, y))); }

  GameObject* screen = nullptr;
};

// tap() returns whether the press arrives, not whether a handler ran: "frozen" gives true with an
// empty log. "offView" sits at x = 20, while the view is 10 units wide and ends at x = 5.
TEST_F(InputTest, ATapOnAButtonIsMadeOnlyWhenNothingCoversItsCentre) {
  const struct {
    const char* name;
    bool reachable;
    Calls tapped;
  } cases[] = {
      {"uiButton", true, {"target.Count 2@1"}},
      {"front", true, {"target.Count 4@1"}},
      {"back", false, {}},           // the front button lies on its centre
      {"underVeil", false, {}},      // behind a blocker
      {"belowFrozen", false, {}},    // behind a button that takes the press without reacting
      {"frozen", true, {}},          // reached, but not interactable: nothing is called
      {"belowPicture", false, {}},   // behind a picture that stops presses
      {"belowDecor", true, {"target.Count 9@1"}},  // a mere decoration lets it through
      {"worldButton", false, {}},    // the canvas button lies over it
      {"offView", false, {}},        // on another sheet, out of view
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* b = engine.find(c.name)->get<engine::Button>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(engine.input().reachable(*b), c.reachable);
    calls().clear();
    EXPECT_EQ(engine.input().tap(*b), c.reachable);
    EXPECT_EQ(calls(), c.tapped);
  }
  engine.find("front")->setActive(false);
  // findChild() follows a path from the root and still returns the object after it was hidden.
  EXPECT_FALSE(engine.input().reachable(*screen->findChild("ui/front")->get<engine::Button>())) << "inactive";
}

TEST_F(InputTest, KeysGoToTheKeyHandlerOnly) {
  engine.input().keyDown(engine::Key::Back);  // no handler: nothing happens
  std::vector<engine::Key> got;
  engine.input().setKeyHandler([&got](engine::Key key) { got.push_back(key); });
  engine.input().keyDown(engine::Key::Confirm);
  engine.input().keyDown(engine::Key::Back);
  // The first Back is absent here: a key pressed while no handler is set is dropped, not kept for
  // a later one.
  EXPECT_EQ(got, (std::vector<engine::Key>{engine::Key::Confirm, engine::Key::Back}));
}

// The UI button covers x from -0.5 to 0.5, the world button from -1 to 1. The world comes later in
// the scene, so by scene order alone it would lie on top; the canvas has to win all the same.
TEST_F(InputTest, CanvasIsHitBeforeTheWorld) {
  EXPECT_EQ(hit(0, 0), "Button on Screen(Clone)/ui/uiButton");
  EXPECT_EQ(click(0, 0), (Calls{"target.Count 2@1"}));
  EXPECT_EQ(click(0.8f, 0), (Calls{"target.Count 1@1"}));  // outside the UI button, inside the world one
}

// "front" is the later sibling and reaches to x = 0.5; "back" has twice its size and shows beside
// it at 0.8.
TEST_F(InputTest, TopmostTargetWins) {
  EXPECT_EQ(click(0, 3), (Calls{"target.Count 4@1"}));
  EXPECT_EQ(click(0.8f, 3), (Calls{"target.Count 3@1"}));
}

TEST_F(InputTest, HiddenButtonLetsThePressThrough) {
  screen->findChild("ui/uiButton")->setActive(false);
  EXPECT_EQ(click(0, 0), (Calls{"target.Count 1@1"}));
}

// The veil comes after "underVeil", so it ends the search: Count 5 must not appear in the log.
TEST_F(InputTest, BlockerSwallowsThePress) {
  EXPECT_EQ(hit(0, -3), "InputBlocker on Screen(Clone)/ui/veil");
  EXPECT_TRUE(click(0, -3).empty());
}

TEST_F(InputTest, NonInteractableButtonTakesThePressWithoutReacting) {
  EXPECT_EQ(hit(3, -5), "Button on Screen(Clone)/ui/frozen");
  EXPECT_TRUE(click(3, -5).empty());
  // Read at the time of the click, so the change works without a step in between. Before it, the
  // press did not fall through to "belowFrozen" either, which would have logged Count 7.
  screen->findChild("ui/frozen")->get<engine::Button>()->interactable = true;
  EXPECT_EQ(click(3, -5), (Calls{"target.Count 6@1"}));
}

TEST_F(InputTest, ImageStopsThePressOnlyWhenItIsARaycastTarget) {
  EXPECT_EQ(hit(-3, 3), "Image on Screen(Clone)/ui/picture");
  EXPECT_TRUE(click(-3, 3).empty());
  EXPECT_EQ(click(-3, -5), (Calls{"target.Count 9@1"}));
}

// (-4, 7) is inside the view, which reaches about 8.9 units up, so this is empty space and not a
// point out of view. describe() accepts the null result.
TEST_F(InputTest, NothingUnderThePointer) {
  EXPECT_EQ(engine.input().hitTest(at(-4, 7)), nullptr);
  EXPECT_EQ(hit(-4, 7), "nothing");
  EXPECT_TRUE(click(-4, 7).empty());
}

// The first gesture goes down on "uiButton" and up on "front", and neither may react. The second
// wanders by 0.2 units but stays within the 0.5 that "front" extends from its centre, so it counts
// as a click.
TEST_F(InputTest, ClickNeedsTheReleaseOverThePressedButton) {
  engine.input().pointerDown(at(0, 0));
  engine.input().pointerMove(at(0, 3));
  engine.input().pointerUp(at(0, 3));
  EXPECT_TRUE(calls().empty());
  engine.input().pointerDown(at(0, 3));
  engine.input().pointerMove(at(0.2f, 3.2f));  // moved, but released on the same button
  engine.input().pointerUp(at(0.1f, 3));
  EXPECT_EQ(calls(), (Calls{"target.Count 4@1"}));
}

// Input comes between frames: a room made in the last frame is tapped before the next frame would
// start it. Its handler must find it started.
TEST_F(InputTest, WhatTheLastFrameMadeStartsBeforeItIsTapped) {
  // This template has a "target" of its own. Its button binds to that one and not to the screen's,
  // so the log shows "late." labels.
  writeTemplate("Late", R"({"name": "Late", "children": [
      {"name": "target", "components": [{"type": "Probe", "label": "late"}], "size": 0},)" +
                            button("lateButton", -3, 0, 1, 11) + "]}");
  engine.instantiate("Late");
  // click() has cleared the awake and enable entries. No step has run since the template was made,
  // so the start comes from the press itself and carries the old frame number.
  EXPECT_EQ(click(-3, 0), (Calls{"late.start@1", "late.Count 11@1"}));
  steps(1);
  EXPECT_EQ(callsOf("late."), (Calls{"late.start@1", "late.Count 11@1", "late.update@2"}));  // started once
}

TEST_F(InputTest, ButtonDestroyedDuringThePressIsNotClicked) {
  engine.input().pointerDown(at(0, 3));
  engine.destroy(*screen->findChild("ui/front"));
  engine.input().pointerUp(at(0, 3));  // "back" is under the pointer now, but was not pressed
  EXPECT_TRUE(calls().empty());
}

TEST_F(InputTest, DragBeginsOnTheFirstMoveAndEndsOnRelease) {
  auto* dragger = screen->findChild("world/slot")->get<Dragger>();
  engine.input().pointerDown(at(3, 3));
  EXPECT_TRUE(dragger->seen.empty());
  // The first move yields two callbacks at the same point, begin and then drag. Release adds an
  // end but no further drag.
  engine.input().pointerMove(at(2, 2));
  EXPECT_TRUE(engine.input().dragging());
  engine.input().pointerMove(at(0, 3));  // over a button: a drag never clicks
  engine.input().pointerUp(at(0, 3));
  EXPECT_FALSE(engine.input().dragging());
  EXPECT_EQ(dragger->seen, (std::vector<std::string>{"begin 2,2", "drag 2,2", "drag 0,3", "end 0,3"}));
  EXPECT_TRUE(calls().empty());
}

TEST_F(InputTest, PressAndReleaseWithoutMovingIsNoDrag) {
  auto* dragger = screen->findChild("world/slot")->get<Dragger>();
  EXPECT_EQ(hit(3, 3), "Dragger on Screen(Clone)/world/slot");
  click(3, 3);
  EXPECT_TRUE(dragger->seen.empty());
}

// A drag belongs to what was pressed, not to what the pointer passes over: the first move has no
// press, and the second press lands on "uiButton".
TEST_F(InputTest, MovesWithoutAPressedDragReceiverDoNothing) {
  auto* dragger = screen->findChild("world/slot")->get<Dragger>();
  engine.input().pointerMove(at(3, 3));
  engine.input().pointerDown(at(0, 0));
  engine.input().pointerMove(at(3, 3));
  engine.input().pointerUp(at(3, 3));
  EXPECT_TRUE(dragger->seen.empty());
  EXPECT_FALSE(engine.input().dragging());
}

// --- camera ------------------------------------------------------------------------------------

struct CameraCase {
  // Screen size in pixels.
  int width, height;
  // The same point twice: in pixels from the top left with y down, and in units from the centre
  // with y up.
  Vec2 screen, world;
};

class CameraTest : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraTest, ConvertsBetweenScreenAndWorld) {
  engine::Camera camera;
  camera.setScreenSize(GetParam().width, GetParam().height);
  Vec2 w = camera.screenToWorld(GetParam().screen);
  EXPECT_NEAR(w.x, GetParam().world.x, 1e-3);
  EXPECT_NEAR(w.y, GetParam().world.y, 1e-3);
  Vec2 s = camera.worldToScreen(GetParam().world);
  EXPECT_NEAR(s.x, GetParam().screen.x, 1e-2);
  EXPECT_NEAR(s.y, GetParam().screen.y, 1e-2);
}

// The view is 10 units wide at 9:16, so 17.78 high and 8.89 from centre to edge. Starting with
// 10.f keeps the division in floats.
constexpr float kHalfHeight = 10.f * 16 / 9 / 2;

// The bars follow from the 720 x 1280 area that fits: (1000 - 720) / 2 = 140 pixels at each side,
// or (1480 - 1280) / 2 = 100 above and below.
INSTANTIATE_TEST_SUITE_P(
    Screens, CameraTest,
    ::testing::Values(CameraCase{720, 1280, {360, 640}, {0, 0}},              // centre
                      CameraCase{720, 1280, {0, 0}, {-5, kHalfHeight}},       // top left
                      CameraCase{720, 1280, {720, 1280}, {5, -kHalfHeight}},  // bottom right
                      CameraCase{720, 1280, {432, 640}, {1, 0}},              // 72 pixels a unit
                      CameraCase{360, 640, {180, 320}, {0, 0}},               // half size
                      CameraCase{360, 640, {216, 320}, {1, 0}},               // 36 pixels a unit
                      CameraCase{1000, 1280, {140, 0}, {-5, kHalfHeight}},    // wide: bars at the sides
                      CameraCase{720, 1480, {360, 100}, {0, kHalfHeight}}));  // tall: bars above and below

// Height is the limit here: 1280 * 9 / 16 = 720 pixels of width, and 720 / 10 units gives 72.
TEST(CameraViewport, LetterboxesOtherShapes) {
  engine::Camera camera;
  camera.setScreenSize(1000, 1280);
  EXPECT_FLOAT_EQ(camera.viewport().x, 140);
  EXPECT_FLOAT_EQ(camera.viewport().w, 720);
  EXPECT_FLOAT_EQ(camera.pixelsPerUnit(), 72);
}

}  // namespace
}  // namespace enginetest
