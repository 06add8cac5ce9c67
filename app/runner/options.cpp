#include "app/runner/options.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/device.h"

namespace app {

const char* const kUsage =
    "usage: talisman [options]\n"
    "  (no options)              play in a window\n"
    "  --headless                no window and no audio device; fixed 1/60 s frames\n"
    "  --script FILE             run a play script; exit 0 when every line passed, else 1\n"
    "  --trace FILE|-            write the trace to FILE or standard output\n"
    "  --data-dir DIR            where the preferences and analytics files live\n"
    "  --pref KEY=VALUE          store an integer before start-up (repeatable)\n"
    "  --lang CODE               device language: ja, en, zh-Hans, zh-Hant, fr, ...\n"
    "  --ads ready|none|fail     ad stand-in: loads succeed / never finish / always fail\n"
    "  --frames N                stop after N frames\n"
    "  --screenshot FILE         at the end of the run, save the last frame as PNG\n"
    "  --monkey SEED             (with --headless) play at random from SEED, checking the game every frame\n"
    "  --monkey-stage N          the random player starts stage N (0: the tutorial)\n"
    "  --check-assets            load and check every asset; exit 1 if any has a problem\n"
    "  --assets DIR              use the assets in DIR (default: $TALISMAN_ASSETS, else the installed\n"
    "                            ones beside the binary, else the build's)\n"
    "  --version | --help\n";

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
  std::error_code ec;
  if (file.empty() || fs::is_directory(file, ec)) return false;
  fs::path dir = fs::path(file).parent_path();
  if (dir.empty()) dir = ".";
  if (fs::exists(file, ec)) return ::access(file.c_str(), W_OK) == 0;
  return fs::is_directory(dir, ec) && ::access(dir.c_str(), W_OK) == 0;
}

static bool validLanguage(const std::string& code) {
  if (code.empty() || code.size() > 16) return false;
  for (char c : code)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
  return true;
}

ParseResult parseCommandLine(int argc, char** argv, Options& o, std::string& message) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        message = arg + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return ParseResult::Done;
    } else if (arg == "--version") {
      std::printf("talisman %s\n", engine::Device::version().c_str());
      return ParseResult::Done;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--check-assets") {
      o.checkAssets = true;
    } else if (arg == "--script") {
      if (!value(o.script)) return ParseResult::Error;
      std::ifstream test(o.script);
      std::error_code ec;
      if (!test || std::filesystem::is_directory(o.script, ec)) {  // a folder opens, but reads nothing
        message = "--script: cannot read " + o.script;
        return ParseResult::Error;
      }
    } else if (arg == "--trace") {
      if (!value(o.trace)) return ParseResult::Error;
      if (o.trace != "-" && !writableFileName(o.trace)) {
        message = "--trace: cannot write " + o.trace;
        return ParseResult::Error;
      }
    } else if (arg == "--data-dir") {
      if (!value(o.dataDir)) return ParseResult::Error;
      std::error_code ec;
      if (o.dataDir.empty()) {
        message = "--data-dir: the directory name is empty";
        return ParseResult::Error;
      }
      if (std::filesystem::exists(o.dataDir, ec) && !std::filesystem::is_directory(o.dataDir, ec)) {
        message = "--data-dir: " + o.dataDir + " is not a directory";
        return ParseResult::Error;
      }
    } else if (arg == "--assets") {
      if (!value(o.assetDir)) return ParseResult::Error;
    } else if (arg == "--pref") {
      if (!value(v)) return ParseResult::Error;
      size_t eq = v.find('=');
      long n = 0;
      if (eq == std::string::npos || eq == 0 || !parseInt(v.substr(eq + 1), n)) {
        message = "--pref: expected KEY=INTEGER, got '" + v + "'";
        return ParseResult::Error;
      }
      o.prefs.emplace_back(v.substr(0, eq), static_cast<int>(n));
    } else if (arg == "--lang") {
      if (!value(o.lang)) return ParseResult::Error;
      if (!validLanguage(o.lang)) {
        message = "--lang: not a language code: '" + o.lang + "'";
        return ParseResult::Error;
      }
    } else if (arg == "--ads") {
      if (!value(o.ads)) return ParseResult::Error;
      if (o.ads != "ready" && o.ads != "none" && o.ads != "fail") {
        message = "--ads: expected ready, none or fail, got '" + o.ads + "'";
        return ParseResult::Error;
      }
    } else if (arg == "--frames") {
      if (!value(v)) return ParseResult::Error;
      long n = 0;
      if (!parseInt(v, n) || n < 1) {
        message = "--frames: expected a positive whole number, got '" + v + "'";
        return ParseResult::Error;
      }
      o.frames = n;
    } else if (arg == "--monkey" || arg == "--monkey-stage") {
      if (!value(v)) return ParseResult::Error;
      long n = 0;
      if (!parseInt(v, n) || n < 0) {
        message = arg + ": expected a whole number from 0, got '" + v + "'";
        return ParseResult::Error;
      }
      if (arg == "--monkey")
        o.monkey = static_cast<unsigned long>(n);
      else
        o.monkeyStage = static_cast<int>(n);
    } else if (arg == "--screenshot") {
      if (!value(o.screenshot)) return ParseResult::Error;
    } else {
      message = "unknown option '" + arg + "' (see --help)";
      return ParseResult::Error;
    }
  }
  if (o.headless && !o.screenshot.empty()) {
    message = "--screenshot needs a window: drop --headless (under Xvfb or SDL_VIDEODRIVER=offscreen)";
    return ParseResult::Error;
  }
  if ((o.monkey || o.monkeyStage) && (!o.headless || !o.script.empty() || !o.monkey)) {
    message = "--monkey SEED needs --headless and no --script (--monkey-stage needs --monkey)";
    return ParseResult::Error;
  }
  if (o.ads.empty()) o.ads = o.headless ? "none" : "ready";
  if (o.lang.empty()) o.lang = engine::Device::languageFromEnvironment();
  o.dataDirGiven = !o.dataDir.empty();
  if (o.dataDir.empty()) o.dataDir = defaultDataDir();
  return ParseResult::Run;
}

bool makeDataDir(const Options& o, std::string& message) {
  // The default folder that cannot be made is logged at start, and the game plays on without saving.
  if (!o.dataDirGiven) return true;
  std::error_code ec;
  std::filesystem::create_directories(o.dataDir, ec);
  if (ec) {
    message = "--data-dir: cannot create " + o.dataDir + ": " + ec.message();
    return false;
  }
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
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/talisman";
  std::string home;
  if (const char* env = std::getenv("HOME"); env && env[0] == '/') home = env;
  else if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir && account->pw_dir[0] == '/')
    home = account->pw_dir;
  return home.empty() ? "" : home + "/.local/share/talisman";
}

}  // namespace app
