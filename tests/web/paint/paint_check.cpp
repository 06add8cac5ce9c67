// The WebGL2 painter in a page: draws the demo template's first frame, as the desktop's scene test
// does, and hands the page what happened. The page (paint_check.html) compares the frame with the
// desktop's picture of it.
#include <emscripten.h>

#include <memory>
#include <string>
#include <vector>

#include "app/web/webgl_painter.h"
#include "engine/engine.h"

namespace {

struct Check {
  std::unique_ptr<engine::Engine> engine;
  engine::GameObject* demo = nullptr;
  std::unique_ptr<app::WebGlPainter> painter;
  std::vector<std::string> logged;
  int waited = 0;  // animation frames the first frame waited for its pictures and fonts
};

Check check;

// The objects whose rectangles the page compares one by one: each picture, panel and label.
const char* const kCompared[] = {"block",   "pen",          "star",           "UI/titlePanel",
                                 "UI/note", "UI/tapButton", "UI/lockedButton"};

// Returns the screen rectangles of the compared objects, as JSON.
std::string comparedRectangles() {
  std::string json = "[";
  for (const char* path : kCompared) {
    engine::GameObject* obj = check.demo->findChild(path);
    if (!obj) continue;
    engine::Rect r = obj->worldRect();
    engine::Camera& camera = check.engine->camera();
    engine::Vec2 a = camera.worldToScreen({r.center.x - r.size.x / 2, r.center.y + r.size.y / 2});
    engine::Vec2 b = camera.worldToScreen({r.center.x + r.size.x / 2, r.center.y - r.size.y / 2});
    if (json.size() > 1) json += ",";
    json += "{\"name\":\"" + std::string(path) + "\",\"x\":" + std::to_string(static_cast<int>(a.x)) +
            ",\"y\":" + std::to_string(static_cast<int>(a.y)) +
            ",\"w\":" + std::to_string(static_cast<int>(b.x - a.x)) +
            ",\"h\":" + std::to_string(static_cast<int>(b.y - a.y)) + "}";
  }
  return json + "]";
}

void report(bool drawn, bool stillSkipped) {
  std::string logged;
  for (const std::string& line : check.logged) logged += line + "\n";
  std::string rectangles = comparedRectangles();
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
      logged.c_str(), rectangles.c_str());
}

void tick() {
  if (!check.painter->draw(*check.engine)) {
    if (++check.waited < 600) return;
    emscripten_cancel_main_loop();
    report(false, false);
    return;
  }
  // The page reads the frame back in this task, before the browser presents it.
  EM_ASM({ Module.readBack(); });
  emscripten_cancel_main_loop();
  bool stillSkipped = !check.painter->draw(*check.engine);
  report(true, stillSkipped);
}

}  // namespace

int main() {
  check.engine = std::make_unique<engine::Engine>(engine::EngineConfig{"/assets", "", 1.0 / 60});
  check.demo = &check.engine->instantiate("Demo/Demo");
  check.engine->step();
  std::string error;
  check.painter = app::WebGlPainter::open(
      {"#game", "/assets", "assets", "assets/Fonts"},
      [](const std::string& line) { check.logged.push_back(line); }, error);
  if (!check.painter) {
    EM_ASM({ Module.painted({error : UTF8ToString($0)}); }, error.c_str());
    return 0;
  }
  check.painter->preload(*check.engine);
  emscripten_set_main_loop(tick, 0, false);
  return 0;
}
