/*
 * Turns the command line into an Options value and prepares the folder for saved data. One static
 * table drives both directions: parseCommandLine looks each argument up in it and runs that row's
 * apply, while usage prints the same rows as help. Checks on a single value happen in the row;
 * checks between options and the defaults wait until the whole line is read, so flags may come in
 * any order. makeDataDir relies on dataDirGiven, which parseCommandLine sets, so it has to run
 * after it.
 */
#include "app/runner/options.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/device.h"

namespace app {

// Accepts a decimal number only if strtol consumes the whole text and it fits 32 bits, so callers
// can cast the result to int without loss: "12x" and "2147483648" are both refused. OUT is
// untouched on failure.
static bool parseInt(const std::string& text, long& out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  if (errno || *end || v < -2147483648L || v > 2147483647L) return false;
  out = v;
  return true;
}

// True when FILE could be created or replaced, checked without touching anything.
static bool writableFileName(const std::string& file) {
  namespace fs = std::filesystem;
  // The error_code overloads report a bad path as false instead of throwing.
  std::error_code ec;
  if (file.empty() || fs::is_directory(file, ec)) return false;
  fs::path dir = fs::path(file).parent_path();
  // A bare name such as "out.txt" has an empty parent path, which stands for the working
  // directory.
  if (dir.empty()) dir = ".";
  // An existing file needs write permission itself; a new one needs a parent directory that can be
  // written.
  if (fs::exists(file, ec)) return ::access(file.c_str(), W_OK) == 0;
  return fs::is_directory(dir, ec) && ::access(dir.c_str(), W_OK) == 0;
}

// Checks the form only: 1 to 16 letters, digits, '-' or '_'. The cast matters because isalnum is
// undefined for a negative char.
static bool validLanguage(const std::string& code) {
  if (code.empty() || code.size() > 16) return false;
  for (char c : code)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
  return true;
}

namespace {

// One row per option: what --help shows on the left, its help (a line per '\n'), the flags that
// name it (none: a heading line only) and, for a flag that takes a value, what to do with it.
struct OptionRow {
  // Null keeps the row out of the help while its flags still work, as for --help.
  const char* shown;
  const char* help;
  // A heading row has no flags, so findOption cannot return it and its null apply is not called.
  std::vector<const char*> flags;
  bool takesValue;
  // Reads the flag (and VALUE) into OPTIONS; Error with MESSAGE, or Done when the run ends here.
  std::function<ParseResult(const std::string& flag, const std::string& value, Options&, std::string& message)> apply;
};

// Stores the reason and returns Error, so a row can refuse its value in one return statement.
ParseResult fail(std::string& message, std::string text) {
  message = std::move(text);
  return ParseResult::Error;
}

// Shared by --monkey and --monkey-stage; FLAG picks the field and names the culprit in the
// message. Zero is a valid value for both, and parseInt's range makes the casts lossless.
ParseResult wholeNumber(const std::string& flag, const std::string& v, Options& o, std::string& m) {
  long n = 0;
  if (!parseInt(v, n) || n < 0) return fail(m, flag + ": expected a whole number from 0, got '" + v + "'");
  if (flag == "--monkey")
    o.monkey = static_cast<unsigned long>(n);
  else
    o.monkeyStage = static_cast<int>(n);
  return ParseResult::Run;
}

const std::vector<OptionRow>& optionRows() {
  using R = ParseResult;
  // Built once and kept for the life of the program, so the row pointers findOption returns stay
  // valid.
  static const std::vector<OptionRow> rows = {
      {"talisman", "play in a window", {}, false, nullptr},
      {"talisman --headless", "no window and no audio device; fixed 1/60 s frames", {"--headless"}, false,
       [](auto&, auto&, Options& o, std::string&) {
         o.headless = true;
         return R::Run;
       }},
      {"    --script FILE", "run a play script; exit 0 when every line passed, else 1 with the line", {"--script"},
       true,
       [](auto&, const std::string& v, Options& o, std::string& m) {
         o.script = v;
         std::ifstream test(o.script);
         std::error_code ec;
         if (!test || std::filesystem::is_directory(o.script, ec))  // a folder opens, but reads nothing
           return fail(m, "--script: cannot read " + o.script);
         return R::Run;
       }},
      {"    --trace FILE | -", "write the trace to FILE or standard output", {"--trace"}, true,
       [](auto&, const std::string& v, Options& o, std::string& m) {
         o.trace = v;
         // "-" means standard output, so it skips the file check.
         if (o.trace != "-" && !writableFileName(o.trace)) return fail(m, "--trace: cannot write " + o.trace);
         return R::Run;
       }},
      {"    --data-dir DIR", "where the preferences and analytics files live", {"--data-dir"}, true,
       [](auto&, const std::string& v, Options& o, std::string& m) {
         o.dataDir = v;
         std::error_code ec;
         // An empty name must be refused here, because parseCommandLine takes an empty dataDir to
         // mean the option was absent.
         if (o.dataDir.empty()) return fail(m, "--data-dir: the directory name is empty");
         // A folder that does not exist yet passes; makeDataDir creates it later.
         if (std::filesystem::exists(o.dataDir, ec) && !std::filesystem::is_directory(o.dataDir, ec))
           return fail(m, "--data-dir: " + o.dataDir + " is not a directory");
         return R::Run;
       }},
      {"    --pref KEY=VALUE", "store an integer before start-up (repeatable)", {"--pref"}, true,
       [](auto&, const std::string& v, Options& o, std::string& m) {
         size_t eq = v.find('=');
         long n = 0;
         // The first '=' splits the pair and the key may not be empty: "level=5" gives {"level",
         // 5}, while "a=b=3" fails because "b=3" is no number. Repeated options are kept in order,
         // duplicates included.
         if (eq == std::string::npos || eq == 0 || !parseInt(v.substr(eq + 1), n))
           return fail(m, "--pref: expected KEY=INTEGER, got '" + v + "'");
         o.prefs.emplace_back(v.substr(0, eq), static_cast<int>(n));
         return R::Run;
       }},
      {"    --lang CODE", "device language: ja, en, zh-Hans, zh-Hant, fr, ...", {"--lang"}, true,
       [](auto&, const std::string& v, Options& o, std::string& m) {
         o.lang = v;
         if (!validLanguage(o.lang)) return fail(m, "--lang: not a language code: '" + o.lang + "'");
         return R::Run;
       }},
      {"    --ads ready|none|fail",
       "ad stand-in: loads succeed / never finish / always fail\n(default: ready in a window, none with --headless)",
       {"--ads"}, true,
       [](auto&, const std::string& v, Options& o, std::string& m) {
         o.ads = v;
         if (o.ads != "ready" && o.ads != "none" && o.ads != "fail")
           return fail(m, "--ads: expected ready, none or fail, got '" + o.ads + "'");
         return R::Run;
       }},
      {"    --frames N", "stop after N frames", {"--frames"}, true,
       [](auto&, const std::string& v, Options& o, std::string& m) {
         long n = 0;
         // Unlike wholeNumber, zero is refused.
         if (!parseInt(v, n) || n < 1) return fail(m, "--frames: expected a positive whole number, got '" + v + "'");
         o.frames = n;
         return R::Run;
       }},
      {"    --screenshot FILE", "at the end of the run, save the last frame as PNG (needs a window)", {"--screenshot"},
       true,
       [](auto&, const std::string& v, Options& o, std::string&) {
         o.screenshot = v;
         return R::Run;
       }},
      {"    --monkey SEED",
       "(headless) the random player: taps, drags, pages and opens menus at\nrandom from SEED for --frames frames "
       "(default 3600) and checks the game\nafter every frame; exit 1 naming the frame and what broke",
       {"--monkey"}, true, wholeNumber},
      {"    --monkey-stage N", "the random player starts stage N (0: the tutorial)", {"--monkey-stage"}, true,
       wholeNumber},
      {"talisman --check-assets", "load and check every asset; print each problem; exit 1 if any", {"--check-assets"},
       false,
       [](auto&, auto&, Options& o, std::string&) {
         o.checkAssets = true;
         return R::Run;
       }},
      {"    --assets DIR",
       "use the assets in DIR (default: $TALISMAN_ASSETS, else ../share/talisman\nfrom the binary's folder when "
       "installed, else the source tree's)",
       {"--assets"}, true,
       [](auto&, const std::string& v, Options& o, std::string&) {
         o.assetDir = v;
         return R::Run;
       }},
      {"talisman --version | --help", "", {"--version"}, false,
       [](auto&, auto&, Options&, std::string&) {
         // Done ends parsing at once, so arguments after --version or --help are not looked at.
         std::printf("talisman %s\n", engine::Device::version().c_str());
         return R::Done;
       }},
      {nullptr, "", {"--help", "-h"}, false,
       [](auto&, auto&, Options&, std::string&) {
         std::fputs(usage().c_str(), stdout);
         return R::Done;
       }},
  };
  return rows;
}

// Matches the whole argument exactly, so "--frames=5" finds no row; the value has to be a separate
// argument.
const OptionRow* findOption(const std::string& flag) {
  for (const OptionRow& row : optionRows())
    for (const char* f : row.flags)
      if (flag == f) return &row;
  return nullptr;
}

}  // namespace

// The left column is this wide; a help's further lines start under its first.
constexpr size_t kHelpColumn = 33;

std::string usage() {
  std::string out;
  for (const OptionRow& row : optionRows()) {
    if (!row.shown) continue;
    std::string line = row.shown;
    std::string_view help = row.help;
    bool first = true;
    // The body runs at least once, so a row with empty help still prints its left column.
    do {
      size_t end = help.find('\n');
      std::string_view part = help.substr(0, end);
      if (!first) line.clear();
      // Pads to the help column: "    --frames N" has 14 characters and gets 19 spaces. Further
      // lines start empty and get all 33; a left side that fills the column still gets one space.
      if (!part.empty()) line += std::string(kHelpColumn > line.size() ? kHelpColumn - line.size() : 1, ' ') += part;
      out += line + "\n";
      first = false;
      help = end == std::string_view::npos ? std::string_view() : help.substr(end + 1);
    } while (!help.empty());
  }
  return out;
}

ParseResult parseCommandLine(int argc, char** argv, Options& o, std::string& message) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    const OptionRow* row = findOption(arg);
    if (!row) return fail(message, "unknown option '" + arg + "' (see --help)");
    std::string value;
    if (row->takesValue) {
      if (i + 1 >= argc) return fail(message, arg + " needs a value");
      // The next argument is taken as it stands, even with a leading dash, which is what lets
      // "--trace -" work.
      value = argv[++i];
    }
    ParseResult result = row->apply(arg, value, o, message);
    if (result != ParseResult::Run) return result;
  }
  if (o.headless && !o.screenshot.empty()) {
    message = "--screenshot needs a window: drop --headless (under Xvfb or SDL_VIDEODRIVER=offscreen)";
    return ParseResult::Error;
  }
  // Tests whether the options are present, not their values, so seed 0 and stage 0 count as given.
  // "--headless --monkey-stage 2" fails for want of a seed.
  if ((o.monkey || o.monkeyStage) && (!o.headless || !o.script.empty() || !o.monkey)) {
    message = "--monkey SEED needs --headless and no --script (--monkey-stage needs --monkey)";
    return ParseResult::Error;
  }
  // The default depends on headless, so it can only be chosen after the loop. Empty means not
  // given, since the row refuses an empty value.
  if (o.ads.empty()) o.ads = o.headless ? "none" : "ready";
  if (o.lang.empty()) o.lang = engine::Device::languageFromEnvironment();
  // Must be recorded before the default fills dataDir, or makeDataDir would treat the default
  // folder as one the user asked for.
  o.dataDirGiven = !o.dataDir.empty();
  if (o.dataDir.empty()) o.dataDir = defaultDataDir();
  return ParseResult::Run;
}

bool makeDataDir(const Options& o, std::string& message) {
  // The default folder that cannot be made is logged at start, and the game plays on without saving.
  if (!o.dataDirGiven) return true;
  std::error_code ec;
  // Creates missing parents too; a directory that already exists is no error.
  std::filesystem::create_directories(o.dataDir, ec);
  if (ec) {
    message = "--data-dir: cannot create " + o.dataDir + ": " + ec.message();
    return false;
  }
  // An existing folder gets past creation even if read-only, hence this second check. Creating
  // files in a directory takes both write and search permission.
  if (::access(o.dataDir.c_str(), W_OK | X_OK) != 0) {
    message = "--data-dir: cannot write to " + o.dataDir;
    return false;
  }
  return true;
}

std::string defaultDataDir() {
  // A relative folder would follow the working directory, and progress would seem lost from another
  // one: the XDG rules ignore a relative XDG_DATA_HOME, and without a HOME the account names the home.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // An unset, empty or relative value falls through to the home folder; "/data" gives
  // "/data/talisman".
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/talisman";
  std::string home;
  if (const char* env = std::getenv("HOME"); env && env[0] == '/') home = env;
  else if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir && account->pw_dir[0] == '/')
    home = account->pw_dir;
  return home.empty() ? "" : home + "/.local/share/talisman";
}

}  // namespace app
