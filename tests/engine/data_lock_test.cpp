// One data folder, one copy of the game that saves in it: the second engine on a folder reads the
// store and writes nothing; the lock goes with its holder.
#include "engine/data_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>

#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;

TEST(DataFolderLock, TheSecondCopyReadsAndSavesNothingUntilTheFirstIsGone) {
  TempDir assets, data;
  auto first = std::make_unique<engine::Engine>(configFor(assets, data.str()));
  first->device().setLogToStderr(false);
  EXPECT_EQ(first->dataFolderProblem(), "");
  first->prefs().setInt("clear", 3);

  engine::Engine second(configFor(assets, data.str()));
  second.device().setLogToStderr(false);
  EXPECT_EQ(second.dataFolderProblem(), "the game is already running with the data folder " + data.str());
  EXPECT_EQ(second.prefs().getInt("clear"), 3);
  second.prefs().setInt("clear", 9);
  EXPECT_NE(second.prefs().unsaved(), "");
  first->prefs().setInt("hinton1", 1);
  first.reset();

  engine::Engine third(configFor(assets, data.str()));
  third.device().setLogToStderr(false);
  EXPECT_EQ(third.dataFolderProblem(), "");
  EXPECT_EQ(third.prefs().getInt("clear"), 3) << "the second copy wrote over the first";
  EXPECT_EQ(third.prefs().getInt("hinton1"), 1);
}

// A lock file that is not this folder's own regular file cannot be locked, and nothing is saved.
TEST(DataFolderLock, ALockFileThatIsNoRegularFileIsRefused) {
  const struct {
    const char* what;
    void (*make)(const std::string& file, const TempDir& dir);
  } cases[] = {
      {"a FIFO", [](const std::string& file, const TempDir&) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
      {"a folder", [](const std::string& file, const TempDir&) { fs::create_directory(file); }},
      {"a link", [](const std::string& file, const TempDir& dir) { fs::create_symlink(dir.write("elsewhere", ""), file); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir data;
    c.make(data / engine::DataFolderLock::kFileName, data);
    engine::DataFolderLock lock;
    std::string why;
    EXPECT_FALSE(lock.take(data.str(), why));
    EXPECT_EQ(why.find("the data folder " + data.str() + " cannot be locked"), 0u) << why;
  }
}

}  // namespace
}  // namespace enginetest
