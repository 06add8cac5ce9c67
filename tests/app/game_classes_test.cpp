// The names the asset check must keep unique: every literal name the game's code finds an object by
// is in the game's list, so a new lookup cannot slip past the check.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "app/runner/game_setup.h"
#include "tests/engine/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(GameLookedUpNames, HoldEveryNameTheGameFinds) {
  // A component's own find/tryFind, not a member call such as a JSON object's j.find("key").
  const std::regex lookup(R"re((?:^|[^.>\w])(?:find|tryFind)\("([^"]+)"\))re");
  fs::path root = fs::path(TALISMAN_TEST_DIR).parent_path();
  int found = 0;
  for (const char* dir : {"game", "items", "stages", "hints", "sound", "services"})
    for (auto& entry : fs::recursive_directory_iterator(root / dir)) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      std::string text = enginetest::readFile(entry.path().string());
      for (std::sregex_iterator m(text.begin(), text.end(), lookup), end; m != end; ++m, ++found)
        EXPECT_TRUE(app::gameLookedUpNames().count((*m)[1].str()))
            << entry.path().filename().string() << " finds \"" << (*m)[1] << "\", which is not in the list";
    }
  EXPECT_GT(found, 0) << "no lookup found under " << root;  // the scan itself works
}

// Every asset path written out in the game's code is one the asset check looks for.
TEST(GameNamedAssets, HoldEveryAssetPathTheCodeNames) {
  const std::regex literal(R"re("((SE|BGM|Prefabs|Scenes|Config)/[\w/]+)")re");
  std::set<std::string> named;
  for (const app::NamedAsset& a : app::gameNamedAssets()) {
    bool soundPath = a.path.rfind("SE/", 0) == 0 || a.path.rfind("BGM/", 0) == 0;
    EXPECT_EQ(a.kind == app::NamedAsset::Kind::Sound, soundPath)
        << a.path << " is looked for as the wrong kind";
    named.insert(a.path);
  }
  fs::path root = fs::path(TALISMAN_TEST_DIR).parent_path();
  int found = 0;
  for (const char* dir : {"game", "items", "stages", "hints", "sound", "services", "app/runner"})
    for (auto& entry : fs::recursive_directory_iterator(root / dir)) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      std::string text = enginetest::readFile(entry.path().string());
      for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m, ++found)
        EXPECT_TRUE(named.count((*m)[1].str())) << entry.path().filename().string() << " names \"" << (*m)[1]
                                                << "\", which the check does not look for";
    }
  EXPECT_GT(found, 40) << "the scan found too few paths under " << root;
}

}  // namespace
