// The page's pointer events reach the engine's one pointer in canvas pixels, one pointer at a time.
#include "app/web/web_pointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/support/drag_recorder.h"

namespace app {
namespace {

using testsupport::DragRecorder;

// What the page can report about one pointer; a Case lists these in the order they arrive.
enum class Kind { Down, Move, Up, Cancel };
struct Event {
  Kind kind;
  int id;
  // Position in the page's CSS pixels, before the pixel ratio is applied.
  double x, y;
};
using Events = std::vector<std::string>;

struct Case {
  const char* name;
  bool multiTouch;
  std::vector<Event> events;
  Events expected;
};

// Has no gtest base of its own, so that both a parameterised and a plain test class can add it to
// theirs.
class PointerFixture {
 protected:
  PointerFixture() {
    recorder = &DragRecorder::coverView(engine);
    // A phone's page: 360 x 640 CSS pixels on a 720 x 1280 canvas.
    pointer.setPixelRatio(2);
  }

  // Must be declared before pointer, whose initialiser takes engine.input().
  engine::Engine engine{engine::EngineConfig{}};
  DragRecorder* recorder = nullptr;
  WebPointer pointer{engine.input()};
};

class WebPointerTest : public PointerFixture, public ::testing::TestWithParam<Case> {};
class WebPointerRatioTest : public PointerFixture, public ::testing::Test {};

TEST_P(WebPointerTest, FollowsOnePointerInCanvasPixels) {
  const Case& c = GetParam();
  engine.input().setMultiTouch(c.multiTouch);
  for (const Event& e : c.events) {
    switch (e.kind) {
      case Kind::Down: pointer.down(e.id, e.x, e.y); break;
      case Kind::Move: pointer.move(e.id, e.x, e.y); break;
      case Kind::Up: pointer.up(e.id, e.x, e.y); break;
      // A cancel passes no position on, so the coordinates in a Cancel event are only
      // placeholders.
      case Kind::Cancel: pointer.cancel(e.id); break;
    }
  }
  EXPECT_EQ(recorder->events, c.expected);
  // Each sequence has to leave no press behind, including those that end in a cancel or never had
  // a down.
  EXPECT_FALSE(pointer.pressed());
}

// Expected lines are in canvas pixels, twice the page's. A drag begins at the first move after the
// press, not at the press itself: down at 100,200 and move to 110,220 give "begin 220,440". With
// multi-touch, the second finger's down first ends the old drag where it last was, 110,200 or "end
// 220,400", and the first finger's later up at 300,300 adds nothing.
const Case kCases[] = {
    {"DragScaledByThePixelRatio", false,
     {{Kind::Move, 1, 5, 5}, {Kind::Down, 1, 100, 200}, {Kind::Move, 1, 110, 220}, {Kind::Up, 1, 120, 240}},
     {"begin 220,440", "drag 220,440", "end 240,480"}},
    {"SecondFingerIgnoredWithoutMultiTouch", false,
     {{Kind::Down, 1, 100, 200}, {Kind::Down, 2, 10, 10}, {Kind::Move, 2, 20, 20}, {Kind::Up, 2, 20, 20},
      {Kind::Move, 1, 110, 200}, {Kind::Up, 1, 110, 200}},
     {"begin 220,400", "drag 220,400", "end 220,400"}},
    {"SecondFingerTakesOverWithMultiTouch", true,
     {{Kind::Down, 1, 100, 200}, {Kind::Move, 1, 110, 200}, {Kind::Down, 2, 10, 10}, {Kind::Move, 2, 20, 20},
      {Kind::Up, 1, 300, 300}, {Kind::Up, 2, 30, 30}},
     {"begin 220,400", "drag 220,400", "end 220,400", "begin 40,40", "drag 40,40", "end 60,60"}},
    {"CancelReleasesWhereThePointerLastWas", false,
     {{Kind::Down, 7, 100, 200}, {Kind::Move, 7, 150, 250}, {Kind::Cancel, 7, 0, 0}, {Kind::Up, 7, 1, 1}},
     {"begin 300,500", "drag 300,500", "end 300,500"}},
    {"ARepeatedDownIsNoSecondPress", false,
     {{Kind::Down, 3, 100, 200}, {Kind::Down, 3, 100, 200}, {Kind::Move, 3, 100, 210}, {Kind::Up, 3, 100, 210}},
     {"begin 200,420", "drag 200,420", "end 200,420"}},
    {"MovesAndReleasesOfAPointerNotFollowedAreIgnored", false,
     {{Kind::Move, 4, 100, 200}, {Kind::Up, 4, 100, 200}, {Kind::Cancel, 4, 0, 0}},
     {}},
};

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sequences, WebPointerTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(WebPointerRatioTest, ARatioThatIsNotPositiveKeepsTheOneBefore) {
  pointer.setPixelRatio(3);
  pointer.setPixelRatio(0);
  pointer.setPixelRatio(-1);
  pointer.down(1, 10, 10);
  pointer.move(1, 20, 10);
  pointer.up(1, 20, 10);
  // The ratio is still 3 after the 0 and the -1: x 20 becomes 60 and y 10 becomes 30.
  EXPECT_EQ(recorder->events, (Events{"begin 60,30", "drag 60,30", "end 60,30"}));
}

}  // namespace
}  // namespace app
