// Stage 8: the four-note keypad of the safe — which tunes open it, what a close forgets, the keypad
// answering while the controls are locked, and the controls coming back when the safe is open.
#include "stages/stage008.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class Stage008Test : public GameTest {
 protected:
  void SetUp() override { bootIntoStage(8); }
  stages::Stage008& stage() { return stageController<stages::Stage008>(); }
  // The ghost, the piano and the paper are on sheet 1; the safe and the gramophone on sheet 2.

  void openKeypad() {
    onSheet(2);
    press("Tapkinko");
  }
  // Presses the keys of TUNE ("Do Mi Re Fa") in order.
  void play(const std::string& tune) {
    std::istringstream notes(tune);
    for (std::string note; notes >> note;) press(note + "buttonTap");
  }
  int marksLit() {
    int lit = 0;
    for (const char* mark : {"mark1", "mark2", "mark3", "mark4"}) lit += active(mark);
    return lit;
  }
  // The hint, menu and sheet buttons and the item bar: all locked, or all usable.
};

TEST_F(Stage008Test, OnlyDoMiReFaOpensTheSafeAndTheFourthNoteDecides) {
  struct Case {
    const char* tune;
    bool opens;
  };
  const Case cases[] = {
      {"Do Mi Re Fa", true},  {"Mi Mi Re Fa", false}, {"Re Mi Re Fa", false}, {"Do Re Mi Fa", false},
      {"Do Mi Re Do", false}, {"Fa Re Mi Do", false}, {"Do Do Mi Re", false}, {"Fa Fa Fa Fa", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tune);
    bootIntoStage(8);
    openKeypad();
    std::string tune = c.tune;
    play(tune.substr(0, tune.rfind(' ')));
    EXPECT_EQ(marksLit(), 3);
    EXPECT_TRUE(active("kinkoNocheck"));
    EXPECT_FALSE(active("anim4") || active("anim5"));
    play(tune.substr(tune.rfind(' ') + 1));
    EXPECT_EQ(stage().kinkoNo, 4);
    EXPECT_FALSE(active("kinkoNocheck"));
    EXPECT_FALSE(active("kinko"));
    EXPECT_FALSE(active("taku"));
    EXPECT_EQ(active("anim5"), c.opens);
    EXPECT_EQ(active("anim4"), !c.opens);
    EXPECT_TRUE(locked());
    wait(3.7);
    EXPECT_EQ(active("GameOver(Clone)"), !c.opens);
    EXPECT_EQ(active("taku"), c.opens);
  }
}

TEST_F(Stage008Test, ClosingTheKeypadForgetsTheNotesAndTheCount) {
  // Each second tune is wrong, but would open the safe if the notes right before the close were kept.
  struct Case {
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"Do", "Fa Mi Re Fa"},
      {"Do Mi", "Fa Fa Re Fa"},
      {"Do Mi Re", "Fa Fa Fa Fa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    bootIntoStage(8);
    openKeypad();
    play(c.before);
    press("TapkinkoOff");
    EXPECT_FALSE(active("kinkoNocheck"));
    EXPECT_TRUE(unlocked());
    EXPECT_EQ(stage().kinkoNo, 0);
    EXPECT_FALSE(stage().Doset || stage().Miset || stage().Reset || stage().Faset);
    press("Tapkinko");
    EXPECT_EQ(marksLit(), 0);
    play(c.after);
    EXPECT_TRUE(active("anim4"));
    EXPECT_FALSE(active("anim5"));
  }
}

TEST_F(Stage008Test, TheKeypadCoversTheSafesSheetAndAnswersWhileTheControlsAreLocked) {
  onSheet(2);
  engine::Vec2 safe = engine().find("kinko")->worldRect().center;
  openKeypad();
  EXPECT_TRUE(locked());
  // The keypad is in view on the safe's sheet, and the room behind it takes no taps.
  engine::Vec2 keypad = engine().find("keypadPanel")->worldRect().center;
  EXPECT_LT(std::abs(keypad.x), 1.0f);
  EXPECT_EQ(hitAt(safe), "InputBlocker on " + engine().find("keypadDim")->path());
  press("DobuttonTap");
  EXPECT_EQ(marksLit(), 1);
  EXPECT_TRUE(stage().Doset);
  EXPECT_TRUE(locked());
}

TEST_F(Stage008Test, TheOpenSafeGivesTheControlsBackAfterItsAnimationAndShowsThePen) {
  onSheet(2);
  // Before the safe opens, a tap where the pen lies reaches the closed safe.
  EXPECT_EQ(hitAt(engine().find("pen")->worldRect().center), "Button on " + engine().find("kinko")->path());
  openKeypad();
  play("Do Mi Re Fa");
  // The fourth key's press ran in the frame before play() returned.
  step(static_cast<int>(std::lround(stages::Stage008::kSafeOpenSeconds * 60)) - 2);
  EXPECT_TRUE(locked());
  EXPECT_FALSE(active("pen"));
  step();
  EXPECT_TRUE(unlocked());
  EXPECT_TRUE(active("taku"));
  EXPECT_TRUE(active("anim5"));  // the open safe stays in the room
  press("Tappen");
  EXPECT_TRUE(active("DialogPanel"));
  EXPECT_TRUE(stage().penok);
}

}  // namespace
}  // namespace gametest
