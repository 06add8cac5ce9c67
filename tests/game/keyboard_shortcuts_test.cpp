// The keyboard: Esc closes the topmost open panel exactly as its close button does (same handler,
// same sound, same trace), Enter on the title screen starts as a tap does; on a screen with nothing
// to close or start, either key changes nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/game/game_fixture.h"
#include "game/keyboard_shortcuts.h"

namespace {

using engine::Key;

class KeyboardTest : public gametest::GameTest {
 protected:
  // Boots with PREFS and plays MOVES (script lines) to reach the screen of a case.
  void reach(const std::map<std::string, int>& prefs, const std::string& moves) {
    boot(prefs);
    engine().input().setKeyHandler([this](Key key) { game::handleKey(engine(), key); });
    if (!moves.empty()) play(moves);
  }
  // The trace written from FROM on, frame numbers included.
  std::vector<std::string> traceFrom(size_t from) {
    auto& lines = engine().trace().lines();
    return {lines.begin() + static_cast<long>(from), lines.end()};
  }
};

struct KeyCase {
  const char* what;
  std::map<std::string, int> prefs;
  std::string moves;  // to the screen the key is pressed on
  Key key;
  std::string sameAs;  // the button handler whose press the key must equal; "" for nothing at all
  std::string closed;  // an object the key must leave inactive ("" for none)
  std::string open;    // an object the key must leave active ("" for none)
};

const std::map<std::string, int> kReturning = {{"OPON", 1}};
const std::map<std::string, int> kFirstRun = {};
constexpr const char* kInStage = "press StartScreenDEL\npress stage1ON\n";

TEST_F(KeyboardTest, EscClosesTheTopmostPanelAndEnterStartsAsTheirButtonsDo) {
  const std::vector<KeyCase> cases = {
      {"the main menu", kReturning, "press StartScreenDEL\npress MenuPanelON", Key::Back, "MenuPanelOFF",
       "menupanel", "stageselectscleen"},
      {"the character panel over the menu", kReturning,
       "press StartScreenDEL\npress MenuPanelON\npress caraPanelON", Key::Back, "caraPanelOFF", "CaractarPanel",
       "menupanel"},
      {"the privacy panel over the menu", kReturning,
       "press StartScreenDEL\npress MenuPanelON\npress privacyPanelON", Key::Back, "PrivacyMenuPanelOFF",
       "privacyPANEL", "menupanel"},
      {"the in-stage menu, not its retry button", kReturning, std::string(kInStage) + "press StageMenuPanelON",
       Key::Back, "StageMenuPanelOFF", "stagemenupanel", "stage1(Clone)"},
      {"the hint panel", kReturning, std::string(kInStage) + "press HintPanelON\nframes 1", Key::Back,
       "HintPanelOFFcall", "Hint1(Clone)", "stage1(Clone)"},
      {"the tutorial's menu", kFirstRun, "wait 8.5\npress StartScreenDEL\npress StageMenuPanelON", Key::Back,
       "StageMenuPanelOFF", "tutomanupanel", "Tutorialstage(Clone)"},
      {"the tutorial's paper close-up", kFirstRun,
       "wait 8.5\npress StartScreenDEL\npress kamiGET\npress TapOKbtn\ndrag kami drop1", Key::Back, "closeKAMI",
       "openkami", "Tutorialstage(Clone)"},
      {"the tutorial's book close-up", kFirstRun,
       "wait 8.5\npress StartScreenDEL\npress kamiGET\npress TapOKbtn\ndrag kami drop1\npress closeKAMI\n"
       "press honGET\npress TapOKbtn\ndrag hon2 drop1",
       Key::Back, "closeHON", "openhon", "Tutorialstage(Clone)"},
      {"the pickup dialog waits for its OK", kReturning, std::string(kInStage) + "press Tapkami", Key::Back, "",
       "", "DialogPanel"},
      {"nothing open on the stage select", kReturning, "press StartScreenDEL", Key::Back, "", "",
       "stageselectscleen"},
      {"nothing open in a stage", kReturning, kInStage, Key::Back, "", "", "stage1(Clone)"},
      {"Esc on the title screen", kReturning, "", Key::Back, "", "", "StartscreenOBJ"},
      {"Enter on the title screen", kReturning, "", Key::Confirm, "StartScreenDEL", "StartscreenOBJ",
       "stageselectscleen"},
      {"Enter on the title screen of a first run", kFirstRun, "wait 8.5", Key::Confirm, "StartScreenDEL",
       "StartscreenOBJ", "Tutorialstage(Clone)"},
      {"Enter while the opening plays over the title", kFirstRun, "", Key::Confirm, "", "", "StartscreenOBJ"},
      {"Enter on the stage select", kReturning, "press StartScreenDEL", Key::Confirm, "", "", "stageselectscleen"},
      {"Enter does not close a panel", kReturning, "press StartScreenDEL\npress MenuPanelON", Key::Confirm, "",
       "", "menupanel"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    // What the player's own tap (or doing nothing) writes and leaves ...
    reach(c.prefs, c.moves);
    size_t from = traceSize();
    if (c.sameAs.empty())
      step();
    else
      play("press " + c.sameAs);
    std::vector<std::string> expected = traceFrom(from);
    // ... the key writes and leaves too.
    reach(c.prefs, c.moves);
    from = traceSize();
    engine().input().keyDown(c.key);
    step();
    EXPECT_EQ(traceFrom(from), expected);
    if (!c.closed.empty()) {
      EXPECT_FALSE(active(c.closed)) << c.closed;
    }
    if (!c.open.empty()) {
      EXPECT_TRUE(active(c.open)) << c.open;
    }
  }
}

}  // namespace
