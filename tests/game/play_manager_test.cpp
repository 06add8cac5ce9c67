// The play controller on the real main scene: start-up, the stage-select screen, paging, locking,
// retry, back to the select and recording a clear.
#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

// Each test boots the game with chosen saved values or goes straight into a stage, drives it by
// pressing buttons by handler name or calling the controller, then compares active objects, sheet
// numbers, saved progress and the trace. The saved value "clear" links many cases: it decides the
// marks, the locks and the page the stage select opens on. Several tests write stageno, Sheetnum
// or SheetNo directly to reach a rule without playing up to it, so the scene may still hold stage
// 1 while the number says otherwise.
class PlayManagerTest : public GameTest {
 protected:
  // Gives the index of the active page only when exactly one of the five is active. No page, or
  // two at once, gives -1, so an expected index also proves that the other pages are hidden.
  int shownPage() {
    int shown = -1, count = 0;
    for (int p = 0; p < 5; ++p)
      if (select().StageSelect[p]->activeSelf()) shown = p, ++count;
    return count == 1 ? shown : -1;
  }
};

TEST_F(PlayManagerTest, StartUpRunsItsStepsInOrderOnTheFirstFrame) {
  boot({}, "ja");
  std::vector<std::string> want = {"music play BGM/bgm1", "analytics design CommonEvent:FirstOpen"};
  auto& lines = engine().trace().lines();
  // The scan only moves forward: the search for the second entry starts where the first was found.
  // An entry written too early is therefore passed over, and the index runs to the end of the
  // trace.
  size_t at = 0;
  for (auto& w : want) {
    while (at < lines.size() && !app::containsWords(lines[at], w)) ++at;
    ASSERT_LT(at, lines.size()) << "missing or out of order: " << w;
  }
  EXPECT_TRUE(active("lineIconButton"));
  EXPECT_FALSE(engine().input().multiTouch());
  EXPECT_TRUE(sceneObject("Canvas/opening").activeSelf());
  EXPECT_EQ(pm().sheetno[1], 2);
  EXPECT_EQ(pm().sheetno[3], 1);
  EXPECT_EQ(pm().sheetno[6], 3);
  EXPECT_EQ(pm().sheetno[30], 2);
}

// OPON set to 1 is what marks a later launch here. The language differs from the first test too:
// lineIconButton shows with "ja" and stays hidden with "fr".
TEST_F(PlayManagerTest, LaterLaunchesShowNoOpeningAndSendNoFirstOpen) {
  boot({{"OPON", 1}}, "fr");
  EXPECT_FALSE(traced("CommonEvent:FirstOpen"));
  EXPECT_FALSE(sceneObject("Canvas/opening").activeSelf());
  EXPECT_FALSE(active("lineIconButton"));
}

// With clear at 5, marks 1 to 5 show and stage 6 is open, while locks 7 to 30 show. The values 31
// and -3 lie outside the progress range: both open page 0, yet 31 marks every stage and -3 marks
// none.
TEST_F(PlayManagerTest, StageSelectLocksMarksAndPageFollowProgress) {
  struct Case {
    int clear, page;
  } cases[] = {{0, 0}, {5, 0}, {6, 1}, {11, 1}, {12, 2}, {20, 3}, {24, 4}, {30, 4}, {31, 0}, {-3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("clear " + std::to_string(c.clear));
    boot({{"OPON", 1}, {"clear", c.clear}});
    EXPECT_EQ(shownPage(), c.page);
    for (int k = 1; k <= 30; ++k) {
      EXPECT_EQ(select().ClearMarks[k]->activeSelf(), k <= c.clear) << "mark " << k;
      // The lock check starts at 2, the first stage that can be locked by progress.
      if (k >= 2) {
        EXPECT_EQ(select().StageLock[k]->activeSelf(), k > c.clear + 1) << "lock " << k;
      }
    }
  }
}

// Checks both edges of each page: 5 still gives page 0 and 6 gives page 1. The last page takes 24
// to 30, and values outside 0 to 30 fall back to page 0.
TEST_F(PlayManagerTest, PageRuleForTheStageJustLeft) {
  struct Case {
    int v, page;
  } cases[] = {{0, 0},  {5, 0},  {6, 1},  {11, 1}, {12, 2}, {17, 2},
               {18, 3}, {23, 3}, {24, 4}, {30, 4}, {31, 0}, {-1, 0}};
  for (const Case& c : cases) EXPECT_EQ(game::StageSelectScreen::pageFor(c.v), c.page) << c.v;
}

TEST_F(PlayManagerTest, PageArrowsShowOnePageAtATime) {
  boot();
  press("StartScreenDEL");
  press("stageido1");
  EXPECT_EQ(shownPage(), 1);
  press("stageido2");
  press("stageido1");
  // Page 1 is reached from page 2 this time. Had the arrow left page 2 active, shownPage would
  // give -1.
  EXPECT_EQ(shownPage(), 1);
  press("stageido0");
  EXPECT_EQ(shownPage(), 0);
}

TEST_F(PlayManagerTest, ALockedStageTakesNoTap) {
  // With clear at 0, lock 2 is active because 2 is greater than 0 + 1.
  boot({{"OPON", 1}, {"clear", 0}});
  press("StartScreenDEL");
  press("stage2ON");
  EXPECT_FALSE(traced("analytics progression Start Stage2"));
  EXPECT_TRUE(active("stageselectscleen"));
}

// In rows where the table applies, both arrows start opposite to the expected result, so each must
// really be written. The rows marked unchanged start at their expected values and show that sheet
// 3 of 2, or a stage of 4 sheets, leaves the arrows alone. Sheet 0 of 3 shows both arrows, as
// sheet 2 does.
TEST_F(PlayManagerTest, ButtomswitchFollowsTheSheetTable) {
  boot();
  struct Case {
    int sheets, sheet;
    bool rightBefore, leftBefore, right, left;
  } cases[] = {
      {1, 1, true, true, false, false}, {1, 2, true, true, false, false}, {2, 1, false, true, true, false},
      {2, 2, true, false, false, true}, {2, 3, true, false, true, false},  // unchanged
      {3, 1, false, true, true, false}, {3, 2, false, false, true, true}, {3, 3, true, false, false, true},
      {3, 0, false, false, true, true}, {4, 1, true, false, true, false},  // unchanged
  };
  for (const Case& c : cases) {
    pm().RightButton->setActive(c.rightBefore);
    pm().LeftButton->setActive(c.leftBefore);
    pm().Sheetnum = c.sheets;
    pm().SheetNo = c.sheet;
    pm().Buttomswitch();
    EXPECT_EQ(pm().RightButton->activeSelf(), c.right) << c.sheets << "/" << c.sheet;
    EXPECT_EQ(pm().LeftButton->activeSelf(), c.left) << c.sheets << "/" << c.sheet;
  }
}

// Stage 1 has two sheets, so one press reaches the last one: StageMove goes from x 0 to -10, and
// the arrows swap.
TEST_F(PlayManagerTest, ArrowsPageTheStageTenUnitsAtATime) {
  bootIntoStage(1);
  engine::GameObject& move = *engine().find("StageMove");
  EXPECT_TRUE(active("RightButton"));
  EXPECT_FALSE(active("LeftButton"));
  press("RightButtonON");
  EXPECT_FLOAT_EQ(move.localPosition().x, -10);
  EXPECT_EQ(pm().SheetNo, 2);
  EXPECT_FALSE(active("RightButton"));
  EXPECT_TRUE(active("LeftButton"));
  press("LeftButtonON");
  EXPECT_FLOAT_EQ(move.localPosition().x, 0);
  EXPECT_EQ(pm().SheetNo, 1);
}

// Locking keeps the menu button active in the scene, so visibility alone cannot tell whether
// controls are locked. The test presses buttons for that, and the same menu press must work again
// after buttonOn.
TEST_F(PlayManagerTest, LockedControlsStayVisibleButDoNotReact) {
  bootIntoStage(1);
  pm().buttonOff();
  EXPECT_TRUE(active("Menubutton"));
  press("StageMenuPanelON");
  EXPECT_FALSE(active("stagemenupanel"));
  EXPECT_TRUE(active("itemlistblock"));
  press("RightButtonON");
  EXPECT_EQ(pm().SheetNo, 1);
  pm().buttonOn();
  step();
  EXPECT_FALSE(active("itemlistblock"));
  press("StageMenuPanelON");
  EXPECT_TRUE(active("stagemenupanel"));
}

TEST_F(PlayManagerTest, RetryOnSheetTwoStartsOverOnSheetOneWithAnEmptyBar) {
  bootIntoStage(1);
  press("Tapkami");
  closeDialogs();
  press("RightButtonON");
  ASSERT_EQ(bar(), "kami - - -");
  // Marked after the stage has begun, so the Start event of the first entry does not count against
  // the retry.
  size_t mark = traceSize();
  press("StageMenuPanelON");
  press("retrystage");
  step();
  EXPECT_EQ(pm().SheetNo, 1);
  EXPECT_FALSE(active("LeftButton"));
  EXPECT_TRUE(active("RightButton"));
  EXPECT_EQ(bar(), "- - - -");
  EXPECT_FALSE(active("stagemenupanel"));
  EXPECT_FALSE(tracedSince(mark, "analytics progression"));
  EXPECT_FLOAT_EQ(engine().find("StageMove")->localPosition().x, 0);
  EXPECT_TRUE(active("kami"));  // a new instance of the template
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(slot(i).get<engine::Image>()->sprite, nullptr);
}

TEST_F(PlayManagerTest, BackToSelectShowsThePageOfTheStageLeft) {
  bootIntoStage(1);
  // Stage 7 gives page 1, whereas the stage 1 really loaded would give page 0. The result thus
  // shows that stageno picks the page, while the loaded stage1(Clone) is still the object removed.
  pm().stageno = 7;  // as if stage 7 were being played
  pm().stageselect();
  step();
  EXPECT_TRUE(active("stageselectscleen"));
  EXPECT_FALSE(active("StageUISet"));
  EXPECT_EQ(shownPage(), 1);
  EXPECT_EQ(engine().find("stage1(Clone)"), nullptr);
}

// Replaying stage 4 with clear at 10 keeps 10, and clearing it with 3 raises the value to 4. Stage
// 30 is the last, so it has no following lock to look at.
TEST_F(PlayManagerTest, ClearEventOnlyRaisesProgress) {
  struct Case {
    int clear, stage, after;
    bool nextLockHidden;
  } cases[] = {{10, 4, 10, true}, {3, 4, 4, true}, {4, 4, 4, true}, {29, 30, 30, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("clear " + std::to_string(c.clear) + " stage " + std::to_string(c.stage));
    boot({{"OPON", 1}, {"clear", c.clear}});
    pm().stageno = c.stage;
    // Boot may already have hidden this lock, as it does for stage 5 when clear is 10. Showing it
    // first means the later check can pass only if ClearEvent hides it.
    if (c.stage < 30) select().StageLock[c.stage + 1]->setActive(true);
    pm().ClearEvent();
    EXPECT_EQ(engine().prefs().getInt("clear"), c.after);
    EXPECT_TRUE(select().ClearMarks[c.stage]->activeSelf());
    if (c.stage < 30) {
      EXPECT_FALSE(select().StageLock[c.stage + 1]->activeSelf());
    }
  }
}

TEST_F(PlayManagerTest, StageFullOpenUnlocksAndMarksEverything) {
  boot();
  select().stagefullopen();
  EXPECT_EQ(engine().prefs().getInt("clear"), 30);
  for (int k = 2; k <= 30; ++k) EXPECT_FALSE(select().StageLock[k]->activeSelf()) << k;
  for (int k = 1; k <= 30; ++k) EXPECT_TRUE(select().ClearMarks[k]->activeSelf()) << k;
}

// The handler names for stages 11 and 21 end in a digit zero and N, the others in the letters ON.
// The strings must keep that spelling to name the right button.
TEST_F(PlayManagerTest, StageButtonsStartTheirOwnNumbers) {
  struct Case {
    const char* handler;
    int stage, sheets;
  } cases[] = {{"stage1ON", 1, 2},
               {"stage110N", 11, 2},
               {"stage210N", 21, 2},
               {"stage12ON", 12, 3},
               {"stage30ON", 30, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handler);
    boot({{"OPON", 1}, {"clear", 30}});
    press("StartScreenDEL");
    // Turns to the page holding the button before pressing it. Pages hold six stages, so the
    // number is reduced by one: stage 12 uses pageFor(11), page 1, while pageFor(12) would give
    // page 2.
    engine().callMethod(select(), "stageido" + std::to_string(game::StageSelectScreen::pageFor(c.stage - 1)));
    press(c.handler);
    EXPECT_EQ(pm().stageno, c.stage);
    EXPECT_EQ(pm().Sheetnum, c.sheets);
    EXPECT_FALSE(active("stageselectscleen"));
    EXPECT_TRUE(traced("analytics progression Start Stage" + std::to_string(c.stage)));
  }
}

TEST_F(PlayManagerTest, StageMenuOpensTheTutorialMenuOnStageZero) {
  bootIntoStage(1);
  press("StageMenuPanelON");
  EXPECT_TRUE(active("stagemenupanel"));
  press("StageMenuPanelOFF");
  EXPECT_FALSE(active("stagemenupanel"));
  // Only the number changes and stage 1 stays loaded, so stageno alone chooses between the two
  // menus.
  pm().stageno = 0;
  front().StageMenuPanelON();
  EXPECT_TRUE(active("tutomanupanel"));
  EXPECT_FALSE(active("stagemenupanel"));
}

// FirstOpen is 0 here, but OPON is 1. Leaving the title must neither send the opening's finish
// event nor change FirstOpen.
TEST_F(PlayManagerTest, LeavingTheStartScreenOnLaterRunsOnlyUncoversTheSelect) {
  boot({{"OPON", 1}, {"FirstOpen", 0}});
  press("StartScreenDEL");
  EXPECT_FALSE(active("StartscreenOBJ"));
  EXPECT_TRUE(active("stageselectscleen"));
  EXPECT_FALSE(traced("CommonEvent:OpeningViewFinish"));
  EXPECT_EQ(engine().prefs().getInt("FirstOpen"), 0);
}

}  // namespace
}  // namespace gametest
