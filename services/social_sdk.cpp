/*
 * Keeps no state, so each call to init writes another line.
 */
#include "services/social_sdk.h"

#include "engine/engine.h"

namespace services {

void SocialSdk::init(engine::Engine& engine) { engine.trace().write("social init"); }

}  // namespace services
