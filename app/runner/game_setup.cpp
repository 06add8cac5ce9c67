#include "app/runner/game_setup.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/runner/demo_board.h"
#include "game/keyboard_shortcuts.h"
#include "game/text_language.h"
#include "services/ad_manager.h"
#include "services/ad_mediation_sdk.h"

namespace app {

std::string installedAssetDir(const std::filesystem::path& executable) {
  // An installed game keeps its binary in PREFIX/bin and its assets in PREFIX/share/talisman, so a
  // prefix chosen at install time (or a package unpacked anywhere) needs no setting.
  std::error_code ec;
  // The first parent_path() drops the file name and the second drops the bin folder:
  // /usr/bin/talisman gives /usr, then /usr/share/talisman.
  std::filesystem::path dir = executable.parent_path().parent_path() / "share" / "talisman";
  std::string scene = std::string(kMainScene) + ".json";
  if (!std::filesystem::is_regular_file(dir / scene, ec)) return "";
  return dir.lexically_normal().string();
}

std::string assetDirFor(const Options& options) {
  if (!options.assetDir.empty()) return options.assetDir;
  if (const char* env = std::getenv("TALISMAN_ASSETS"); env && *env) return env;
#ifndef __EMSCRIPTEN__
  // (Under node, /proc/self/exe is node: its ../share/talisman would be a packaged game's, not ours.)
  std::error_code ec;
  // Where this link cannot be read, ec is set and the search falls through to the build's own
  // folder.
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    if (std::string installed = installedAssetDir(self); !installed.empty()) return installed;
  }
#endif
  return TALISMAN_ASSET_DIR;
}

Game::Game(const Options& options) {
  std::error_code ec;
  if (!options.dataDir.empty()) std::filesystem::create_directories(options.dataDir, ec);
  engine::EngineConfig config;
  config.assetDir = assetDirFor(options);
  config.dataDir = options.dataDir;
  engine_ = std::make_unique<engine::Engine>(config);
  if (ec) engine_->device().log("cannot create the data directory " + options.dataDir + ": " + ec.message());
  if (!options.trace.empty()) engine_->trace().open(options.trace);  // a failure is the run's, at its end
  registerGameClasses(engine_->registry());
  registerDemoClasses(engine_->registry());
  engine_->input().setKeyHandler([&engine = *engine_](engine::Key key) { game::handleKey(engine, key); });
  for (auto& [key, value] : options.prefs) engine_->prefs().seed(key, value);
  engine_->device().setLanguage(options.lang);
  engine_->setOption("ads", options.ads);
  engine_->setOption("dataDir", options.dataDir);
  keepRooms(options);
}

// Headless runs keep rooms only in a data folder they were given, so that tests and tools never
// resume a room of the player's. A second copy on a folder another copy holds neither records nor
// resumes: the room there is the other copy's, still being played.
void Game::keepRooms(const Options& options) {
  engine::Engine& engine = *engine_;
  bool keep = !options.dataDir.empty() && (!options.headless || options.dataDirGiven) &&
              engine.dataFolderProblem().empty();
  engine.recorder().open(keep ? options.dataDir : "", engine::Device::version(),
                         [&engine](const std::string& text) { engine.device().log(text); });
  // The ad stand-in's full screen swallows what is tapped while it shows; played back, it is not there.
  engine.recorder().setSkipInput([] {
    const services::AdManager* ads = services::AdManager::Instance;
    return ads && ads->sdk() && ads->sdk()->fullScreenShowing();
  });
}

int finishRun(engine::Engine& engine, int status) {
  std::string lost = engine.trace().close();
  if (lost.empty()) return status;
  std::fprintf(stderr, "talisman: %s\n", lost.c_str());
  return status == 0 ? 1 : status;
}

void Game::start() {
  chooseLanguage();
  loadMainScene();
}

void Game::chooseLanguage() { game::useDeviceLanguageStrings(*engine_); }

void Game::loadMainScene() { engine_->loadScene(kMainScene); }

}  // namespace app
