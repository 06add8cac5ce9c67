// Shared test fixtures for the engine tests: a temporary folder, an engine whose asset folder is a
// temporary one, and a probe component that records its callbacks.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tests/support/temp_dir.h"

namespace enginetest {

using testsupport::TempDir;

inline std::string readFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// How many temporary files of saves of NAME lie in DIR ("prefs.json.tmp", "prefs.json.tmp.<pid>.<n>").
inline int leftoverTemporaries(const TempDir& dir, const std::string& name) {
  int n = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) {
    std::string file = e.path().filename().string();
    if (file == name + ".tmp" || file.rfind(name + ".tmp.", 0) == 0) ++n;
  }
  return n;
}

// What the probes saw, in order: "A.awake@0", "A.start@1", "A.update@1", ...
inline std::vector<std::string>& calls() {
  static std::vector<std::string> log;
  return log;
}

// Records every life-cycle callback of its object as "<label>.<callback>@<frame>".
class Probe : public engine::Component {
 public:
  std::string label = "probe";
  int value = 0;

  Probe() { wantUpdates(); }
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void onDestroy() override { note("destroy"); }
  void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }
  void onTriggerEnter(engine::GameObject& other) override { note("enter " + other.tag()); }
  void onTriggerExit(engine::GameObject& other) override { note("exit " + other.tag()); }

  // Handlers reached by name.
  void Ping() { note("Ping"); }
  void Count(int n) { note("Count " + std::to_string(n)); }
  void Say(const std::string& text) { note("Say " + text); }

  void note(const std::string& what) {
    calls().push_back(label + "." + what + "@" + std::to_string(engine().frame()));
  }
  static void bind(engine::ClassBinder<Probe>& b) {
    b.field("label", &Probe::label).field("value", &Probe::value);
    b.method("Ping", &Probe::Ping).method("Count", &Probe::Count).method("Say", &Probe::Say);
  }
};

// The calls recorded so far that start with PREFIX ("A." for one probe, "A.update" for one callback).
inline std::vector<std::string> callsOf(const std::string& prefix) {
  std::vector<std::string> out;
  for (auto& c : calls())
    if (c.rfind(prefix, 0) == 0) out.push_back(c);
  return out;
}

inline engine::EngineConfig configFor(const TempDir& assets, const std::string& dataDir = {}) {
  engine::EngineConfig config;
  config.assetDir = assets.str();
  config.dataDir = dataDir;
  return config;
}

// An engine over a temporary asset folder, with the probe registered and the log kept off stderr.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : engine(configFor(assets)) {
    calls().clear();
    engine.device().setLogToStderr(false);
    engine.registry().add<Probe>("Probe");
  }

  // Writes the template NAME ("T" is the file T.json) into the asset folder.
  void writeTemplate(const std::string& name, const std::string& json) { assets.write(name + ".json", json); }
  // Steps N frames of the fixed step.
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
  // Creates an object NAME under PARENT (null: a root) holding a probe labelled LABEL; the probe's
  // label is set before its creation callback runs.
  engine::GameObject& probed(const std::string& name, const std::string& label,
                             engine::GameObject* parent = nullptr, bool active = true) {
    engine::GameObject& obj = engine.createObject(name, parent);
    obj.setActive(false);
    engine.addComponent<Probe>(obj).label = label;
    obj.setActive(active);
    return obj;
  }

  TempDir assets;
  engine::Engine engine;
};

}  // namespace enginetest
