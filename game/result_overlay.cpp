#include "game/result_overlay.h"

#include "engine/engine.h"
#include "game/play_manager.h"
#include "services/ad_manager.h"
#include "services/analytics_manager.h"

namespace game {

void openOverlay(PlayManager& playManager, const std::string& templatePath, engine::Vec3 pos) {
  playManager.StageUIButtonOFF();
  playManager.engine().instantiate(templatePath, pos);
}

void openResultOverlay(PlayManager& playManager, const std::string& templatePath, engine::Vec3 pos,
                       const std::string& stageName, bool cleared, bool interstitial) {
  openOverlay(playManager, templatePath, pos);
  auto status = cleared ? services::ProgressionStatus::Complete : services::ProgressionStatus::Fail;
  services::AnalyticsManager::Instance->ProgressionEvent(status, stageName);
  if (interstitial) services::AdManager::Instance->ShowInterstitial();
}

}  // namespace game
