// Install attribution: connects the attribution SDK on the first frame and every time the game
// returns to the foreground.
#pragma once

#include "engine/class_registry.h"
#include "engine/component.h"

namespace services {

class AttributionManager : public engine::Component {
 public:
  void start() override;
  // PAUSED false (back in the foreground) connects again; going to the background does nothing.
  void onApplicationPause(bool paused) override;
  static void bind(engine::ClassBinder<AttributionManager>&) {}

 private:
  void connect();
};

}  // namespace services
