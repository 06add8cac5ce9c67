// The social-network SDK stand-in: initialising it is one trace line, "social init".
#pragma once

namespace engine {
class Engine;
}

namespace services {

class SocialSdk {
 public:
  // Starts the SDK with no completion, hide or authentication handlers.
  static void init(engine::Engine& engine);
};

}  // namespace services
