// The preferences store: integers by string key, kept in one JSON file in the data directory.
// Every write replaces the file atomically (a temporary file of its own, flush, rename), so a crash
// never leaves a half-written store. A file that cannot be read (or is no regular file) is moved
// aside, never overwritten; temporary files left by interrupted saves are removed when the store opens.
// Only the copy of the game that holds the data folder's lock opens the store for saving.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

class Preferences {
 public:
  // Opens the store in DATA_DIR ("" keeps it in memory only). Problems go to REPORT. With NO_SAVING
  // (why this copy must not write there) the store is read but never written, moved or cleaned up.
  void open(const std::string& dataDir, std::function<void(const std::string&)> report = {},
            const std::string& noSaving = "");
  // Reads KEY; a missing key reads 0.
  int getInt(const std::string& key) const;
  bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
  // Stores KEY = VALUE and writes the file.
  void setInt(const std::string& key, int value);
  // Stores without a trace line (used for values given on the command line).
  void seed(const std::string& key, int value);
  // Removes every key and writes the file.
  void deleteAll();
  // Called after every setInt and deleteAll with the trace text ("prefs set clear 3").
  void setListener(std::function<void(const std::string&)> l) { listener_ = std::move(l); }
  const std::map<std::string, int>& values() const { return values_; }
  // The store's file ("" when kept in memory).
  const std::string& file() const { return file_; }
  // Why a change of this run is not in the file ("" while every change was saved).
  const std::string& unsaved() const { return unsaved_; }

 private:
  void save();
  void keepDamaged(const std::string& why);
  std::string file_;
  bool writable_ = true;
  std::string notWritable_;  // why the file is not written this run
  std::string unsaved_;
  std::map<std::string, int> values_;
  std::function<void(const std::string&)> report_;
  std::function<void(const std::string&)> listener_;
};

}  // namespace engine
