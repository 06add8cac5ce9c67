/*
 * Passes the component's own engine to the static SDK initialiser.
 */
#include "services/social_sdk_manager.h"

#include "services/social_sdk.h"

namespace services {

void SocialSdkManager::start() { SocialSdk::init(engine()); }

}  // namespace services
