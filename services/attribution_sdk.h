// The install-attribution SDK stand-in: an instance per API key whose connect() is one trace line,
// "attribution connect". The key is kept but never written anywhere.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace services {

class AttributionSdk {
 public:
  // The SDK instance for API_KEY.
  static AttributionSdk getInstance(engine::Engine& engine, const std::string& apiKey);
  void connect();

 private:
  AttributionSdk(engine::Engine& engine, std::string apiKey) : engine_(&engine), apiKey_(std::move(apiKey)) {}
  engine::Engine* engine_;
  std::string apiKey_;
};

}  // namespace services
