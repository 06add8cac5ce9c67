// The trace: one line per observable event ("<frame> <kind> <fields>"), written to a file or standard
// output and kept in memory so play scripts can check it.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Trace {
 public:
  ~Trace();
  // Opens FILE for writing, or standard output for "-". Returns false when it cannot be opened.
  bool open(const std::string& target);
  // Sets the frame number written at the start of each line.
  void setFrame(long frame) { frame_ = frame; }
  // Writes one line: the frame, then TEXT ("se play SE/tap").
  void write(const std::string& text);
  // Flushes and closes the file; returns why lines were lost ("" when every line was written). A
  // write that fails (a full disk, a device that refuses) stops the writing to the file.
  std::string close();
  // While PAUSED, lines are dropped: what happens then is not seen (a room played back at start).
  void setPaused(bool paused) { paused_ = paused; }
  // Lines written since the start, without the frame number.
  const std::vector<std::string>& lines() const { return lines_; }
  // Called for every line written (after it is stored).
  void setListener(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }

 private:
  long frame_ = 0;
  FILE* out_ = nullptr;
  bool ownsOut_ = false;
  std::string target_;
  std::string failed_;
  bool paused_ = false;
  std::vector<std::string> lines_;
  std::function<void(const std::string&)> listener_;
};

}  // namespace engine
