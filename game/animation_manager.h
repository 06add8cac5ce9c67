// Sits on the opening animation: the clip's last event, openingend, hands over to the front end.
#pragma once

#include "engine/class_registry.h"
#include "engine/component.h"

namespace game {

class FrontEnd;

class AnimationManager : public engine::Component {
 public:
  FrontEnd* frontEnd = nullptr;  // on "PlayManager", found on the first frame

  void start() override;
  // The opening's end (also its skip button): FrontEnd.OpeningDEL.
  void openingend();
  static void bind(engine::ClassBinder<AnimationManager>& b);
};

}  // namespace game
