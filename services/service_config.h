// Settings of the outside services, read from the asset "Config/services". They are build secrets:
// never shown to the player and never written to a log or the trace (messages name the key only).
#pragma once

#include <string>

namespace engine {
class Assets;
}

namespace services {

struct ServiceConfig {
  std::string adSdkKey;        // 86 letters, digits or underscores
  std::string bannerAdUnitId;  // 16 lowercase hexadecimal digits each
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string attributionApiKey;  // 32 uppercase letters or digits
};

inline constexpr const char* kServiceConfigPath = "Config/services";

// Reads and checks the settings; a missing or malformed value is an EngineError naming its key.
ServiceConfig readServiceConfig(engine::Assets& assets);

}  // namespace services
