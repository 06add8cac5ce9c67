#include "engine/trace.h"

namespace engine {

Trace::~Trace() {
  if (ownsOut_ && out_) std::fclose(out_);
}

bool Trace::open(const std::string& target) {
  if (target == "-") {
    out_ = stdout;
    ownsOut_ = false;
    return true;
  }
  out_ = std::fopen(target.c_str(), "w");
  ownsOut_ = out_ != nullptr;
  return out_ != nullptr;
}

void Trace::write(const std::string& text) {
  if (paused_) return;
  lines_.push_back(text);
  if (out_) {
    std::fprintf(out_, "%ld %s\n", frame_, text.c_str());
    std::fflush(out_);  // a killed run still leaves every line written so far
  }
  if (listener_) listener_(text);
}

}  // namespace engine
