// The step of a routine that waits for a condition and then acts once. The first step runs inside
// the call that starts the routine; after that the engine resumes it once per frame, starting with
// the frame after the call, so a request that had to wait goes out on a later frame.
#pragma once

#include <functional>


namespace services {

inline std::function<bool()> waitingStep(std::function<bool()> ready, std::function<void()> action) {
  return [ready = std::move(ready), action = std::move(action)]() {
    if (!ready()) return false;
    action();
    return true;
  };
}

}  // namespace services
