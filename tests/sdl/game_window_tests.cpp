// The game window's event handling on SDL's offscreen video driver: close, minimise and restore,
// full screen, pointer and key forwarding; and its screenshot.
#include "app/sdl/game_window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/sdl/sprite_rasteriser.h"
#include "app/sdl/window.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "offscreen_canvas.h"
#include "temp_dir.h"

namespace app {
namespace {

// Records the application pause notifications and clicks.
class Watcher : public engine::Component {
 public:
  // Kept in order of arrival, so a test sees both how often and in which order the game was told.
  std::vector<bool> pauses;
  int clicks = 0;
  void onApplicationPause(bool paused) override { pauses.push_back(paused); }
  void Clicked() { ++clicks; }
  // The button in SetUp names its handler by this string.
  static void bind(engine::ClassBinder<Watcher>& b) { b.method("Clicked", &Watcher::Clicked); }
};

class GameWindowTest : public ::testing::Test {
 protected:
  // The driver has to be set before SDL's video starts, as it is chosen then. The last argument of
  // 0 keeps a driver already set in the environment.
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0);
  }
  static void TearDownTestSuite() {
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  // Builds a scene that is one button over the camera's whole view, so a click in the middle must
  // hit it and the middle of a screenshot must show its colour. The click goes to the watcher on
  // "root", which is how the tests see that input arrived.
  void SetUp() override {
    std::string error;
    window = Window::open("test", 360, 640, error);
    ASSERT_NE(window, nullptr) << error;
    engine.registry().add<Watcher>("Watcher");
    engine::GameObject& root = engine.createObject("root");
    watcher = &engine.addComponent<Watcher>(root);
    engine::GameObject& button = engine.createObject("button");
    button.setSize({engine::Camera::kWorldWidth, engine::Camera::kWorldHeight});
    auto& b = engine.addComponent<engine::Button>(button);
    b.color = {0xF0, 0xA8, 0x3C, 255};
    b.onClick.push_back({"root", watcher->id(), "Clicked", {}});
    gameWindow = std::make_unique<GameWindow>(engine, *window, rasteriser);
    // Opening the window may queue events of its own; dropped here, so each test pumps only what
    // it pushes.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  void push(Uint8 windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window->window());
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
  }
  // Queues press and release together, so a single pumpEvents sees the whole click. SDL copies an
  // event when it is pushed, so the local one may go.
  void pushClick(int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.windowID = SDL_GetWindowID(window->window());
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
      SDL_PushEvent(&e);
    }
  }

  // Members are destroyed from the last to the first, so gameWindow goes before the window,
  // rasteriser and engine it was built on. Keep that order when adding members.
  engine::Engine engine{engine::EngineConfig{}};
  SpriteRasteriser rasteriser;
  std::unique_ptr<Window> window;
  std::unique_ptr<GameWindow> gameWindow;
  Watcher* watcher = nullptr;
};

// Each event is pushed twice, yet the game must hear one pause and one resume: only a change of
// state is passed on, giving {true, false} and not four entries.
TEST_F(GameWindowTest, MinimisingAndRestoringPauseAndResumeTheGameOnce) {
  push(SDL_WINDOWEVENT_MINIMIZED);
  push(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(gameWindow->pumpEvents(true));
  EXPECT_TRUE(gameWindow->minimised());
  push(SDL_WINDOWEVENT_RESTORED);
  push(SDL_WINDOWEVENT_RESTORED);
  EXPECT_TRUE(gameWindow->pumpEvents(true));
  EXPECT_FALSE(gameWindow->minimised());
  EXPECT_EQ(watcher->pauses, (std::vector<bool>{true, false}));
}

// A result of true means carry on. The first pump, with nothing queued, shows that the later false
// comes from the event; closing the window and SDL's own quit both have to end the loop.
TEST_F(GameWindowTest, ClosingEndsTheLoop) {
  EXPECT_TRUE(gameWindow->pumpEvents(true));
  push(SDL_WINDOWEVENT_CLOSE);
  EXPECT_FALSE(gameWindow->pumpEvents(true));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(gameWindow->pumpEvents(true));
}

TEST_F(GameWindowTest, ClicksReachTheGameOnlyWhenThePointerIsForwarded) {
  gameWindow->draw();  // fits the camera to the window
  pushClick(180, 320);
  gameWindow->pumpEvents(false);  // a play script is running
  EXPECT_EQ(watcher->clicks, 0);
  // The count must end at 1, not 2: the click pumped without forwarding is dropped, not kept for
  // later.
  pushClick(180, 320);
  gameWindow->pumpEvents(true);
  EXPECT_EQ(watcher->clicks, 1);
}

TEST_F(GameWindowTest, F11TogglesFullScreen) {
  auto pressF11 = [&] {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(window->window());
    e.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&e);
    gameWindow->pumpEvents(true);
    // The desktop full screen flag is made of more than one bit and shares one with plain full
    // screen, so the whole mask is compared.
    return (SDL_GetWindowFlags(window->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  };
  EXPECT_TRUE(pressF11());
  EXPECT_FALSE(pressF11());
}

TEST_F(GameWindowTest, AStillFrameIsSkippedUntilTheWindowSystemMayHaveLostIt) {
  struct Case {
    const char* name;
    Uint32 type;
    Uint8 windowEvent;  // for SDL_WINDOWEVENT
  };
  // Each round first draws until the frame is still, then sends one event. The scene has not
  // changed, so a second draw can only come from that event.
  for (Case c : {Case{"exposed", SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED},
                 Case{"resized", SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED},
                 Case{"restored", SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED},
                 Case{"render targets reset", SDL_RENDER_TARGETS_RESET, 0},
                 Case{"render device reset", SDL_RENDER_DEVICE_RESET, 0}}) {
    SCOPED_TRACE(c.name);
    gameWindow->pumpEvents(true);
    gameWindow->draw();
    engine.step();
    EXPECT_FALSE(gameWindow->draw()) << "nothing changed";
    SDL_Event e{};
    e.type = c.type;
    // SDL_Event is a union whose members all begin with the type, so filling in the window fields
    // leaves the type of the two render events as it was.
    e.window.windowID = SDL_GetWindowID(window->window());
    e.window.event = c.windowEvent;
    SDL_PushEvent(&e);
    gameWindow->pumpEvents(true);
    engine.step();
    EXPECT_TRUE(gameWindow->draw());
  }
  pushClick(180, 320);  // input alone changes nothing drawn here
  gameWindow->pumpEvents(true);
  engine.step();
  EXPECT_FALSE(gameWindow->draw());
}

// The first four rows are keys that must arrive, two for each meaning; each of the others has one
// reason to be held back: a repeat, no forwarding, a button held down, or a key without a meaning.
TEST_F(GameWindowTest, EscAndEnterReachTheGameOnlyAsAPlayersFreshPress) {
  struct Case {
    const char* what;
    SDL_Keycode sym;
    bool repeat, forward, mouseDown;
    std::vector<engine::Key> expected;
  } cases[] = {
      {"Esc", SDLK_ESCAPE, false, true, false, {engine::Key::Back}},
      {"the back key", SDLK_AC_BACK, false, true, false, {engine::Key::Back}},
      {"Enter", SDLK_RETURN, false, true, false, {engine::Key::Confirm}},
      {"the keypad's Enter", SDLK_KP_ENTER, false, true, false, {engine::Key::Confirm}},
      {"a held key's repeats", SDLK_ESCAPE, true, true, false, {}},
      {"while a play script plays", SDLK_RETURN, false, false, false, {}},
      {"while the mouse is down", SDLK_ESCAPE, false, true, true, {}},
      {"another key", SDLK_SPACE, false, true, false, {}},
  };
  gameWindow->draw();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<engine::Key> got;
    // Set anew each round, because the handler refers to that round's list, which is gone when the
    // round ends.
    engine.input().setKeyHandler([&got](engine::Key key) { got.push_back(key); });
    // Queued ahead of the key, so the button is already down when the same pump comes to the key.
    if (c.mouseDown) {
      SDL_Event down{};
      down.type = SDL_MOUSEBUTTONDOWN;
      down.button.windowID = SDL_GetWindowID(window->window());
      down.button.button = SDL_BUTTON_LEFT;
      down.button.x = 10;
      down.button.y = 10;
      SDL_PushEvent(&down);
    }
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(window->window());
    e.key.keysym.sym = c.sym;
    e.key.repeat = c.repeat;
    SDL_PushEvent(&e);
    gameWindow->pumpEvents(c.forward);
    EXPECT_EQ(got, c.expected);
    // Released only after the check. Otherwise the next row, which also expects nothing, could
    // pass because of the held button and not because of its key.
    if (c.mouseDown) {
      SDL_Event up{};
      up.type = SDL_MOUSEBUTTONUP;
      up.button.windowID = SDL_GetWindowID(window->window());
      up.button.button = SDL_BUTTON_LEFT;
      up.button.x = 10;
      up.button.y = 10;
      SDL_PushEvent(&up);
      gameWindow->pumpEvents(true);
    }
  }
}

TEST_F(GameWindowTest, TheScreenshotIsTheDrawnFrame) {
  testing::TempDir dir;
  std::string file = dir / "shot.png";
  std::string error;
  ASSERT_TRUE(gameWindow->saveScreenshot(file, error)) << error;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  PixelSize drawable = window->drawableSize();
  EXPECT_EQ(loaded->w, drawable.w);
  EXPECT_EQ(loaded->h, drawable.h);
  // In this format the bytes lie in memory as red, green, blue, alpha on any machine, so centre[0]
  // to centre[2] can be read as the colour.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // Rows are stepped by pitch, since they may be padded. In a 360 by 640 picture this is row 320,
  // then 180 pixels of 4 bytes.
  const Uint8* centre = static_cast<const Uint8*>(rgba->pixels) + (rgba->h / 2) * rgba->pitch + (rgba->w / 2) * 4;
  EXPECT_TRUE(testing::near({centre[0], centre[1], centre[2], 255}, testing::rgb(0xF0A83C)))
      << "the button fills the view";
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
}

}  // namespace
}  // namespace app
