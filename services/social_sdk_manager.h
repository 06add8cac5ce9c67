// Starts the social-network SDK once, on the first frame.
#pragma once

#include "engine/class_registry.h"
#include "engine/component.h"

namespace services {

class SocialSdkManager : public engine::Component {
 public:
  void start() override;
  static void bind(engine::ClassBinder<SocialSdkManager>&) {}
};

}  // namespace services
