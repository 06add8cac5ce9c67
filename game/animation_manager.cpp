#include "game/animation_manager.h"

#include "engine/object.h"
#include "game/play_manager.h"

namespace game {

void AnimationManager::start() { playManager = find("PlayManager").get<PlayManager>(); }

void AnimationManager::openingend() {
  // A skip pressed before this component's first frame comes here before start().
  if (!playManager) start();
  playManager->OpeningDEL();
}

void AnimationManager::bind(engine::ClassBinder<AnimationManager>& b) {
  b.method("openingend", &AnimationManager::openingend);
}

}  // namespace game
