/*
 * Works out the player's language from locale settings, writes log lines, and passes web addresses
 * on to be opened. Messages go to stderr, to the trace hook or to both. openUrl() lets an address
 * through to the launcher only after isWebAddress() accepts it, and traces the refused ones too.
 */
#include "engine/device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace engine {

std::string Device::languageFromLocale(const std::string& locale) {
  // Cuts off the encoding, the modifier and further list entries: "pt_BR.UTF-8" becomes "pt_BR",
  // which ends as "pt" below.
  std::string name = locale.substr(0, locale.find_first_of(".@:"));
  if (name.empty() || name == "C" || name == "POSIX") return "en";
  std::string lang = name.substr(0, name.find_first_of("_-"));
  for (auto& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lang == "zh") {
    // Traditional by script ("zh-Hant", "zh_Hant_HK") or by region ("zh_TW"); simplified otherwise.
    for (size_t start = 3; start < name.size();) {
      size_t end = name.find_first_of("_-", start);
      std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
      for (auto& c : part) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      // The first part that decides wins, so "zh-Hans-HK" is simplified although HK alone would
      // give traditional.
      if (part == "HANT" || part == "TW" || part == "HK" || part == "MO") return "zh-Hant";
      if (part == "HANS") return "zh-Hans";
      if (end == std::string::npos) break;
      start = end + 1;
    }
    // Reached by "zh" alone and by regions not listed above, such as "zh_CN".
    return "zh-Hans";
  }
  return lang;
}

std::string Device::languageFromEnvironment() {
  // The first variable with a non-empty first entry decides. A LANGUAGE of ":fr" has an empty one,
  // so the search goes on to LC_ALL.
  for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    if (value && *value) {
      std::string first(value);
      first = first.substr(0, first.find(':'));  // LANGUAGE may list several
      if (!first.empty()) return languageFromLocale(first);
    }
  }
  return "en";
}

std::string Device::version() { return TALISMAN_VERSION; }

void Device::log(const std::string& text) {
  if (logToStderr_) std::fprintf(stderr, "%s\n", text.c_str());
  if (trace_) trace_("log " + text);
}

void Device::warn(const std::string& text) {
  // log() prints the line itself when logging to stderr is on; printing here only when it is off
  // shows each warning once.
  if (!logToStderr_) std::fprintf(stderr, "%s\n", text.c_str());
  log(text);
}

bool Device::isWebAddress(const std::string& address) {
  std::string lower;
  for (char c : address.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  size_t hostStart;
  if (lower.rfind("https://", 0) == 0) hostStart = 8;
  else if (lower.rfind("http://", 0) == 0) hostStart = 7;
  else return false;
  if (address.size() <= hostStart) return false;
  char first = address[hostStart];
  if (first == '/' || first == '?' || first == '#' || first == '@' || first == ':') return false;
  // The unsigned type matters: as signed values, bytes of 0x80 and above would be negative and be
  // refused along with spaces and control characters.
  for (unsigned char c : address)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

bool Device::openUrl(const std::string& address) {
  if (!isWebAddress(address)) {
    if (trace_) trace_("url refused " + address);
    if (logToStderr_) std::fprintf(stderr, "url refused: %s\n", address.c_str());
    return false;
  }
  if (trace_) trace_("url open " + address);
  // The result tells that the address was accepted, not that anything opened: it is true as well
  // when there is no launcher or opening is blocked.
  if (launcher_ && !urlsBlocked_) launcher_(address);
  return true;
}

void Device::launchDesktopOpener(const std::string& address) {
  std::string program = "xdg-open";
  // The address is a single argument and no command line is built from it, so an "&" in it needs
  // no quoting.
  char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
  pid_t pid;
  // posix_spawnp returns an error number rather than -1, so only zero means that the child started
  // and pid is set.
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) == 0) {
    // xdg-open hands the address to the browser and exits; reap it off the main thread.
    std::thread([pid] {
      int status;
      waitpid(pid, &status, 0);
    }).detach();
  } else {
    std::fprintf(stderr, "could not start xdg-open for %s\n", address.c_str());
  }
}

}  // namespace engine
