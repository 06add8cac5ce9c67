// The tutorial: guidance steps in the order 1, 2, 3, 5, 4, each starting once the pickup dialog is
// closed; the two drop rules (every drop logged); the book's guard; the two ways out.
#include "stages/tutorial_script.h"

#include <gtest/gtest.h>

#include "engine/animation.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

// Plays the tutorial as a first-time player would, mostly through button presses and drags, and
// watches the guidance state, the locks and the trace. The course is fixed: the paper is taken,
// its dialog closed, the paper dropped on the stand and its message closed, then the same with the
// book. Closing the book's page brings up the last step and the two ways out. readThePaper and
// readTheBook run the two halves, in that order, for tests that start further on.
class TutorialTest : public GameTest {
 protected:
  void SetUp() override { bootIntoTutorial(); }

  // A first run: the start screen leads straight into the tutorial once the opening is over.
  void bootIntoTutorial() {
    boot({});
    wait(8.5);
    press("StartScreenDEL");
  }
  // Works only while the tutorial runs: the result of find is used without a check, so a test that
  // has left the tutorial must look for the script in another way.
  stages::TutorialScript& tutorial() {
    return *engine().find("StageManager")->get<stages::TutorialScript>();
  }
  std::string guidance() { return tutorial().tutoanim->currentState(); }
  // Counts over the whole trace, so callers take the number before a drop and compare the
  // difference.
  size_t okLines() {
    size_t n = 0;
    for (auto& line : engine().trace().lines())
      if (app::containsWords(line, "log ok")) ++n;
    return n;
  }
  // True only with both the menu button off and the item bar blocked; false tells that at least
  // one of them is free.
  bool locked() { return !pm().menubutton->interactable && active("itemlistblock"); }
  // Needs an empty bar, since the drag starts from slot 1, and leaves it empty again because the
  // drop uses the paper up.
  void readThePaper() {
    press("kamiGET");
    press("TapOKbtn");
    dragSlot(1, {target("drop1")});
    press("closeKAMI");
  }
  // Must follow readThePaper: until the paper's message is closed, the book cannot be taken. It
  // leaves the controls locked.
  void readTheBook() {
    press("honGET");
    press("TapOKbtn");
    dragSlot(1, {target("drop1")});
    press("closeHON");
  }
};

TEST_F(TutorialTest, StartsOnTheFirstStepWithOneSheetAndNoHint) {
  EXPECT_EQ(guidance(), "TutorialAnim1");
  EXPECT_EQ(pm().stageno, 0);
  EXPECT_EQ(pm().Sheetnum, 1);
  EXPECT_FALSE(active("Hintbutton"));
  EXPECT_FALSE(active("RightButton"));
  auto& t = tutorial();
  // True means the book cannot be taken yet; closing the paper's message sets it to false.
  EXPECT_TRUE(t.honget1);
  EXPECT_FALSE(t.anim2ON || t.anim3ON || t.anim4ON || t.anim5ON);
  EXPECT_TRUE(active("guide1"));
  EXPECT_FALSE(active("nextButton") || active("homeButton"));  // the way out shows at the end only
}

TEST_F(TutorialTest, EachMoveStartsTheNextStepInTheOrder12354) {
  struct Move {
    const char* what;
    std::function<void()> act;
    const char* stepAfter;
  };
  // Each move starts from what the one before left, so the rows cannot change places. Steps 2 and
  // 5 wait for a pickup dialog to close, steps 3 and 4 for a close-up to close; the drops
  // themselves start nothing.
  const std::vector<Move> moves = {
      {"tap the paper", [&] { press("kamiGET"); }, "TutorialAnim1"},  // waits for the dialog
      {"close its dialog", [&] { press("TapOKbtn"); }, "TutorialAnim2"},
      {"drop it on the stand", [&] { dragSlot(1, {target("drop1")}); }, "TutorialAnim2"},
      {"close the message", [&] { press("closeKAMI"); }, "TutorialAnim3"},
      {"tap the book", [&] { press("honGET"); }, "TutorialAnim3"},
      {"close its dialog", [&] { press("TapOKbtn"); }, "TutorialAnim5"},
      {"drop it on the stand", [&] { dragSlot(1, {target("drop1")}); }, "TutorialAnim5"},
      {"close the page", [&] { press("closeHON"); }, "TutorialAnim4"},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.what);
    m.act();
    EXPECT_EQ(guidance(), m.stepAfter);
    step(30);  // the steps loop: time alone moves nothing on
    EXPECT_EQ(guidance(), m.stepAfter);
  }
  EXPECT_TRUE(active("guide4"));
  EXPECT_TRUE(active("nextButton"));
  EXPECT_TRUE(active("homeButton"));
}

TEST_F(TutorialTest, EveryDropIsLoggedAndOnlyTheTwoRulesUseTheItem) {
  struct Case {
    const char* item;
    const char* tag;
    bool used;
    const char* shows;  // the close-up it opens, or null
  };
  const Case cases[] = {
      {"kami", "drop1", true, "openkami"},  // no step check: even before the paper was picked up
      {"hon2", "drop1", true, "openhon"},
      {"hon2", "drop2", false, nullptr},
      {"kami", "drop2", false, nullptr},
      {"kami", "point1", false, nullptr},
      {"ohuda", "drop1", false, nullptr},
      {"pen", "drop1", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " on " + c.tag);
    // A used drop opens a close-up and locks the controls, so each case needs a fresh tutorial, or
    // a refused drop after it would still find them locked.
    bootIntoTutorial();
    size_t before = okLines();
    EXPECT_EQ(tutorial().Swipe(c.item, c.tag), c.used);
    EXPECT_EQ(okLines(), before + 1);
    EXPECT_EQ(active("openkami"), c.shows && std::string(c.shows) == "openkami");
    EXPECT_EQ(active("openhon"), c.shows && std::string(c.shows) == "openhon");
    EXPECT_EQ(locked(), c.used);
  }
}

TEST_F(TutorialTest, ARefusedDropPutsTheItemBackInItsSlot) {
  press("kamiGET");
  press("TapOKbtn");
  size_t before = okLines();
  dragSlot(1, {target("drop2")});
  EXPECT_EQ(bar(), "kami - - -");
  EXPECT_EQ(okLines(), before + 1);
  dragSlot(1, {{0, 5}});  // released over nothing: no drop to answer
  EXPECT_EQ(bar(), "kami - - -");
  EXPECT_EQ(okLines(), before + 1);
  EXPECT_FALSE(active("openkami"));
}

TEST_F(TutorialTest, TheBookIsTakenOnlyOnceAndOnlyAfterThePapersMessage) {
  auto tapBook = [&] {
    tutorial().honGET();
    step();
    return active("DialogPanel");
  };
  EXPECT_FALSE(tapBook()) << "at the start";
  press("kamiGET");
  press("TapOKbtn");
  EXPECT_FALSE(tapBook()) << "with the paper in the bar";
  dragSlot(1, {target("drop1")});
  EXPECT_FALSE(tapBook()) << "with the message open";
  press("closeKAMI");
  EXPECT_FALSE(tutorial().honget1);
  EXPECT_TRUE(tapBook()) << "after the message";
  EXPECT_EQ(ui().getItemName, "hon2");
  press("TapOKbtn");
  EXPECT_FALSE(tapBook()) << "a second time";
  EXPECT_EQ(bar(), "hon2 - - -");
  EXPECT_TRUE(active("hon"));  // the book is never hidden; the flag alone guards it
  EXPECT_FALSE(tutorial().anim5ON);
}

TEST_F(TutorialTest, ClosingThePapersMessageUnlocksButClosingTheBooksPageDoesNot) {
  press("kamiGET");
  press("TapOKbtn");
  dragSlot(1, {target("drop1")});
  EXPECT_TRUE(locked());
  press("closeKAMI");
  EXPECT_FALSE(locked());
  readTheBook();
  EXPECT_TRUE(locked());
  // locked() looks at the menu button and the bar; this adds the other three buttons, each of
  // which must be off.
  EXPECT_FALSE(pm().leftbutton->interactable || pm().rightbutton->interactable || pm().hintbutton->interactable);
}

TEST_F(TutorialTest, BothWaysOutUnlockAndLeaveNoTutorialAndNoProgressionEvent) {
  struct Way {
    const char* handler;
    int stagenoAfter;
    const char* shown;
    const char* hidden;
  };
  for (const Way& w : {Way{"NEXTstage", 1, "stage1(Clone)", "stageselectscleen"},
                       Way{"HomeBack", 0, "stageselectscleen", "StageUISet"}}) {
    SCOPED_TRACE(w.handler);
    bootIntoTutorial();
    readThePaper();
    readTheBook();
    size_t mark = traceSize();
    press(w.handler);
    EXPECT_FALSE(active("Tutorialstage(Clone)"));
    // find is reached only if the object is there; a StageManager that does not carry the
    // tutorial's script passes too.
    EXPECT_FALSE(active("StageManager") && engine().find("StageManager")->get<stages::TutorialScript>());
    EXPECT_EQ(pm().stageno, w.stagenoAfter);
    EXPECT_TRUE(active(w.shown));
    EXPECT_FALSE(active(w.hidden));
    EXPECT_TRUE(pm().menubutton->interactable);
    EXPECT_FALSE(active("itemlistblock"));
    for (int i = 1; i <= 4; ++i)  // the bar may be hidden with the stage UI
      EXPECT_FALSE(sceneObject("Canvas/StageUISet/Itemlist/Item" + std::to_string(i)).activeSelf());
    EXPECT_FALSE(tracedSince(mark, "analytics progression"));
    // Finishing the tutorial saves no cleared stage, so the number stays 0 on both ways out.
    EXPECT_EQ(engine().prefs().getInt("clear"), 0);
  }
}

TEST_F(TutorialTest, StageOneAfterTheTutorialHasTwoSheetsAndItsHint) {
  readThePaper();
  readTheBook();
  press("NEXTstage");
  // The tutorial's single sheet must not carry over: the count goes from 1 to 2, and the hint and
  // right buttons, hidden there, are back.
  EXPECT_EQ(pm().Sheetnum, 2);
  EXPECT_TRUE(active("Hintbutton"));
  EXPECT_TRUE(active("RightButton"));
  press("Tapkami");
  press("TapOKbtn");
  EXPECT_EQ(bar(), "kami - - -");
}

}  // namespace
}  // namespace gametest
