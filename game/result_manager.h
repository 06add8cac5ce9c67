// The buttons of the result overlays: retry, next stage and back to the stage select. The overlay
// that the handler belongs to is found by its instance name on the first frame.
#pragma once

#include "engine/class_registry.h"
#include "engine/component.h"

namespace game {

class PlayManager;

class ResultManager : public engine::Component {
 public:
  PlayManager* playManager = nullptr;
  engine::GameObject* gameoverOBJ = nullptr;    // "GameOver(Clone)", when that is the overlay
  engine::GameObject* clearoOBJ = nullptr;      // "StageClear(Clone)", when that is the overlay
  engine::GameObject* gameclearoOBJ = nullptr;  // "GameClear(Clone)", found when it is left

  void start() override;

  void OverRetryStage();
  void OverStageSelect();
  void ClearNextStage();
  void ClearRetryStage();
  void ClearStageSelect();
  void GameClearStageSelect();

  static void bind(engine::ClassBinder<ResultManager>& b);

 private:
  // Destroys OVERLAY when this overlay found it (a handler on the wrong overlay has nothing to close).
  void close(engine::GameObject* ResultManager::*overlay);
};

}  // namespace game
