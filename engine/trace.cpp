#include "engine/trace.h"

#include <cerrno>
#include <cstring>

namespace engine {

Trace::~Trace() {
  if (ownsOut_ && out_) std::fclose(out_);
}

std::string Trace::close() {
  if (out_) {
    int error = std::fflush(out_);
    if (ownsOut_ && std::fclose(out_) != 0) error = EOF;
    if (error != 0 && failed_.empty()) failed_ = "cannot write the trace to " + target_ + ": " + std::strerror(errno);
    out_ = nullptr;
  }
  return failed_;
}

bool Trace::open(const std::string& target) {
  target_ = target == "-" ? "standard output" : target;
  if (target == "-") {
    out_ = stdout;
    ownsOut_ = false;
    return true;
  }
  out_ = std::fopen(target.c_str(), "w");
  ownsOut_ = out_ != nullptr;
  if (!out_) failed_ = "cannot write the trace to " + target_ + ": " + std::strerror(errno);
  return out_ != nullptr;
}

void Trace::write(const std::string& text) {
  if (paused_) return;
  lines_.push_back(text);
  // Flushed at every line: a killed run still leaves every line written so far.
  if (out_ && (std::fprintf(out_, "%ld %s\n", frame_, text.c_str()) < 0 || std::fflush(out_) != 0)) {
    failed_ = "cannot write the trace to " + target_ + ": " + std::strerror(errno);
    if (ownsOut_) std::fclose(out_);
    out_ = nullptr;  // a later line must not follow a cut one
  }
  if (listener_) listener_(text);
}

}  // namespace engine
