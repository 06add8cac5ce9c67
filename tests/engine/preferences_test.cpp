// The preferences store: values survive restarts, writes are atomic, damaged files are kept aside.
#include "engine/preferences.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;
using engine::Preferences;

// These tests drive the preferences store against real files in a temporary folder and judge it by
// what a later start reads back. A test usually opens a store through the fixture, changes values
// or plants a bad file, then opens another store on the same folder and compares. Every store
// opened through the fixture reports into one shared list of problems, so a count taken after
// several starts covers all of them. Damaged or unreadable stores are run as parameterised cases,
// which also look for the file set aside under a new name. The last test checks that the engine
// passes such a report on to its trace.
class PreferencesTest : public ::testing::Test {
 protected:
  // A store on the data folder, as a fresh start of the game opens it.
  Preferences& restart() {
    // Earlier stores stay alive until the test ends, so references from previous calls remain
    // valid; the pointers also keep each store at a fixed address when the vector grows. As no
    // earlier store has been destroyed, a value the next one reads must already have reached the
    // file, not be waiting for a destructor.
    stores_.push_back(std::make_unique<Preferences>());
    Preferences& p = *stores_.back();
    p.open(dir.str(), [this](const std::string& problem) { problems.push_back(problem); });
    return p;
  }
  // Lists the full paths of the files set aside, sorted because directory iteration has no defined
  // order.
  std::vector<std::string> asideFiles() const {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir.path()))
      if (e.path().filename().string().rfind("prefs.json.damaged-", 0) == 0) out.push_back(e.path().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  std::string prefsFile() const { return dir / "prefs.json"; }

  // Members are destroyed in reverse order, so the stores go first, while the problem list their
  // callbacks write to and the folder still exist.
  TempDir dir;
  std::vector<std::string> problems;

 private:
  std::vector<std::unique_ptr<Preferences>> stores_;
};

TEST_F(PreferencesTest, ValuesSurviveARestart) {
  Preferences& first = restart();
  first.setInt("clear", 12);
  first.setInt("hinton3", 1);
  // The two ends of the int range must come back exactly; the damaged cases further down try the
  // values one step outside it.
  first.setInt("low", INT_MIN);
  first.setInt("high", INT_MAX);
  Preferences& second = restart();
  EXPECT_EQ(second.getInt("clear"), 12);
  EXPECT_EQ(second.getInt("hinton3"), 1);
  EXPECT_EQ(second.getInt("low"), INT_MIN);
  EXPECT_EQ(second.getInt("high"), INT_MAX);
  EXPECT_TRUE(problems.empty());
  EXPECT_FALSE(fs::exists(prefsFile() + ".tmp"));
}

TEST_F(PreferencesTest, MissingKeyReadsZero) {
  Preferences& p = restart();
  EXPECT_EQ(p.getInt("never set"), 0);
  // getInt alone cannot tell a missing key from a stored 0; hasKey can.
  EXPECT_FALSE(p.hasKey("never set"));
  p.setInt("zero", 0);
  EXPECT_TRUE(p.hasKey("zero"));
}

TEST_F(PreferencesTest, DeleteAllEmptiesTheStoreForGood) {
  Preferences& p = restart();
  p.setInt("clear", 5);
  p.setInt("Mute", 1);
  p.deleteAll();
  EXPECT_EQ(p.getInt("clear"), 0);
  // Reading through a new store shows that the deletion reached the file and not only memory.
  Preferences& again = restart();
  EXPECT_TRUE(again.values().empty());
}

TEST_F(PreferencesTest, WritesReportTraceLinesButSeedsDoNot) {
  Preferences& p = restart();
  std::vector<std::string> lines;
  p.setListener([&](const std::string& l) { lines.push_back(l); });
  p.seed("clear", 5);
  p.setInt("Mute", 1);
  p.setInt("clear", -2);
  p.deleteAll();
  // The seed of "clear" to 5 came first yet has no line here, while the later set of the same key
  // to -2 does.
  EXPECT_EQ(lines, (std::vector<std::string>{"prefs set Mute 1", "prefs set clear -2", "prefs deleteall"}));
  Preferences& seeded = restart();
  seeded.seed("OPON", 1);
  EXPECT_EQ(restart().getInt("OPON"), 1);  // a seed is stored like any value
}

TEST_F(PreferencesTest, KeysAreExactUtf8Strings) {
  Preferences& p = restart();
  // This key ends in a full-width digit two, a different character from the ASCII 2 below. Any
  // normalising of keys would merge the two and lose one value.
  p.setInt("ITEM２", 2);
  p.setInt("ITEM2", 3);
  Preferences& again = restart();
  EXPECT_EQ(again.getInt("ITEM２"), 2);
  EXPECT_EQ(again.getInt("ITEM2"), 3);
}

TEST_F(PreferencesTest, StoreFileIsCreatedWithItsFolder) {
  Preferences p;
  // Neither "a" nor "a/b" exists yet, so the first write has to create both levels.
  std::string nested = dir / "a/b";
  p.open(nested);
  EXPECT_FALSE(fs::exists(nested));  // opening writes nothing
  p.setInt("clear", 1);
  auto doc = nlohmann::json::parse(readFile(nested + "/prefs.json"));
  EXPECT_EQ(doc, nlohmann::json({{"clear", 1}}));
}

TEST_F(PreferencesTest, InMemoryStoreWritesNothing) {
  Preferences p;
  // An empty folder name means a store with no file: values can be set and read, but file() stays
  // empty.
  p.open("");
  p.setInt("clear", 1);
  EXPECT_EQ(p.getInt("clear"), 1);
  EXPECT_EQ(p.file(), "");
}

// A crash between writing the temporary file and renaming it leaves it behind (older builds used one
// name, prefs.json.tmp; each save now has its own).
TEST_F(PreferencesTest, StaleTemporaryFilesFromACrashAreIgnored) {
  restart().setInt("clear", 7);
  // Each planted file holds a different number from the real store's 7, so a wrong 99 or 98 would
  // show which one had been read.
  dir.write("prefs.json.tmp", "{\"clear\": 99, \"hal");
  dir.write("prefs.json.tmp.4242.3", "{\"clear\": 98}");
  // This name merely begins like a temporary file's, so cleaning up by the bare prefix would
  // delete a file that belongs to someone else.
  dir.write("prefs.json.tmpfile", "not one of ours");
  Preferences& p = restart();
  EXPECT_EQ(p.getInt("clear"), 7);
  EXPECT_TRUE(problems.empty());
  // This has to be checked before the next setInt, or a cleanup done by that save could hide one
  // missed at the start.
  EXPECT_EQ(leftoverTemporaries(dir, "prefs.json"), 0);  // cleaned up at the start, not left for later
  EXPECT_TRUE(fs::exists(dir / "prefs.json.tmpfile"));
  p.setInt("clear", 8);
  EXPECT_EQ(restart().getInt("clear"), 8);
  EXPECT_EQ(leftoverTemporaries(dir, "prefs.json"), 0);
}

// A copy of the game that must not save (another holds the folder) reads the store and touches
// nothing: not the other copy's temporary files, not a damaged store, not the file itself.
TEST_F(PreferencesTest, AStoreOpenedWithoutSavingIsReadAndLeftAlone) {
  restart().setInt("clear", 5);
  dir.write("prefs.json.tmp.777.0", "{\"clear\": 6}");
  Preferences p;
  // The third argument is the reason saving is off; it comes back word for word in unsaved() and
  // at the head of the problem report.
  p.open(dir.str(), [this](const std::string& problem) { problems.push_back(problem); }, "another copy has it");
  EXPECT_EQ(p.getInt("clear"), 5);
  // Nothing has changed yet, so nothing is unsaved; the reason appears only after the setInt
  // below.
  EXPECT_EQ(p.unsaved(), "");
  p.setInt("clear", 9);
  EXPECT_EQ(p.getInt("clear"), 9);
  EXPECT_EQ(p.unsaved(), "another copy has it");
  // An ordinary start still finds 5, so the 9 lived only in the other store's memory.
  EXPECT_EQ(restart().getInt("clear"), 5);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "another copy has it: this copy does not save progress");

  dir.write("prefs.json", "{damaged");
  Preferences q;
  q.open(dir.str(), [this](const std::string& problem) { problems.push_back(problem); }, "another copy has it");
  // With saving off, even a damaged store keeps its name and contents, since moving it aside would
  // already change the folder.
  EXPECT_TRUE(asideFiles().empty());
  EXPECT_EQ(readFile(prefsFile()), "{damaged");
}

// A write that fails is reported once (not at every change) and named by unsaved() until one works.
TEST_F(PreferencesTest, AFailedWriteIsReportedOnceAndKnown) {
  Preferences& p = restart();
  p.setInt("clear", 1);
  EXPECT_EQ(p.unsaved(), "");
  fs::remove(prefsFile());
  // This makes the write fail for root too, which removing write permission would not.
  fs::create_directory(prefsFile());  // rename cannot replace a folder with a file
  p.setInt("clear", 2);
  // The second failure in a row must add no second report, hence the count of one below.
  p.setInt("clear", 3);
  EXPECT_NE(p.unsaved().find("could not be written to " + prefsFile()), std::string::npos) << p.unsaved();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("progress is not saved"), std::string::npos) << problems[0];
  fs::remove(prefsFile());
  // Once the folder is out of the way, the next change writes the store again and clears the
  // unsaved() reason by itself.
  p.setInt("clear", 4);
  EXPECT_EQ(p.unsaved(), "");
  EXPECT_EQ(restart().getInt("clear"), 4);
}

TEST_F(PreferencesTest, StaleTemporaryFileBeforeTheFirstStoreIsIgnored) {
  // The contents are complete, valid JSON, but without a prefs.json the store must still start
  // empty: a temporary file is never promoted to the real one.
  dir.write("prefs.json.tmp", "{\"clear\": 4}");
  Preferences& p = restart();
  EXPECT_TRUE(p.values().empty());
  EXPECT_TRUE(problems.empty());
}

// One damaged file and what is salvaged from it. The contents are a std::string because some cases
// contain NUL bytes, which a plain C string would cut short.
struct DamagedCase {
  const char* name;
  std::string contents;
  std::map<std::string, int> kept;  // what the game starts with
};

class DamagedStore : public PreferencesTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedStore, IsMovedAsideReportedAndNeverOverwritten) {
  dir.write("prefs.json", GetParam().contents);
  Preferences& p = restart();
  EXPECT_EQ(p.values(), GetParam().kept);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find(prefsFile() + " could not be read"), std::string::npos) << problems[0];
  auto aside = asideFiles();
  ASSERT_EQ(aside.size(), 1u);
  // The report must name the very file found on disk, so that the player can locate it.
  EXPECT_NE(problems[0].find(aside[0]), std::string::npos) << problems[0];
  EXPECT_EQ(readFile(aside[0]), GetParam().contents);
  p.setInt("clear", 1);  // the next write makes a new store beside the kept one
  EXPECT_EQ(readFile(aside[0]), GetParam().contents);
  Preferences& again = restart();
  EXPECT_EQ(again.getInt("clear"), 1);
  // Still one report: the second start read the new store without trouble and did not complain
  // again about the one set aside.
  EXPECT_EQ(problems.size(), 1u);
}

// Text that is not exactly one JSON object yields nothing, even when it starts with a good one. In
// a well-formed object only the bad entries are dropped: 2.5 is not rounded to 2, and 2147483648,
// one above INT_MAX, is not wrapped, so "OPON" alone remains. Cases with NUL bytes give their
// length explicitly; the 14 in TrailingNul counts 12 characters of JSON, the newline and the NUL.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStore,
    ::testing::Values(
        DamagedCase{"NotJson", "{not json", {}}, DamagedCase{"Empty", "", {}},
        DamagedCase{"Truncated", "{\"clear\": 3, \"Mute\"", {}},
        DamagedCase{"Binary", std::string("\xff\xfe\x00\x01", 4), {}},
        DamagedCase{"NotAnObject", "[1, 2]", {}},
        DamagedCase{"StringValue", "{\"clear\": 3, \"Mute\": \"on\"}", {{"clear", 3}}},
        DamagedCase{"FractionValue", "{\"clear\": 2.5, \"OPON\": 1}", {{"OPON", 1}}},
        DamagedCase{"HugeValue", "{\"clear\": 99999999999, \"OPON\": 1}", {{"OPON", 1}}},
        DamagedCase{"JustAboveInt", "{\"clear\": 2147483648, \"OPON\": 1}", {{"OPON", 1}}},
        DamagedCase{"JustBelowInt", "{\"clear\": -2147483649, \"OPON\": 1}", {{"OPON", 1}}},
        DamagedCase{"HugeUnsignedValue", "{\"clear\": 18446744073709551615, \"OPON\": 1}", {{"OPON", 1}}},
        DamagedCase{"TrailingText", "{\"clear\": 3}\ngarbage", {}},
        DamagedCase{"TrailingNul", std::string("{\"clear\": 3}\n\0", 14), {}},
        DamagedCase{"SecondObject", "{\"clear\": 3}{\"clear\": 4}", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Leaves a listening socket's name at FILE (the socket itself is closed: the name stays).
void bindSocket(const std::string& file) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  // Zeroed first, so the copied path ends in a NUL; the strict size check below leaves room for at
  // least that one byte.
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(file.size(), sizeof address.sun_path);
  std::copy(file.begin(), file.end(), address.sun_path);
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

// A store that is there but cannot be opened or read (or is no regular file, which is never opened
// in a way that waits): never a first start, never written over.
struct UnreadableCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*make)(const std::string& file);
  std::string reason;
  // Set where the case relies on permission bits, which root bypasses.
  bool needsNonRoot;
};

class UnreadableStore : public PreferencesTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableStore, IsMovedAsideAsItIsAndTheGamePlaysWithDefaults) {
  if (GetParam().needsNonRoot && ::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  GetParam().make(prefsFile());
  // Most cases are not links, and read_symlink would throw for them without an error code; the
  // target then stays empty. It is read before the start because the link is moved away by it.
  std::error_code noLink;
  fs::path linkTarget = fs::read_symlink(prefsFile(), noLink);
  Preferences& p = restart();
  EXPECT_TRUE(p.values().empty());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find(prefsFile() + " could not be read (" + GetParam().reason + ")"),
            std::string::npos)
      << problems[0];
  auto aside = asideFiles();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_NE(problems[0].find("kept as " + aside[0]), std::string::npos) << problems[0];
  // symlink_status describes the link itself. Plain status would follow it and report a device for
  // the link to /dev/zero, or nothing found for the dangling one.
  auto kept = fs::symlink_status(aside[0]).type();
  p.setInt("clear", 2);
  EXPECT_EQ(fs::symlink_status(aside[0]).type(), kept);  // the new store went beside it
  if (kept == fs::file_type::symlink) {
    // The link was moved as a link, with the same target, not replaced by a copy of what it points
    // to.
    EXPECT_EQ(fs::read_symlink(aside[0]), linkTarget);
  } else if (kept == fs::file_type::directory) {
    // The folder was moved whole, with the note still inside.
    EXPECT_EQ(readFile(aside[0] + "/note"), "mine");
  }
  EXPECT_EQ(restart().getInt("clear"), 2);
  EXPECT_EQ(problems.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableStore,
                         ::testing::Values(UnreadableCase{"DanglingLink",
                                                          [](const std::string& file) {
                                                            // An existence check that follows links says no file
                                                            // is here, which would look like a first start.
                                                            fs::create_symlink(fs::path(file).parent_path() /
                                                                                   "elsewhere/prefs.json",
                                                                               file);
                                                          },
                                                          "No such file or directory", false},
                                           UnreadableCase{"Folder",
                                                          [](const std::string& file) {
                                                            fs::create_directory(file);
                                                            std::ofstream(file + "/note") << "mine";
                                                          },
                                                          "it is a folder", false},
                                           UnreadableCase{"Fifo",
                                                          [](const std::string& file) {
                                                            // Opening a FIFO for reading normally blocks until a
                                                            // writer appears, so a store that simply opened the
                                                            // file would hang the test.
                                                            ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
                                                          },
                                                          "it is a FIFO", false},
                                           UnreadableCase{"Socket",
                                                          [](const std::string& file) { bindSocket(file); },
                                                          "it is a socket", false},
                                           UnreadableCase{"LinkToAnEndlessDevice",
                                                          [](const std::string& file) {
                                                            // Reading this device never reaches an end, so the
                                                            // read cannot simply run until the file is finished.
                                                            fs::create_symlink("/dev/zero", file);
                                                          },
                                                          "it is a device", false},
                                           UnreadableCase{"TooLarge",
                                                          [](const std::string& file) {
                                                            // Valid JSON padded with 2 << 20 = 2097152 spaces,
                                                            // about twice the limit in the message, so size is
                                                            // the sole reason to refuse it.
                                                            std::ofstream(file) << "{\"clear\": 1"
                                                                                << std::string(2 << 20, ' ') << "}";
                                                          },
                                                          "it is larger than 1048576 bytes", false},
                                           UnreadableCase{"NoReadPermission",
                                                          [](const std::string& file) {
                                                            std::ofstream(file) << "{\"clear\": 9}";
                                                            // The permissions go last, after the temporary
                                                            // stream has written its text and closed.
                                                            fs::permissions(file, fs::perms::none);
                                                          },
                                                          "Permission denied", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, SecondDamagedFileDoesNotReplaceTheFirst) {
  dir.write("prefs.json", "first damage");
  restart();
  dir.write("prefs.json", "second damage");
  restart();
  auto aside = asideFiles();
  ASSERT_EQ(aside.size(), 2u);
  // Compared as a set, because the sorted names need not follow the order in which the files were
  // damaged.
  std::set<std::string> contents{readFile(aside[0]), readFile(aside[1])};
  EXPECT_EQ(contents, (std::set<std::string>{"first damage", "second damage"}));
  EXPECT_EQ(problems.size(), 2u);
}

TEST_F(PreferencesTest, EngineLogsADamagedStore) {
  dir.write("prefs.json", "{oops");
  TempDir assets;
  engine::Engine engine(configFor(assets, dir.str()));
  bool logged = false;
  // The trace is read straight after construction, so the engine must open the store and log the
  // problem while it is being built.
  for (auto& line : engine.trace().lines())
    logged = logged || line.rfind("log preferences file " + prefsFile() + " could not be read", 0) == 0;
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace enginetest
