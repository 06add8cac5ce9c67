// A headless game on the real main scene: the engine with the real assets and the game's classes,
// preferences kept in memory, and the few moves a player makes (press a button by its handler, drag
// a bar item onto a tagged target, let time pass). Tests then look at objects, the bar and the trace.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/frame_driver.h"
#include "app/runner/game_setup.h"
#include "app/runner/play_script.h"
#include "engine/engine.h"
#include "engine/trigger.h"
#include "engine/ui.h"
#include "game/front_end.h"
#include "game/play_manager.h"
#include "game/stage_catalogue.h"
#include "game/stage_select_screen.h"
#include "game/text_language.h"
#include "items/drag_script.h"
#include "items/item_bar.h"
#include "items/ui_manager.h"

namespace gametest {

class GameTest : public ::testing::Test {
 protected:
  // Loads the main scene with PREFS stored beforehand and runs start-up's first frame. ADS is the
  // ad stand-in's behaviour ("none": no ad ever loads; "ready": loads finish after 0.5 s).
  void boot(const std::map<std::string, int>& prefs = {{"OPON", 1}}, const std::string& lang = "en",
            const std::string& ads = "none") {
    engine_.reset();  // one game at a time: the ad manager is a single instance
    engine::EngineConfig config;
    config.assetDir = assetDir_;
    config.dataDir = dataDir_;
    engine_ = std::make_unique<engine::Engine>(config);
    app::registerGameClasses(engine_->registry());
    for (auto& [key, value] : prefs) engine_->prefs().seed(key, value);
    engine_->device().setLanguage(lang);
    engine_->device().setLogToStderr(false);
    engine_->setOption("ads", ads);
    if (!dataDir_.empty()) engine_->setOption("dataDir", dataDir_);
    game::useDeviceLanguageStrings(*engine_);
    engine_->loadScene("Scenes/Main");
    engine_->step();
  }

  // Boots and starts stage K from the stage select (its lock opened through "clear").
  void bootIntoStage(int k) {
    boot({{"OPON", 1}, {"clear", k - 1}});
    press("StartScreenDEL");
    press(game::stageInfo(k).selectHandler);
  }

  engine::Engine& engine() { return *engine_; }
  // The controller of class T on the current stage's "StageManager".
  template <class T>
  T& stageController() {
    return *engine_->find("StageManager")->get<T>();
  }
  // Pages the current stage with its arrows until SHEET (counted from 1) is in view.
  void onSheet(int sheet) {
    while (pm().SheetNo < sheet) press("RightButtonON");
    while (pm().SheetNo > sheet) press("LeftButtonON");
  }
  game::PlayManager& pm() { return *engine_->find("PlayManager")->get<game::PlayManager>(); }
  // The play controller's siblings on "PlayManager".
  game::StageSelectScreen& select() { return *engine_->find("PlayManager")->get<game::StageSelectScreen>(); }
  game::FrontEnd& front() { return *engine_->find("PlayManager")->get<game::FrontEnd>(); }
  items::UIManager& ui() { return *engine_->find("UIManager")->get<items::UIManager>(); }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->step();
  }
  void wait(double seconds) { step(static_cast<int>(seconds * 60 + 0.5)); }

  // The first active button that calls HANDLER, or null.
  engine::Button* button(const std::string& handler) {
    engine::Button* found = nullptr;
    engine_->forEachObject([&](engine::GameObject& o) {
      if (!o.activeInHierarchy()) return true;
      if (auto* b = o.get<engine::Button>(); b && b->calls(handler, {})) found = b;
      return !found;
    });
    return found;
  }

  // Clicks the centre of the button bound to HANDLER through the pointer, as a player would, then
  // runs a frame. Whatever lies on top receives the click.
  void press(const std::string& handler) {
    engine::Button* b = button(handler);
    ASSERT_NE(b, nullptr) << "no active button calls " << handler;
    click(b->object().worldRect().center);
  }

  // Plays LINES as a play script would (press, drag, wait, expect ...); a failing line is printed and
  // fails the test.
  void play(const std::string& lines) {
    std::istringstream in(lines);
    std::vector<app::ScriptLine> parsed;
    std::string error;
    ASSERT_TRUE(app::parseScript(in, "moves", parsed, error)) << error;
    app::HeadlessDriver driver(*engine_);
    EXPECT_EQ(app::runScript(parsed, *engine_, driver), 0) << "the moves: " << lines;
  }

  // Shows ITEM in the pickup dialog and closes it with OK: the item goes into the bar.
  void give(const std::string& item) {
    ui().OpenDialog(item);
    step();
    press("TapOKbtn");
  }

  void click(engine::Vec2 world) {
    engine::Vec2 at = engine_->camera().worldToScreen(world);
    engine_->input().pointerDown(at);
    engine_->input().pointerUp(at);
    step();
  }

  // What a press at the world point would reach ("Button on ...", "InputBlocker on ...").
  std::string hitAt(engine::Vec2 world) {
    return engine::Input::describe(engine_->input().hitTest(engine_->camera().worldToScreen(world)));
  }

  items::ItemBar itemBar() { return items::ItemBar(*items::ItemBar::findBar(*engine_)); }
  engine::GameObject& slot(int i) { return itemBar().slot(i); }
  // The bar as the play scripts write it: "pen kami - -".
  std::string bar() { return itemBar().describe(); }

  // Drags slot I over the given world points (a few frames each) and releases over the last one.
  void dragSlot(int i, const std::vector<engine::Vec2>& path) {
    engine::Vec2 from = engine_->camera().worldToScreen(slot(i).worldRect().center);
    engine_->input().pointerDown(from);
    step();
    for (engine::Vec2 p : path) {
      engine_->input().pointerMove(engine_->camera().worldToScreen(p));
      step(2);
    }
    engine_->input().pointerUp(engine_->camera().worldToScreen(path.back()));
    step();
  }

  // The centre of the active trigger tagged TAG.
  engine::Vec2 target(const std::string& tag) {
    engine::Vec2 at{};
    bool found = false;
    engine_->forEachObject([&](engine::GameObject& o) {
      auto* t = o.get<engine::BoxTrigger>();
      if (o.activeInHierarchy() && t && !t->moving && o.tag() == tag) {
        at = t->worldRect().center;
        found = true;
      }
      return !found;
    });
    EXPECT_TRUE(found) << "no trigger tagged " << tag;
    return at;
  }

  // Closes the pickup dialog that is open with OK; returns the items of the dialogs that then opened
  // by themselves (the combinations), in order, closing each.
  std::vector<std::string> closeDialogAndCombinations() {
    press("TapOKbtn");
    std::vector<std::string> made;
    for (int guard = 0; guard < 3; ++guard) {
      step();
      if (!active("DialogPanel")) break;
      made.push_back(ui().getItemName);
      press("TapOKbtn");
    }
    return made;
  }

  // True when the hint, menu and sheet buttons are all usable (USABLE) or all locked, with the item
  // bar uncovered or covered to match.
  bool controls(bool usable) {
    for (engine::Button* b : {pm().hintbutton, pm().menubutton, pm().leftbutton, pm().rightbutton})
      if (b->interactable != usable) return false;
    return active("itemlistblock") != usable;
  }
  bool locked() { return controls(false); }
  bool unlocked() { return controls(true); }

  // Opens and closes the pickup dialogs that follow a pickup handler (combinations open more).
  void closeDialogs() {
    for (int guard = 0; guard < 4 && engine_->find("DialogPanel"); ++guard) {
      press("TapOKbtn");
      step();
    }
  }

  bool traced(const std::string& text) const {
    for (auto& line : engine_->trace().lines())
      if (app::containsWords(line, text)) return true;
    return false;
  }
  size_t traceSize() const { return engine_->trace().lines().size(); }
  bool tracedSince(size_t from, const std::string& text) const {
    auto& lines = engine_->trace().lines();
    for (size_t i = from; i < lines.size(); ++i)
      if (app::containsWords(lines[i], text)) return true;
    return false;
  }

  bool active(const std::string& name) const { return engine_->find(name) != nullptr; }
  engine::GameObject& sceneObject(const std::string& path) {
    engine::GameObject* root = nullptr;
    std::string first = path.substr(0, path.find('/'));
    for (auto& r : engine_->roots())
      if (r->name() == first) root = r.get();
    EXPECT_NE(root, nullptr) << path;
    return first.size() == path.size() ? *root : *root->findChild(path.substr(first.size() + 1));
  }

  // Where the next boot() reads its assets and keeps its files (empty data dir: in memory only).
  std::string assetDir_ = TALISMAN_ASSET_DIR;
  std::string dataDir_;

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace gametest
