// The page's probe locates what a player would touch in the real game, where a press there reaches
// it, and says which arrow to press for a thing on another sheet.
#include "app/web/page_probe.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/runner/game_setup.h"
#include "engine/ui.h"

namespace app {
namespace {

class PageProbeTest : public ::testing::Test {
 protected:
  PageProbeTest() {
    Options options;
    options.headless = true;
    options.prefs = {{"OPON", 1}};
    options.ads = "none";
    options.lang = "en";
    game = std::make_unique<Game>(options);
    game->engine().device().setLogToStderr(false);
    game->start();
    game->engine().step();
  }

  nlohmann::json ask(const std::string& request) { return nlohmann::json::parse(probePage(game->engine(), request)); }

  // Taps where the probe says HANDLER's button is; true when the tap reached HANDLER.
  bool tapAt(const std::string& handler) {
    nlohmann::json at = ask("button " + handler);
    if (!at.contains("x")) return false;
    bool reached = false;
    engine::Engine& engine = game->engine();
    engine.setMethodListener([&](engine::Component&, std::string_view method, const engine::MethodArg&) {
      if (method == handler) reached = true;
    });
    engine::Vec2 p{at["x"].get<float>(), at["y"].get<float>()};
    engine.input().pointerDown(p);
    engine.input().pointerUp(p);
    engine.setMethodListener(nullptr);
    engine.step();
    return reached;
  }

  std::unique_ptr<Game> game;
};

TEST_F(PageProbeTest, LocatesButtonsWhereATapReachesThem) {
  EXPECT_TRUE(tapAt("StartScreenDEL"));
  EXPECT_TRUE(tapAt("stage1ON"));
  EXPECT_EQ(ask("active stage1(Clone)")["value"], 1);
  // The paper lies on the first sheet, the brush on the second: the probe names the arrow first.
  EXPECT_TRUE(tapAt("Tapkami"));
  EXPECT_EQ(ask("button Tappen"), nlohmann::json({{"page", "RightButtonON"}}));
  EXPECT_TRUE(tapAt("TapOKbtn"));
  EXPECT_EQ(ask("slot kami").count("x"), 1u);
  EXPECT_TRUE(tapAt("RightButtonON"));
  for (int i = 0; i < 120; ++i) game->engine().step();
  EXPECT_TRUE(tapAt("Tappen"));
}

TEST_F(PageProbeTest, AnswersStateAndNamesWhatIsMissing) {
  struct Case {
    const char* request;
    nlohmann::json expected;
  };
  const Case cases[] = {
      {"pref OPON", {{"value", 1}}},
      {"pref nothing", {{"value", 0}}},
      {"active StartscreenOBJ", {{"value", 1}}},
      {"active stage1(Clone)", {{"value", 0}}},
      {"frame", {{"value", 1}}},
      {"errors", {{"value", 0}}},
      {"language", {{"value", "en"}}},
      {"button noSuchHandler", {{"missing", "no active button is bound to noSuchHandler"}}},
      {"slot kami", {{"missing", "no bar slot holds kami"}}},
      {"target nowhere", {{"missing", "no active trigger area is tagged nowhere"}}},
      {"button", {{"missing", "unknown request"}}},
      {"fly away", {{"missing", "unknown request"}}},
      {"   ", {{"missing", "empty request"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ask(c.request), c.expected) << c.request;
}

}  // namespace
}  // namespace app
