// Coming back to a room: every clear and game-over script is cut after each of its moves, and a second
// run on the same data folder, after its title tap, must find the room as the first run left it and,
// played on, give the same trace as the run that was never cut, without a second Start. Then what
// becomes of a recording that cannot be played.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/game_setup.h"
#include "app/runner/options.h"
#include "app/runner/play_script.h"
#include "app/runner/scene_lookup.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "game/play_manager.h"
#include "items/item_bar.h"
#include "stages/stage_controller.h"
#include "stages/tutorial_script.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string playDir() { return std::string(TALISMAN_TEST_DIR) + "/play"; }

std::vector<std::string> wordsOf(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The script's "# args:" flags.
std::vector<std::string> scriptArgs(const std::string& file) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("# args:", 0) == 0) return wordsOf(line.substr(7));
  return {};
}

// A headless game as the command line makes it, its first frame run.
class GameRun {
 public:
  GameRun(const std::string& dataDir, std::vector<std::string> args) {
    args.insert(args.begin(), {"talisman", "--headless", "--data-dir", dataDir});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::string message;
    if (app::parseCommandLine(static_cast<int>(argv.size()), argv.data(), options_, message) != app::ParseResult::Run)
      throw std::runtime_error(message);
    game_ = std::make_unique<app::Game>(options_);
    engine().device().setLogToStderr(false);
    game_->start();
    driver_ = std::make_unique<app::HeadlessDriver>(engine());
    driver_->frame();
  }
  engine::Engine& engine() { return game_->engine(); }
  app::FrameDriver& driver() { return *driver_; }
  int play(const app::ScriptLine& line) { return app::runScript({line}, engine(), *driver_); }
  game::PlayManager& pm() { return *engine().find("PlayManager")->get<game::PlayManager>(); }
  // The title tap, with no frame after it.
  void tapTitle() {
    engine::Button* title = app::findButtonFor(engine(), "StartScreenDEL", {});
    ASSERT_NE(title, nullptr);
    engine::Vec2 at = engine().camera().worldToScreen(title->object().worldRect().center);
    engine().input().pointerDown(at);
    engine().input().pointerUp(at);
  }

 private:
  app::Options options_;
  std::unique_ptr<app::Game> game_;
  std::unique_ptr<app::HeadlessDriver> driver_;
};

// What a room is: the play controller's stage fields and locks, the bar and the dialog, the stage
// controller's flags, and every object of the stage instance with its active flag and position.
std::string roomDigest(GameRun& run) {
  game::PlayManager& pm = run.pm();
  std::ostringstream out;
  out << "stage " << pm.stageno << " sheets " << pm.Sheetnum << " sheet " << pm.SheetNo << " locked "
      << pm.itemlistblock->activeSelf() << " hint " << pm.hintbutton->interactable << " bar "
      << items::ItemBar::describe(run.engine()) << " dialog " << (run.engine().find("DialogPanel") != nullptr)
      << "\n";
  if (!pm.nowstage) return out.str() + "no stage\n";
  if (engine::GameObject* manager = pm.nowstage->findChild("StageManager")) {
    if (auto* stage = manager->get<stages::StageController>())
      out << "penok " << stage->penok << " kamiok " << stage->kamiok << "\n";
    if (auto* tutorial = manager->get<stages::TutorialScript>())
      out << "tutorial " << tutorial->anim2ON << tutorial->anim3ON << tutorial->anim4ON << tutorial->anim5ON
          << tutorial->honget1 << "\n";
  }
  std::function<void(const engine::GameObject&, const std::string&)> walk = [&](const engine::GameObject& o,
                                                                                const std::string& path) {
    engine::Vec3 p = o.localPosition();
    out << path << " " << o.activeSelf() << " " << p.x << " " << p.y << " " << p.z << "\n";
    for (const auto& child : o.children()) walk(*child, path + "/" + child->name());
  };
  walk(*pm.nowstage, pm.nowstage->name());
  return out.str();
}

bool isAction(const app::ScriptLine& line) { return line.words[0] != "expect"; }

// The trace from FROM on, without the ads: they come with the launch, not with the room (the banner a
// second after it; an interstitial when ten seconds passed since this launch's last one), and the
// music pauses while one shows.
std::vector<std::string> roomTrace(const std::vector<std::string>& lines, size_t from) {
  std::vector<std::string> kept;
  std::copy_if(lines.begin() + static_cast<long>(from), lines.end(), std::back_inserter(kept),
               [](const std::string& l) {
                 return l.rfind("ad ", 0) != 0 && l.rfind("analytics design AdImpression:", 0) != 0 &&
                        l != "music pause" && l != "music resume";
               });
  return kept;
}

void copyFolder(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from)) fs::copy_file(entry.path(), to / entry.path().filename());
}

// The clear and game-over scripts, and the tutorial's walk-through.
std::vector<std::string> roomScripts() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(playDir())) {
    std::string name = entry.path().stem().string();
    if (entry.path().extension() != ".play" || name == "whole-game") continue;
    std::ifstream in(entry.path());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bool clear = name.size() > 6 && name.compare(name.size() - 6, 6, "-clear") == 0;
    bool over = text.find("GameOver(Clone)") != std::string::npos || text.find("progression Fail") != std::string::npos;
    if (clear || over || name == "tutorial-walkthrough") names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

class CutAndResume : public ::testing::TestWithParam<std::string> {};

TEST_P(CutAndResume, EveryCutResumesTheRoomAndPlaysOnAsIfUncut) {
  const std::string file = playDir() + "/" + GetParam() + ".play";
  std::vector<app::ScriptLine> script;
  std::string error;
  ASSERT_TRUE(app::parseScript(file, script, error)) << error;
  std::vector<std::string> args = scriptArgs(file), relaunch;
  for (size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--ads" || args[i] == "--lang") relaunch.insert(relaunch.end(), {args[i], args[i + 1]});
  std::vector<app::ScriptLine> actions;
  std::copy_if(script.begin(), script.end(), std::back_inserter(actions), isAction);

  // The uncut run, its data folder kept after each move that leaves a room on.
  testsupport::TempDir data, cuts;
  struct Cut {
    size_t after;        // actions played
    size_t traceLines;   // trace lines by then
    std::string digest;
  };
  std::vector<Cut> cutList;
  std::vector<std::string> uncutTrace;
  {
    GameRun uncut(data.str(), args);
    for (size_t i = 0; i < actions.size(); ++i) {
      ASSERT_EQ(uncut.play(actions[i]), 0) << "line " << actions[i].number;
      if (!fs::exists(data / "room.rec")) continue;
      uncut.engine().recorder().flush();
      copyFolder(data.path(), cuts.path() / std::to_string(i));
      cutList.push_back({i + 1, uncut.engine().trace().lines().size(), roomDigest(uncut)});
    }
    uncutTrace = uncut.engine().trace().lines();
  }
  ASSERT_FALSE(cutList.empty()) << "no move left a room on";

  for (const Cut& cut : cutList) {
    SCOPED_TRACE("cut after line " + std::to_string(actions[cut.after - 1].number));
    GameRun resumed((cuts.path() / std::to_string(cut.after - 1)).string(), relaunch);
    for (int i = 0; i < 120; ++i) resumed.driver().frame();  // the ad stand-in starts, as in the uncut run
    const size_t before = resumed.engine().trace().lines().size();
    resumed.tapTitle();
    const auto& lines = resumed.engine().trace().lines();
    auto resumedAt = std::find_if(lines.begin() + static_cast<long>(before), lines.end(),
                                  [](const std::string& l) { return l.rfind("room resumed ", 0) == 0; });
    ASSERT_NE(resumedAt, lines.end()) << "the title tap did not resume the room";
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("analytics progression Start", 0) == 0; }),
              0);
    ASSERT_EQ(roomDigest(resumed), cut.digest);
    const size_t from = lines.size();
    for (size_t i = cut.after; i < actions.size(); ++i)
      ASSERT_EQ(resumed.play(actions[i]), 0) << "line " << actions[i].number;
    ASSERT_EQ(roomTrace(resumed.engine().trace().lines(), from), roomTrace(uncutTrace, cut.traceLines));
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, CutAndResume, ::testing::ValuesIn(roomScripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// --- recordings that cannot be played ---------------------------------------------------------------

// Plays stage 1 up to the paper's pickup, so that the folder keeps a room.
void leaveStageOneMidway(const std::string& dataDir) {
  GameRun run(dataDir, {"--pref", "OPON=1"});
  for (const char* text : {"press StartScreenDEL", "press stage1ON", "press Tapkami", "press TapOKbtn"}) {
    app::ScriptLine line = app::readScriptLine(text);
    ASSERT_EQ(run.play(line), 0) << text;
  }
  run.engine().recorder().flush();
}

std::vector<std::string> setAside(const testsupport::TempDir& data) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(data.path()))
    if (entry.path().filename().string().rfind("room.rec.set-aside-", 0) == 0) names.push_back(entry.path().string());
  return names;
}

// The title tap of a run on DATA: it must show the stage select, as without a saved room.
void expectStartAsToday(GameRun& run, const testsupport::TempDir& data, const std::string& logged) {
  run.tapTitle();
  run.driver().frame();
  EXPECT_TRUE(run.pm().stageselectscleen->activeInHierarchy());
  EXPECT_EQ(run.pm().nowstage, nullptr);
  EXPECT_FALSE(fs::exists(data / "room.rec"));
  EXPECT_EQ(setAside(data).size(), 1u);
  bool found = false;
  for (const std::string& line : run.engine().trace().lines())
    found = found || (line.rfind("log room recording ", 0) == 0 && line.find(logged) != std::string::npos);
  EXPECT_TRUE(found) << "no log line says the recording " << logged;
  for (const std::string& line : run.engine().trace().lines())
    EXPECT_NE(line.rfind("room resumed", 0), 0u) << line;
}

std::string readText(const std::string& file) {
  std::ifstream in(file);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(RoomResume, ADamagedRecordingIsSetAsideAndTheGameStartsAsToday) {
  const std::map<std::string, std::string> damage = {
      {"garbage record", "talisman-room 1\nversion 1.0.0\nroom 1\nf 1\nzz 3 4\n"},
      {"steps out of order", "talisman-room 1\nversion 1.0.0\nroom 1\nf 2\np 5 10 10\n"},
      {"not a recording", "\x89PNG\r\n"},
      {"no room", "talisman-room 1\nversion 1.0.0\nroom 77\n"},
  };
  for (const auto& [what, text] : damage) {
    SCOPED_TRACE(what);
    testsupport::TempDir data;
    data.write("room.rec", text);
    GameRun run(data.str(), {"--pref", "OPON=1"});
    expectStartAsToday(run, data, what == "no room" ? "names no room" : "");
  }
}

TEST(RoomResume, ARecordingOfAnotherVersionIsSetAside) {
  testsupport::TempDir data;
  leaveStageOneMidway(data.str());
  std::string text = readText(data / "room.rec");
  text.replace(text.find("version ") + 8, text.find('\n', text.find("version ")) - text.find("version ") - 8, "0.0.1");
  data.write("room.rec", text);
  GameRun run(data.str(), {});
  expectStartAsToday(run, data, "was made by version 0.0.1");
}

TEST(RoomResume, ARecordingWhosePlaybackThrowsIsSetAside) {
  testsupport::TempDir data;
  leaveStageOneMidway(data.str());
  const std::string saved = readText(data / "room.rec");
  GameRun run(data.str(), {});
  run.engine().setMethodListener([&run](engine::Component&, std::string_view method, const engine::MethodArg&) {
    if (method == "Tapkami" && run.engine().replaying()) throw engine::EngineError("the paper is not there");
  });
  expectStartAsToday(run, data, "its playback met an error");
  EXPECT_EQ(readText(setAside(data).at(0)), saved);  // kept as it was, for whoever looks into it
}

TEST(RoomResume, ACrashCutLastLineIsTheEndOfTheRecording) {
  testsupport::TempDir data;
  leaveStageOneMidway(data.str());
  std::string text = readText(data / "room.rec");
  data.write("room.rec", text + "p 9");  // no newline: cut off mid-line
  GameRun run(data.str(), {});
  run.tapTitle();
  EXPECT_EQ(items::ItemBar::describe(run.engine()), "kami - - -");
  EXPECT_TRUE(setAside(data).empty());
}

// A second copy on a folder the first still holds plays a room of its own: the first copy's room is
// neither resumed there nor overwritten, set aside or removed, and is there for the next launch.
TEST(RoomResume, ASecondCopyLeavesTheFirstCopysRoomAlone) {
  testsupport::TempDir data;
  auto first = std::make_unique<GameRun>(data.str(), std::vector<std::string>{"--pref", "OPON=1"});
  for (std::string text : {"press StartScreenDEL", "press stage1ON", "press Tapkami", "press TapOKbtn"})
    ASSERT_EQ(first->play(app::readScriptLine(text)), 0) << text;
  first->engine().recorder().flush();
  const std::string saved = readText(data / "room.rec");
  ASSERT_NE(saved, "");
  {
    GameRun second(data.str(), {"--pref", "OPON=1"});
    ASSERT_NE(second.engine().dataFolderProblem(), "");
    second.tapTitle();
    second.driver().frame();
    EXPECT_EQ(second.pm().nowstage, nullptr) << "the second copy resumed the first copy's room";
    for (std::string text : {"press stage1ON", "press Tapkami", "press TapOKbtn", "press StageMenuPanelON",
                             "press stageselect", "press stage1ON"})
      EXPECT_EQ(second.play(app::readScriptLine(text)), 0) << text;
    second.engine().recorder().flush();
    EXPECT_EQ(readText(data / "room.rec"), saved);
  }
  EXPECT_EQ(readText(data / "room.rec"), saved);
  EXPECT_TRUE(setAside(data).empty());
  first.reset();
  GameRun next(data.str(), {});
  next.tapTitle();
  EXPECT_EQ(items::ItemBar::describe(next.engine()), "kami - - -");
}

// A release never recorded (the run ended with a finger down): the press and its moves are not
// played, and the recording goes on without them.
TEST(RoomResume, AnUnfinishedGestureIsDropped) {
  engine::RoomRecording recording;
  std::string why;
  ASSERT_TRUE(engine::RoomRecording::parse(
      "talisman-room 1\nversion v\nroom 3\nf 2\np 2 1 1\nu 2 1 1\nd 16000\np 3 5 5\nf 1\nm 4 6 6\nf 2\n",
      recording, why))
      << why;
  recording.dropUnfinishedGesture();
  EXPECT_EQ(recording.text(), "talisman-room 1\nversion v\nroom 3\nf 2\np 2 1 1\nu 2 1 1\nd 16000\nf 1\nf 2\n");
  EXPECT_EQ(recording.frames(), 6);
}

// What ends a room: the clear's or game over's overlay, leaving by the menu, erase-all; a retry
// starts the room again.
TEST(RoomResume, OverlaysTheMenuAndEraseAllEndTheRoom) {
  struct Case {
    const char* name;
    std::vector<std::string> moves;
    bool kept;
  };
  const std::vector<Case> cases = {
      {"a pickup", {"press Tapkami"}, true},
      {"back to the stage select", {"press StageMenuPanelON", "press stageselect"}, false},
      {"a retry", {"press Tapkami", "press TapOKbtn", "press StageMenuPanelON", "press retrystage"}, true},
      {"erase-all (its button is on the stage select's menu; called here in the room)", {"severeset"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir data;
    GameRun run(data.str(), {"--pref", "OPON=1"});
    for (std::string text : {std::string("press StartScreenDEL"), std::string("press stage1ON")}) {
      ASSERT_EQ(run.play(app::readScriptLine(text)), 0);
    }
    for (const std::string& text : c.moves)
      if (text == "severeset")
        run.pm().severeset();
      else
        ASSERT_EQ(run.play(app::readScriptLine(text)), 0) << text;
    run.engine().recorder().flush();
    ASSERT_EQ(fs::exists(data / "room.rec"), c.kept);
    if (c.moves.back() == "press retrystage") {
      GameRun again(data.str(), {});
      again.tapTitle();
      EXPECT_EQ(items::ItemBar::describe(again.engine()), "- - - -");  // the retried room, from its start
    }
  }
}

}  // namespace
