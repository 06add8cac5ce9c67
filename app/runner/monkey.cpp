#include "app/runner/monkey.h"

#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <stdexcept>

#include "app/runner/gestures.h"
#include "engine/loader.h"
#include "engine/trigger.h"
#include "engine/ui.h"
#include "game/play_manager.h"
#include "game/result_overlay.h"
#include "game/stage_catalogue.h"
#include "items/item_bar.h"

namespace app {

namespace {

// How long the controls may stay locked with nothing on screen to press and no result overlay.
constexpr double kLongestLock = 10;
// Handlers the player never gets to in a run of its own: the outside world.
const std::set<std::string, std::less<>> kSkipped = {"PrivacyMenuPanelON", "urlOPEN"};

// Thrown from deep inside an action, it unwinds the whole run. runMonkey() catches this type
// alone, so other exceptions pass through to its caller.
class Broken : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Monkey {
 public:
  Monkey(const MonkeyRun& run, engine::Engine& engine, FrameDriver& driver)
      : run_(run),
        engine_(engine),
        driver_(driver),
        gestures_(engine.input(), [this] { frame(); }),
        random_(run.seed) {
    auto add = [this](const game::StageInfo& s) {
      std::string path = s.templatePath;
      stageRoots_[engine::instanceName(path)] = path.substr(path.rfind('/') + 1);
    };
    for (const game::StageInfo& s : game::allStages()) add(s);
    add(game::tutorial());
  }

  void play() {
    // Errors counted before the run are the baseline; check() objects only when the count differs
    // from it.
    errors_ = engine_.errorCount();
    if (run_.stage >= 0) startStage();
    // The limit is compared with the engine's own frame number, between actions and during pauses.
    // A drag begun just before the limit still runs to its end.
    while (engine_.frame() < run_.frames) {
      act();
      int pause = std::uniform_int_distribution<int>(0, 20)(random_);
      for (int i = 0; i < pause && engine_.frame() < run_.frames; ++i) frame();
    }
  }

  void summary() const {
    std::printf("monkey: seed %lu: %ld frames, %d taps, %d drags, stages played:", run_.seed, engine_.frame(),
                taps_, drags_);
    for (const std::string& s : played_) std::printf(" %s", s.c_str());
    std::printf("\n");
  }

 private:
  // The stage select's button for the stage is on one of its pages; the monkey goes straight to it.
  void startStage() {
    clickHandler("StartScreenDEL");
    const game::StageInfo& info = run_.stage == 0 ? game::tutorial() : game::stageInfo(run_.stage);
    engine::GameObject* manager = engine_.find("PlayManager");
    // A room an earlier run left in the same folder comes back with the title tap: leave it first.
    auto* play = manager ? manager->get<game::PlayManager>() : nullptr;
    if (play && play->nowstage) engine_.guarded([&] { play->stageselect(); });
    engine::Component* holder = manager ? engine_.findMethodHolder(*manager, info.selectHandler) : nullptr;
    if (!holder) throw Broken(std::string("nothing on PlayManager answers ") + info.selectHandler);
    engine_.guarded([&] { engine_.callMethod(*holder, info.selectHandler); });
    frame();
  }

  // Presses the first matching button and does nothing when there is none. It must return right
  // after the click: click() runs a frame, which may destroy objects that the list still points
  // to.
  void clickHandler(const std::string& handler) {
    for (engine::Button* b : buttons())
      if (b->calls(handler, {})) {
        click(engine_.camera().worldToScreen(b->object().worldRect().center));
        return;
      }
  }

  // Collects the interactable buttons of active objects. The pointers are good for immediate use
  // only, since a later frame may destroy their objects.
  std::vector<engine::Button*> buttons() const {
    std::vector<engine::Button*> found;
    engine_.forEachObject([&](engine::GameObject& o) {
      if (!o.activeInHierarchy() || o.destroyPending()) return true;
      if (auto* b = o.get<engine::Button>(); b && b->interactable) {
        bool skipped = false;
        // One skipped handler rules out the whole button, even if its other calls are harmless to
        // the run.
        for (const engine::ButtonCall& call : b->onClick) skipped = skipped || kSkipped.count(call.method);
        if (!skipped) found.push_back(b);
      }
      return true;
    });
    return found;
  }

  engine::Vec2 centreOf(const engine::GameObject& obj) const {
    return engine_.camera().worldToScreen(obj.worldRect().center);
  }

  void act() {
    int roll = std::uniform_int_distribution<int>(0, 99)(random_);
    if (roll < 65) {
      auto all = buttons();
      if (!all.empty()) return click(centreOf(pick(all)->object()));
    } else if (roll < 90) {
      if (drag()) return;
    }
    // A tap anywhere: on the room, on nothing, on what a blocker covers.
    click(randomPoint());
  }

  // A point anywhere on the screen.
  engine::Vec2 randomPoint() {
    const engine::Camera& camera = engine_.camera();
    float x = std::uniform_real_distribution<float>(0, static_cast<float>(camera.screenWidth()))(random_);
    float y = std::uniform_real_distribution<float>(0, static_cast<float>(camera.screenHeight()))(random_);
    return {x, y};
  }

  template <class T>
  T pick(const std::vector<T>& from) {
    // The list must not be empty, or size() - 1 would wrap to a huge upper bound. Callers test for
    // that first.
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random_)];
  }

  void click(engine::Vec2 at) {
    ++taps_;
    gestures_.tap(at);
  }

  // Drags a random occupied bar slot onto a random trigger area, or onto a random point.
  bool drag() {
    engine::GameObject* list = items::ItemBar::findBar(engine_);
    if (!list) return false;
    items::ItemBar bar(*list);
    std::vector<engine::GameObject*> slots;
    for (int i = 1; i <= items::ItemBar::kSlots; ++i)
      if (!bar.itemIn(i).empty()) slots.push_back(&bar.slot(i));
    if (slots.empty()) return false;
    engine::GameObject* slot = pick(slots);
    engine::Vec2 from = centreOf(*slot);
    std::vector<engine::BoxTrigger*> targets;
    for (engine::BoxTrigger* t : engine_.triggers())
      if (t && !t->moving && t->enabled && t->object().activeInHierarchy() && !t->object().destroyPending())
        targets.push_back(t);
    engine::Vec2 to = randomPoint();
    if (!targets.empty() && std::uniform_int_distribution<int>(0, 3)(random_) != 0)
      to = engine_.camera().worldToScreen(pick(targets)->worldRect().center);
    ++drags_;
    gestures_.drag(from, to);
    return true;
  }

  void frame() {
    driver_.frame();
    check();
  }

  // --- invariants, after every frame ---

  void check() {
    if (engine_.errorCount() != errors_) throw Broken("the engine reported an error (see the log above)");
    int stagesLive = 0, overlays = 0;
    for (const auto& root : engine_.roots()) {
      if (root->destroyPending()) continue;
      if (auto stage = stageRoots_.find(root->name()); stage != stageRoots_.end()) {
        ++stagesLive;
        played_.insert(stage->second);
      }
      for (const char* overlay : game::kResultOverlays)
        if (root->name() == engine::instanceName(overlay)) ++overlays;
    }
    if (stagesLive > 1) throw Broken(std::to_string(stagesLive) + " stage instances at once");
    if (overlays > 1) throw Broken(std::to_string(overlays) + " result overlays at once");
    if (engine::GameObject* list = items::ItemBar::findBar(engine_)) {
      int active = 0;
      for (auto& child : list->children())
        active += child->activeInHierarchy() && child->name().rfind("Item", 0) == 0;
      if (active > 4) throw Broken(std::to_string(active) + " active bar slots");
    }
    checkLock(overlays > 0);
  }

  // Locked: the item bar is blocked. That is fine while a panel waits for the player (something can be
  // pressed) or a result is shown; with nothing to press, the lock must end within kLongestLock.
  void checkLock(bool overlay) {
    engine::GameObject* manager = engine_.find("PlayManager");
    auto* play = manager ? manager->get<game::PlayManager>() : nullptr;
    bool locked = play && play->itemlistblock && play->itemlistblock->activeInHierarchy();
    // A lock with no overlay is still accepted while a button can really be reached.
    bool stuck = locked && !overlay && !somethingToPress();
    if (!stuck) {
      stuckSince_ = -1;
      return;
    }
    // The clock starts at the first stuck frame, and one frame that is not stuck resets it to -1.
    // Stuck since 12 s, the run fails once the time passes 22 s.
    if (stuckSince_ < 0) stuckSince_ = engine_.time();
    if (engine_.time() - stuckSince_ > kLongestLock)
      throw Broken("the controls have been locked for " + std::to_string(static_cast<int>(kLongestLock)) +
                   " s with nothing to press");
  }

  // A button counts only if a hit test at its centre returns that very button, so one hidden under
  // a blocker does not excuse a lock.
  bool somethingToPress() const {
    for (engine::Button* b : buttons())
      if (engine_.input().hitTest(centreOf(b->object())) == b) return true;
    return false;
  }

  MonkeyRun run_;
  engine::Engine& engine_;
  FrameDriver& driver_;
  Gestures gestures_;
  std::mt19937_64 random_;
  std::map<std::string, std::string> stageRoots_;  // a stage's instance name -> its template's name
  std::set<std::string> played_;
  int errors_ = 0;
  int taps_ = 0, drags_ = 0;
  double stuckSince_ = -1;
};

}  // namespace

int runMonkey(const MonkeyRun& run, engine::Engine& engine, FrameDriver& driver) {
  Monkey monkey(run, engine, driver);
  try {
    monkey.play();
  } catch (const Broken& e) {
    std::fprintf(stderr, "monkey: seed %lu, frame %ld: %s\n", run.seed, engine.frame(), e.what());
    monkey.summary();
    return 1;
  }
  monkey.summary();
  return 0;
}

}  // namespace app
