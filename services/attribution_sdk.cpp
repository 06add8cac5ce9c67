/*
 * Each instance is a new value holding the engine's address, so the engine must outlive it.
 */
#include "services/attribution_sdk.h"

#include "engine/engine.h"

namespace services {

AttributionSdk AttributionSdk::getInstance(engine::Engine& engine, const std::string& apiKey) {
  return AttributionSdk(engine, apiKey);
}

void AttributionSdk::connect() { engine_->trace().write("attribution connect"); }

}  // namespace services
