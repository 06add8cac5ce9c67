/*
 * Reads one string setting from a JSON asset and throws when it is absent or not a string; an
 * empty string passes.
 */
#include "game/front_config.h"

#include "engine/assets.h"
#include "engine/error.h"

namespace game {

FrontConfig readFrontConfig(engine::Assets& assets) {
  const nlohmann::json& j = assets.json(kFrontConfigPath);
  auto it = j.find("privacyPolicyUrl");
  if (it == j.end() || !it->is_string())
    throw engine::EngineError(std::string(kFrontConfigPath) + ": missing setting privacyPolicyUrl");
  return {it->get<std::string>()};
}

}  // namespace game
