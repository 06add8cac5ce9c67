// The demo playground driven end to end by a play script: a press, an animation event, and drags
// through the real input, drag and trigger paths into a tagged trigger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/runner/demo_board.h"
#include "app/runner/frame_driver.h"
#include "app/runner/play_script.h"
#include "engine/engine.h"
#include "items/drag_script.h"
#include "items/drop_target.h"

namespace {

// Stands in for the stage controller that item drops are dispatched to: takes the pen on the jar, refuses anything else, and says so in the trace.
class DemoStage : public engine::Component, public items::DropTarget {
 public:
  bool Swipe(const std::string& item, const std::string& target) override {
    bool used = item == "pen" && target == "jar";
    engine().trace().write("demo swipe " + item + " " + target + (used ? " used" : " refused"));
    return used;
  }
};

class DemoPlayTest : public ::testing::Test {
 protected:
  DemoPlayTest() : engine(config()) {
    engine.device().setLogToStderr(false);
    engine::Registry& r = engine.registry();
    app::registerDemoClasses(r);
    r.add<items::DragScript>("DragScript");
    r.add<DemoStage>("DemoStage");
    engine.addComponent<DemoStage>(engine.createObject("StageManager"));
    engine.instantiate("Demo/Playground");
  }
  static engine::EngineConfig config() {
    engine::EngineConfig c;
    c.assetDir = TALISMAN_ASSET_DIR;
    return c;
  }
  // Runs the script FILE as the runner does after start-up's first frame; returns its status.
  int run(const std::string& file, std::string& errors) {
    std::vector<app::ScriptLine> lines;
    std::string parseError;
    if (!app::parseScript(file, lines, parseError)) {
      errors = parseError;
      return 2;
    }
    app::HeadlessDriver driver(engine);
    driver.frame();
    ::testing::internal::CaptureStderr();
    int status = app::runScript(lines, engine, driver);
    errors = ::testing::internal::GetCapturedStderr();
    return status;
  }

  engine::Engine engine;
};

TEST_F(DemoPlayTest, ScriptPassesThroughPressAnimationEventAndDrags) {
  std::string errors;
  EXPECT_EQ(run(TALISMAN_TEST_DIR "/play/demo/demo.script", errors), 0) << errors;
  EXPECT_EQ(errors, "");
  EXPECT_EQ(engine.errorCount(), 0);
  // The drags really moved the slots: each came back or left, and the kept one is home again.
  engine::GameObject* item2 = engine.find("Item2");
  ASSERT_NE(item2, nullptr);
  EXPECT_FLOAT_EQ(item2->worldPosition().x, -1.15f);
  EXPECT_FLOAT_EQ(item2->worldPosition().y, -6.75f);
  EXPECT_EQ(engine.find("Item1"), nullptr);
}

}  // namespace
