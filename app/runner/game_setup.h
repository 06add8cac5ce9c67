// Builds a running game from the command line: the engine with its folders, the game's component
// classes, seeded preferences, the device language and launch options, then the main scene.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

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
  // Loads the main scene (its first frame runs with the first step): chooseLanguage(), then
  // loadMainScene().
  void start();
  // Takes the device's language for the string tables; a host that wants to start loading that
  // language's fonts while the main scene is read calls the two steps itself.
  void chooseLanguage();
  void loadMainScene();

 private:
  void keepRooms(const Options& options);
  std::unique_ptr<engine::Engine> engine_;
};

// Registers every component class of the game (engine classes are registered by the engine).
// Ends a run that played with STATUS: a trace that lost lines is reported on standard error and turns
// a passing run into a failing one (1). Returns the run's exit status.
int finishRun(engine::Engine& engine, int status);

void registerGameClasses(engine::Registry& registry);
// Returns the object names the game's components find by name; each must name one object.
const std::set<std::string, std::less<>>& gameLookedUpNames();

// An asset that the game's code or tables name, so it must exist.
struct NamedAsset {
  enum class Kind { Json, Sound } kind;
  std::string path;     // "SE/tap"
  std::string namedBy;  // "the sound table", "stage 7 in the stage table", "the game's code"
};
// Returns every asset the game names outside the asset files themselves.
const std::vector<NamedAsset>& gameNamedAssets();

}  // namespace app
