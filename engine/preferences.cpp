#include "engine/preferences.h"

#include <climits>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/files.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// A store holds a few hundred small integers; anything far larger is not one.
constexpr size_t kMaxStoreBytes = size_t{1} << 20;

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

void Preferences::open(const std::string& dataDir, std::function<void(const std::string&)> report,
                       const std::string& noSaving) {
  report_ = std::move(report);
  values_.clear();
  writable_ = noSaving.empty();
  notWritable_ = noSaving;
  unsaved_.clear();
  if (dataDir.empty()) {
    file_.clear();
    return;
  }
  file_ = (fs::path(dataDir) / "prefs.json").string();
  if (!writable_ && report_) report_(noSaving + ": this copy does not save progress");
  if (writable_) removeLeftoverTemporaries(file_);
  // A dangling link or a file without read permission exists: it is not a first start.
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(file_, ec))) return;
  std::string text, why;
  if (!readWholeFile(file_, text, why, kMaxStoreBytes)) {
    keepDamaged(" (" + why + ")");
    return;
  }
  if (!readValues(text, values_)) keepDamaged("");
}

// Keeps the unreadable store for whoever wants to look at it; the game starts with what could be read.
// Where it cannot be moved, nothing is written over it: this run's progress stays in memory.
void Preferences::keepDamaged(const std::string& why) {
  if (!writable_) {  // another copy's, or one that must not be touched: read what could be read
    if (report_) report_("preferences file " + file_ + " could not be read" + why);
    return;
  }
  std::string failure, aside = engine::moveAside(file_, failure);
  if (aside.empty()) {
    writable_ = false;
    notWritable_ = "the damaged preferences file " + file_ + " could not be moved aside";
  }
  if (report_)
    report_("preferences file " + file_ + " could not be read" + why +
            (aside.empty() ? " and could not be moved aside (" + failure + "); progress is not saved this time"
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
  if (file_.empty()) return;
  if (!writable_) {
    unsaved_ = notWritable_;
    return;
  }
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [key, value] : values_) doc[key] = value;
  std::string text = doc.dump(1) + "\n", why;
  if (writeFileAtomically(file_, text, &why)) {
    unsaved_.clear();  // the file holds every change again
    return;
  }
  // Once per run of failures: a full disk would otherwise repeat it at every change.
  if (unsaved_.empty() && report_)
    report_("preferences could not be written to " + file_ + " (" + why + "); progress is not saved");
  unsaved_ = "the preferences could not be written to " + file_ + " (" + why + ")";
}

}  // namespace engine
