// When a result overlay is up, the words an outcome's scene brought (its caption, effect words such
// as "THUD!") are gone or lie wholly under the overlay's panel: nothing of them shows beside or above
// it, nor behind the interstitial. Every way every stage ends, in each language with a table, drawn
// by the window's scene renderer and judged on the painted rectangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/paint/label_fonts.h"
#include "app/paint/screen_box.h"
#include "app/sdl/scene_renderer.h"
#include "app/sdl/sprite_rasteriser.h"
#include "engine/animation.h"
#include "tests/sdl/offscreen_canvas.h"
#include "tests/game/game_fixture.h"
#include "tests/stages/outcome_table.h"

namespace gametest {
namespace {

inline constexpr const char* kGameClear = "GameClear(Clone)";

// The rows the stage contract leaves out: stage 1's clear and the game's end.
const Outcome kMoreOutcomes[] = {
    {1, "the talisman", "press Tapkami\npress TapOKbtn\npress Tappen\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag ohuda drop1", "", "", kStageClear, 3.2},
    {30, "the ending", "wait 1.5\npress penGET\npress TapOKbtn\npress kamiGET\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag ohuda drop1", "", "", kGameClear, 4.7},
};

struct Case {
  Outcome outcome;
  const char* lang;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << "stage " << c.outcome.stage << ", " << c.outcome.name << ", " << c.lang;
}

std::vector<Case> allCases() {
  std::vector<Case> cases;
  for (const char* lang : {"en", "ja", "zh-Hans"}) {
    for (const Outcome& o : kMoreOutcomes) cases.push_back({o, lang});
    for (const Outcome& o : kOutcomes) cases.push_back({o, lang});
  }
  std::stable_sort(cases.begin(), cases.end(),
                   [](const Case& a, const Case& b) { return a.outcome.stage < b.outcome.stage; });
  return cases;
}

// How long the overlay is watched: its opening, the interstitial over it and a while after that.
constexpr int kWatchFrames = 5 * 60;
// Every how many frames the watched overlay is drawn.
constexpr int kDrawEvery = 10;

bool within(const app::ScreenBox& outer, const app::ScreenBox& box) {
  const float slack = 0.5f;
  for (float sx : {-0.5f, 0.5f})
    for (float sy : {-0.5f, 0.5f}) {
      app::ScreenPoint p = app::pointIn(box, sx * box.w, sy * box.h);
      if (p.x < outer.cx - outer.w / 2 - slack || p.x > outer.cx + outer.w / 2 + slack ||
          p.y < outer.cy - outer.h / 2 - slack || p.y > outer.cy + outer.h / 2 + slack)
        return false;
    }
  return true;
}

// True when OBJ belongs to one of STAGE's scenes: it or an ancestor below STAGE plays an animation
// (the room's own words, its signs and labels, lie outside them).
bool inScene(const engine::GameObject* obj, const engine::GameObject* stage) {
  bool animated = false;
  for (; obj; obj = obj->parent()) {
    if (obj == stage) return animated;
    animated = animated || obj->get<engine::AnimationPlayer>();
  }
  return false;
}

std::string pathOf(const engine::GameObject* obj, const engine::GameObject* root) {
  std::string path;
  for (; obj && obj != root; obj = obj->parent()) path = obj->name() + (path.empty() ? "" : "/" + path);
  return path;
}

std::string describe(const app::ScreenBox& b) {
  std::ostringstream out;
  out << "x " << static_cast<int>(b.cx - b.w / 2) << "-" << static_cast<int>(b.cx + b.w / 2) << ", y "
      << static_cast<int>(b.cy - b.h / 2) << "-" << static_cast<int>(b.cy + b.h / 2);
  return out.str();
}

class OverlayWords : public GameTest, public ::testing::WithParamInterface<Case> {
 protected:
  // Draws the frame as it stands and returns what it painted.
  const std::vector<app::PaintedItem>& draw() {
    scene_->redrawNext();
    for (int tries = 0; !scene_->draw(engine()) && scene_->waiting() && tries < 200; ++tries) SDL_Delay(5);
    return scene_->painted();
  }

  void start(const Case& c) {
    // The interstitial is loaded and due, so that it opens over the overlay as it would in play.
    boot({{"OPON", 1}, {"clear", c.outcome.stage - 1}}, c.lang, "ready");
    canvas_ = std::make_unique<app::testing::OffscreenCanvas>(engine::Camera::kReferenceWidth,
                                                              engine::Camera::kReferenceHeight);
    scene_ = std::make_unique<app::SceneRenderer>(canvas_->renderer(), rasteriser_, [](const std::string&) {});
    scene_->texts().setFonts(app::labelFontsFor(engine().assets(), c.lang));
    press("StartScreenDEL");
    press(game::stageInfo(c.outcome.stage).selectHandler);
  }

  std::unique_ptr<app::testing::OffscreenCanvas> canvas_;
  app::SpriteRasteriser rasteriser_;
  std::unique_ptr<app::SceneRenderer> scene_;
};

TEST_P(OverlayWords, TheScenesWordsAreGoneOrUnderThePanel) {
  const Case& c = GetParam();
  const Outcome& o = c.outcome;
  start(c);
  play(o.moves);
  engine::GameObject* stage = pm().nowstage;
  ASSERT_NE(stage, nullptr);
  play(o.trigger);
  for (int frame = 0; frame < 8 * 60 && !active(o.overlay); ++frame) step();
  ASSERT_TRUE(active(o.overlay)) << "no overlay";
  engine::GameObject* overlay = engine().find(o.overlay);
  engine::GameObject* panel = overlay->findChild("panel");
  ASSERT_NE(panel, nullptr);

  std::set<const engine::GameObject*> reported;
  for (int frame = 0; frame <= kWatchFrames; ++frame, step()) {
    if (frame % kDrawEvery) continue;
    const std::vector<app::PaintedItem>& painted = draw();
    auto panelItem = std::find_if(painted.begin(), painted.end(), [&](const app::PaintedItem& i) {
      return i.object == panel && i.kind == app::PaintedItem::Kind::Picture;
    });
    ASSERT_NE(panelItem, painted.end()) << "the overlay's panel is not drawn";
    const app::ScreenBox area = panelItem->box;
    for (const app::PaintedItem& item : painted) {
      if (item.kind != app::PaintedItem::Kind::Label || !inScene(item.object, stage) || within(area, item.box) ||
          !reported.insert(item.object).second)
        continue;
      ADD_FAILURE() << "\"" << item.object->get<engine::Text>()->text << "\" (" << pathOf(item.object, stage)
                    << ") is drawn at " << describe(item.box) << ", " << frame / 60.0
                    << " s after the overlay opened, outside its panel (" << describe(area) << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, OverlayWords, ::testing::ValuesIn(allCases()), [](const auto& info) {
  std::string name = "Stage" + std::to_string(info.param.outcome.stage) + "_";
  for (char ch : std::string(info.param.outcome.name) + "_" + info.param.lang)
    name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
});

}  // namespace
}  // namespace gametest
