// Atomic file replacement: the new text or, when it cannot be written, the old file untouched and
// no temporary file left behind.
#include "engine/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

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
  EXPECT_EQ(leftoverTemporaries(dir, "deep/folder/saved.json"), 0);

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
  }
  EXPECT_EQ(leftoverTemporaries(dir, "taken"), 0);
  EXPECT_EQ(readFile(file), "second\n");
}

// Writers in one folder never share a temporary file: each replacement is some writer's whole text.
TEST(WriteFileAtomically, WritersAtOnceEachReplaceTheFileWhole) {
  TempDir dir;
  std::string file = dir / "store.json";
  std::vector<std::thread> writers;
  for (int w = 0; w < 4; ++w)
    writers.emplace_back([&, w] {
      std::string text(4096 * (w + 1), static_cast<char>('a' + w));
      for (int i = 0; i < 200; ++i) EXPECT_TRUE(engine::writeFileAtomically(file, text));
    });
  for (int i = 0; i < 400; ++i) {
    std::string text = readFile(file);
    if (text.empty()) continue;  // not written yet
    EXPECT_EQ(text, std::string(text.size(), text[0]));
    EXPECT_EQ(text.size(), 4096 * static_cast<size_t>(text[0] - 'a' + 1));
  }
  for (auto& t : writers) t.join();
  EXPECT_EQ(leftoverTemporaries(dir, "store.json"), 0);
}

TEST(WriteFileAtomically, SaysWhyItFailed) {
  TempDir dir;
  dir.write("taken/x", "");
  std::string why;
  EXPECT_FALSE(engine::writeFileAtomically(dir / "taken", "new\n", &why));
  EXPECT_EQ(why, "Is a directory");
}

// What is not a regular file is refused without waiting on it (a FIFO with no writer would block an
// ordinary open forever), and a file is read only up to the bound.
TEST(ReadWholeFile, RefusesWhatIsNoRegularFileAndWhatIsTooLarge) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", dir / "endless");
  fs::create_directory(dir / "folder");
  dir.write("large", std::string(5000, 'x'));
  dir.write("small", "fits");
  const struct {
    const char* name;
    std::string why;
  } cases[] = {{"fifo", "it is a FIFO"},
               {"endless", "it is a device"},
               {"folder", "it is a folder"},
               {"large", "it is larger than 4096 bytes"},
               {"missing", "No such file or directory"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text, why;
    EXPECT_FALSE(engine::readWholeFile(dir / c.name, text, why, 4096));
    EXPECT_EQ(why, c.why);
  }
  std::string text, why;
  EXPECT_TRUE(engine::readWholeFile(dir / "small", text, why, 4));
  EXPECT_EQ(text, "fits");
}

}  // namespace
}  // namespace enginetest
