// Settings of the front end, read from the asset "Config/frontend": the maker's privacy-policy
// address, opened in the browser from the privacy panel.
#pragma once

#include <string>

namespace engine {
class Assets;
}

namespace game {

struct FrontConfig {
  std::string privacyPolicyUrl;
};

inline constexpr const char* kFrontConfigPath = "Config/frontend";

// Reads the settings; a missing or non-text value is an EngineError naming its key. The address is
// not checked here: the device refuses to open anything but an http or https address.
FrontConfig readFrontConfig(engine::Assets& assets);

}  // namespace game
