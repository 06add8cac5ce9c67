// Atomic file replacement: the new text or, when it cannot be written, the old file untouched and
// no temporary file left behind.
#include "engine/files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;

TEST(WriteFileAtomically, ReplacesTheFileOrLeavesItAsItWas) {
  TempDir dir;
  std::string file = dir / "deep/folder/saved.json";
  ASSERT_TRUE(engine::writeFileAtomically(file, "first\n")) << "its folders are created";
  ASSERT_TRUE(engine::writeFileAtomically(file, "second\n"));
  EXPECT_EQ(readFile(file), "second\n");
  EXPECT_FALSE(fs::exists(file + ".tmp"));

  dir.write("taken/x", "");
  const struct {
    const char* what;
    std::string target;
  } unwritable[] = {
      {"a folder is in the way", dir / "taken"},
      {"its folder is a file", file + "/inside.json"},
  };
  for (const auto& c : unwritable) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(engine::writeFileAtomically(c.target, "new\n"));
    EXPECT_FALSE(fs::exists(c.target + ".tmp"));
  }
  EXPECT_EQ(readFile(file), "second\n");
}

}  // namespace
}  // namespace enginetest
