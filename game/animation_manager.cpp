#include "game/animation_manager.h"

#include "engine/object.h"
#include "game/front_end.h"

namespace game {

void AnimationManager::start() { frontEnd = find("PlayManager").get<FrontEnd>(); }

void AnimationManager::openingend() {
  // A skip pressed before this component's first frame comes here before start().
  if (!frontEnd) start();
  frontEnd->OpeningDEL();
}

void AnimationManager::bind(engine::ClassBinder<AnimationManager>& b) {
  b.method("openingend", &AnimationManager::openingend);
}

}  // namespace game
