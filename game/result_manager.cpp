/*
 * Answers the buttons of the result overlays: each handler first removes its overlay through
 * close(), then passes the choice to PlayManager. That order matters, because close() also makes
 * sure playManager has been found.
 */
#include "game/result_manager.h"

#include "engine/engine.h"
#include "engine/loader.h"
#include "game/play_manager.h"
#include "game/result_overlay.h"
#include "game/stage_catalogue.h"
#include "services/ad_manager.h"
#include "services/analytics_manager.h"

namespace game {

void ResultManager::start() {
  playManager = find("PlayManager").get<PlayManager>();
  // An overlay that is not present leaves its pointer null, which close() skips.
  gameoverOBJ = tryFind(engine::instanceName(kGameOverOverlay));
  clearoOBJ = tryFind(engine::instanceName(kStageClearOverlay));
}

// Takes the member rather than its value, because start() may fill that member inside this call; a
// value passed in would still be the old null.
void ResultManager::close(engine::GameObject* ResultManager::*overlay) {
  // A tap can arrive between the frame that created the overlay and the overlay's first frame.
  if (!playManager) start();
  if (this->*overlay) destroy(*(this->*overlay));
}

void ResultManager::OverRetryStage() {
  close(&ResultManager::gameoverOBJ);
  playManager->retrystage();
}

void ResultManager::OverStageSelect() {
  close(&ResultManager::gameoverOBJ);
  playManager->stageselect();
}

void ResultManager::ClearNextStage() {
  close(&ResultManager::clearoOBJ);
  playManager->nextstage();
  // Sent after nextstage(), so it names the new stage: clearing stage 4 reports the start of stage
  // 5.
  services::AnalyticsManager::Instance->ProgressionEvent(
      services::ProgressionStatus::Start, game::stageInfo(playManager->stageno).progressionName);
}

void ResultManager::ClearRetryStage() {
  close(&ResultManager::clearoOBJ);
  playManager->retrystage();
}

void ResultManager::ClearStageSelect() {
  close(&ResultManager::clearoOBJ);
  playManager->stageselect();
}

void ResultManager::GameClearStageSelect() {
  services::AdManager::Instance->ShowBanner();
  // start() does not look for this overlay, so it is found here, just before closing.
  gameclearoOBJ = tryFind(engine::instanceName(kGameClearOverlay));
  close(&ResultManager::gameclearoOBJ);
  playManager->stageselect();
}

void ResultManager::bind(engine::ClassBinder<ResultManager>& b) {
  b.method("OverRetryStage", &ResultManager::OverRetryStage)
      .method("OverStageSelect", &ResultManager::OverStageSelect)
      .method("ClearNextStage", &ResultManager::ClearNextStage)
      .method("ClearRetryStage", &ResultManager::ClearRetryStage)
      .method("ClearStageSelect", &ResultManager::ClearStageSelect)
      .method("GameClearStageSelect", &ResultManager::GameClearStageSelect);
}

}  // namespace game
