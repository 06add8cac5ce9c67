// Where an installed game finds its assets: PREFIX/share/talisman beside PREFIX/bin, and only when that
// folder really holds the game (a stray share/talisman without the main scene is not taken).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/runner/game_setup.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::TempDir;

struct InstalledCase {
  const char* what;
  std::vector<std::string> files;  // created below the scratch folder
  std::string executable;          // below the scratch folder
  std::string expected;            // below the scratch folder; "" for none
};

TEST(InstalledAssetDir, FindsTheMainSceneBesideTheBinaryOnly) {
  const std::vector<InstalledCase> cases = {
      {"a prefix", {"usr/share/talisman/Scenes/Main.json"}, "usr/bin/talisman", "usr/share/talisman"},
      {"a local prefix", {"opt/game/share/talisman/Scenes/Main.json"}, "opt/game/bin/talisman",
       "opt/game/share/talisman"},
      {"no share folder", {"usr/bin/other"}, "usr/bin/talisman", ""},
      {"a share folder without the scene", {"usr/share/talisman/Text/hints.json"}, "usr/bin/talisman", ""},
      {"the scene as a folder", {"usr/share/talisman/Scenes/Main.json/x"}, "usr/bin/talisman", ""},
      {"assets of a sibling prefix", {"a/share/talisman/Scenes/Main.json"}, "b/bin/talisman", ""},
  };
  for (const auto& c : cases) {
    TempDir scratch;
    for (const auto& file : c.files) scratch.write(file, "{}");
    std::string expected = c.expected.empty() ? "" : scratch / c.expected;
    EXPECT_EQ(app::installedAssetDir(scratch / c.executable), expected) << c.what;
  }
}

}  // namespace
