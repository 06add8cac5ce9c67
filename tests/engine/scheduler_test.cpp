// Routines and delayed calls: when they run, and that they stop with their owner.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

using engine::GameObject;
using Calls = std::vector<std::string>;

// Drives the engine frame by frame and compares when routines and calls by name ran with the
// frames expected. A routine is a callable that returns true once it is done; a delayed call is a
// method's registered name, a delay in seconds and, for some, an argument. The probe logs its
// calls as "label.method@frame", so one exact comparison of the log checks order, count and time
// together. Frame 0 is the time before the first step.
class SchedulerTest : public EngineTest {
 protected:
  Probe& owner() {
    GameObject& obj = probed("owner", "owner");
    calls().clear();
    return *obj.get<Probe>();
  }
};

TEST_F(SchedulerTest, RoutineRunsItsFirstStepInsideTheCallThenOncePerFrame) {
  Probe& p = owner();
  std::vector<long> frames;
  // The first step runs before startRoutine returns, at frame 0. The third returns true at frame
  // 2, so frames 3 and 4 add nothing.
  engine.startRoutine(p, [&] {
    frames.push_back(engine.frame());
    return frames.size() == 3;
  });
  EXPECT_EQ(frames, (std::vector<long>{0}));
  steps(4);
  EXPECT_EQ(frames, (std::vector<long>{0, 1, 2}));
}

// Starts a routine from update() on the second frame.
class RoutineStarter : public engine::Component {
 public:
  std::vector<long> frames;
  RoutineStarter() { wantUpdates(); }
  void update() override {
    if (engine().frame() != 2) return;
    // The frame counter already stands at 2 here, and the first step sees the same number. A
    // second 2 in the list would mean the routine was also resumed in the frame that started it.
    startRoutine([this] {
      frames.push_back(engine().frame());
      return frames.size() == 3;
    });
  }
};

TEST_F(SchedulerTest, RoutineStartedDuringAFrameResumesInTheNextOne) {
  engine.registry().add<RoutineStarter>("RoutineStarter");
  auto& starter = engine.addComponent<RoutineStarter>(engine.createObject("starter"));
  steps(5);
  EXPECT_EQ(starter.frames, (std::vector<long>{2, 3, 4}));
}

TEST_F(SchedulerTest, RoutineThatIsDoneAtOnceIsNotKept) {
  Probe& p = owner();
  int runs = 0;
  // Were it kept, the two frames that follow would bring the count to 3.
  engine.startRoutine(p, [&] { return ++runs == 1; });
  steps(2);
  EXPECT_EQ(runs, 1);
}

TEST_F(SchedulerTest, RoutineStopsWithItsOwner) {
  Probe& p = owner();
  int runs = 0;
  engine.startRoutine(p, [&] {
    ++runs;
    return false;
  });
  steps(2);
  // One run inside startRoutine and one in each of the two frames.
  EXPECT_EQ(runs, 3);
  engine.destroy(p.object());  // between frames: the next frame no longer runs it
  steps(2);
  EXPECT_EQ(runs, 3);
}

TEST_F(SchedulerTest, RoutineStartedByARoutineBeginsAtOnceAndResumesNextFrame) {
  Probe& p = owner();
  std::vector<std::string> log;
  engine.startRoutine(p, [&] {
    log.push_back("outer@" + std::to_string(engine.frame()));
    // The inner routine is added while the outer one is running. It takes its first step at once
    // but is not resumed again in frame 1; in frame 2 both resume in the order they were started.
    if (engine.frame() == 1)
      engine.startRoutine(p, [&] {
        log.push_back("inner@" + std::to_string(engine.frame()));
        return engine.frame() >= 2;
      });
    return engine.frame() >= 2;
  });
  steps(3);
  EXPECT_EQ(log, (std::vector<std::string>{"outer@0", "outer@1", "inner@1", "outer@2", "inner@2"}));
}

// When a call asked for at time 0 runs: round(seconds * 60) frames later, at least the next frame.
struct DelayCase {
  double seconds;
  // Delays count from frame 0 here, so the frames waited equal the frame number expected: 0.1 s
  // gives 6, while 0 s gives 0 and is raised to 1.
  long frame;
};

class DelayedCallTiming : public EngineTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedCallTiming, RunsOnTheFrameItIsDue) {
  GameObject& obj = probed("owner", "owner");
  engine.invokeLater(*obj.get<Probe>(), "Ping", GetParam().seconds);
  // Five frames more than needed, so that a late or repeated call would show in the log.
  steps(static_cast<int>(GetParam().frame) + 5);
  EXPECT_EQ(callsOf("owner.Ping"), (Calls{"owner.Ping@" + std::to_string(GetParam().frame)}));
}

INSTANTIATE_TEST_SUITE_P(Seconds, DelayedCallTiming,
                         ::testing::Values(DelayCase{0, 1}, DelayCase{1.0 / 60, 1}, DelayCase{0.1, 6},
                                           DelayCase{0.5, 30}, DelayCase{1, 60}, DelayCase{1.8, 108},
                                           DelayCase{3, 180}, DelayCase{5, 300}));

// Asks for its own Ping 1.8 s after its first frame.
class StartDelayer : public Probe {
 public:
  void start() override { invoke("Ping", 1.8); }
  static void bind(engine::ClassBinder<StartDelayer>& b) {
    b.field("label", &Probe::label).method("Ping", &Probe::Ping);
  }
};

TEST_F(SchedulerTest, DelayedCallAskedForDuringAFrameCountsFromThatFrame) {
  engine.registry().add<StartDelayer>("StartDelayer");
  engine.addComponent<StartDelayer>(engine.createObject("owner")).label = "owner";
  steps(200);
  EXPECT_EQ(callsOf("owner.Ping"), (Calls{"owner.Ping@109"}));  // started in frame 1, then 108 frames
}

TEST_F(SchedulerTest, DelayedCallsPassTheirArgumentAndRunInDueOrder) {
  Probe& p = owner();
  engine.invokeLater(p, "Say", 0.5, std::string("late"));
  engine.invokeLater(p, "Count", 0.25, 2);
  // Due in frame 30 like "Say" and asked for after it, so it runs second. The two calls due in
  // frame 15 overtake both, again in the order of asking.
  engine.invokeLater(p, "Count", 0.5, 3);
  engine.invokeLater(p, "Ping", 0.25);
  steps(40);
  Calls handled;
  // The probe logs its start and updates too; only the calls by name are compared.
  for (auto& c : calls())
    if (c.find(".update@") == std::string::npos && c.find(".start@") == std::string::npos)
      handled.push_back(c);
  EXPECT_EQ(handled, (Calls{"owner.Count 2@15", "owner.Ping@15", "owner.Say late@30", "owner.Count 3@30"}));
}

TEST_F(SchedulerTest, DelayedCallIsDroppedWithItsOwner) {
  Probe& p = owner();
  engine.invokeLater(p, "Ping", 0.5);
  steps(10);
  engine.destroy(p.object());
  steps(40);
  EXPECT_TRUE(callsOf("owner.Ping").empty());
  EXPECT_EQ(engine.errorCount(), 0);
}

TEST_F(SchedulerTest, DelayedCallOfAnUnknownMethodFailsWhenAskedFor) {
  Probe& p = owner();
  try {
    // The name is looked up at once, so the caller gets the exception, not a frame 60 frames
    // later.
    engine.invokeLater(p, "Pong", 1);
    FAIL() << "no error";
  } catch (const engine::EngineError& e) {
    EXPECT_NE(std::string(e.what()).find("owner: Probe has no method 'Pong'"), std::string::npos) << e.what();
  }
}

TEST_F(SchedulerTest, DelayedCallWithTheWrongArgumentIsReportedWhenItRuns) {
  Probe& p = owner();
  // Nothing is thrown here: the argument is checked when the call runs in frame 1, and the step
  // counts and traces the error.
  engine.invokeLater(p, "Count", 0, std::string("three"));
  steps(1);
  EXPECT_EQ(engine.errorCount(), 1);
  EXPECT_NE(engine.trace().lines().back().find("Count takes an integer"), std::string::npos);
}

// Asks for itself again with no delay: once per frame, never a loop within one frame.
class Repeater : public engine::Component {
 public:
  int runs = 0;
  void start() override { invoke("Again", 0); }
  void Again() {
    ++runs;
    // Asked for while due calls are being run. If the same pass served it, each run would ask for
    // another and the frame would never end.
    invoke("Again", 0);
  }
  static void bind(engine::ClassBinder<Repeater>& b) { b.method("Again", &Repeater::Again); }
};

TEST_F(SchedulerTest, DelayedCallAskedForByADelayedCallWaitsForTheNextFrame) {
  engine.registry().add<Repeater>("Repeater");
  Repeater& r = engine.addComponent<Repeater>(engine.createObject("repeater"));
  steps(3);  // started in frame 1: the calls run in frames 1, 2 and 3
  EXPECT_EQ(r.runs, 3);
}

TEST_F(SchedulerTest, FixedStepAdvancesTimeAndTheFrameCounter) {
  steps(120);
  EXPECT_EQ(engine.frame(), 120);
  // Adding 1/60 up 120 times may leave a rounding error, hence the tolerance.
  EXPECT_NEAR(engine.time(), 2.0, 1e-9);
  EXPECT_FLOAT_EQ(engine.deltaTime(), 1.f / 60);
  engine.step(0.05);
  EXPECT_FLOAT_EQ(engine.deltaTime(), 0.05f);
}

}  // namespace
}  // namespace enginetest
