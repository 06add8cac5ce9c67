/*
 * Checks that analytics requests wait for their manager's first frame, then go out in order and
 * land in an event file that survives restarts, failed writes and damaged leftovers. The tests add
 * a manager to a headless game, step frames by hand and look at two outputs: trace lines, kept
 * with their frame number, and the JSON lines on disk. Tests that need a file from before the game
 * starts own the data folder themselves and lend it to the game. The last tests check when the
 * attribution and social managers reach their services.
 */
#include "services/analytics_manager.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "services/analytics_sdk.h"
#include "services/attribution_manager.h"
#include "services/social_sdk_manager.h"
#include "tests/services/test_game.h"

namespace {

using services::AnalyticsManager;
using services::ProgressionStatus;
using testing_support::TestGame;

// Runs an action on its first frame, so tests can order a request against the manager's start.
class FirstFrameAction : public engine::Component {
 public:
  // Must be set before the object's first frame: calling an empty std::function throws.
  std::function<void()> action;
  void start() override { action(); }
};

// The game's own classes are registered by TestGame; this helper exists just for these tests, so a
// game that uses it has to register it before adding one.
void registerHelpers(TestGame& g) { g.engine().registry().add<FirstFrameAction>("FirstFrameAction"); }

// Strict on purpose of the checks: a cut or blank line makes parse throw and fails the test. A
// missing file reads as no events.
std::vector<nlohmann::json> readEvents(const std::filesystem::path& dataDir) {
  std::ifstream in(dataDir / services::kAnalyticsFile);
  std::vector<nlohmann::json> events;
  for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
  return events;
}

TEST(AnalyticsManager, InstanceIsTheManagerCreatedLastAndClearsWhenDestroyed) {
  TestGame g;
  auto& first = g.add<AnalyticsManager>("AnalyticsManager");
  EXPECT_EQ(AnalyticsManager::Instance, &first);
  auto& second = g.add<AnalyticsManager>("AnalyticsManager2");
  EXPECT_EQ(AnalyticsManager::Instance, &second);
  // The first manager is still alive, yet Instance becomes null: destroying the current holder
  // does not hand the place back to an earlier one.
  g.engine().destroy(second.object());
  g.frames(1);
  EXPECT_EQ(AnalyticsManager::Instance, nullptr);
}

// When a request is sent depends on where it stands against the manager's first frame.
TEST(AnalyticsManager, RequestsWaitForInitialisation) {
  struct Case {
    const char* what;
    bool requesterBeforeManager;  // the requester's first frame runs before the manager's
    long expectedFrame;
  };
  const Case cases[] = {
      {"asked during frame 1, before the manager's first frame: sent in frame 2", true, 2},
      {"asked during frame 1, after the manager's first frame: sent inside the call", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame g;
    registerHelpers(g);
    // Instance is looked up when the action runs, not here, so the requester can be added before a
    // manager exists.
    auto ask = [&] { AnalyticsManager::Instance->DesignEvent("CommonEvent:FirstOpen"); };
    auto addRequester = [&] { g.add<FirstFrameAction>("Requester").action = ask; };
    // Objects start in the order they were added, so this order decides which first frame runs
    // first. A request made inside frame 1 ahead of the manager goes out in frame 2, while one
    // made before any frame, as in the next test, goes out in frame 1.
    if (c.requesterBeforeManager) addRequester();
    g.add<AnalyticsManager>("AnalyticsManager");
    if (!c.requesterBeforeManager) addRequester();
    // One frame more than the latest expected send, so a repeat would show up in the size check.
    g.frames(3);
    auto sent = g.linesEqual("analytics design CommonEvent:FirstOpen");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].frame, c.expectedFrame);
  }
}

TEST(AnalyticsManager, EveryRequestMadeBeforeInitialisationIsSentOnTheFirstFrame) {
  TestGame g;
  auto& m = g.add<AnalyticsManager>("AnalyticsManager");
  m.ProgressionEvent(ProgressionStatus::Start, "Stage1");
  m.ProgressionEvent(ProgressionStatus::Complete, "Stage1");
  m.DesignEvent("AdImpression:Banner");
  m.SetCustomDimension("tester");
  EXPECT_FALSE(m.initialized);
  EXPECT_EQ(g.countPrefix("analytics"), 0);
  g.frames(1);
  EXPECT_TRUE(m.initialized);
  std::vector<std::string> sent;
  // Other trace lines may be mixed in, so the analytics ones are picked by prefix. Comparing the
  // whole list also checks that the different kinds of request keep the order they were asked in.
  for (auto& l : g.lines())
    if (l.text.rfind("analytics", 0) == 0) {
      sent.push_back(l.text);
      EXPECT_EQ(l.frame, 1);
    }
  EXPECT_EQ(sent, (std::vector<std::string>{
                      "analytics progression Start Stage1", "analytics progression Complete Stage1",
                      "analytics design AdImpression:Banner", "analytics dimension tester"}));
  g.frames(5);
  EXPECT_EQ(g.countPrefix("analytics"), 4) << "a sent request must not repeat";
}

TEST(AnalyticsManager, AfterInitialisationEachStatusIsSentInsideTheCall) {
  TestGame g;
  auto& m = g.add<AnalyticsManager>("AnalyticsManager");
  g.frames(1);
  const std::pair<ProgressionStatus, const char*> statuses[] = {
      {ProgressionStatus::Start, "analytics progression Start Stage7"},
      {ProgressionStatus::Complete, "analytics progression Complete Stage7"},
      {ProgressionStatus::Fail, "analytics progression Fail Stage7"},
  };
  for (auto& [status, line] : statuses) {
    m.ProgressionEvent(status, "Stage7");
    // No frame is stepped after the call, so the newest trace line must be the one the call itself
    // wrote.
    EXPECT_EQ(g.lines().back().text, line);
  }
}

// An inactive object does not get its first frame, so the manager stays uninitialised through all
// ten frames. The request is kept, and one active frame is enough to send it.
TEST(AnalyticsManager, RequestsKeepWaitingWhileTheManagerIsInactive) {
  TestGame g;
  auto& m = g.add<AnalyticsManager>("AnalyticsManager");
  m.object().setActive(false);
  m.DesignEvent("ViewHint:3");
  g.frames(10);
  EXPECT_EQ(g.count("analytics design ViewHint:3"), 0);
  m.object().setActive(true);
  g.frames(1);
  EXPECT_EQ(g.count("analytics design ViewHint:3"), 1);
}

TEST(AnalyticsManager, EachEventIsAppendedAsOneJsonLine) {
  TestGame g;
  auto& m = g.add<AnalyticsManager>("AnalyticsManager");
  g.frames(1);
  m.ProgressionEvent(ProgressionStatus::Fail, "Stage12");
  m.DesignEvent("ViewAnswer:12");
  m.SetCustomDimension("beta");
  // Read while the game still runs: every event must already be on disk.
  auto events = readEvents(g.dataDir());
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0]["kind"], "progression");
  EXPECT_EQ(events[0]["status"], "Fail");
  EXPECT_EQ(events[0]["name"], "Stage12");
  EXPECT_EQ(events[1]["kind"], "design");
  EXPECT_EQ(events[1]["name"], "ViewAnswer:12");
  EXPECT_EQ(events[2]["kind"], "dimension");
  EXPECT_EQ(events[2]["value"], "beta");
  // One frame was stepped before the calls, hence 1.
  EXPECT_EQ(events[0]["frame"], 1);
}

TEST(AnalyticsManager, ARestartAppendsToTheEventsOfEarlierRuns) {
  testing_support::TempDir data;
  for (const char* name : {"CommonEvent:FirstOpen", "CommonEvent:OpeningViewFinish"}) {
    TestGame::Options o;
    o.dataDir = &data.path();
    // Destroyed at the end of each pass, while the data folder outlives the loop, so the second
    // game opens the file the first one left.
    TestGame g(o);
    g.add<AnalyticsManager>("AnalyticsManager").DesignEvent(name);
    g.frames(2);
  }
  auto events = readEvents(data.path());
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["name"], "CommonEvent:FirstOpen");
  EXPECT_EQ(events[1]["name"], "CommonEvent:OpeningViewFinish");
}

// A full disk: the file may grow by no more than a few bytes (the limit on a file's size fails the
// write as a full disk does), so the first event's write fails part-way.
TEST(AnalyticsManager, AFailedWriteIsLoggedOnceAndTheGameGoesOn) {
  testing_support::TempDir data;
  TestGame::Options o;
  o.dataDir = &data.path();
  TestGame g(o);
  auto& m = g.add<AnalyticsManager>("AnalyticsManager");
  // Initialise before the limit is lowered, so both events below are written inside their calls,
  // while it holds.
  g.frames(1);
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  // Going over the file size limit raises SIGXFSZ, which by default ends the process. Ignored, it
  // lets the write fail with an error instead, so this must come before the limit.
  auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  // Shorter than any event line: {"kind":"design" alone is past 10 bytes. Just the soft limit
  // changes, so it can be raised again without privileges.
  small.rlim_cur = 10;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  m.DesignEvent("CommonEvent:FirstOpen");
  m.DesignEvent("CommonEvent:OpeningViewFinish");
  ::setrlimit(RLIMIT_FSIZE, &before);
  // Restored after the limit, so no write can meet the small limit with the default handler back
  // in place.
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(g.count("log analytics: cannot write to the event file; later events are not kept"), 1);
  EXPECT_EQ(g.count("analytics design CommonEvent:OpeningViewFinish"), 1);  // still traced
}

// What a kill or a full disk leaves, and what else may lie where the event file should be: the next
// run's events each start a line of their own, and every line of the file is an event.
TEST(AnalyticsManager, TheNextRunNeverAppendsToACutLineOrASpecialFile) {
  const struct {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    // Whole lines ahead of the cut must survive: the first case holds one event and half of
    // another, so 1 is kept and the new one makes 2.
    size_t eventsBefore;
    const char* logged;  // the start of the log line that says what was done
  } cases[] = {
      {"cut line", [](const auto& f) { std::ofstream(f) << "{\"kind\":\"design\",\"name\":\"a\"}\n{\"kind\":\"des"; },
       1, " ended in a cut line; kept as "},
      {"only a cut line", [](const auto& f) { std::ofstream(f) << "{\"kind\""; }, 0, " ended in a cut line; kept as "},
      {"link to a device", [](const auto& f) { std::filesystem::create_symlink("/dev/zero", f); }, 0,
       " was a device; kept as "},
      {"FIFO", [](const auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, 0, " was a FIFO; kept as "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir data;
    std::filesystem::path file = data.path() / services::kAnalyticsFile;
    // Has to happen before the game is made, so that the manager finds the leftover when it
    // starts.
    c.make(file);
    TestGame::Options o;
    o.dataDir = &data.path();
    TestGame g(o);
    g.add<AnalyticsManager>("AnalyticsManager").DesignEvent("CommonEvent:FirstOpen");
    g.frames(2);
    auto events = readEvents(data.path());  // throws on a line that is no JSON
    ASSERT_EQ(events.size(), c.eventsBefore + 1);
    EXPECT_EQ(events.back()["name"], "CommonEvent:FirstOpen");
    bool logged = false;
    for (const std::string& line : g.engine().trace().lines())
      logged = logged || line.find(std::string("log analytics: ") + file.string() + c.logged) == 0;
    EXPECT_TRUE(logged);
  }
}

TEST(AttributionManager, ConnectsAtStartAndOnEveryReturnToTheForeground) {
  TestGame g;
  g.add<services::AttributionManager>("AttributionManager");
  g.frames(3);
  EXPECT_EQ(g.count("attribution connect"), 1);
  // The count starts at 1 from the start-up connect. Pausing adds nothing and each resume adds
  // one, even the last, which follows another resume with no pause between. No frame is stepped:
  // the connect happens inside the call.
  const std::pair<bool, int> pauses[] = {{true, 1}, {false, 2}, {true, 2}, {false, 3}, {false, 4}};
  for (auto [paused, connects] : pauses) {
    g.engine().setApplicationPaused(paused);
    EXPECT_EQ(g.count("attribution connect"), connects) << (paused ? "pause" : "resume");
  }
}

TEST(AttributionManager, NeverWritesItsApiKey) {
  TestGame g;
  g.add<services::AttributionManager>("AttributionManager");
  g.frames(1);
  // A resume connects again, so the trace covers both moments at which the manager connects.
  g.engine().setApplicationPaused(false);
  std::string key = g.engine().assets().json("Config/services")["attributionApiKey"];
  for (auto& l : g.lines()) EXPECT_EQ(l.text.find(key), std::string::npos) << l.text;
}

TEST(SocialSdkManager, InitialisesOnceOnItsFirstFrame) {
  TestGame g;
  g.add<services::SocialSdkManager>("SocialSdkManager");
  EXPECT_EQ(g.count("social init"), 0);
  g.frames(1);
  // Unlike the attribution manager, a pause and resume must not reach the service again, nor may
  // the 30 frames after it.
  g.engine().setApplicationPaused(true);
  g.engine().setApplicationPaused(false);
  g.frames(30);
  auto lines = g.linesEqual("social init");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].frame, 1);
}

}  // namespace
