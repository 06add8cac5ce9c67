// Builds a running game from the command line: the engine with its folders, the game's component
// classes, seeded preferences, the device language and launch options, then the main scene.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/runner/options.h"
#include "engine/engine.h"

namespace app {

// The main scene's resource path.
inline constexpr const char* kMainScene = "Scenes/Main";

// Returns the asset folder: --assets, else $TALISMAN_ASSETS, else the installed one beside the
// running binary, else the source tree the build came from.
std::string assetDirFor(const Options& options);
// Returns EXECUTABLE's installed asset folder (../share/talisman from its folder) when it holds the
// main scene, else "".
std::string installedAssetDir(const std::filesystem::path& executable);

class Game {
 public:
  // Creates the data directory and the engine; nothing is loaded yet.
  explicit Game(const Options& options);
  engine::Engine& engine() { return *engine_; }
  // Loads the main scene (its first frame runs with the first step).
  void start();

 private:
  std::unique_ptr<engine::Engine> engine_;
};

// Registers every component class of the game (engine classes are registered by the engine).
void registerGameClasses(engine::Registry& registry);
// Returns the object names the game's components find by name; each must name one object.
const std::set<std::string, std::less<>>& gameLookedUpNames();

}  // namespace app
