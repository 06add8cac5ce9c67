// "Put the talisman on the ghost": in every room, at the moment the talisman is ready, the target it
// clears the room on covers each ghost drawn on that target's sheet, however the ghost bobs. A room
// whose talisman springs back from the ghost itself teaches the player that the rule is wrong. (Where
// the ghost hides, in a barrel or behind a screen, no ghost is drawn and the room's target is its own.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/scene_lookup.h"
#include "engine/sprite_display.h"
#include "engine/ui.h"
#include "tests/game/game_fixture.h"
#include "tests/stages/outcome_table.h"

namespace gametest {
namespace {

// Ghost pictures that are not the room's ghost: reflections and look-alikes that the rooms use as
// traps, and the sealed spirits of the ending.
const char* const kNotTheGhost[] = {"mirror_ghost", "umbrella_ghost", "ghost_sealed"};

bool isGhostPicture(const std::string& sprite) {
  std::string name = sprite.substr(sprite.rfind('/') + 1);
  if (name.find("ghost") == std::string::npos) return false;
  return std::none_of(std::begin(kNotTheGhost), std::end(kNotTheGhost),
                      [&](const char* other) { return name == other; });
}

std::string spriteOf(const engine::GameObject& o) {
  if (auto* d = o.get<engine::SpriteDisplay>(); d && d->sprite) return d->sprite->path;
  if (auto* i = o.get<engine::Image>(); i && i->sprite) return i->sprite->path;
  return "";
}

// The part of A's area that B covers, 0 to 1.
double covered(const engine::Rect& a, const engine::Rect& b) {
  double w = std::min(a.center.x + a.size.x / 2, b.center.x + b.size.x / 2) -
             std::max(a.center.x - a.size.x / 2, b.center.x - b.size.x / 2);
  double h = std::min(a.center.y + a.size.y / 2, b.center.y + b.size.y / 2) -
             std::max(a.center.y - a.size.y / 2, b.center.y - b.size.y / 2);
  if (w <= 0 || h <= 0) return 0;
  return w * h / (a.size.x * a.size.y);
}

std::vector<Outcome> clears() {
  std::vector<Outcome> rows = {
      {1, "the talisman", "press Tapkami\npress TapOKbtn\npress Tappen\npress TapOKbtn\nframes 1\npress TapOKbtn",
       "drag ohuda drop1", "", "", kStageClear, 0},
      {30, "the talisman", "wait 1.5\npress penGET\npress TapOKbtn\npress kamiGET\npress TapOKbtn\nframes 1\npress TapOKbtn",
       "drag ohuda drop1", "", "", kStageClear, 0},
  };
  for (const Outcome& o : kOutcomes)
    if (std::string(o.overlay) == kStageClear && std::string(o.trigger).rfind("drag ohuda", 0) == 0) rows.push_back(o);
  std::stable_sort(rows.begin(), rows.end(), [](const Outcome& a, const Outcome& b) { return a.stage < b.stage; });
  return rows;
}

class TalismanTarget : public GameTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(TalismanTarget, CoversEveryGhostDrawnOnItsSheet) {
  const Outcome& o = GetParam();
  bootIntoStage(o.stage);
  play(o.moves);
  std::istringstream trigger(o.trigger);
  std::string verb, item, tag;
  trigger >> verb >> item >> tag;
  engine::BoxTrigger* target = app::findTriggerTagged(engine(), tag);
  ASSERT_NE(target, nullptr) << "no active target tagged " << tag;
  // The sheet in view once the player has paged to the target.
  onSheet(1 + static_cast<int>(std::lround((target->object().worldPosition().x + 10.0 * (pm().SheetNo - 1)) / 10)));
  ASSERT_EQ(app::findTriggerTagged(engine(), tag), target);
  for (int frame = 0; frame < 120; frame += 10, step(10)) {
    engine::Rect area = target->worldRect();
    engine().forEachObject([&](engine::GameObject& obj) {
      if (!obj.activeInHierarchy() || obj.worldOpacity() <= 0 || !isGhostPicture(spriteOf(obj))) return true;
      engine::Rect ghost = obj.worldRect();
      if (std::abs(ghost.center.x) > 5) return true;  // on another sheet
      EXPECT_GE(covered(ghost, area), 0.9)
          << obj.path() << " (" << spriteOf(obj) << ") at " << ghost.center.x << ", " << ghost.center.y << " size "
          << ghost.size.x << " x " << ghost.size.y << "; the target " << target->object().path() << " covers "
          << area.center.x << ", " << area.center.y << " size " << area.size.x << " x " << area.size.y;
      return !HasFailure();
    });
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, TalismanTarget, ::testing::ValuesIn(clears()), [](const auto& info) {
  return "Stage" + std::to_string(info.param.stage);
});

}  // namespace
}  // namespace gametest
