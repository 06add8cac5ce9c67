// The play-script runner on a small template: what a failing line says, and trace matching.
#include "app/runner/play_script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/runner/frame_driver.h"
#include "tests/app/readme_block.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

// One match check: whether the words of text stand side by side, in order and whole, somewhere in
// line.
struct WordsCase {
  const char* line;
  const char* text;
  bool matches;
};

class ContainsWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(ContainsWords, MatchesARunOfWholeWords) {
  EXPECT_EQ(app::containsWords(GetParam().line, GetParam().text), GetParam().matches)
      << "'" << GetParam().line << "' / '" << GetParam().text << "'";
}

// "volume music 0" fails against "volume music 0.5" because 0 is not the whole last word, and
// "prefs clear" fails because "set" stands between the two. "clear 3 more" runs past the end of
// the line. An empty text matches.
INSTANTIATE_TEST_SUITE_P(Lines, ContainsWords,
                         ::testing::Values(WordsCase{"volume music 0.5", "volume music 0.5", true},
                                           WordsCase{"volume music 0.5", "volume music 0", false},
                                           WordsCase{"volume music 0", "volume music 0", true},
                                           WordsCase{"se play SE/tap", "play SE/ta", false},
                                           WordsCase{"se play SE/tap", "SE/tap", true},
                                           WordsCase{"analytics design CommonEvent:FirstOpen",
                                                     "design CommonEvent:FirstOpen", true},
                                           WordsCase{"prefs set clear 3", "set clear", true},
                                           WordsCase{"prefs set clear 3", "prefs clear", false},
                                           WordsCase{"prefs set clear 3", "clear 3 more", false},
                                           WordsCase{"music stop", "", true}));

// Gives each test a fresh engine with the Menu template spawned; run() then plays a script on it,
// and the Probe's recorded calls show which handlers were reached.
class ScriptRunTest : public EngineTest {
 protected:
  ScriptRunTest() {
    // The positions matter: veil lies over blocked at (0, -3) and takes its click, while frozen is
    // uncovered but not interactable. "twice" comes before sayOnly and both say "off", so a press
    // of Say off has two candidates. Moving or reordering these changes what the tests below
    // prove.
    writeTemplate("Menu",
                  R"({"name": "Menu", "components": [{"type": "Probe", "label": "menu"}], "children": [
      {"name": "ui", "components": [{"type": "Canvas"}], "size": 0, "children": [
        {"name": "go", "pos": [0, 0], "components": [{"type": "Button", "onClick": [{"target": "", "method": "Ping"}]}]},
        {"name": "blocked", "pos": [0, -3], "components": [
          {"type": "Button", "onClick": [{"target": "", "method": "Count", "arg": 1}]}]},
        {"name": "veil", "pos": [0, -3], "size": [10, 2], "components": [{"type": "InputBlocker"}]},
        {"name": "frozen", "pos": [0, 3], "components": [
          {"type": "Button", "interactable": false, "onClick": [{"target": "", "method": "Count", "arg": 2}]}]},
        {"name": "twice", "pos": [3, 0], "components": [{"type": "Button", "onClick": [
          {"target": "", "method": "Say", "arg": "off"}, {"target": "", "method": "Count", "arg": 3}]}]},
        {"name": "sayOnly", "pos": [-3, 0], "components": [{"type": "Button", "onClick": [
          {"target": "", "method": "Say", "arg": "off"}]}]}]}]})");
    engine.instantiate("Menu");
  }
  // Runs TEXT as a script after a first frame; returns the status and sets ERRORS to stderr.
  int run(const std::string& text, std::string& errors) {
    assets.write("test.play", text);
    std::vector<app::ScriptLine> lines;
    std::string parseError;
    // A script that does not parse gives 2, which keeps it apart from the 1 of a line that fails
    // while running.
    if (!app::parseScript(assets / "test.play", lines, parseError)) {
      errors = parseError;
      return 2;
    }
    app::HeadlessDriver driver(engine);
    // This frame is number 0, so the first command that runs a frame is recorded as @1.
    driver.frame();
    // Drops whatever was recorded during the spawn and the first frame, so callsOf() sees only
    // what the script caused.
    calls().clear();
    ::testing::internal::CaptureStderr();
    int status = app::runScript(lines, engine, driver);
    // Ends the capture begun just before the script ran; the two calls must stay paired, with no
    // return between them.
    errors = ::testing::internal::GetCapturedStderr();
    return status;
  }
};

TEST_F(ScriptRunTest, PressPrefersAButtonThatCallsTheHandlerAlone) {
  std::string errors;
  EXPECT_EQ(run("press Say off\n", errors), 0) << errors;
  EXPECT_EQ(callsOf("menu.Say"), (std::vector<std::string>{"menu.Say off@1"}));
  EXPECT_TRUE(callsOf("menu.Count").empty());  // not the earlier button that also counts
}

// Frame 1 is Ping. Count 3 is bound only on "twice", whose click also says "off" in frame 2, and
// Say off then goes to sayOnly in frame 3. With the frame before the script that makes 4.
TEST_F(ScriptRunTest, PressReachesTheHandlerAndRunsOneFrame) {
  std::string errors;
  EXPECT_EQ(run("press Ping\npress Count 3\npress Say off\n", errors), 0) << errors;
  EXPECT_EQ(callsOf("menu.Ping"), (std::vector<std::string>{"menu.Ping@1"}));
  EXPECT_EQ(callsOf("menu.Say"),
            (std::vector<std::string>{"menu.Say off@2", "menu.Say off@3"}));  // one button, two calls
  EXPECT_EQ(engine.frame(), 4);
}

// The name becomes part of the test's name, so it must be unique and hold only letters and digits.
struct FailureCase {
  const char* name;
  std::string script;
  std::string message;  // the whole stderr
};

// Uses WithParamInterface because the fixture already derives from a gtest Test; TestWithParam
// would bring in a second one.
class ScriptFailure : public ScriptRunTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ScriptFailure, PrintsTheLineTheCommandAndTheReason) {
  std::string errors;
  EXPECT_EQ(run(GetParam().script, errors), 1);
  EXPECT_EQ(errors, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptFailure,
    ::testing::Values(
        FailureCase{
            "Blocked", "press Count 1\n",
            "script: line 1: press Count 1: the click reached InputBlocker on Menu(Clone)/ui/veil; Count was "
            "not called\n"},
        FailureCase{
            "NotInteractable", "# the frozen one\npress Count 2\n",
            "script: line 2: press Count 2: the click reached Button on Menu(Clone)/ui/frozen, which is not "
            "interactable; Count was not called\n"},
        FailureCase{"NoSuchHandler", "press Pong\n",
                    "script: line 1: press Pong: no active button is bound to Pong\n"},
        FailureCase{"NoSuchArgument", "press Count 7\n",
                    "script: line 1: press Count 7: no active button is bound to Count 7\n"},
        FailureCase{"NotActive", "expect active ghost\n",
                    "script: line 1: expect active ghost: ghost is not active\n"},
        FailureCase{"StillActive", "expect inactive go\n",
                    "script: line 1: expect inactive go: go is active\n"},
        FailureCase{"Pref", "expect pref clear 3\n", "script: line 1: expect pref clear 3: clear is 0\n"},
        FailureCase{"TraceMissing", "expect trace volume music\n",
                    "script: line 1: expect trace volume music: no trace line contains 'volume music'\n"},
        FailureCase{"TraceSinceStart", "expect no-trace spawn\n",
                    "script: line 1: expect no-trace spawn: the trace has 'spawn Menu'\n"},
        FailureCase{"NoBarSlot", "drag pen jar\n",
                    "script: line 1: drag pen jar: no bar slot holds pen (the bar holds - - - -)\n"},
        FailureCase{"StopsAtTheFirstFailure", "expect active ghost\npress Ping\n",
                    "script: line 1: expect active ghost: ghost is not active\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// These are the two buttons that make press fail above, one covered and one not interactable; tap
// passes on both though Count is never called.
TEST_F(ScriptRunTest, TapAcceptsWhateverReceivesTheClick) {
  std::string errors;
  EXPECT_EQ(run("tap Count 1\ntap Count 2\n", errors), 0) << errors;
  EXPECT_TRUE(callsOf("menu.Count").empty());
}

// The first check finds the spawn and moves the starting point past it, so the same word that
// fails in TraceSinceStart is no longer seen here.
TEST_F(ScriptRunTest, NoTraceLooksOnlyPastThePreviousTraceCheck) {
  std::string errors;
  EXPECT_EQ(
      run("expect trace spawn Menu\nexpect no-trace spawn\npress Ping\nexpect no-trace spawn\n", errors), 0)
      << errors;
}

// At 60 frames a second, 0.5 s is 30 frames and 0.01 s is 0.6, rounded up to 1. A wait of 0 adds
// none, so the total is 35 with the frame before the script.
TEST_F(ScriptRunTest, WaitAdvancesRoundedFramesOfTheFixedStep) {
  std::string errors;
  EXPECT_EQ(run("wait 0.5\nwait 0.01\nframes 3\nwait 0\n", errors), 0) << errors;
  EXPECT_EQ(engine.frame(), 1 + 30 + 1 + 3);
}

// A day is 86400 s, or 5184000 frames at 60 a second. The first script reaches exactly that in two
// halves, 43200 s and 2592000 frames. The last holds both ends of a 32-bit int. The scripts are
// only parsed, so no engine is needed.
TEST(ScriptParse, AcceptsUpToADayOfGameTimeAndAnyIntArgument) {
  for (const char* text : {"wait 43200\nframes 2592000\n", "frames 5184000\n", "wait 86400\n",
                           "press Count -2147483648\nexpect pref clear 2147483647\n"}) {
    std::istringstream in(text);
    std::vector<app::ScriptLine> lines;
    std::string error;
    EXPECT_TRUE(app::parseScript(in, "day", lines, error)) << text << error;
  }
}

// The README lists the commands as the runner's table gives them.
TEST(ScriptCommands, AreTheReadmesPlayScriptBlock) {
  std::string block = apptest::readmeBlock("Play scripts");
  // Stops here when the section or its block is missing, so that case is not reported as a
  // difference in the text.
  ASSERT_FALSE(block.empty()) << "no block under \"## Play scripts\" in README.md";
  // The comparison is exact, spacing and order included, and readmeBlock ends each line with a
  // newline, so the help text must too. A changed command needs the same edit in the README.
  EXPECT_EQ(app::scriptCommandHelp(), block);
}

}  // namespace
}  // namespace enginetest
