// Sits on the opening animation: the clip's last event, openingend, hands over to the play controller.
#pragma once

#include "engine/class_registry.h"
#include "engine/component.h"

namespace game {

class PlayManager;

class AnimationManager : public engine::Component {
 public:
  PlayManager* playManager = nullptr;  // found by name on the first frame

  void start() override;
  // The opening's end (also its skip button): PlayManager.OpeningDEL.
  void openingend();
  static void bind(engine::ClassBinder<AnimationManager>& b);
};

}  // namespace game
