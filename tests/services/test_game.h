// A headless engine for service and sound tests: the game's classes registered, a fresh data
// directory, and an asset folder that holds the real sounds and service settings plus, under
// "Fixtures/", the test's own templates. Trace lines are kept with the frame they were written in.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/runner/game_setup.h"
#include "engine/engine.h"
#include "game/text_language.h"

namespace testing_support {

namespace fs = std::filesystem;

// A directory removed when the test ends.
class TempDir {
 public:
  TempDir() {
    static int counter = 0;
    path_ = fs::temp_directory_path() /
            ("talisman-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// An asset folder linking the real BGM, SE and Config folders, with FIXTURES (a folder of this
// test tree, may be empty) as "Fixtures".
inline void makeAssetDir(const fs::path& dir, const std::string& fixtures, bool linkConfig = true) {
  fs::path real = TALISMAN_ASSET_DIR;
  for (const char* sub : {"BGM", "SE", "Text"}) fs::create_directory_symlink(real / sub, dir / sub);
  if (linkConfig) fs::create_directory_symlink(real / "Config", dir / "Config");
  if (!fixtures.empty())
    fs::create_directory_symlink(fs::path(TALISMAN_TEST_DIR) / fixtures, dir / "Fixtures");
}

struct TracedLine {
  long frame;
  std::string text;
};

class TestGame {
 public:
  struct Options {
    std::string ads = "ready";
    std::string fixtures;                // folder under tests/ linked as "Fixtures"
    const fs::path* dataDir = nullptr;   // share a data directory between runs (a restart)
    const fs::path* assetDir = nullptr;  // a prepared asset folder instead of the default one
  };

  TestGame() : TestGame(Options{}) {}
  explicit TestGame(const Options& o) {
    if (!o.assetDir) makeAssetDir(assets_.path(), o.fixtures);
    engine::EngineConfig config;
    config.assetDir = (o.assetDir ? *o.assetDir : assets_.path()).string();
    config.dataDir = (o.dataDir ? *o.dataDir : data_.path()).string();
    engine_ = std::make_unique<engine::Engine>(config);
    engine_->device().setLogToStderr(false);
    app::registerGameClasses(engine_->registry());
    engine_->setOption("ads", o.ads);
    engine_->setOption("dataDir", config.dataDir);
    game::useDeviceLanguageStrings(*engine_);
    engine_->trace().setListener([this](const std::string& text) {
      lines_.push_back({engine_->frame(), text});
    });
  }

  engine::Engine& engine() { return *engine_; }
  fs::path dataDir() const { return engine_->config().dataDir; }

  // A new root object holding one component of class T.
  template <class T>
  T& add(const std::string& name) {
    engine::GameObject& obj = engine_->createObject(name);
    return engine_->addComponent<T>(obj);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->step();
  }
  // Advances whole frames up to game time T (seconds since start-up).
  void runUntil(double t) {
    while (engine_->time() + 1e-9 < t) engine_->step();
  }
  void wait(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }

  const std::vector<TracedLine>& lines() const { return lines_; }
  // Trace lines equal to TEXT, in order.
  std::vector<TracedLine> linesEqual(const std::string& text) const {
    std::vector<TracedLine> out;
    std::copy_if(lines_.begin(), lines_.end(), std::back_inserter(out),
                 [&](auto& l) { return l.text == text; });
    return out;
  }
  int count(const std::string& text) const { return static_cast<int>(linesEqual(text).size()); }
  // Trace lines starting with PREFIX.
  int countPrefix(const std::string& prefix) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](auto& l) { return l.text.rfind(prefix, 0) == 0; }));
  }
  // Index of the first line equal to TEXT at or after FROM, or -1.
  int indexOf(const std::string& text, size_t from = 0) const {
    for (size_t i = from; i < lines_.size(); ++i)
      if (lines_[i].text == text) return static_cast<int>(i);
    return -1;
  }
  void clearLines() { lines_.clear(); }

 private:
  TempDir assets_;
  TempDir data_;
  std::unique_ptr<engine::Engine> engine_;
  std::vector<TracedLine> lines_;
};

}  // namespace testing_support
