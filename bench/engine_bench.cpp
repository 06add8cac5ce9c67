// Engine figures: instantiating a 300-object template, and one frame of a 300-object scene in which a
// dozen components have per-frame work, next to a plain-struct loop doing the same updates.
// See bench/README.md for how to run it and the figures.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/sprite_display.h"
#include "engine/ui.h"

namespace {

constexpr int kObjects = 300;  // in the template and in the scene, roots included
constexpr int kGroups = 13;    // the template: a root, 13 groups of 22 items each = 300 objects
constexpr int kPerGroup = 22;
constexpr int kMovers = 12;  // components with per-frame work in the frame benchmark

// The per-frame work of one moving object: drift sideways, bounce at the edges, turn.
struct Motion {
  float vx = 1.5f, spin = 90;
  void apply(float& x, float& rotation, float dt) {
    x += vx * dt;
    if (std::fabs(x) > 4) vx = -vx;
    rotation += spin * dt;
  }
};

class Mover : public engine::Component {
 public:
  Motion motion;
  Mover() { wantUpdates(); }
  void update() override {
    engine::Vec3 p = object().localPosition();
    float r = object().rotation();
    motion.apply(p.x, r, deltaTime());
    object().setLocalPosition(p);
    object().setRotation(r);
  }
};

// The handlers the template's buttons and animation events call.
class BenchController : public engine::Component {
 public:
  int taps = 0;
  void Tap(int n) { taps += n; }
  void Cue() {}
  static void bind(engine::ClassBinder<BenchController>& b) {
    b.method("Tap", &BenchController::Tap).method("Cue", &BenchController::Cue);
  }
};

// A stage-like template: sprites everywhere, a button on every fourth item, a tagged trigger on
// every tenth, an animation with an event on every twentieth, a label on every group.
std::string bigTemplate() {
  std::string groups;
  int item = 0;
  for (int g = 0; g < kGroups; ++g) {
    std::string items;
    for (int i = 0; i < kPerGroup; ++i, ++item) {
      std::string components;
      auto add = [&](const std::string& c) { components += (components.empty() ? "" : ", ") + c; };
      if (item % 4 == 0) add(R"({"type": "Button", "onClick": [{"target": "", "method": "Tap", "arg": 1}]})");
      if (item % 10 == 0) add(R"({"type": "BoxTrigger"})");
      if (item % 20 == 0)
        add(R"({"type": "Animation", "clip": {"length": 1, "loop": true,
               "tracks": [{"property": "y", "keys": [[0, 0], [0.5, 0.2], [1, 0]]}],
               "events": [{"time": 0.5, "method": "Cue"}]}})");
      items += std::string(items.empty() ? "" : ",\n") + R"({"name": "item)" + std::to_string(item) +
               R"(", "tag": "drop)" + std::to_string(item) + R"(", "pos": [)" + std::to_string(i % 5 - 2) +
               ", " + std::to_string(i / 5 - 2) +
               R"(], "size": [0.8, 0.8], "sprite": "Sprites/dot", "components": [)" + components + "]}";
    }
    groups += std::string(groups.empty() ? "" : ",\n") + R"({"name": "group)" + std::to_string(g) +
              R"(", "pos": [0, 0], "components": [{"type": "Text", "text": "group"}], "children": [)" +
              items + "]}";
  }
  return R"({"name": "Big", "components": [{"type": "BenchController"}], "children": [)" + groups + "]}";
}

// A temporary asset folder with the template and its sprite, and an engine on it.
class BenchWorld {
 public:
  BenchWorld() {
    std::string pattern = (std::filesystem::temp_directory_path() / "talisman-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    dir_ = pattern;
    std::filesystem::create_directories(dir_ / "Bench");
    std::filesystem::create_directories(dir_ / "Sprites");
    std::ofstream(dir_ / "Bench/Big.json") << bigTemplate();
    std::ofstream(dir_ / "Sprites/dot.svg") << "<svg xmlns='http://www.w3.org/2000/svg'/>";
    engine::EngineConfig config;
    config.assetDir = dir_.string();
    engine_ = std::make_unique<engine::Engine>(config);
    engine_->registry().add<Mover>("Mover");
    engine_->registry().add<BenchController>("BenchController");
  }
  ~BenchWorld() {
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  engine::Engine& engine() { return *engine_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::Engine> engine_;
};

int countObjects(engine::Engine& e) {
  int n = 0;
  e.forEachObject([&](engine::GameObject&) { return ++n > 0; });
  return n;
}

// Times instantiating the big template once per iteration; the instance is destroyed off the clock.
// With FROM_FILE the parsed file is forgotten first, so reading and parsing are timed too.
void timeInstantiation(benchmark::State& state, engine::Engine& e, bool fromFile) {
  for (auto _ : state) {
    if (fromFile) e.assets().clearCache();
    engine::GameObject& big = e.instantiate("Bench/Big");
    benchmark::DoNotOptimize(&big);
    state.PauseTiming();
    e.destroy(big);
    e.step();
    state.ResumeTiming();
  }
}

void BM_InstantiateTemplate300(benchmark::State& state) {
  BenchWorld world;
  engine::Engine& e = world.engine();
  e.destroy(e.instantiate("Bench/Big"));  // parses and caches the file, as the game's first use does
  e.step();
  timeInstantiation(state, e, false);
  e.instantiate("Bench/Big");
  state.counters["objects"] = countObjects(e);
}

// The first instance, file reading and parsing included.
void BM_InstantiateTemplate300Uncached(benchmark::State& state) {
  BenchWorld world;
  engine::Engine& e = world.engine();
  timeInstantiation(state, e, true);
}

// 300 objects: 12 roots of 24 children (sprites, buttons, labels) and one mover on each root's
// first child; the rest have no per-frame work.
void buildScene(engine::Engine& e) {
  for (int r = 0; r < kMovers; ++r) {
    engine::GameObject& root = e.createObject("root" + std::to_string(r));
    for (int c = 0; c < kObjects / kMovers - 1; ++c) {
      engine::GameObject& child = e.createObject("child" + std::to_string(c), &root);
      child.setLocalPosition({static_cast<float>(c % 5 - 2), static_cast<float>(c / 5 - 2), 0});
      if (c == 0) e.addComponent<Mover>(child);
      if (c % 3 == 0) e.addComponent<engine::Button>(child);
      if (c % 3 == 1) e.addComponent<engine::SpriteDisplay>(child);
      if (c % 3 == 2) e.addComponent<engine::Text>(child);
    }
  }
}

void BM_Frame300(benchmark::State& state) {
  BenchWorld world;
  engine::Engine& e = world.engine();
  buildScene(e);
  e.step();  // the first frame runs every start()
  for (auto _ : state) e.step();
  state.counters["objects"] = countObjects(e);
}

// One frame of the stage-like template's instance: 15 looping animations with events, 30 triggers
// and 75 buttons, the engine's usual per-frame work besides update().
void BM_FrameStageTemplate(benchmark::State& state) {
  BenchWorld world;
  engine::Engine& e = world.engine();
  e.instantiate("Bench/Big");
  e.step();
  for (auto _ : state) e.step();
}

// The same updates on plain structs: one pass over the 300 objects, moving the dozen that move.
struct PlainObject {
  float x = 0, y = 0, rotation = 0;
  bool active = true;
  Motion* motion = nullptr;
};

// The engine keeps the components that asked for updates in a list of their own; so does this.
void BM_PlainLoopMoversOnly(benchmark::State& state) {
  std::vector<PlainObject> objects(kObjects);
  std::vector<Motion> motions(kMovers);
  std::vector<PlainObject*> moving;
  for (int m = 0; m < kMovers; ++m) {
    PlainObject& o = objects[m * (kObjects / kMovers) + 1];
    o.motion = &motions[m];
    moving.push_back(&o);
  }
  const float dt = 1.f / 60;
  for (auto _ : state) {
    for (PlainObject* o : moving)
      if (o->active) o->motion->apply(o->x, o->rotation, dt);
    benchmark::ClobberMemory();
  }
}

void BM_PlainLoop300(benchmark::State& state) {
  std::vector<PlainObject> objects(kObjects);
  std::vector<Motion> motions(kMovers);
  for (int m = 0; m < kMovers; ++m) objects[m * (kObjects / kMovers) + 1].motion = &motions[m];
  const float dt = 1.f / 60;
  for (auto _ : state) {
    for (PlainObject& o : objects)
      if (o.active && o.motion) o.motion->apply(o.x, o.rotation, dt);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_InstantiateTemplate300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InstantiateTemplate300Uncached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame300)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_FrameStageTemplate)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_PlainLoop300)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_PlainLoopMoversOnly)->Unit(benchmark::kNanosecond);

// Prints the frame's cost as a multiple of the plain loop's, both from this run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;
  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions, the median stands for the benchmark.
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
        times_[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    auto frame = times_.find("BM_Frame300");
    if (frame == times_.end()) return;
    for (const char* loop : {"BM_PlainLoop300", "BM_PlainLoopMoversOnly"})
      if (auto plain = times_.find(loop); plain != times_.end() && plain->second > 0)
        std::printf("BM_Frame300 / %s: %.1f\n", loop, frame->second / plain->second);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                               : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
