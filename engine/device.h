// Device and application services: the system language, the application's version, the platform
// log, and opening a web address in the desktop's browser.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Device {
 public:
  // The device language as a code ("ja", "en", "zh-Hans", "zh-Hant", "fr", ...).
  const std::string& language() const { return language_; }
  void setLanguage(std::string code) { language_ = std::move(code); }
  // Reads the language from LANGUAGE, LC_ALL, LC_MESSAGES or LANG; "en" when none is set.
  static std::string languageFromEnvironment();
  // Turns a locale name ("ja_JP.UTF-8", "zh_CN", "zh_TW") into a language code.
  static std::string languageFromLocale(const std::string& locale);

  // The application's version string, from the build.
  static std::string version();

  // Writes TEXT to the platform log: standard error and the trace ("log TEXT").
  void log(const std::string& text);
  void setLogToStderr(bool on) { logToStderr_ = on; }
  // Writes TEXT to the platform log and to standard error even where the log goes to the trace only:
  // for what the user must hear of (progress that is not saved).
  void warn(const std::string& text);

  // Opens ADDRESS when it is an http or https address; anything else is refused and logged.
  // Returns true when the address was handed to the opener.
  bool openUrl(const std::string& address);
  // True for a well-formed http:// or https:// address with a host and no spaces or control characters.
  static bool isWebAddress(const std::string& address);
  // Sets what opens an accepted address (default: nothing, as in headless runs).
  void setUrlLauncher(std::function<void(const std::string&)> launcher) { launcher_ = std::move(launcher); }
  // Starts the desktop's opener (xdg-open) with ADDRESS as its one argument; no shell is involved.
  static void launchDesktopOpener(const std::string& address);

  void setTraceSink(std::function<void(const std::string&)> sink) { trace_ = std::move(sink); }
  // While BLOCKED, openUrl opens nothing (a room played back at start: its links were opened then).
  void setUrlsBlocked(bool blocked) { urlsBlocked_ = blocked; }

 private:
  std::string language_ = "en";
  bool logToStderr_ = true;
  bool urlsBlocked_ = false;
  std::function<void(const std::string&)> launcher_;
  std::function<void(const std::string&)> trace_;
};

}  // namespace engine
