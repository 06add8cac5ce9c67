// Two copies of the game started at once on one data folder: one holds the folder and saves, the
// other says so and saves nothing, so the store always reads back whole and nothing a copy saved is
// lost. A reader looks at the store all the while.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/files.h"
#include "tests/engine/engine_fixture.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using enginetest::readFile;
using enginetest::TempDir;

constexpr const char* kRefusal = "the game is already running with the data folder ";

// Starts the headless game with ARGS, its standard error into ERR_FILE; returns its process id.
pid_t start(const std::vector<std::string>& args, const std::string& errFile) {
  std::vector<std::string> words = {TALISMAN_BINARY};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int exitStatus(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(TwoCopies, OneSavesTheOtherSaysSoAndTheStoreIsNeverDamaged) {
  TempDir scratch;
  const std::string data = scratch / "data", store = data + "/prefs.json";
  std::atomic<bool> running{true};
  std::atomic<int> reads{0}, damaged{0};
  std::string firstDamage;
  std::thread reader([&] {
    while (running) {
      std::string text, why;
      if (!engine::readWholeFile(store, text, why)) continue;  // not written yet
      ++reads;
      if (!nlohmann::json::parse(text, nullptr, false).is_object() && damaged++ == 0) firstDamage = text;
    }
  });
  std::map<std::string, int> saved;  // every key a copy stored without saying it does not save
  int refused = 0;
  for (int round = 0; round < 25; ++round) {
    pid_t pids[2];
    std::string keys[2], errs[2];
    for (int c = 0; c < 2; ++c) {
      keys[c] = "round" + std::to_string(round) + "copy" + std::to_string(c);
      errs[c] = scratch / ("err" + std::to_string(c));
      // The seed is saved at start, and start-up's frames save more (the first-start keys).
      pids[c] = start({"--headless", "--data-dir", data, "--pref", keys[c] + "=" + std::to_string(round + 1),
                       "--frames", "120"},
                      errs[c]);
    }
    for (int c = 0; c < 2; ++c) {
      ASSERT_EQ(exitStatus(pids[c]), 0) << "round " << round << ": " << readFile(errs[c]);
      std::string err = readFile(errs[c]);
      if (err.find(kRefusal + data) != std::string::npos) {
        ++refused;
        continue;
      }
      EXPECT_EQ(err, "") << "round " << round;
      saved[keys[c]] = round + 1;
    }
    std::string text, why;
    ASSERT_TRUE(engine::readWholeFile(store, text, why)) << why;
    auto doc = nlohmann::json::parse(text, nullptr, false);
    ASSERT_TRUE(doc.is_object()) << "round " << round << ": " << text;
    for (const auto& [key, value] : saved) EXPECT_EQ(doc.value(key, 0), value) << key << " lost in round " << round;
  }
  running = false;
  reader.join();
  EXPECT_EQ(damaged, 0) << "first damaged read: '" << firstDamage << "'";
  EXPECT_GT(reads, 0);
  EXPECT_GE(saved.size(), 25u);  // one copy of each round at least
  for (auto& entry : fs::directory_iterator(data)) {
    std::string name = entry.path().filename().string();
    EXPECT_EQ(name.find(".damaged-"), std::string::npos) << name;
    EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
  }
  EXPECT_GT(refused, 0) << "the two copies never ran at the same time";
}

}  // namespace
