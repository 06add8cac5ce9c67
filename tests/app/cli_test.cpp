// The command line of the real binary: bad input of every kind is one line on stderr, exit status 2
// and nothing written to the data directory; --version, --help, --check-assets and headless runs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/readme_block.h"
#include "tests/engine/engine_fixture.h"

// POSIX leaves the declaration of this variable to the program that uses it; run() reads it to
// build the child's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using enginetest::readFile;
using enginetest::TempDir;

// What one run leaves behind. The status stays -1 when the process could not be started; the tests
// expect 0, 1 or 2, so a failed start cannot pass for a result.
struct Result {
  int status = -1;
  std::string out, err;
};

// googletest builds a new fixture object for each test, so tests share no scratch folder, while
// several runs inside one test do.
class CommandLineTest : public ::testing::Test {
 protected:
  // Runs the game binary with ARGS, no display, and $XDG_DATA_HOME inside the scratch folder; with
  // LAUNCHER, through it ({"/bin/sh", "-c", "...; exec \"$0\" \"$@\""}).
  Result run(const std::vector<std::string>& args, const std::vector<std::string>& launcher = {}) {
    // The launcher goes first, so it is the program started and the binary becomes one of its
    // arguments. After sh -c TEXT the next word is $0 and the rest are $@, which is how the
    // launcher's text finds the game and its flags.
    std::vector<std::string> words = launcher;
    words.push_back(TALISMAN_BINARY);
    words.insert(words.end(), args.begin(), args.end());
    // These pointers lead into the strings of words, so that vector has to be complete by now: a
    // later push_back could move the strings. The closing null is how posix_spawn finds the end of
    // the list.
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    // The child inherits the caller's variables except three: a display it must not open and the
    // two that say where files are stored. rfind at position 0 tests for a prefix, and the '='
    // belongs to it, so HOME= is dropped while a name such as HOMEPAGE stays.
    for (char** e = environ; *e; ++e) {
      std::string var = *e;
      if (var.rfind("DISPLAY=", 0) != 0 && var.rfind("XDG_DATA_HOME=", 0) != 0 && var.rfind("HOME=", 0) != 0)
        env.push_back(var);
    }
    // Both places lie in the scratch folder, so a run that ignores --data-dir writes where
    // nothingStored() looks instead of in the home of whoever runs the tests.
    env.push_back("XDG_DATA_HOME=" + xdgHome());
    env.push_back("HOME=" + scratch / "home");
    env.push_back("SDL_VIDEODRIVER=dummy");
    // As with argv, the pointers are taken only after the last string has been added.
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    // Files take the output instead of pipes: nobody reads while waitpid blocks, and a child that
    // fills a pipe would then wait forever.
    std::string outFile = scratch / "stdout", errFile = scratch / "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The redirections happen in the child, so the test's own output stays where it is. O_TRUNC
    // matters because a second run in the same test uses the same two files and must not show what
    // the first one printed.
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid;
    Result r;
    // posix_spawn takes a path and does not search PATH, so the first word must be one that opens
    // as it stands, like /bin/sh.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
      int status = 0;
      waitpid(pid, &status, 0);
      // A death by signal is reported the way a shell does it: signal 11, a segmentation fault,
      // becomes 128 + 11 = 139. A crash therefore never looks like the statuses 0 to 2 that the
      // tests expect.
      r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    // Read only after waitpid, when the child has ended and written all it is going to write.
    r.out = readFile(outFile);
    r.err = readFile(errFile);
    return r;
  }
  // Where the tests point --data-dir. The helper only names the folder and does not create it, so
  // whatever is found there came from a run.
  std::string dataDir() const { return scratch / "data"; }
  std::string xdgHome() const { return scratch / "xdg"; }
  // True when nothing was written where the game keeps its files.
  bool nothingStored() const {
    // Looks at the folder given by --data-dir and at the two defaults. A folder that was created
    // but left empty still counts as nothing stored; BadInputLeavesNoNewDataFolderBehind is the
    // test that also rules out the folder itself.
    for (const std::string& dir : {dataDir(), xdgHome(), scratch / "home"})
      if (fs::exists(dir) && !fs::is_empty(dir)) return false;
    return true;
  }
  // Returns the path to hand to --script. The file name is fixed, so a second call in the same
  // test overwrites the first script.
  std::string script(const std::string& text) {
    std::string file = scratch / "test.play";
    scratch.write("test.play", text);
    return file;
  }

  // Its operator/ yields a string, and / binds tighter than +, so "HOME=" + scratch / "home" joins
  // the path first and then puts the text in front.
  TempDir scratch;
};

// One line on stderr, prefixed with the program's name.
void expectOneErrorLine(const Result& r, const std::string& mentions) {
  // These are EXPECT checks, so one failure still lets the others run and shows everything that is
  // wrong with the message at once.
  EXPECT_EQ(r.status, 2) << r.err;
  // Counting line ends catches both a usage text printed after the message and a message that
  // lacks its closing newline.
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  // rfind with position 0 can match only at the very start, so a prefix further along the line
  // does not count.
  EXPECT_EQ(r.err.rfind("talisman: ", 0), 0u) << r.err;
  EXPECT_NE(r.err.find(mentions), std::string::npos) << "stderr: " << r.err << "expected: " << mentions;
  EXPECT_EQ(r.out, "");
}

// One row of the table below. The words MISSING, FOLDER and FILE in args stand for scratch paths,
// which do not exist yet when the table is built; the test body puts the real ones in.
struct BadArgs {
  // Becomes the end of the test's name, so it has to be unique in the table and made of letters
  // and digits, without spaces or dashes.
  const char* name;
  std::vector<std::string> args;  // after --data-dir DIR
  std::string mentions;
};

// The first base brings run() and the scratch folder, the second GetParam().
class BadCommandLine : public CommandLineTest, public ::testing::WithParamInterface<BadArgs> {};

// Replaces the placeholders, runs the binary once and checks the message as well as the folders,
// since a correct message could still come after a file was written.
TEST_P(BadCommandLine, IsOneLineStatusTwoAndStoresNothing) {
  // The data directory comes first and the row's words follow, so rows with a --data-dir of their
  // own pass the option twice and expect the complaint about the second one.
  std::vector<std::string> args = {"--data-dir", dataDir()};
  // Taken by value, because the parameter is const and the placeholder is overwritten in place.
  for (auto a : GetParam().args) {
    if (a == "MISSING") a = scratch / "no-such.play";
    if (a == "FOLDER") a = scratch.str();
    if (a == "MISSING/trace.txt") a = scratch / "no-such-folder/trace.txt";
    // Cutting the four letters of FILE leaves "" or "/sub", so the word becomes scratch/plain-file
    // or scratch/plain-file/sub. The second asks for a folder below a plain file, which no system
    // call can create.
    if (a == "FILE" || a == "FILE/sub") {
      a = scratch / "plain-file" + a.substr(4);
      scratch.write("plain-file", "not a folder");
    }
    args.push_back(a);
  }
  Result r = run(args);
  expectOneErrorLine(r, GetParam().mentions);
  EXPECT_TRUE(nothingStored());
}

// Where a row expects only the end of a message, another row for the same flag has the full
// wording. 99999999999 is beyond the 2147483647 of a 32-bit integer, and the twenty nines of
// FramesOverflow do not even fit 64 bits. In ControlBytesAreEscaped the argument holds the raw
// bytes 0x1b and 0x07, while the expected text has them spelled out with a backslash, so a
// terminal that shows the error does not obey them.
INSTANTIATE_TEST_SUITE_P(
    Flags, BadCommandLine,
    ::testing::Values(
        BadArgs{"UnknownFlag", {"--headless", "--bogus"}, "unknown option '--bogus'"},
        BadArgs{"StrayWord", {"play"}, "unknown option 'play'"},
        BadArgs{"SingleDash", {"-x"}, "unknown option '-x'"},
        BadArgs{"FramesWithoutValue", {"--headless", "--frames"}, "--frames needs a value"},
        BadArgs{"FramesNotANumber",
                {"--headless", "--frames", "abc"},
                "--frames: expected a positive whole number, got 'abc'"},
        BadArgs{"FramesZero", {"--headless", "--frames", "0"}, "got '0'"},
        BadArgs{"FramesNegative", {"--headless", "--frames", "-3"}, "got '-3'"},
        BadArgs{"FramesTrailingText", {"--headless", "--frames", "12x"}, "got '12x'"},
        BadArgs{"FramesFraction", {"--headless", "--frames", "1.5"}, "got '1.5'"},
        BadArgs{"PrefWithoutEquals",
                {"--headless", "--pref", "clear"},
                "--pref: expected KEY=INTEGER, got 'clear'"},
        BadArgs{"PrefNotAnInteger", {"--headless", "--pref", "clear=two"}, "got 'clear=two'"},
        BadArgs{"PrefEmptyValue", {"--headless", "--pref", "clear="}, "got 'clear='"},
        BadArgs{"PrefEmptyKey", {"--headless", "--pref", "=3"}, "got '=3'"},
        BadArgs{"PrefTooLarge", {"--headless", "--pref", "clear=99999999999"}, "got 'clear=99999999999'"},
        BadArgs{"PrefWithoutValue", {"--headless", "--pref"}, "--pref needs a value"},
        BadArgs{
            "AdsOther", {"--headless", "--ads", "other"}, "--ads: expected ready, none or fail, got 'other'"},
        BadArgs{"AdsWithoutValue", {"--ads"}, "--ads needs a value"},
        BadArgs{"LangNotACode", {"--headless", "--lang", "ja;rm"}, "--lang: not a language code: 'ja;rm'"},
        BadArgs{"TraceWithoutValue", {"--headless", "--trace"}, "--trace needs a value"},
        BadArgs{
            "TraceInAMissingFolder", {"--headless", "--trace", "MISSING/trace.txt"}, "--trace: cannot write"},
        BadArgs{"TraceIsAFolder", {"--headless", "--trace", "FOLDER"}, "--trace: cannot write"},
        BadArgs{"DataDirIsAFile", {"--headless", "--data-dir", "FILE"}, "is not a directory"},
        BadArgs{
            "DataDirCannotBeCreated", {"--headless", "--data-dir", "FILE/sub"}, "--data-dir: cannot create"},
        BadArgs{"FramesOverflow",
                {"--headless", "--frames", "99999999999999999999"},
                "got '99999999999999999999'"},
        BadArgs{"ControlBytesAreEscaped", {"--bogus\x1b]0;x\x07"}, "unknown option '--bogus\\x1b]0;x\\x07'"},
        BadArgs{"ScriptMissing", {"--headless", "--script", "MISSING"}, "--script: cannot read"},
        BadArgs{"ScriptIsAFolder", {"--headless", "--script", "FOLDER"}, "--script: cannot read"},
        // An endless file, and a read that fails (the process's memory reads an I/O error at 0).
        BadArgs{"ScriptEndless", {"--headless", "--script", "/dev/zero"}, "it is larger than 4194304 bytes"},
        BadArgs{"ScriptReadError", {"--headless", "--script", "/proc/self/mem"},
                "cannot read the script: Input/output error"},
        BadArgs{"ScriptWithoutValue", {"--headless", "--script"}, "--script needs a value"},
        BadArgs{
            "ScreenshotHeadless", {"--headless", "--screenshot", "shot.png"}, "--screenshot needs a window"},
        BadArgs{"EmptyDataDir", {"--headless", "--data-dir", ""}, "--data-dir: the directory name is empty"},
        BadArgs{"MonkeyInAWindow", {"--monkey", "1"}, "--monkey SEED needs --headless"},
        BadArgs{"MonkeyWithAScript", {"--headless", "--monkey", "1", "--script", "FILE"}, "and no --script"},
        BadArgs{"MonkeyNotANumber", {"--headless", "--monkey", "x"}, "--monkey: expected a whole number from 0"},
        BadArgs{"MonkeyStageAlone", {"--headless", "--monkey-stage", "3"}, "--monkey-stage needs --monkey"},
        BadArgs{"MonkeyStageNegative", {"--headless", "--monkey", "1", "--monkey-stage", "-1"}, "got '-1'"},
        BadArgs{"MonkeyStageBeyondTheLast",
                {"--headless", "--monkey", "1", "--monkey-stage", "999"}, "--monkey-stage: there is no stage 999"}),
    [](const auto& info) { return std::string(info.param.name); });

// One broken script and the start of the complaint. Most rows begin with the number of the bad
// line; TooLarge begins with a space instead, because that error concerns the whole file.
struct BadScript {
  const char* name;
  // A std::string and not a char pointer, so that a row can contain a NUL byte; such a row must
  // pass its length, or the text would end at the NUL.
  std::string text;
  std::string mentions;  // after "FILE:"
};

// The same pairing as for the command line: process helpers from one base, the row from the other.
class BadScriptLine : public CommandLineTest, public ::testing::WithParamInterface<BadScript> {};

// Joins file name, colon and mention: PressAlone expects "FILE:2: wrong number of words". Its
// first line, a valid wait, shows that the whole script is checked before it starts, as the wait
// leaves no mark and standard error holds a single line.
TEST_P(BadScriptLine, IsNamedWithItsLineBeforeAnythingRuns) {
  std::string file = script(GetParam().text);
  Result r = run({"--headless", "--data-dir", dataDir(), "--script", file});
  expectOneErrorLine(r, file + ":" + GetParam().mentions);
  EXPECT_TRUE(nothingStored());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadScriptLine,
    ::testing::Values(
        BadScript{"UnknownCommand", "frobnicate now\n", "1: unknown command 'frobnicate'"},
        BadScript{"PressAlone", "wait 1\npress\n", "2: wrong number of words"},
        BadScript{"PressTooMany", "press a b c\n", "1: wrong number of words"},
        BadScript{"DragWithoutTag", "drag pen\n", "1: wrong number of words"},
        BadScript{"DragAwayWithTag", "drag-away pen drop1\n", "1: wrong number of words"},
        BadScript{"WaitNotANumber", "# a comment\n\nwait abc\n", "3: wait takes seconds"},
        BadScript{"WaitNegative", "wait -1\n", "1: wait takes seconds"},
        BadScript{"WaitWithoutValue", "wait\n", "1: wrong number of words"},
        BadScript{"FramesNotANumber", "frames many\n", "1: frames takes a whole number"},
        BadScript{"FramesNegative", "frames -2\n", "1: frames takes a whole number"},
        BadScript{"UnknownExpectation", "expect sometimes pen\n", "1: unknown expectation 'sometimes'"},
        BadScript{"ExpectAlone", "expect\n", "1: wrong number of words"},
        BadScript{"ExpectActiveWithoutName", "expect active\n", "1: wrong number of words"},
        BadScript{"ExpectActiveTwoNames", "expect active pen kami\n", "1: expect active NAME"},
        BadScript{"ExpectBarThreeSlots", "expect bar pen - -\n", "1: expect bar takes four slots"},
        BadScript{"ExpectPrefNotAnInteger", "expect pref clear three\n", "1: expect pref KEY VALUE"},
        BadScript{"ExpectPrefWithoutValue", "expect pref clear\n", "1: expect pref KEY VALUE"},
        BadScript{"ExpectTraceWithoutText", "expect trace\n", "1: wrong number of words"},
        BadScript{"FramesOverflow", "frames 99999999999999999999\n", "1: the script runs longer than a day"},
        BadScript{"FramesBeyondADay", "frames 5184001\n", "1: the script runs longer than a day"},
        BadScript{"WaitBeyondADay", "wait 86400.1\n", "1: the script runs longer than a day"},
        BadScript{"WaitsAddUpBeyondADay", "wait 86000\nframes 1\nwait 400\n", "3: the script runs longer"},
        BadScript{"WaitOverflow", "wait 1" + std::string(400, '0') + "\n", "1: the script runs longer"},
        BadScript{"WaitInfinity", "wait inf\n", "1: wait takes seconds"},
        BadScript{"WaitHex", "wait 0x10\n", "1: wait takes seconds"},
        BadScript{"ExpectPrefOverflow", "expect pref clear 2147483648\n",
                  "1: the value does not fit an integer"},
        BadScript{"PressArgumentOverflow", "press Count -2147483649\n",
                  "1: the argument does not fit an integer"},
        BadScript{"ControlBytesAreEscaped", "frob\x1b[2J\x07 now\n",
                  "1: a control byte at column 5: frob\\x1b[2J\\x07 now"},
        // A NUL used to end the line unseen, with the rest of the file.
        BadScript{"NulByte", std::string("frames 1\nframes 2\0 frob\n", 23), "2: a control byte at column 9"},
        BadScript{"ControlByteInAComment", "frames 1 # \x01\n", "1: a control byte at column 12"},
        BadScript{"TooLarge", std::string((4 << 20) + 1, '#'), " cannot read the script: it is larger than 4194304 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

// A full disk, as a limit on a file's size makes one (512 bytes): a store of sixty keys does not
// fit, the few lines on standard error do. A failed write is said on standard error, and fails the
// run whose job was to write: the trace, a script that expects what should have been stored.
TEST_F(CommandLineTest, AFailedWriteIsSaidAndFailsTheRunThatWrites) {
  // Going over the limit raises XFSZ, which by default kills the process. An ignored signal stays
  // ignored across exec, so the game gets a failed write instead. exec replaces the shell, and the
  // status that comes back is the game's own.
  const std::vector<std::string> fullDisk = {"/bin/sh", "-c", "ulimit -f 1; trap '' XFSZ; exec \"$0\" \"$@\""};
  std::vector<std::string> prefs;
  // Enough to pass 512 bytes in the most compact JSON: ten entries like "key0":1, take 9 bytes and
  // fifty like "key10":1, take 10, which makes 590 before the braces.
  for (int i = 0; i < 60; ++i) prefs.insert(prefs.end(), {"--pref", "key" + std::to_string(i) + "=1"});
  // The first two rows meet the same failed write and differ in status: a plain run only reports
  // it and ends with 0, while the script that expects key7 fails with 1 even though the value in
  // memory is right.
  const struct {
    const char* what;
    std::vector<std::string> args;
    // Chooses both the launcher with the limit and the sixty preferences, which belong together:
    // without the limit they fit, and without them there is too little to write.
    bool throughFullDisk;
    int status;
    std::string said;
  } cases[] = {
      {"a plain run", {}, true, 0, "preferences could not be written to "},
      {"a script that expects the value", {"--script", script("expect pref key7 1\n")}, true, 1,
       "script: line 1: expect pref key7 1: key7 is 1 but not saved: the preferences could not be written to "},
      {"a trace on a full device", {"--trace", "/dev/full"}, false, 1,
       "cannot write the trace to /dev/full: No space left on device"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Not every system has this device, so only that row is left out and the others still run.
    if (!c.throughFullDisk && !fs::exists("/dev/full")) continue;
    std::vector<std::string> args = {"--headless", "--data-dir", dataDir()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // The trace row goes without them, so the trace is the one thing in it that is made to fail.
    if (c.throughFullDisk) args.insert(args.end(), prefs.begin(), prefs.end());
    Result r = run(args, c.throughFullDisk ? fullDisk : std::vector<std::string>{});
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
  }
}

TEST_F(CommandLineTest, BadInputLeavesNoNewDataFolderBehind) {
  for (auto args :
       std::vector<std::vector<std::string>>{{"--script", script("frobnicate\n")}, {"--frames", "x"}}) {
    // Three words go in front, so the row's own flag is args[3] and its value args[4]; the message
    // further down uses that value to tell which row failed.
    args.insert(args.begin(), {"--headless", "--data-dir", scratch / "new/data"});
    EXPECT_EQ(run(args).status, 2);
    // Looks at the parent and not at new/data, because creating the inner folder would have to
    // create this one first.
    EXPECT_FALSE(fs::exists(scratch / "new")) << args[4];
  }
  // The counterpart: with good input the same option does create both levels, so the checks above
  // do not pass merely because the folder is never made.
  EXPECT_EQ(run({"--headless", "--data-dir", scratch / "new/data"}).status, 0);
  EXPECT_TRUE(fs::is_directory(scratch / "new/data"));
}

TEST_F(CommandLineTest, VersionAndHelpExitZero) {
  Result version = run({"--version"});
  EXPECT_EQ(version.status, 0);
  // Compared whole, so an extra line or a missing line end fails.
  EXPECT_EQ(version.out, std::string("talisman ") + TALISMAN_VERSION + "\n");
  EXPECT_EQ(version.err, "");
  Result help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  // The next test only compares the help with the README, so an option that vanished from both
  // would go unnoticed there. This list would catch it.
  for (const char* flag : {"talisman --headless", "--script FILE", "--trace FILE", "--data-dir DIR",
                           "--pref KEY=VALUE", "--lang CODE", "--ads ready|none|fail", "--frames N",
                           "--screenshot FILE", "--check-assets", "--version"})
    EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
  EXPECT_TRUE(nothingStored());
}

// The README's block under "Command line" is what --help prints, line for line.
TEST_F(CommandLineTest, HelpIsTheReadmesCommandLineBlock) {
  std::string block = apptest::readmeBlock("Command line");
  // Stops here if the heading was renamed or the block is gone; otherwise the comparison would
  // fail with a long difference that hides the cause.
  ASSERT_FALSE(block.empty()) << "no block under \"## Command line\" in README.md";
  EXPECT_EQ(run({"--help"}).out, block);
}

TEST_F(CommandLineTest, CheckAssetsNamesEachBrokenFileAndFails) {
  // A sound template next to the two broken ones. It has a child and a text made of digits, and
  // must not be mentioned in the output.
  scratch.write("assets/Prefabs/Good.json", R"({"name": "Good", "components": [{"type": "Canvas"}],
    "children": [{"name": "label", "components": [{"type": "Text", "text": "1 / 5"}]}]})");
  scratch.write("assets/Prefabs/Broken.json",
                R"({"name": "Broken", "components": [{"type": "NoSuchClass"}]})");
  // Broken in its second line, where the array is closed by a brace, so the expected position
  // shows that lines are counted from 1.
  scratch.write("assets/Prefabs/Syntax.json", "{\"name\": \"Syntax\",\n\"children\": [}");
  Result bad = run({"--check-assets", "--assets", scratch / "assets", "--data-dir", dataDir()});
  // Status 1 and not 2: the command line was fine, the check found problems. The findings are the
  // result of the run and go to standard output.
  EXPECT_EQ(bad.status, 1) << bad.out << bad.err;
  // The place is a JSON pointer, which counts from 0, so /components/0 is the first component.
  EXPECT_NE(bad.out.find(scratch /
                         "assets/Prefabs/Broken.json: /components/0: unknown component class 'NoSuchClass'"),
            std::string::npos)
      << bad.out;
  EXPECT_NE(bad.out.find(scratch / "assets/Prefabs/Syntax.json: JSON parse error at line 2"),
            std::string::npos)
      << bad.out;
  EXPECT_EQ(bad.out.find("Good.json"), std::string::npos) << bad.out;
  EXPECT_NE(bad.out.find("2 problems"), std::string::npos) << bad.out;
  // With the two bad files gone the same folder must pass, which shows that they alone caused the
  // failure.
  fs::remove(scratch / "assets/Prefabs/Broken.json");
  fs::remove(scratch / "assets/Prefabs/Syntax.json");
  Result good = run({"--check-assets", "--assets", scratch / "assets", "--data-dir", dataDir()});
  EXPECT_EQ(good.status, 0) << good.out << good.err;
  EXPECT_NE(good.out.find("0 problems"), std::string::npos) << good.out;
  EXPECT_TRUE(nothingStored());
}

// Thousands of levels through children (a label at the bottom for the string check to look for)
// once ended the check on the stack's end instead of with the loader's bound.
TEST_F(CommandLineTest, CheckAssetsReportsDeepNestingInsteadOfCrashing) {
  const int levels = 200000;  // far past what the stack holds for an unbounded walk
  std::string text;
  // Each round opens an object and its children array, and the loop after the label closes them in
  // the same number, so the file is valid JSON and only its depth is at fault.
  for (int i = 0; i < levels; ++i) text += R"({"name": "n", "children": [)";
  text += R"({"name": "label", "components": [{"type": "Text", "textId": "no.such.id"}]})";
  for (int i = 0; i < levels; ++i) text += "]}";
  scratch.write("assets/Prefabs/Deep.json", text);
  Result r = run({"--check-assets", "--assets", scratch / "assets", "--data-dir", dataDir()});
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.out.find(scratch / "assets/Prefabs/Deep.json: "), std::string::npos) << r.out;
  // The output is cut to 2000 characters in the failure message, in case a failing run prints a
  // report for very many levels.
  EXPECT_NE(r.out.find("objects are nested more than 64 deep"), std::string::npos) << r.out.substr(0, 2000);
  // Exactly one problem: the depth is reported once for the file, and the unknown text id at the
  // bottom adds no second report.
  EXPECT_NE(r.out.find("1 problem\n"), std::string::npos) << r.out.substr(0, 2000);
}

TEST_F(CommandLineTest, CheckAssetsNamesSharedNamesTheGameBindsOrLooksUp) {
  // "note" is bound by a field, PlayManager is looked up by the game, "shade" is decoration.
  scratch.write("assets/Prefabs/Twice.json", R"({"name": "Twice",
    "components": [{"type": "HintManager", "hinton": "page/note", "answeron": "page/other"}],
    "children": [
      {"name": "page", "children": [{"name": "note"}, {"name": "other"}, {"name": "shade"}]},
      {"name": "copy", "children": [{"name": "note"}, {"name": "shade"}, {"name": "PlayManager"}]},
      {"name": "PlayManager"}]})");
  Result r = run({"--check-assets", "--assets", scratch / "assets", "--data-dir", dataDir()});
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  std::string file = scratch / "assets/Prefabs/Twice.json";
  // The field gives a full path, page/note, yet the name is counted over the whole template:
  // page/note and copy/note make two. "other" is bound as well but occurs once, so it gets no
  // report.
  EXPECT_NE(r.out.find(file + ": 2 objects are named 'note', which /components/0/hinton refers to\n"),
            std::string::npos)
      << r.out;
  // One PlayManager sits directly under the root and one under copy, so the count covers objects
  // at different depths.
  EXPECT_NE(r.out.find(file + ": 2 objects are named 'PlayManager', which the game looks up by name\n"),
            std::string::npos)
      << r.out;
  // "shade" is there twice too, but no field and no lookup uses the name, so repeating it is
  // allowed.
  EXPECT_EQ(r.out.find("shade"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("2 problems"), std::string::npos) << r.out;
  EXPECT_TRUE(nothingStored());
}

// An asset folder the check cannot vouch for, or a picture or sound the game could not decode.
struct BadAssets {
  const char* name;
  // A plain function pointer, which a lambda converts to only if it captures nothing; the scratch
  // folder therefore arrives as an argument.
  void (*make)(const TempDir& scratch);  // fills scratch/assets (or not)
  // Also sets the expected total: the test takes one entry for one problem, so a new finding needs
  // its own entry.
  std::vector<std::string> lines;        // printed, after "<scratch>/assets"
  // Set for the row that relies on permission bits.
  bool needsNonRoot = false;
};

class CheckAssetsFails : public CommandLineTest, public ::testing::WithParamInterface<BadAssets> {};

TEST_P(CheckAssetsFails, NamesEachProblemAndExitsOne) {
  // Root can read a folder whatever its permission bits say, so the problem this row waits for
  // would not appear.
  if (GetParam().needsNonRoot && ::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
  GetParam().make(scratch);
  Result r = run({"--check-assets", "--assets", scratch / "assets", "--data-dir", dataDir()});
  // Gives the owner the rights back once the run is over, so that the folder can be listed and
  // removed again.
  if (fs::exists(scratch / "assets/Locked")) fs::permissions(scratch / "assets/Locked", fs::perms::owner_all);
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  for (const std::string& line : GetParam().lines)
    EXPECT_NE(r.out.find(scratch / "assets" + line), std::string::npos) << r.out << "expected: " << line;
  // The newline in front keeps "6 problem" from matching inside "16 problems", and leaving off the
  // plural lets the same text serve for one. A finding that is not in the list changes the number
  // and fails the test.
  EXPECT_NE(r.out.find("\n" + std::to_string(GetParam().lines.size()) + " problem"), std::string::npos)
      << r.out;
  EXPECT_TRUE(nothingStored());
}

// Copies a picture and a sound of the game into the scratch assets, whole or cut to SIZE bytes.
void copyAsset(const TempDir& scratch, const std::string& from, const std::string& to, size_t size = 0) {
  std::string bytes = readFile(std::string(TALISMAN_ASSET_DIR) + "/" + from);
  // ASSERT leaves only this function, which is also why it returns void. The bound catches a
  // missing or tiny source and makes sure that the cuts to 60 and 100 bytes really remove
  // something.
  ASSERT_GT(bytes.size(), 200u) << from;
  // Size 0 means the whole file.
  scratch.write("assets/" + to, size ? bytes.substr(0, size) : bytes);
}

// The rows go from no folder at all to single bad files. Expected lines carry the path after the
// assets folder, so those about the folder itself begin with the colon.
INSTANTIATE_TEST_SUITE_P(
    Folders, CheckAssetsFails,
    ::testing::Values(
        BadAssets{"Missing", [](const TempDir&) {}, {": no such asset folder"}},
        BadAssets{"Empty",
                  [](const TempDir& s) { fs::create_directories(s / "assets/Prefabs"); },
                  {": the asset folder holds no file"}},
        BadAssets{"AFile", [](const TempDir& s) { s.write("assets", "not a folder"); }, {": not a folder"}},
        BadAssets{"DanglingLink",
                  [](const TempDir& s) {
                    // A good file beside the link, so the folder is not empty and the link is the
                    // only problem.
                    s.write("assets/Prefabs/Good.json", R"({"name": "Good"})");
                    // The target is never created, so the link leads nowhere.
                    fs::create_symlink(s / "gone.svg", s / "assets/Prefabs/link.svg");
                  },
                  {"/Prefabs/link.svg: not a file or folder"}},
        BadAssets{"UnreadableFolder",
                  [](const TempDir& s) {
                    s.write("assets/Prefabs/Good.json", R"({"name": "Good"})");
                    s.write("assets/Locked/Other.json", R"({"name": "Other"})");
                    // Done last, since no file could be written into the folder after this.
                    fs::permissions(s / "assets/Locked", fs::perms::none);
                  },
                  {"/Locked: cannot read the folder (Permission denied)"},
                  true},
        BadAssets{"BrokenPicturesAndSounds",
                  [](const TempDir& s) {
                    // Whole copies of the same sound, and below of the same picture, are not in
                    // the expected lines, so the total proves that they decode and that the cuts
                    // are what breaks the others.
                    copyAsset(s, "SE/bun.ogg", "SE/good.ogg");
                    copyAsset(s, "SE/bun.ogg", "SE/cut.ogg", 100);         // inside the headers
                    copyAsset(s, "SE/bun.ogg", "SE/cut-late.ogg", 4000);   // inside the sound
                    s.write("assets/SE/text.wav", "not a sound");
                    s.write("assets/SE/text.ogg", "not a sound");
                    copyAsset(s, "Sprites/Items/pen.svg", "Sprites/good.svg");
                    copyAsset(s, "Sprites/Items/pen.svg", "Sprites/cut.svg", 60);
                    s.write("assets/Sprites/text.svg", "not a picture");
                    s.write("assets/Sprites/text.png", "not a picture");
                  },
                  {"/SE/cut.ogg: cannot decode the sound", "/SE/text.ogg: cannot decode the sound",
                   "/SE/cut-late.ogg: the sound holds no samples", "/SE/text.wav: cannot decode the sound",
                   "/Sprites/cut.svg: cannot decode the picture (Couldn't parse SVG image)",
                   "/Sprites/text.png: cannot decode the picture",
                   "/Sprites/text.svg: cannot decode the picture (Couldn't parse SVG image)"}},
        BadAssets{"Strings",
                  [](const TempDir& s) {
                    // The table the others are measured against. ja.json breaks three rules: it
                    // lacks a.two, its a.greet has lost {name}, and a.old exists only there.
                    s.write("assets/Text/en.json", R"({"a.greet": "Hello {name}", "a.two": "Two"})");
                    s.write("assets/Text/ja.json", R"({"a.greet": "こんにちは", "a.old": "古い"})");
                    // This table lacks a.two as well, but the row expects just one problem for it,
                    // the value that is not a string.
                    s.write("assets/Text/zh-Hans.json", R"({"a.greet": 5})");
                    // Two of the four labels pass: "known" has an id from the English table, and
                    // "1 / 5" contains no words to translate. The other two are reported by their
                    // path inside the template.
                    s.write("assets/Prefabs/Labels.json", R"({"name": "Labels", "children": [
                      {"name": "known", "components": [{"type": "Text", "textId": "a.two"}]},
                      {"name": "unknown", "components": [{"type": "Text", "textId": "a.three"}]},
                      {"name": "digits", "components": [{"type": "Text", "text": "1 / 5"}]},
                      {"name": "words", "components": [{"type": "Text", "text": "Close"}]}]})");
                  },
                  {"/Text/ja.json: no string 'a.two'",
                   "/Text/ja.json: 'a.greet' must have the placeholders of \"Hello {name}\"",
                   "/Text/ja.json: 'a.old' is not in " ,
                   "/Text/zh-Hans.json: 'a.greet' is not a string",
                   "/Prefabs/Labels.json: Labels/unknown: no string 'a.three'",
                   "/Prefabs/Labels.json: Labels/words: the words \"Close\" need a string id"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandLineTest, CheckAssetsNamesWhatTheCodeAndTablesNameButIsMissing) {
  // Starts from the game's real assets, so the total of four further down also requires that they
  // have no problem of their own.
  fs::copy(TALISMAN_ASSET_DIR, scratch / "assets", fs::copy_options::recursive);
  // The three files are named from three different places: the sound table, a row of the stage
  // table and the code itself. Each message has to say which.
  fs::remove(scratch / "assets/SE/brak.ogg");
  fs::remove(scratch / "assets/Prefabs/HINT/Hint7.json");
  fs::remove(scratch / "assets/Prefabs/RESULT/GameClear.json");
  // An item the pickup dialog cannot name, in no table at all.
  for (const char* language : {"en", "ja", "zh-Hans"}) {
    std::string table = scratch / ("assets/Text/" + std::string(language) + ".json");
    nlohmann::json words = nlohmann::json::parse(readFile(table));
    // Removed from all three languages, so the tables still agree with one another and comparing
    // them finds nothing; only the check of the pickup dialog's items can notice it.
    words.erase("item.moppu");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the binary reads it.
    std::ofstream(table) << words.dump();
  }
  Result r = run({"--check-assets", "--assets", scratch / "assets"});
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  std::string root = scratch / "assets";
  // The item counts once although three tables lack it: three files and one string make the four
  // problems.
  for (const std::string& line :
       {root + ": SE/brak (.wav or .ogg) is missing (named by the sound table)\n",
        root + ": Prefabs/HINT/Hint7.json is missing (named by stage 7 in the stage table)\n",
        root + ": Prefabs/RESULT/GameClear.json is missing (named by the game's code)\n",
        "the pickup dialog (item \"moppu\"): no string 'item.moppu' in " + root + "/Text/en.json\n",
        std::string("4 problems\n")})
    EXPECT_NE(r.out.find(line), std::string::npos) << r.out << "expected: " << line;
}

// A headless run over a tiny main scene of our own.
class HeadlessRunTest : public CommandLineTest {
 protected:
  // Runs before the test body, so a test can still replace or remove this scene. One object is
  // active by default and one is switched off, which gives scripts both cases to expect.
  HeadlessRunTest() {
    scratch.write("assets/Scenes/Main.json",
                  R"({"objects": [{"name": "hello"}, {"name": "hidden", "active": false}]})");
  }
  // Returns a new list on each call, to which a test appends its own flags.
  std::vector<std::string> base() {
    return {"--headless", "--assets", scratch / "assets", "--data-dir", dataDir()};
  }
};

TEST_F(HeadlessRunTest, SeedsPreferencesAndRunsTheScript) {
  auto args = base();
  // The list ends with --script, so the path pushed next becomes its value.
  for (std::string a : {"--pref", "clear=5", "--pref", "Mute=-1", "--script"}) args.push_back(a);
  args.push_back(
      script("expect active hello\nexpect inactive hidden\nexpect pref clear 5\nexpect pref Mute -1\n"
             "expect no-trace prefs set\nwait 1\nframes 2\n"));
  args.push_back("--trace");
  args.push_back(scratch / "trace.txt");
  Result r = run(args);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Comparing the whole object shows that both values reached the disk, the negative one included,
  // and that the run added no key of its own.
  auto prefs = nlohmann::json::parse(readFile(dataDir() + "/prefs.json"));
  EXPECT_EQ(prefs, nlohmann::json({{"clear", 5}, {"Mute", -1}}));
}

TEST_F(HeadlessRunTest, FailingLineIsNamedAndEndsTheRunWithOne) {
  auto args = base();
  args.push_back("--script");
  args.push_back(script("# checks\nexpect active hello\nexpect active hidden\nexpect active hello\n"));
  Result r = run(args);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "script: line 3: expect active hidden: hidden is not active\n");
}

TEST_F(HeadlessRunTest, FramesRunsThatManyFramesAndTheTraceCarriesFrameNumbers) {
  // Replaces the fixture's scene. The clip lasts 0.05 s and its event fires at the end, which at
  // 60 frames a second is 0.05 * 60 = 3 frames.
  scratch.write("assets/Scenes/Main.json", R"({"objects": [{"name": "spawner", "components": [
      {"type": "Animation", "clip": {"length": 0.05, "events": [{"time": 0.05, "method": "Ring"}]}},
      {"type": "DemoBoard"}]}]})");
  auto args = base();
  // The dash sends the trace to standard output, where it can be compared directly. Ten frames go
  // well past the event, so the single expected line also shows that it does not fire again.
  for (std::string a : {"--frames", "10", "--trace", "-"}) args.push_back(a);
  Result r = run(args);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "3 demo ring\n");  // 0.05 s is the third frame
}

TEST_F(HeadlessRunTest, AValueOfTheWrongTypeIsAStartUpErrorNamingItsPlace) {
  // The wrong value is in the second object, which the expected place calls /objects/1 because it
  // counts from 0.
  scratch.write("assets/Scenes/Main.json", R"({"objects": [{"name": "hello"}, {"name": 12}]})");
  Result r = run(base());
  // Status 1, as the command line itself was valid; 2 is kept for bad input there and in scripts.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "talisman: " + scratch / "assets/Scenes/Main.json" + ": /objects/1/name: expected a string\n");
  // The check must give the same place and wording as the game does at start, but on standard
  // output, as one of its findings.
  Result check = run({"--check-assets", "--assets", scratch / "assets"});
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.out.find("Main.json: /objects/1/name: expected a string\n"), std::string::npos)
      << check.out;
}

TEST_F(HeadlessRunTest, MissingMainSceneIsReported) {
  // Only the scene goes; the assets folder stays, so the error has to be about the scene and not
  // about a missing folder.
  fs::remove(scratch / "assets/Scenes/Main.json");
  Result r = run(base());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("asset not found: Scenes/Main"), std::string::npos) << r.err;
}

}  // namespace
