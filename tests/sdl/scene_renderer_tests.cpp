// Draws the demo template with the real scene renderer into a software surface and checks pixels
// where the scene puts things: a sprite's colour, labels, button panels, the letterbox, animation.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/sdl/scene_renderer.h"
#include "app/sdl/sprite_rasteriser.h"
#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/sprite_display.h"
#include "engine/ui.h"
#include "offscreen_canvas.h"

namespace app {
namespace {

using testing::near;
using testing::OffscreenCanvas;
using testing::rgb;

constexpr unsigned kWall = 0xF1E2C6, kBlockRed = 0xE0524A, kTalismanRed = 0xD7383B, kGold = 0xF4C945,
                   kText = 0x4B3126, kPanel = 0xFFF8EA, kButton = 0xF0A83C, kPanelEdge = 0x7A5238,
                   kPaper = 0xFFF6E3;

class DemoScene : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  static void TearDownTestSuite() { TTF_Quit(); }

  explicit DemoScene(int w = 720, int h = 1280) { open(w, h); }

  void open(int w, int h) {
    // The renderer's textures belong to the canvas's SDL renderer: let them go before it does.
    scene.reset();
    canvas = std::make_unique<OffscreenCanvas>(w, h);
    ASSERT_NE(canvas->renderer(), nullptr) << SDL_GetError();
    engine::EngineConfig config;
    config.assetDir = TALISMAN_ASSET_DIR;
    engine = std::make_unique<engine::Engine>(config);
    demo = &engine->instantiate("Demo/Demo");
    scene = std::make_unique<SceneRenderer>(canvas->renderer(), rasteriser,
                                            [this](const std::string& t) { logged.push_back(t); });
  }

  engine::GameObject& object(const std::string& path) {
    engine::GameObject* o = demo->findChild(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  // The pixel at world point P.
  SDL_Color at(engine::Vec2 p) {
    engine::Vec2 s = engine->camera().worldToScreen(p);
    return canvas->pixel(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  SDL_Color centreOf(const std::string& path) { return at(object(path).worldRect().center); }
  // Counts the pixels of the object's rectangle that are near COLOR.
  int countIn(const std::string& path, unsigned color) {
    engine::Rect r = object(path).worldRect();
    engine::Vec2 a = engine->camera().worldToScreen({r.center.x - r.size.x / 2, r.center.y + r.size.y / 2});
    engine::Vec2 b = engine->camera().worldToScreen({r.center.x + r.size.x / 2, r.center.y - r.size.y / 2});
    int n = 0;
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
      for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
        if (near(canvas->pixel(x, y), rgb(color), 4)) ++n;
    return n;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine->step();
      scene->draw(*engine);
    }
  }

  std::unique_ptr<OffscreenCanvas> canvas;
  SpriteRasteriser rasteriser;
  std::unique_ptr<engine::Engine> engine;
  engine::GameObject* demo = nullptr;
  std::unique_ptr<SceneRenderer> scene;
  std::vector<std::string> logged;
};

TEST_F(DemoScene, ShowsSpritesLabelsAndButtons) {
  frames(1);
  canvas->saveIfAsked("TALISMAN_DEMO_SCREENSHOT");
  EXPECT_TRUE(logged.empty()) << logged.front();
  EXPECT_TRUE(near(centreOf("block"), rgb(kBlockRed))) << centreOf("block");
  EXPECT_TRUE(near(at({4.5f, 5.5f}), rgb(kWall))) << "the backdrop's wall";
  EXPECT_GT(countIn("pen", kTalismanRed), 100) << "the pen's red band and tip";
  EXPECT_GT(countIn("star", kGold), 1000);

  // The title: dark letters on the light panel.
  int panel = countIn("UI/titlePanel", kPanel), letters = countIn("UI/titlePanel", kText);
  EXPECT_GT(letters, 1500);
  EXPECT_GT(panel, 4 * letters);

  // A button without a picture is a panel in its colour with a dark edge, its label in paper.
  engine::Rect button = object("UI/tapButton").worldRect();
  float left = button.center.x - button.size.x / 2;
  EXPECT_TRUE(near(at({left + 0.4f, button.center.y}), rgb(kButton))) << at({left + 0.4f, button.center.y});
  EXPECT_TRUE(near(at({left + 0.02f, button.center.y}), rgb(kPanelEdge))) << at({left + 0.02f, button.center.y});
  EXPECT_GT(countIn("UI/tapButton", kPaper), 300) << "the label";

  // One that cannot be pressed shows dimmed.
  engine::Rect locked = object("UI/lockedButton").worldRect();
  SDL_Color face = at({left + 0.4f, button.center.y}), dim = at({left + 0.4f, locked.center.y});
  EXPECT_LT(dim.r + dim.g + dim.b, face.r + face.g + face.b - 60) << face << " vs " << dim;
}

TEST_F(DemoScene, AnimationMovesTurnsAndFades) {
  frames(1);
  engine::Vec2 start = object("star").worldRect().center;
  EXPECT_TRUE(near(at(start), rgb(kGold))) << at(start);
  auto darkestNote = [&] {
    engine::Rect r = object("UI/note").worldRect();
    int sum = 255 * 3;
    for (float x = -r.size.x / 2; x < r.size.x / 2; x += 0.01f) {
      SDL_Color c = at({r.center.x + x, r.center.y});
      if (c.r + c.g + c.b < sum) sum = c.r + c.g + c.b;
    }
    return sum;
  };
  int before = darkestNote();

  frames(60);  // one second: the star has crossed to x = 3 and the note is at 0.4 opacity
  engine::Vec2 end = object("star").worldRect().center;
  EXPECT_NEAR(start.x, -3.f, 0.15f);  // within a frame's travel of the clip's keys
  EXPECT_NEAR(end.x, 3.f, 0.15f);
  EXPECT_TRUE(near(at(end), rgb(kGold))) << at(end);
  EXPECT_TRUE(near(at(start), rgb(kWall))) << "nothing is left where the star was: " << at(start);
  EXPECT_GT(darkestNote(), before + 100) << "the faded note is lighter";
}

TEST_F(DemoScene, HiddenObjectsAreNotDrawnAndTheCanvasIsOnTop) {
  object("block").setActive(false);
  // A world object added after the canvas, over the button: the canvas is still drawn over it.
  engine::GameObject& cover = engine->createObject("cover");
  cover.setLocalPosition({0, -5.4f, 0});
  cover.setSize({10, 3});
  engine->addComponent<engine::Image>(cover).color = {0, 0, 255, 255};
  frames(1);
  EXPECT_TRUE(near(centreOf("block"), rgb(kWall))) << centreOf("block");
  engine::Rect button = object("UI/tapButton").worldRect();
  float left = button.center.x - button.size.x / 2;
  EXPECT_TRUE(near(at({left + 0.4f, button.center.y}), rgb(kButton)));
  EXPECT_TRUE(near(at({4.8f, button.center.y}), {0, 0, 255, 255})) << "the cover beside the button";
}

TEST_F(DemoScene, SpritesAreRasterisedWhenFirstDrawnAndOnlyWhenInView) {
  object("block").setLocalPosition({20, 3, 0});  // on a sheet to the right, out of view
  EXPECT_EQ(scene->sprites().loads(), 0);
  frames(1);
  EXPECT_EQ(scene->sprites().loads(), 3) << "backdrop, pen and star";
  frames(120);  // two turns of the star's growing and shrinking
  EXPECT_LE(scene->sprites().loads(), 6) << "the animated star reuses its textures";
  object("block").setLocalPosition({-2.5f, 3, 0});
  int before = scene->sprites().loads();
  frames(1);
  EXPECT_EQ(scene->sprites().loads(), before + 1);
  EXPECT_TRUE(near(centreOf("block"), rgb(kBlockRed)));
}

TEST_F(DemoScene, WhatAnOpaquePictureFillingTheViewHidesIsNotDrawnNorRasterised) {
  struct Case {
    const char* name;
    float opacity;
    float width;  // world units; the view is 10 wide
    int loads;    // pictures rasterised for the first frame
  };
  // The cover shows the demo's own backdrop, so when the demo is drawn the two share a texture:
  // four loads are the backdrop, the block, the pen and the star.
  for (Case c : {Case{"an opaque cover over the view", 1, 10, 1}, Case{"a half transparent cover", 0.5f, 10, 4},
                 Case{"a cover narrower than the view", 1, 9, 4}}) {
    SCOPED_TRACE(c.name);
    open(720, 1280);
    // A world object after the demo's: on top of its world, under its canvas.
    engine::GameObject& cover = engine->createObject("cover");
    cover.setSize({c.width, engine::Camera::kWorldHeight});
    cover.setOpacity(c.opacity);
    engine->addComponent<engine::SpriteDisplay>(cover).sprite = &engine->assets().sprite("Demo/Sprites/backdrop");
    frames(1);
    EXPECT_EQ(scene->sprites().loads(), c.loads);
    EXPECT_GT(countIn("UI/titlePanel", kText), 1500) << "the canvas is still drawn over the cover";
  }
}

// The ink pixels' extent inside a screen rectangle.
struct Extent {
  int minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1;
  bool found() const { return maxX >= 0; }
};

TEST_F(DemoScene, LabelsAreAlignedAndWrappedInTheirRectangle) {
  struct Case {
    const char* align;
    float width;  // world units
  };
  for (Case c : {Case{"left", 8}, Case{"center", 8}, Case{"right", 8}, Case{"center", 3}}) {
    SCOPED_TRACE(std::string(c.align) + " in " + std::to_string(c.width));
    open(720, 1280);
    engine::GameObject& label = engine->createObject("label");
    label.setLocalPosition({0, 5.5f, 0});
    label.setSize({c.width, 2});
    auto& text = engine->addComponent<engine::Text>(label);
    text.text = "one two three";
    text.fontSize = 40;
    text.color = {0, 0, 255, 255};  // a colour nothing else in the demo has
    text.align = c.align;
    frames(1);
    engine::Vec2 topLeft = engine->camera().worldToScreen({-c.width / 2, 6.5f});
    engine::Vec2 bottomRight = engine->camera().worldToScreen({c.width / 2, 4.5f});
    Extent ink;
    for (int y = static_cast<int>(topLeft.y); y < static_cast<int>(bottomRight.y); ++y)
      for (int x = 0; x < canvas->width(); ++x)
        if (near(canvas->pixel(x, y), rgb(0x0000FF), 4)) {
          ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
          ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
        }
    ASSERT_TRUE(ink.found());
    EXPECT_GE(ink.minX, topLeft.x - 1) << "inside the rectangle";
    EXPECT_LE(ink.maxX, bottomRight.x + 1);
    std::string align = c.align;
    if (align == "left") {
      EXPECT_LT(ink.minX - topLeft.x, 8);
    } else if (align == "right") {
      EXPECT_LT(bottomRight.x - ink.maxX, 8);
    } else {
      // Within half a space: SDL_ttf keeps the space at the end of a wrapped line in its width.
      EXPECT_NEAR((ink.minX + ink.maxX) / 2.f, 360.f, 8.f);
    }
    int lines = (ink.maxY - ink.minY) > 60 ? 2 : 1;  // a 40 px line is under 50 px of ink
    EXPECT_EQ(lines, c.width < 5 ? 2 : 1) << "three words wrap in a narrow rectangle only";
  }
}

TEST_F(DemoScene, SpritesAreMirroredByFlipXAndByANegativeScale) {
  struct Case {
    bool flipX;
    float scaleX;
    bool shadeOnTheLeft;  // the block's darker side face
  };
  for (Case c : {Case{false, 1, false}, Case{true, 1, true}, Case{false, -1, true}, Case{true, -1, false}}) {
    SCOPED_TRACE(std::string("flipX ") + (c.flipX ? "on" : "off") + ", scale " + std::to_string(c.scaleX));
    open(720, 1280);
    engine::GameObject& block = engine->createObject("mirrored");
    block.setLocalPosition({0, 5.5f, 0});
    block.setSize({2.5f, 2.5f});
    block.setLocalScale({c.scaleX, 1});
    auto& display = engine->addComponent<engine::SpriteDisplay>(block);
    display.sprite = &engine->assets().sprite("Demo/Sprites/block");
    display.flipX = c.flipX;
    frames(1);
    engine::Vec2 centre = engine->camera().worldToScreen({0, 5.5f});
    int left = 0, right = 0;
    for (int y = static_cast<int>(centre.y) - 80; y < static_cast<int>(centre.y) + 80; ++y)
      for (int dx = 1; dx < 90; ++dx) {
        left += near(canvas->pixel(static_cast<int>(centre.x) - dx, y), rgb(0xB93C36), 6);
        right += near(canvas->pixel(static_cast<int>(centre.x) + dx, y), rgb(0xB93C36), 6);
      }
    EXPECT_GT(c.shadeOnTheLeft ? left : right, 1000);
    EXPECT_LT(c.shadeOnTheLeft ? right : left, 100);
  }
}

class StillScene : public DemoScene {
 protected:
  std::vector<Uint32> pixels() const {
    std::vector<Uint32> out;
    out.reserve(static_cast<size_t>(canvas->width()) * canvas->height());
    for (int y = 0; y < canvas->height(); ++y)
      for (int x = 0; x < canvas->width(); ++x) {
        SDL_Color c = canvas->pixel(x, y);
        out.push_back(Uint32{c.r} << 16 | Uint32{c.g} << 8 | c.b);
      }
    return out;
  }
  static int differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
  }
  // Steps one frame; true when it was drawn. Whatever the frame did, the canvas must then hold what
  // a full drawing of it gives: the test draws it again, unconditionally, and counts the pixels that
  // change into MISSED.
  bool frame(int& missed) {
    engine->step();
    bool drawn = scene->draw(*engine);
    std::vector<Uint32> shown = pixels();
    scene->redrawNext();
    EXPECT_TRUE(scene->draw(*engine));
    missed = differing(shown, pixels());
    return drawn;
  }
};

TEST_F(StillScene, IsDrawnOnceAndEachSmallChangeTheFrameItHappens) {
  using Change = std::function<void()>;
  auto label = [this]() -> engine::Text& { return *object("UI/tapButton/label").get<engine::Text>(); };
  struct Case {
    const char* name;
    Change before;        // sets the still scene up
    Change change;        // one small visible change
    bool settles = true;  // false: it goes on changing every frame
  };
  Change nothing = [] {};
  const Case cases[] = {
      {"a label's text", nothing, [&] { label().text = "Tap me!"; }},
      {"a label's colour", nothing, [&] { label().color.b -= 40; }},
      {"an object shown", [this] { object("block").setActive(false); },
       [this] { object("block").setActive(true); }},
      {"an object hidden", nothing, [this] { object("pen").setActive(false); }},
      {"an object moved by one pixel", nothing,
       [this] {
         object("block").setLocalPosition({-2.5f + 1.f / 72, 3, 0});
       }},
      {"another picture", nothing,
       [this] {
         object("block").get<engine::SpriteDisplay>()->sprite = &engine->assets().sprite("Demo/Sprites/star");
       }},
      {"a button locked", nothing,
       [this] { object("UI/tapButton").get<engine::Button>()->interactable = false; }},
      {"an animation's first pose",
       [this] {
         object("star").get<engine::Animation>()->playOnEnable = false;
         object("star").setActive(true);
       },
       [this] { object("star").get<engine::Animation>()->play(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(720, 1280);
    object("UI/note").setActive(false);  // the demo's looping animations
    object("star").setActive(false);
    c.before();
    int missed = 0;
    ASSERT_TRUE(frame(missed)) << "the first frame";
    for (int i = 0; i < 3; ++i) {
      EXPECT_FALSE(frame(missed)) << "a still frame, " << i;
      EXPECT_EQ(missed, 0) << "a still frame, " << i;
    }
    std::vector<Uint32> before = pixels();
    c.change();
    EXPECT_TRUE(frame(missed)) << "the frame of the change";
    EXPECT_EQ(missed, 0);
    EXPECT_GT(differing(before, pixels()), 0) << "the change shows";
    EXPECT_EQ(frame(missed), !c.settles) << "the frame after";
    EXPECT_EQ(missed, 0);
  }
}

TEST_F(StillScene, EveryFrameOfAnAnimationIsDrawnAndAChangeUndoneInTheFrameIsNone) {
  int missed = 0;
  ASSERT_TRUE(frame(missed));
  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(frame(missed)) << "frame " << i << " of the star and the note";
    EXPECT_EQ(missed, 0) << "frame " << i;
  }
  object("UI/note").setActive(false);
  object("star").setActive(false);
  EXPECT_TRUE(frame(missed));
  engine::Text& label = *object("UI/tapButton/label").get<engine::Text>();
  label.text = "Tapped";
  label.text = "Tap me";
  EXPECT_FALSE(frame(missed));
  EXPECT_EQ(missed, 0);
}

struct WindowShape {
  int w, h;
  friend void PrintTo(const WindowShape& s, std::ostream* out) { *out << s.w << "x" << s.h; }
};

class Letterbox : public DemoScene, public ::testing::WithParamInterface<WindowShape> {
 protected:
  Letterbox() : DemoScene(GetParam().w, GetParam().h) {}
};

TEST_P(Letterbox, BarsAreBlackAndTheViewKeepsItsShape) {
  frames(1);
  engine::Camera::Viewport v = engine->camera().viewport();
  EXPECT_NEAR(v.w / v.h, 9.f / 16.f, 0.01f);
  SDL_Color black{0, 0, 0, 255};
  if (v.x >= 2) {
    EXPECT_TRUE(near(canvas->pixel(1, canvas->height() / 2), black, 0));
    EXPECT_TRUE(near(canvas->pixel(canvas->width() - 2, 10), black, 0));
  }
  if (v.y >= 2) {
    EXPECT_TRUE(near(canvas->pixel(canvas->width() / 2, 1), black, 0));
    EXPECT_TRUE(near(canvas->pixel(10, canvas->height() - 2), black, 0));
  }
  EXPECT_TRUE(near(centreOf("block"), rgb(kBlockRed))) << centreOf("block");
  EXPECT_TRUE(near(at({4.5f, 5.5f}), rgb(kWall)));
}

INSTANTIATE_TEST_SUITE_P(Shapes, Letterbox,
                         ::testing::Values(WindowShape{1000, 1280}, WindowShape{720, 1600}, WindowShape{360, 640},
                                           WindowShape{1440, 2560}),
                         [](const ::testing::TestParamInfo<WindowShape>& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace app
