// The stage-controller base, through a small stage of its own: drop rules in order, combinations in
// the same frame and behind guards, outcomes, restores and overlays.
#include "stages/stage_controller.h"

#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

// Tests the stage-controller base through a small stage that runs inside the booted first stage,
// so the game's own dialog, item bar and play manager answer it. ProbeStage hands the base a table
// of drop rules and a table of combinations. A drop goes through Swipe, which runs the first rule
// that fits. A pickup sets a flag, and a later frame joins two items once both flags are set and
// the dialog is closed. Flags, a text log and a counter on the probe show which row ran.
class ProbeStage : public stages::StageController {
 public:
  ProbeStage() : StageController("Stage99") {
    // A row gives the item, the tag, a condition, the action and the value Swipe returns. The
    // order of the two isi rows matters: the second accepts any tag, so if it came first the
    // unarmed row would never run.
    dropRules({
        {"ohuda", "drop1", always, run(&ProbeStage::ohudaPoint), true},
        {"isi",
         {"point1", "point2"},
         [this] { return !armed; },
         [this] { log += "isi-unarmed@" + droppedTag() + " "; },
         true},
        {"isi", {}, always, [this] { log += "isi-any@" + droppedTag() + " "; }, false},
        {{"iti", "ni"}, "point3", always, [this] { log += droppedItem() + "-point3 "; }, true},
    });
    // A row gives two items, their result, the flag of each item, a guard and an action. The rows
    // point at members and their lambdas capture this, so the probe must stay where it was built.
    combinations({
        {"pen", "kami", "ohuda", &penok, &kamiok, [this] { return !itemok; },
         [this] {
           // Closes the guard of both pen rows for good, as nothing in this class sets itemok
           // back; ohudaok makes the result itself ready for the hat row.
           itemok = true;
           ohudaok = true;
         }},
        {"nisepen", "kami", "niseohuda", &nisepenok, &kamiok, [this] { return !itemok; },
         [this] { itemok = true; }},
        {"ohuda", "hat", "ohudahat", &ohudaok, &hatok, {}, {}},
    });
  }
  bool armed = false, itemok = false, ohudaok = false, hatok = false, nisepenok = false;
  std::string log;
  engine::GameObject* resting = nullptr;
  engine::GameObject* outcome = nullptr;

  // No scene object is given, so an item can be taken that the stage does not contain. With
  // Remember::No the pickup leaves dialogPanel null, and nothing combines until another pickup has
  // made the dialog known.
  void take(const std::string& item, bool* flag, Remember r = Remember::Yes) {
    pickup(nullptr, Removal::Keep, flag, item, r);
  }
  using StageController::gameOverOverlay;
  using StageController::ohudaPoint;
  using StageController::plainOverlay;
  using StageController::Remember;
  using StageController::restore;
  using StageController::stageClearOverlay;
  using StageController::startOutcome;
  int clearsStarted = 0;

 protected:
  // Only counts, so a test sees the clear being started without an overlay or a delay.
  void startClearOutcome() override { ++clearsStarted; }
};

class StageControllerTest : public GameTest {
 protected:
  void SetUp() override {
    bootIntoStage(1);
    engine().registry().add<ProbeStage>("ProbeStage");
    engine::GameObject& host = engine().createObject("probe", engine().find("stage1(Clone)"));
    probe = &engine().addComponent<ProbeStage>(host);
    probe->resting = &engine().createObject("resting", &host);
    probe->outcome = &engine().createObject("outcome", &host);
    probe->outcome->setActive(false);
    // Gives the probe the first frame, in which it finds the managers and the bar.
    step();
  }
  ProbeStage* probe = nullptr;
};

TEST_F(StageControllerTest, FirstFrameFindsTheManagersAndTheBar) {
  EXPECT_EQ(probe->uiManager, &ui());
  EXPECT_EQ(probe->playManager, &pm());
  EXPECT_EQ(probe->itemList, engine().find("Itemlist"));
}

TEST_F(StageControllerTest, DropRulesAreTestedInOrderAndAConditionThatFailsFallsThrough) {
  struct Case {
    const char* item;
    const char* tag;
    bool armed, returns;
    const char* log;
  } cases[] = {
      {"isi", "point1", false, true, "isi-unarmed@point1 "},
      {"isi", "point2", true, false, "isi-any@point2 "},  // the first row's condition fails
      {"isi", "drop9", false, false, "isi-any@drop9 "},   // {} matches any tag
      {"ni", "point3", false, true, "ni-point3 "},
      {"iti", "point3", false, true, "iti-point3 "},
      {"hos", "point3", false, false, ""},  // no row: false, nothing runs
      {"ohuda", "drop2", false, false, ""},
  };
  // One probe serves every row, so armed and the log are set afresh each time. The return value
  // does not tell whether an action ran: isi on drop9 runs one and still returns false.
  for (const Case& c : cases) {
    probe->armed = c.armed;
    probe->log.clear();
    EXPECT_EQ(probe->Swipe(c.item, c.tag), c.returns) << c.item << " on " << c.tag;
    EXPECT_EQ(probe->log, c.log) << c.item << " on " << c.tag;
  }
}

TEST_F(StageControllerTest, TheTalismanRuleLocksRecordsAndStartsTheClear) {
  EXPECT_TRUE(probe->Swipe("ohuda", "drop1"));
  EXPECT_FALSE(pm().menubutton->interactable);
  EXPECT_EQ(engine().prefs().getInt("clear"), 1);  // the current stage number: 1
  EXPECT_EQ(probe->clearsStarted, 1);
}

TEST_F(StageControllerTest, CombiningWaitsForTheSecondDialogToClose) {
  probe->take("kami", &probe->kamiok, ProbeStage::Remember::No);
  step(3);
  press("TapOKbtn");
  probe->take("pen", &probe->penok);
  // Both flags are set by now, so only the open dialog holds the pair back, however many frames
  // pass.
  step(3);
  EXPECT_EQ(bar(), "kami - - -");  // the pen's dialog is still open
  press("TapOKbtn");
  step();
  EXPECT_EQ(bar(), "- - - -");
  EXPECT_TRUE(active("DialogPanel"));
  EXPECT_EQ(ui().getItemName, "ohuda");
  EXPECT_FALSE(probe->penok || probe->kamiok);
  press("TapOKbtn");
  EXPECT_EQ(bar(), "ohuda - - -");
}

TEST_F(StageControllerTest, NothingCombinesBeforeTheDialogIsKnown) {
  probe->take("pen", &probe->penok, ProbeStage::Remember::No);
  press("TapOKbtn");
  probe->take("kami", &probe->kamiok, ProbeStage::Remember::No);
  press("TapOKbtn");
  step(3);
  EXPECT_EQ(bar(), "pen kami - -");
  EXPECT_EQ(probe->dialogPanel, nullptr);
}

TEST_F(StageControllerTest, AChainedCombinationFollowsWhenTheFirstResultsDialogCloses) {
  probe->take("hat", &probe->hatok);
  press("TapOKbtn");
  probe->take("pen", &probe->penok);
  press("TapOKbtn");
  probe->take("kami", &probe->kamiok);
  press("TapOKbtn");
  step();
  EXPECT_EQ(ui().getItemName, "ohuda");
  // Set by the first row's action. With hatok already true the hat row is ready, but it has to
  // wait until the ohuda's dialog closes.
  EXPECT_TRUE(probe->ohudaok);
  press("TapOKbtn");
  step();
  EXPECT_EQ(ui().getItemName, "ohudahat");
  EXPECT_FALSE(probe->ohudaok || probe->hatok);
  press("TapOKbtn");
  EXPECT_EQ(bar(), "ohudahat - - -");
}

TEST_F(StageControllerTest, AGuardHoldsBackEveryLaterCombination) {
  probe->take("nisepen", &probe->nisepenok);
  press("TapOKbtn");
  probe->take("kami", &probe->kamiok);
  press("TapOKbtn");
  step();
  EXPECT_EQ(ui().getItemName, "niseohuda");
  press("TapOKbtn");
  probe->take("pen", &probe->penok);
  press("TapOKbtn");
  probe->kamiok = true;  // even with both real flags set, itemok blocks
  step(3);
  EXPECT_EQ(bar(), "niseohuda pen - -");
  EXPECT_FALSE(active("DialogPanel"));
}

TEST_F(StageControllerTest, WithBothPensTheRealPairIsTestedFirst) {
  probe->take("nisepen", &probe->nisepenok);
  press("TapOKbtn");
  probe->take("pen", &probe->penok);
  press("TapOKbtn");
  probe->take("kami", &probe->kamiok);
  press("TapOKbtn");
  // The kami fits both pen rows; the pen row stands first in the table and uses it up. Of nisepen,
  // pen and kami in slots 1 to 3 the last two go, and the ohuda takes slot 2.
  step();
  EXPECT_EQ(ui().getItemName, "ohuda");
  press("TapOKbtn");
  step(2);
  EXPECT_EQ(bar(), "nisepen ohuda - -");
}

TEST_F(StageControllerTest, OutcomeAndRestoreSwapTheRestingLayer) {
  probe->startOutcome({probe->resting}, probe->outcome);
  EXPECT_FALSE(probe->resting->activeSelf());
  EXPECT_TRUE(probe->outcome->activeSelf());
  EXPECT_FALSE(pm().hintbutton->interactable);
  probe->restore(probe->resting, probe->outcome);
  EXPECT_TRUE(probe->resting->activeSelf());
  EXPECT_FALSE(probe->outcome->activeSelf());
  EXPECT_TRUE(pm().hintbutton->interactable);
}

TEST_F(StageControllerTest, OverlaysSendTheStagesOwnName) {
  probe->stageClearOverlay();
  EXPECT_TRUE(traced("spawn Prefabs/RESULT/StageClear"));
  EXPECT_TRUE(traced("analytics progression Complete Stage99"));
  EXPECT_FALSE(active("StageUISet"));
  // A second outcome while the first is shown (a trap tapped during the clear) opens nothing.
  size_t shown = traceSize();
  probe->gameOverOverlay();
  EXPECT_FALSE(tracedSince(shown, "spawn Prefabs/RESULT/GameOver"));
  EXPECT_FALSE(tracedSince(shown, "analytics progression"));
  engine().destroy(*engine().find("StageClear(Clone)"));
  engine().step();
  // With the clear overlay destroyed and a frame gone by, the same call opens. The mark from
  // before the refused call still serves, since the checks above found no spawn after it.
  probe->gameOverOverlay();
  EXPECT_TRUE(tracedSince(shown, "spawn Prefabs/RESULT/GameOver"));
  EXPECT_TRUE(traced("analytics progression Fail Stage99"));
  // The game-over overlay is not removed first, and plainOverlay spawns another all the same; the
  // new mark keeps the earlier spawn and event out of these checks.
  size_t mark = traceSize();
  probe->plainOverlay("Prefabs/RESULT/GameOver");
  EXPECT_TRUE(tracedSince(mark, "spawn Prefabs/RESULT/GameOver"));
  EXPECT_FALSE(tracedSince(mark, "analytics progression"));
}

}  // namespace
}  // namespace gametest
