/*
 * Each connect rereads and checks all the service settings, so a bad value under any key, even an
 * ad unit's, throws before the SDK is reached.
 */
#include "services/attribution_manager.h"

#include "engine/engine.h"
#include "services/attribution_sdk.h"
#include "services/service_config.h"

namespace services {

void AttributionManager::start() { connect(); }

void AttributionManager::onApplicationPause(bool paused) {
  if (!paused) connect();
}

void AttributionManager::connect() {
  const std::string key = readServiceConfig(engine().assets()).attributionApiKey;
  AttributionSdk::getInstance(engine(), key).connect();
}

}  // namespace services
