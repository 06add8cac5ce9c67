// Finding asset files: on disk, or listed by a host that reads their bytes itself.
#include "engine/assets.h"

#include <gtest/gtest.h>

#include "engine/error.h"
#include "tests/support/temp_dir.h"

namespace enginetest {
namespace {

using testsupport::TempDir;

TEST(AssetsListedFiles, AreFoundAsFilesOnDiskAre) {
  TempDir dir;
  dir.write("Sprites/on_disk.svg", "<svg/>");
  dir.write("SE/both.wav", "");
  engine::Assets assets(dir.str());
  assets.setListedFiles({"Sprites/listed.svg", "SE/both.ogg", "SE/only.ogg", "../outside.svg", "Fonts/a.json"});
  const struct {
    const char* path;
    std::vector<std::string> extensions;
    std::string found;  // below the folder; "" for none
  } cases[] = {
      {"Sprites/on_disk", {".svg", ".png"}, "Sprites/on_disk.svg"},
      {"Sprites/listed", {".svg", ".png"}, "Sprites/listed.svg"},
      {"Sprites/neither", {".svg", ".png"}, ""},
      {"SE/only", {".wav", ".ogg"}, "SE/only.ogg"},
      {"SE/both", {".wav", ".ogg"}, "SE/both.wav"},  // the extensions' order holds across the two
      {"../outside", {".svg"}, ""},                  // a listed name does not lead out of the folder
      {"Sprites/listed", {".png"}, ""},              // listed with another extension
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(assets.findFile(c.path, c.extensions), c.found.empty() ? "" : dir / c.found);
  }
  EXPECT_EQ(assets.sprite("Sprites/listed").file, dir / "Sprites/listed.svg");
  EXPECT_EQ(assets.soundFile("SE/only"), dir / "SE/only.ogg");
  // A listed JSON file has no bytes here: reading it fails loudly, it is not taken as empty.
  EXPECT_THROW(assets.json("Fonts/a"), engine::EngineError);
}

TEST(AssetsListedFiles, BelongToTheirFolder) {
  TempDir dir;
  engine::Assets assets(dir.str());
  assets.setListedFiles({"Sprites/listed.svg"});
  assets.setRoot(dir.str());
  EXPECT_EQ(assets.findFile("Sprites/listed", {".svg"}), "");
}

}  // namespace
}  // namespace enginetest
