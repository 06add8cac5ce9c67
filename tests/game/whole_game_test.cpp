// The whole game, as tests/play/whole-game.play plays it from a first launch: every stage starts and
// clears once and in order, nothing fails, the only other analytics are the first-run and ad
// impressions, and an interstitial comes with a clear only when ten seconds have passed since the last.
// Then what the saved progress does to the next launches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/runner/play_script.h"
#include "game/stage_catalogue.h"
#include "tests/game/game_fixture.h"
#include "tests/support/temp_dir.h"

namespace gametest {
namespace {

struct Line {
  long frame;
  std::string text;
};

class WholeGameTest : public GameTest {};

TEST_F(WholeGameTest, FromTheFirstLaunchToTheEndingThenASecondLaunchAndEraseAll) {
  testsupport::TempDir data;
  dataDir_ = data.str();
  boot({}, "en", "ready");
  std::vector<Line> trace;
  engine().trace().setListener([&](const std::string& text) { trace.push_back({engine().frame(), text}); });
  std::vector<app::ScriptLine> script;
  std::string error;
  ASSERT_TRUE(app::parseScript(std::string(TALISMAN_TEST_DIR) + "/play/whole-game.play", script, error))
      << error;
  app::HeadlessDriver driver(engine());
  ASSERT_EQ(app::runScript(script, engine(), driver), 0);

  std::vector<std::string> progression, expected, design;
  std::vector<long> shows, completes;
  for (const Line& l : trace) {
    if (l.text.rfind("analytics progression ", 0) == 0) progression.push_back(l.text.substr(22));
    if (l.text.rfind("analytics design ", 0) == 0 && l.text.find("AdImpression:") == std::string::npos)
      design.push_back(l.text.substr(17));
    if (l.text == "ad interstitial show") shows.push_back(l.frame);
    if (l.text.rfind("analytics progression Complete ", 0) == 0) completes.push_back(l.frame);
  }
  // Stage 1 follows the tutorial, which sends nothing; every later stage starts from the overlay.
  for (const game::StageInfo& row : game::allStages()) {
    if (row.number > 1) expected.push_back(std::string("Start ") + row.progressionName);
    expected.push_back(std::string("Complete ") + row.progressionName);
  }
  EXPECT_EQ(progression, expected);
  EXPECT_TRUE(traced("analytics design CommonEvent:FirstOpen"));  // sent by start-up, before the listener
  EXPECT_EQ(design, (std::vector<std::string>{"CommonEvent:OpeningViewFinish"}));
  EXPECT_EQ(engine().prefs().getInt("clear"), game::lastStage());

  // The last stage ends in the game-clear overlay, which asks for no interstitial.
  ASSERT_FALSE(completes.empty());
  completes.pop_back();
  long last = -100000;
  size_t next = 0;
  for (long frame : completes) {
    bool shown = next < shows.size() && shows[next] == frame;
    long since = frame - last;
    if (since > 601) {
      EXPECT_TRUE(shown) << "no interstitial at frame " << frame << ", " << since << " frames on";
    } else if (since < 599) {
      EXPECT_FALSE(shown) << "an interstitial at frame " << frame << ", " << since << " frames on";
    }
    if (shown) {
      last = frame;
      ++next;
    }
  }
  EXPECT_EQ(next, shows.size()) << "an interstitial away from a stage's clear";
  EXPECT_GT(shows.size(), 1u);
  EXPECT_LT(shows.size(), completes.size()) << "the gate never held one back";

  // A second launch goes straight to the stage select, on the last page, with every stage open.
  boot({}, "en", "ready");
  EXPECT_FALSE(active("opening"));
  press("StartScreenDEL");
  EXPECT_TRUE(active("stageselectscleen"));
  EXPECT_TRUE(select().StageSelect[game::StageSelectScreen::pageFor(game::lastStage())]->activeSelf());
  for (const game::StageInfo& row : game::allStages()) {
    if (row.number > 1) {
      EXPECT_FALSE(select().StageLock[row.number]->activeSelf()) << "stage " << row.number;
    }
    EXPECT_TRUE(select().ClearMarks[row.number]->activeSelf()) << "stage " << row.number;
  }

  // Erasing everything and launching again locks every stage but the first.
  play("press MenuPanelON\npress severeset");
  boot({}, "en", "ready");
  EXPECT_TRUE(active("opening"));
  EXPECT_EQ(engine().prefs().getInt("clear"), 0);
  for (const game::StageInfo& row : game::allStages()) {
    if (row.number > 1) {
      EXPECT_TRUE(select().StageLock[row.number]->activeSelf()) << "stage " << row.number;
    }
    EXPECT_FALSE(select().ClearMarks[row.number]->activeSelf()) << "stage " << row.number;
  }
}

}  // namespace
}  // namespace gametest
