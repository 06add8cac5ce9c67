// Templates and scenes: the input is the JSON of one asset, Fuzz/Input, beside the game's own assets
// (so that it can name their sprites, sounds, clips and templates). It is checked as --check-assets
// does (the loader's check, the labels' string ids and words, and as a string table against the
// English one), then built into the scene (a scene loaded, a template instantiated) and run for a second of
// frames. An EngineError is the clear error we want; anything else escaping, a sanitizer report or a
// hang is a fault.
#include <filesystem>

#include "engine/error.h"
#include "engine/loader.h"
#include "engine/string_check.h"
#include "game/text_language.h"
#include "tests/fuzz/fuzz_support.h"

namespace fs = std::filesystem;

static const std::string& assetMirror() {
  static const std::string dir = [] {
    fs::path root = fs::path(fuzz::scratchDir()) / "assets";
    fs::create_directories(root / "Fuzz");
    for (const auto& entry : fs::directory_iterator(TALISMAN_ASSET_DIR))
      fs::create_symlink(entry.path(), root / entry.path().filename());
    return root.string();
  }();
  return dir;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::writeFile(assetMirror() + "/Fuzz/Input.json", data, size);
  auto game = fuzz::quietGame(assetMirror());
  engine::Engine& engine = game->engine();
  try {
    engine::checkAsset(engine, "Fuzz/Input", app::gameLookedUpNames());
  } catch (const engine::EngineError&) {
  }
  try {
    const nlohmann::json& doc = engine.assets().json("Fuzz/Input");
    engine::stringIdsIn(doc, "Input.json");
    engine::literalWordsIn(doc, "Input.json");
    static const engine::Strings::Table english = engine::Strings::readTable(
        engine.assets().json(game::stringTablePath(game::kFallbackLanguage)), "en.json");
    engine::compareTables(english, "en.json", engine::Strings::readTable(doc, "Input.json"), "Input.json");
  } catch (const engine::EngineError&) {
  }
  try {
    const nlohmann::json& desc = engine.assets().json("Fuzz/Input");
    if (desc.is_object() && desc.contains("objects"))
      engine.loadScene("Fuzz/Input");
    else
      engine.instantiate("Fuzz/Input");
  } catch (const engine::EngineError&) {
    return 0;
  }
  for (int i = 0; i < 60; ++i) engine.step();
  return 0;
}
