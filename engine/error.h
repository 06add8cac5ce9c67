// The engine's one error type: a fault of an asset, a scene or a call by name, with a message that
// names what was wrong (file, object, component, method).
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class EngineError : public std::runtime_error {
 public:
  explicit EngineError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
