#include "engine/preferences.h"

#include <chrono>
#include <climits>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/files.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// Reads the store's JSON into VALUES; false when any part of it is damaged.
bool readValues(const std::string& text, std::map<std::string, int>& values) {
  // The parser stops quietly at a NUL byte, so bytes after one would pass unseen; JSON never holds one.
  if (text.find('\0') != std::string::npos) return false;
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);  // trailing bytes fail the parse
  if (!doc.is_object()) return false;
  bool whole = true;
  for (auto& [key, value] : doc.items()) {
    // Unsigned and signed integers are told apart: a huge unsigned one must not wrap to a negative.
    if (value.is_number_unsigned() && value.get<unsigned long long>() <= INT_MAX)
      values[key] = static_cast<int>(value.get<unsigned long long>());
    else if (value.is_number_integer() && !value.is_number_unsigned() && value.get<long long>() >= INT_MIN &&
             value.get<long long>() <= INT_MAX)
      values[key] = static_cast<int>(value.get<long long>());
    else
      whole = false;
  }
  return whole;
}

}  // namespace

void Preferences::open(const std::string& dataDir, std::function<void(const std::string&)> report) {
  report_ = std::move(report);
  values_.clear();
  writable_ = true;
  if (dataDir.empty()) {
    file_.clear();
    return;
  }
  file_ = (fs::path(dataDir) / "prefs.json").string();
  std::error_code ec;
  fs::remove(file_ + ".tmp", ec);  // left by a save that was interrupted before its rename
  // A dangling link or a file without read permission exists: it is not a first start.
  if (!fs::exists(fs::symlink_status(file_, ec))) return;
  std::string text, why;
  if (!readWholeFile(file_, text, why)) {
    moveAside(" (" + why + ")");
    return;
  }
  if (!readValues(text, values_)) moveAside("");
}

// Keeps the unreadable store for whoever wants to look at it; the game starts with what could be read.
// Where it cannot be moved, nothing is written over it: this run's progress stays in memory.
void Preferences::moveAside(const std::string& why) {
  auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
  std::string base = file_ + ".damaged-" + std::to_string(stamp), aside = base;
  std::error_code ec;
  for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n)
    aside = base + "-" + std::to_string(n);  // rename would replace it
  ec.clear();
  fs::rename(file_, aside, ec);
  if (ec) writable_ = false;
  if (report_)
    report_("preferences file " + file_ + " could not be read" + why +
            (ec ? " and could not be moved aside (" + ec.message() + "); progress is not saved this time"
                : "; kept as " + aside));
}

int Preferences::getInt(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

void Preferences::setInt(const std::string& key, int value) {
  values_[key] = value;
  save();
  if (listener_) listener_("prefs set " + key + " " + std::to_string(value));
}

void Preferences::seed(const std::string& key, int value) {
  values_[key] = value;
  save();
}

void Preferences::deleteAll() {
  values_.clear();
  save();
  if (listener_) listener_("prefs deleteall");
}

void Preferences::save() {
  if (file_.empty() || !writable_) return;
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [key, value] : values_) doc[key] = value;
  std::string text = doc.dump(1) + "\n";
  bool ok = writeFileAtomically(file_, text);
  if (!ok && report_) report_("preferences could not be written to " + file_);
}

}  // namespace engine
