// The whole game killed at random moments: the next launch's title tap goes back into the room it was
// in (the last room started and not yet ended), played back to within a second of the kill, and nothing
// is set aside or fails.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct TraceLine {
  long frame;
  std::string text;
};

std::vector<TraceLine> readTrace(const std::string& file) {
  std::vector<TraceLine> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    size_t space = line.find(' ');
    if (space == std::string::npos) continue;  // a line the kill cut short
    lines.push_back({std::stol(line.substr(0, space)), line.substr(space + 1)});
  }
  return lines;
}

// The room the trace ends in: its number and the frame it started at; -1 when none is on.
std::pair<int, long> roomAtEnd(const std::vector<TraceLine>& trace) {
  std::pair<int, long> room{-1, 0};
  const std::string stage = "spawn Prefabs/0Stage/stage";
  for (const TraceLine& l : trace) {
    if (l.text == "spawn Prefabs/0Stage/Tutorialstage") room = {0, l.frame};
    if (l.text.rfind(stage, 0) == 0) room = {std::stoi(l.text.substr(stage.size())), l.frame};
    if (l.text.rfind("spawn Prefabs/RESULT/", 0) == 0) room = {-1, 0};
  }
  return room;
}

pid_t launch(const std::vector<std::string>& args) {
  pid_t child = ::fork();
  if (child == 0) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(TALISMAN_BINARY, argv.data());
    ::_exit(127);
  }
  return child;
}

TEST(RoomKilled, TheNextLaunchGoesBackIntoTheRoomTheKillCut) {
  unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // The kill comes a random moment after the K-th room has started, whatever the machine's load.
  std::uniform_int_distribution<int> rooms(1, 31), killAfterMs(0, 60);
  const std::string script = std::string(TALISMAN_TEST_DIR) + "/play/whole-game.play";
  int resumedRounds = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    testsupport::TempDir data;
    const std::string killedTrace = data / "killed.trace", relaunchTrace = data / "relaunch.trace";
    const std::string dataDir = data / "save";
    int status = 0;
    pid_t child = launch({"talisman", "--headless", "--script", script, "--ads", "ready", "--data-dir", dataDir,
                          "--trace", killedTrace});
    ASSERT_GT(child, 0);
    const int k = rooms(random);
    for (int started = 0; started < k;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      started = 0;
      for (const TraceLine& l : readTrace(killedTrace)) started += l.text.rfind("spawn Prefabs/0Stage/", 0) == 0;
      if (::waitpid(child, &status, WNOHANG) == child) break;  // it ended first
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
    ::kill(child, SIGKILL);
    if (::waitpid(child, &status, 0) != child || !WIFSIGNALED(status)) continue;  // it ended before the kill
    auto [room, startedAt] = roomAtEnd(readTrace(killedTrace));
    const bool saved = fs::exists(fs::path(dataDir) / "room.rec");

    const std::string tap = data.write("tap.play", "press StartScreenDEL\n");
    pid_t again = launch({"talisman", "--headless", "--script", tap, "--ads", "ready", "--data-dir", dataDir,
                          "--trace", relaunchTrace});
    ::waitpid(again, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::vector<TraceLine> relaunched = readTrace(relaunchTrace);
    for (const TraceLine& l : relaunched) {
      EXPECT_NE(l.text.rfind("log room recording", 0), 0u) << l.text;
      EXPECT_NE(l.text.rfind("error ", 0), 0u) << l.text;
    }
    auto resumed = std::find_if(relaunched.begin(), relaunched.end(),
                                [](const TraceLine& l) { return l.text.rfind("room resumed ", 0) == 0; });
    if (!saved) {
      // Between a room's spawn and its first record there is no file yet: the tap leads to the select.
      EXPECT_EQ(resumed, relaunched.end());
      continue;
    }
    ASSERT_NE(resumed, relaunched.end()) << "a room was kept but not resumed";
    std::istringstream words(resumed->text.substr(13));
    int resumedRoom = -2;
    long frames = -1;
    words >> resumedRoom >> frames;
    EXPECT_EQ(resumedRoom, room);
    // Steps reach the disk at least once a second (60 frames), releases at once.
    long killedFrames = readTrace(killedTrace).back().frame - startedAt;
    EXPECT_GE(frames + 61, killedFrames);
    ++resumedRounds;
  }
  std::printf("%d of 6 kills came back into their room\n", resumedRounds);
  EXPECT_GT(resumedRounds, 0) << "no kill fell inside a room";
}

}  // namespace
