// A game killed at any moment while it saves preferences and appends analytics events: the store
// always reads back whole, each key with its old or its new value, and the event file holds whole lines.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>

#include "engine/engine.h"
#include "services/analytics_sdk.h"
#include "tests/engine/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using enginetest::readFile;
using enginetest::TempDir;

const char* const kKeys[] = {"a", "b", "c"};

// The child: goes on from what the store holds, writing a, b, c = n in turn and one event per write,
// until it is killed. It takes up the round the last kill cut short (c behind a), so that a whole
// store always holds a >= b >= c >= a - 1.
[[noreturn]] void saveForever(const std::string& dataDir, const TempDir& assets, int ready) {
  engine::EngineConfig config;
  config.assetDir = assets.str();
  config.dataDir = dataDir;
  engine::Engine engine(config);
  engine.device().setLogToStderr(false);
  services::AnalyticsSdk analytics(engine);
  analytics.initialize();
  char byte = 1;
  if (::write(ready, &byte, 1) != 1)
    ::_exit(3);  // now the kills fall among the saves, however slow the start
  for (int n = engine.prefs().getInt("c") + 1;; ++n)
    for (const char* key : kKeys) {
      engine.prefs().setInt(key, n);
      analytics.newDesignEvent(std::string("step:") + key + ":" + std::to_string(n));
    }
}

TEST(KilledWhileSaving, StoreReadsBackWholeAndEventsAreWholeLines) {
  TempDir data, assets;
  unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMicros(0, 20000);
  std::map<std::string, int> last = {{"a", 0}, {"b", 0}, {"c", 0}};
  int stalePending = 0;
  for (int round = 0; round < 30; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) saveForever(data.str(), assets, ready[1]);
    ::close(ready[1]);  // a child that dies before it is ready ends the read
    char byte = 0;
    ssize_t got = ::read(ready[0], &byte, 1);
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_EQ(got, 1) << "round " << round << ": the child did not start";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;
    if (enginetest::leftoverTemporaries(data, "prefs.json") > 0) ++stalePending;

    std::vector<std::string> problems;
    engine::Preferences store;
    store.open(data.str(), [&](const std::string& p) { problems.push_back(p); });
    EXPECT_EQ(problems, std::vector<std::string>{}) << "round " << round;
    EXPECT_EQ(enginetest::leftoverTemporaries(data, "prefs.json"), 0);
    // Writes go a, b, c for each n: a whole store holds a >= b >= c >= a - 1, and nothing goes back.
    int a = store.getInt("a"), b = store.getInt("b"), c = store.getInt("c");
    EXPECT_TRUE(a >= b && b >= c && c >= a - 1) << "round " << round << ": " << a << " " << b << " " << c;
    for (const char* key : kKeys) EXPECT_GE(store.getInt(key), last[key]) << key << " round " << round;
    last = {{"a", a}, {"b", b}, {"c", c}};

    std::string events = readFile(data / services::kAnalyticsFile);
    ASSERT_TRUE(events.empty() || events.back() == '\n') << "round " << round << ": a cut line";
    std::istringstream lines(events);
    for (std::string line; std::getline(lines, line);) {
      auto event = nlohmann::json::parse(line, nullptr, false);
      ASSERT_TRUE(event.is_object() && event.value("kind", "") == "design")
          << "round " << round << ": " << line;
    }
  }
  EXPECT_GT(last["a"], 0) << "the child never saved: the kills came too early to test anything";
  std::printf("killed 30 times; a = %d at the end; %d kills left a temporary file behind\n", last["a"],
              stalePending);
}

}  // namespace
