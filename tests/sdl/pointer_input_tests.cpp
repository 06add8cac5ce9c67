// Mouse and finger events reach the engine's pointer path in drawable pixels, one finger at a time.
#include "app/sdl/pointer_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/support/drag_recorder.h"

namespace app {
namespace {

using testsupport::DragRecorder;

class PointerInputTest : public ::testing::Test {
 protected:
  // Window and drawable sizes differ by a factor of two, so a mouse position passed on unscaled
  // would show up in the recorded events.
  PointerInputTest() {
    recorder = &DragRecorder::coverView(engine);
    // A high-DPI window: 360 x 640 in screen coordinates, 720 x 1280 pixels.
    pointer.setSizes(360, 640, 720, 1280);
  }

  // The default mouse id of 0 stands for a real mouse; SDL marks mouse events it makes from
  // touches with SDL_TOUCH_MOUSEID.
  static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }
  // SDL gives finger positions as fractions of the window, so x 0.5 is pixel 360 of 720 and y 0.5
  // is pixel 640 of 1280.
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }

  // The engine has to be declared before the pointer, which is constructed from its input.
  engine::Engine engine{engine::EngineConfig{}};
  DragRecorder* recorder = nullptr;
  PointerInput pointer{engine.input()};
};

using Events = std::vector<std::string>;

// The press at 100,200 records nothing by itself. The drag begins with the first motion, at
// 110,220 doubled to 220,440, and the release at 120,240 ends it at 240,480.
TEST_F(PointerInputTest, MouseDragsArriveInDrawablePixels) {
  EXPECT_TRUE(pointer.handle(mouseMotion(10, 10)));  // not pressed: no drag
  pointer.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
  pointer.handle(mouseMotion(110, 220));
  pointer.handle(mouseButton(SDL_MOUSEBUTTONUP, 120, 240));
  EXPECT_EQ(recorder->events, (Events{"begin 220,440", "drag 220,440", "end 240,480"}));
  EXPECT_FALSE(pointer.pressed());
}

TEST_F(PointerInputTest, OtherButtonsAndMouseEventsMadeFromTouchAreIgnored) {
  pointer.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200, 0, SDL_BUTTON_RIGHT));
  pointer.handle(mouseMotion(110, 220));
  pointer.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_TOUCH_MOUSEID));
  pointer.handle(mouseMotion(110, 220, SDL_TOUCH_MOUSEID));
  EXPECT_FALSE(pointer.pressed());
  EXPECT_TRUE(recorder->events.empty());
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  // The result tells whether the event was a pointer event: a key gives false, while a motion with
  // no button down still gives true.
  EXPECT_FALSE(pointer.handle(key));
}

TEST_F(PointerInputTest, FingersAreFollowedOneAtATime) {
  struct Case {
    bool multiTouch;
    Events expected;
  };
  // With multi-touch off, finger 2 is ignored throughout and finger 1 goes on to 0.55, which is
  // 396,704. With it on, finger 2 going down ends the first drag at 360,640, and the later events
  // of finger 1 leave no trace.
  for (const Case& c : {Case{false, {"begin 360,640", "drag 360,640", "drag 396,704", "end 396,704"}},
                        // With multi-touch on the second finger takes over: the first is released.
                        Case{true,
                             {"begin 360,640", "drag 360,640", "end 360,640", "begin 72,128", "drag 72,128",
                              "end 72,128"}}}) {
    SCOPED_TRACE(c.multiTouch ? "multi-touch on" : "multi-touch off");
    engine.input().setMultiTouch(c.multiTouch);
    // Both cases share one recorder, so the events of the first must go before the second is
    // compared.
    recorder->events.clear();
    pointer.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    pointer.handle(finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f));
    pointer.handle(finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f));
    pointer.handle(finger(SDL_FINGERMOTION, 2, 0.1f, 0.1f));
    pointer.handle(finger(SDL_FINGERMOTION, 1, 0.55f, 0.55f));
    pointer.handle(finger(SDL_FINGERUP, 2, 0.1f, 0.1f));
    pointer.handle(finger(SDL_FINGERUP, 1, 0.55f, 0.55f));
    EXPECT_EQ(recorder->events, c.expected);
    EXPECT_FALSE(pointer.pressed());
  }
}

}  // namespace
}  // namespace app
