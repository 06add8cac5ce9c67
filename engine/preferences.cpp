#include "engine/preferences.h"

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/files.h"

namespace fs = std::filesystem;

namespace engine {

void Preferences::open(const std::string& dataDir, std::function<void(const std::string&)> report) {
  report_ = std::move(report);
  values_.clear();
  if (dataDir.empty()) {
    file_.clear();
    return;
  }
  file_ = (fs::path(dataDir) / "prefs.json").string();
  std::ifstream in(file_, std::ios::binary);
  if (!in) return;  // a first start: no store yet (a stale prefs.json.tmp from a crash is ignored)
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  bool damaged = !doc.is_object();
  if (!damaged) {
    for (auto& [key, value] : doc.items()) {
      if (value.is_number_integer() && value.get<long long>() >= INT_MIN && value.get<long long>() <= INT_MAX)
        values_[key] = value.get<int>();
      else
        damaged = true;
    }
  }
  if (damaged) {
    // Keep the damaged file for whoever wants to look at it; start with what could be read.
    auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
    std::string base = file_ + ".damaged-" + std::to_string(stamp), aside = base;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);  // rename would replace it
    fs::rename(file_, aside, ec);
    if (report_)
      report_("preferences file " + file_ + " could not be read" +
              (ec ? " (and could not be moved aside: " + ec.message() + ")" : "; kept as " + aside));
  }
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
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [key, value] : values_) doc[key] = value;
  std::string text = doc.dump(1) + "\n";
  bool ok = writeFileAtomically(file_, text);
  if (!ok && report_) report_("preferences could not be written to " + file_);
}

}  // namespace engine
