// The WebGL2 painter in a page: draws a known first frame and hands the page what happened; the page
// (paint_check.html) compares the frame with the desktop's picture of it. The frame is the one its
// arguments name:
//   demo                the demo template's, as the desktop's scene test draws it
//   demo-unserved       the same with a picture more that the page cannot fetch: it draws nothing,
//                       the rest is drawn, and the painter says why
//   game LANG [SCRIPT]  the game's in LANG after the title, as `talisman --pref OPON=1 --lang LANG
//                       --frames 1` shows it, or after the play script SCRIPT (under /checks), as
//                       `talisman --pref OPON=1 --lang LANG --script SCRIPT` does
// After the first frame it draws on and reads the frame back again once the page has taken the
// context away and given it back.
#include <emscripten.h>

#include <memory>
#include <string>
#include <vector>

#include "app/paint/label_fonts.h"
#include "app/runner/frame_driver.h"
#include "app/runner/game_setup.h"
#include "app/runner/options.h"
#include "app/runner/play_script.h"
#include "app/web/webgl_painter.h"
#include "engine/engine.h"
#include "engine/sprite_display.h"
#include "engine/ui.h"

namespace {

struct Check {
  std::unique_ptr<engine::Engine> demo;
  std::unique_ptr<app::Game> game;
  engine::Engine* engine = nullptr;
  std::unique_ptr<app::WebGlPainter> painter;
  std::vector<std::string> logged;
  int waited = 0;  // animation frames the first frame waited for its pictures and fonts
  bool reported = false;
};

Check check;

// Appends to JSON the screen rectangle of each object under OBJ that shows a label or a picture and
// lies in the view: the page compares them one by one.
void addShown(const engine::GameObject& obj, const std::string& path, std::string& json) {
  if (!obj.activeInHierarchy()) return;
  bool shows = obj.get<engine::Text>() || obj.get<engine::Image>() || obj.get<engine::SpriteDisplay>() ||
               obj.get<engine::Button>();
  engine::Camera& camera = check.engine->camera();
  engine::Rect r = obj.worldRect();
  engine::Vec2 a = camera.worldToScreen({r.center.x - r.size.x / 2, r.center.y + r.size.y / 2});
  engine::Vec2 b = camera.worldToScreen({r.center.x + r.size.x / 2, r.center.y - r.size.y / 2});
  engine::Camera::Viewport v = camera.viewport();
  bool inView = a.x >= v.x - 1 && a.y >= v.y - 1 && b.x <= v.x + v.w + 1 && b.y <= v.y + v.h + 1;
  if (shows && inView && obj.worldOpacity() > 0 && b.x - a.x >= 16 && b.y - a.y >= 16) {
    if (json.size() > 1) json += ",";
    json += "{\"name\":\"" + path + "\",\"x\":" + std::to_string(static_cast<int>(a.x)) +
            ",\"y\":" + std::to_string(static_cast<int>(a.y)) +
            ",\"w\":" + std::to_string(static_cast<int>(b.x - a.x)) +
            ",\"h\":" + std::to_string(static_cast<int>(b.y - a.y)) + "}";
  }
  for (auto& child : obj.children()) addShown(*child, path + "/" + child->name(), json);
}

void report(bool drawn, bool stillSkipped) {
  std::string logged;
  for (const std::string& line : check.logged) logged += line + "\n";
  std::string shown = "[";
  for (auto& root : check.engine->roots()) addShown(*root, root->name(), shown);
  shown += "]";
  EM_ASM(
      {
        Module.painted({
          drawn : !!$0,
          waited : $1,
          stillSkipped : !!$2,
          loads : $3,
          labels : $4,
          logged : UTF8ToString($5),
          regions : JSON.parse(UTF8ToString($6))
        });
      },
      drawn, check.waited, stillSkipped, check.painter->sprites().loads(), check.painter->texts().renders(),
      logged.c_str(), shown.c_str());
}

// Draws until the first frame is drawn and reports it; then goes on drawing the same scene, which
// draws nothing until the page takes the context away and gives it back: that frame is read back too.
void tick() {
  bool drawn = check.painter->draw(*check.engine);
  if (check.reported) {
    if (!drawn) return;
    EM_ASM({ Module.readBack(); });
    emscripten_cancel_main_loop();
    EM_ASM({ Module.redrawn(); });
    return;
  }
  if (!drawn) {
    if (++check.waited < 600) return;
    emscripten_cancel_main_loop();
    report(false, false);
    return;
  }
  // The page reads the frame back in this task, before the browser presents it.
  EM_ASM({ Module.readBack(); });
  bool stillSkipped = !check.painter->draw(*check.engine);
  check.reported = true;
  report(true, stillSkipped);
}

void fail(const std::string& error) {
  EM_ASM({ Module.painted({error : UTF8ToString($0)}); }, error.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  std::string scene = argc > 1 ? argv[1] : "demo";
  try {
    if (scene == "demo" || scene == "demo-unserved") {
      check.demo = std::make_unique<engine::Engine>(engine::EngineConfig{"/assets", "", 1.0 / 60});
      check.engine = check.demo.get();
      check.engine->instantiate("Demo/Demo");
      if (scene == "demo-unserved") {
        engine::GameObject& unserved = check.engine->createObject("unserved");
        unserved.setSize({2, 2});
        check.engine->addComponent<engine::SpriteDisplay>(unserved).sprite =
            &check.engine->assets().sprite("Checks/not-served");
      }
    } else if (scene == "game") {
      app::Options options;
      options.assetDir = "/assets";
      options.dataDir = "/data";
      options.lang = argc > 2 ? argv[2] : "en";
      options.ads = "ready";
      options.prefs = {{"OPON", 1}};
      check.game = std::make_unique<app::Game>(options);
      check.engine = &check.game->engine();
      check.game->start();
      if (argc > 3) {
        // The script's first line runs after start-up's first frame, as the command line's does.
        check.engine->step();
        std::vector<app::ScriptLine> lines;
        std::string error;
        app::HeadlessDriver driver(*check.engine);
        if (!app::parseScript(argv[3], lines, error) || app::runScript(lines, *check.engine, driver) != 0) {
          fail("the script " + std::string(argv[3]) + " did not pass " + error);
          return 0;
        }
      }
    } else {
      fail("no such frame: " + scene);
      return 0;
    }
    if (argc <= 3) check.engine->step();
  } catch (const std::exception& e) {
    fail(e.what());
    return 0;
  }
  std::string error;
  check.painter = app::WebGlPainter::open(
      {"#game", "/assets", "assets"}, [](const std::string& line) { check.logged.push_back(line); }, error);
  if (!check.painter) {
    fail(error);
    return 0;
  }
  // The demo's labels are in English, its engine has no string table; the game's are in its language.
  if (!check.game) check.painter->setFonts(app::labelFontsFor(check.engine->assets(), "en"));
  check.painter->preload(*check.engine);
  emscripten_set_main_loop(tick, 0, false);
  return 0;
}
