// The result overlays' buttons and the animation-event relay of stage templates.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/game_end_script.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

// These tests start in stage 1, bring up a result overlay, press one of its buttons and check
// which stage or screen follows, what the trace gained and whether the old overlay is gone. The
// clear overlay is earned by playing the stage through clearStageOne, while the game-over and
// game-clear overlays are instantiated directly after the stage controls are switched off.
// RelayTest builds on the same stage and calls animation events by name on a relay with its own
// small set of objects.
class ResultsTest : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(1); }

  // Clears stage 1 and waits for its overlay.
  void clearStageOne() {
    // The order follows the stage: kami is picked up on sheet 1 and pen on sheet 2, and the drop
    // target is used after paging back. Picking up pen takes two OK presses with a step between
    // them.
    press("Tapkami");
    press("TapOKbtn");
    press("RightButtonON");
    press("Tappen");
    press("TapOKbtn");
    step();
    press("TapOKbtn");
    press("LeftButtonON");
    dragSlot(1, {target("drop1")});
    // The overlay does not come at once after the drop, so the helper waits 3.2 seconds before
    // looking for it.
    wait(3.2);
    ASSERT_TRUE(active("StageClear(Clone)"));
  }
};

TEST_F(ResultsTest, TheClearOverlayPlaysItsSound) {
  clearStageOne();
  EXPECT_TRUE(traced("se play SE/seikou"));
}

TEST_F(ResultsTest, NextStageStartsTheNextStageAndThenSendsItsStart) {
  clearStageOne();
  size_t mark = traceSize();
  press("ClearNextStage");
  step();
  EXPECT_FALSE(active("StageClear(Clone)"));
  EXPECT_FALSE(active("stage1(Clone)"));
  EXPECT_TRUE(active("stage2(Clone)"));
  EXPECT_EQ(pm().stageno, 2);
  EXPECT_EQ(pm().Sheetnum, 2);
  EXPECT_EQ(pm().SheetNo, 1);
  EXPECT_EQ(bar(), "- - - -");
  // The Start event names the new stage and follows its creation.
  auto& lines = engine().trace().lines();
  // Both indexes start at the end of the trace, which stands for "not found". A missing Start
  // fails the first assertion, and a missing spawn fails the comparison because its index stays
  // past that of Start. Taking the minimum keeps the first match.
  size_t spawn = lines.size(), start = lines.size();
  for (size_t i = mark; i < lines.size(); ++i) {
    if (lines[i] == "spawn Prefabs/0Stage/stage2") spawn = std::min(spawn, i);
    if (lines[i] == "analytics progression Start Stage2") start = std::min(start, i);
  }
  ASSERT_LT(start, lines.size());
  EXPECT_LT(spawn, start);
}

// Only the result overlay's retry is measured, since the mark is set after the clear has sent its
// own events. The menu button must also react again, so the lock from the end of the stage may not
// outlast the retry.
TEST_F(ResultsTest, RetryFromTheClearOverlaySendsNoEvent) {
  clearStageOne();
  size_t mark = traceSize();
  press("ClearRetryStage");
  step();
  EXPECT_FALSE(tracedSince(mark, "analytics progression"));
  EXPECT_FALSE(active("StageClear(Clone)"));
  EXPECT_TRUE(active("stage1(Clone)"));
  EXPECT_TRUE(active("StageUISet"));
  EXPECT_EQ(pm().SheetNo, 1);
  EXPECT_EQ(bar(), "- - - -");
  EXPECT_TRUE(pm().menubutton->interactable);
}

TEST_F(ResultsTest, BackToSelectFromTheClearOverlayShowsStageTwoOpen) {
  clearStageOne();
  press("ClearStageSelect");
  step();
  EXPECT_TRUE(active("stageselectscleen"));
  EXPECT_TRUE(active("page0"));
  // Clearing stage 1 raises progress to 1, and lock 2 shows only when 2 is greater than 1 + 1, so
  // it is now hidden.
  EXPECT_FALSE(active("lock2"));
  EXPECT_TRUE(select().ClearMarks[1]->activeSelf());
  EXPECT_FALSE(active("stage1(Clone)"));
  EXPECT_FALSE(active("StageClear(Clone)"));
}

TEST_F(ResultsTest, GameOverButtonsRetryOrLeave) {
  for (const char* handler : {"OverRetryStage", "OverStageSelect"}) {
    SCOPED_TRACE(handler);
    // Boots again for each button, because the previous one has left the stage or restarted it.
    bootIntoStage(1);
    pm().StageUIButtonOFF();
    engine().instantiate("Prefabs/RESULT/GameOver");
    step();
    EXPECT_TRUE(traced("se play SE/sippai"));
    size_t mark = traceSize();
    press(handler);
    step();
    EXPECT_FALSE(active("GameOver(Clone)"));
    EXPECT_FALSE(tracedSince(mark, "analytics progression"));
    // The two buttons have opposite outcomes, so one flag gives both expectations: either the
    // stage is back or the stage select shows, never both.
    bool retried = std::string(handler) == "OverRetryStage";
    EXPECT_EQ(active("stage1(Clone)"), retried);
    EXPECT_EQ(active("stageselectscleen"), !retried);
  }
}

TEST_F(ResultsTest, LeavingTheGameClearOverlayLandsOnTheLastPage) {
  // The page comes from the stage number: 30 gives page 4, while the loaded stage 1 would give
  // page 0.
  pm().stageno = 30;
  pm().StageUIButtonOFF();
  engine().instantiate("Prefabs/RESULT/GameClear");
  step();
  press("GameClearStageSelect");
  step();
  EXPECT_FALSE(active("GameClear(Clone)"));
  EXPECT_TRUE(active("page4"));
  EXPECT_FALSE(active("page0"));
}

class RelayTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    engine::GameObject& host = engine().createObject("relay", engine().find("stage1(Clone)"));
    relay = &engine().addComponent<game::GameEndScript>(host);
    for (auto [field, name] : {std::pair{&relay->taku, "taku"},
                               {&relay->natu, "natu"},
                               {&relay->hana, "hana"},
                               {&relay->anim, "anim"},
                               {&relay->nextanim, "nextanim"},
                               {&relay->item1, "item1"},
                               {&relay->item2, "item2"}}) {
      *field = &engine().createObject(name, &host);
      (*field)->setActive(std::string(name) == "anim");
    }
    step();
  }
  // Joins the names of the active objects with spaces in the fixed order of this list, so expected
  // strings must use that order. With taku and anim active it gives "taku anim", and with none an
  // empty string. It reads each object's own flag, so a hidden parent makes no difference.
  std::string shown() {
    std::string s;
    for (auto* o :
         {relay->taku, relay->natu, relay->hana, relay->anim, relay->nextanim, relay->item1, relay->item2})
      if (o->activeSelf()) s += (s.empty() ? "" : " ") + o->name();
    return s;
  }
  game::GameEndScript* relay = nullptr;
};

TEST_F(RelayTest, EventsShowHideLockAndUnlockAsNamed) {
  struct Case {
    const char* event;
    const char* shown;  // objects shown afterwards (anim starts shown, the rest hidden)
    int unlocked;       // 1: unlocks, 0: locks, -1: leaves the lock alone
  } cases[] = {
      {"UION", "anim", 1},
      {"UIOFF", "anim", 0},
      {"takuOn", "taku anim", 1},
      {"CaraOn", "taku natu hana anim", 1},
      {"animOFF", "", -1},
      {"UIONanimOFF", "taku", 1},
      {"animchange", "nextanim", 1},
      {"animchange2", "nextanim", -1},
      {"nextanimtakuON", "anim nextanim", 1},
      {"nextanimtakuON2", "taku anim nextanim", 1},
      {"itemON", "taku nextanim item1 item2", 1},
      {"itemON2", "taku nextanim item1", 1},
      {"UIitemON", "taku anim item1", 1},
      {"UIitemON２", "taku anim item1 item2", 1},
  };
  for (const Case& c : cases) {
    // Each event starts from the same picture, with only anim shown, since the previous event may
    // have changed any of the objects.
    for (auto* o : {relay->taku, relay->natu, relay->hana, relay->nextanim, relay->item1, relay->item2})
      o->setActive(false);
    relay->anim->setActive(true);
    // An event that should unlock starts locked, so doing nothing would fail. Events that lock or
    // leave the lock alone start unlocked. For example, itemON must turn a locked menu button back
    // on, while animOFF must leave an unlocked one as it was.
    bool lockedBefore = c.unlocked == 1;  // start from the opposite state
    lockedBefore ? pm().buttonOff() : pm().buttonOn();
    engine().callMethod(*relay, c.event);
    EXPECT_EQ(shown(), c.shown) << c.event;
    if (c.unlocked >= 0)
      EXPECT_EQ(pm().menubutton->interactable, c.unlocked == 1) << c.event;
    else
      EXPECT_EQ(pm().menubutton->interactable, !lockedBefore) << c.event;
  }
}

// The event name ends in a full-width digit, a different character from the ASCII 2. Typing the
// ordinary digit names no method, and the call throws.
TEST_F(RelayTest, TheFullWidthTwoIsPartOfTheName) {
  EXPECT_THROW(engine().callMethod(*relay, "UIitemON2"), engine::EngineError);
}

// The calls build on each other: each starts on the sheet the previous one left. gamenido and
// kameraidoR both go from sheet 1 to 2, and kameraidoL goes back.
TEST_F(RelayTest, PagingEventsMoveTheSheets) {
  engine().callMethod(*relay, "gamenido");
  EXPECT_EQ(pm().SheetNo, 2);
  engine().callMethod(*relay, "kameraidoL");
  EXPECT_EQ(pm().SheetNo, 1);
  engine().callMethod(*relay, "kameraidoR");
  EXPECT_EQ(pm().SheetNo, 2);
}

// The stage number stays 1 throughout, so even mydes, which spawns the game-clear overlay, reports
// Stage1 as complete.
TEST_F(RelayTest, OverlayEventsUseTheCurrentStageNumber) {
  struct Case {
    const char* event;
    const char* spawn;
    const char* progression;
    bool animHidden;
  } cases[] = {
      {"GAMEOVER", "Prefabs/RESULT/GameOver", "Fail Stage1", false},
      {"Stageclrar", "Prefabs/RESULT/StageClear", "Complete Stage1", false},
      {"Stageclraranimskip", "Prefabs/RESULT/StageClear", "Complete Stage1", true},
      {"mydes", "Prefabs/RESULT/GameClear", "Complete Stage1", true},  // last: it destroys anim
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    relay->anim->setActive(true);
    // Brings the stage controls back, because the previous event hid StageUISet and the check
    // below must see this event hide it.
    pm().StageUIButtonON();
    size_t mark = traceSize();
    engine().callMethod(*relay, c.event);
    // Read before the step, while an object marked for destruction can still be asked. Hidden and
    // about to be destroyed both count as gone, which covers Stageclraranimskip as well as mydes.
    bool animGone = !relay->anim->activeSelf() || relay->anim->destroyPending();
    step();
    EXPECT_TRUE(tracedSince(mark, std::string("spawn ") + c.spawn));
    EXPECT_TRUE(tracedSince(mark, std::string("analytics progression ") + c.progression));
    EXPECT_FALSE(active("StageUISet"));
    EXPECT_EQ(animGone, c.animHidden);
    // Removes the overlay so that it does not carry over into the next event. Only one of the
    // three names is expected to exist, and find gives null for the others.
    for (const char* overlay : {"GameOver(Clone)", "StageClear(Clone)", "GameClear(Clone)"})
      if (engine::GameObject* o = engine().find(overlay)) engine().destroy(*o);
  }
}

}  // namespace
}  // namespace gametest
