// Lists the pictures of the page's first screens, for the page to fetch and decode while its program
// compiles: the first frame of a first run (the opening) and of a returning player (the title), as
// the engine's painter would ask for them, in every language the game has texts for (a few pictures
// carry words; the page decodes those of every language rather than guess the device's).
//   first-screens ASSET_DIR    prints {"first-run": [...], "returning": [...], "returning-preference": P},
//                              files below ASSET_DIR; a player whose saved preference P is not 0 returns
#include <cstdio>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/paint/frame_pictures.h"
#include "app/runner/game_setup.h"
#include "app/runner/options.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/error.h"
#include "game/text_language.h"

namespace {

// The phone screen the page's start-up is measured on (360 x 640 CSS pixels at a pixel ratio of 2);
// the page is always 9:16, so any size shows the same pictures.
constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;
// The preference a player has once the opening was seen: such a player starts at the title.
constexpr const char* kOpeningSeen = "OPON";

void addFirstFramePictures(const app::Options& options, std::set<std::string>& files) {
  app::Game game(options);
  engine::Engine& engine = game.engine();
  engine.device().setLogToStderr(false);
  engine.camera().setScreenSize(kScreenWidth, kScreenHeight);
  game.start();
  engine.step();  // start-up's first frame, as the page steps it
  std::string prefix = options.assetDir + "/";
  app::forEachPictureOfNextFrame(engine, [&](const engine::Sprite& sprite, float, float) {
    if (sprite.file.rfind(prefix, 0) == 0) files.insert(sprite.file.substr(prefix.size()));
  });
}

std::set<std::string> firstFramePictures(app::Options options) {
  std::set<std::string> files;
  for (const std::string& language : game::textLanguages()) {
    options.lang = language;
    addFirstFramePictures(options, files);
  }
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: first-screens ASSET_DIR\n");
    return 2;
  }
  app::Options firstRun;
  firstRun.headless = true;
  firstRun.assetDir = argv[1];
  firstRun.ads = "none";
  app::Options returning = firstRun;
  returning.prefs.emplace_back(kOpeningSeen, 1);
  try {
    nlohmann::json list = {{"first-run", firstFramePictures(firstRun)},
                           {"returning", firstFramePictures(returning)},
                           {"returning-preference", kOpeningSeen}};
    std::printf("%s\n", list.dump(1).c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "first-screens: %s\n", e.what());
    return 1;
  }
  return 0;
}
