#include "game/result_overlay.h"

#include "engine/engine.h"
#include "engine/loader.h"
#include "game/play_manager.h"
#include "services/ad_manager.h"
#include "services/analytics_manager.h"

namespace game {

void openOverlay(PlayManager& playManager, const std::string& templatePath, engine::Vec3 pos) {
  playManager.engine().recorder().end();  // the room is over: a clear or a game over is not resumed
  playManager.StageUIButtonOFF();
  playManager.engine().instantiate(templatePath, pos);
}

// A stage has one outcome: a second one (a trap tapped again while the first plays out) opens no
// overlay over the first and reports nothing.
static bool resultShown(const engine::Engine& engine) {
  for (const char* overlay : kResultOverlays)
    if (engine.findLive(engine::instanceName(overlay))) return true;
  return false;
}

void openResultOverlay(PlayManager& playManager, const std::string& templatePath, engine::Vec3 pos,
                       const std::string& stageName, bool cleared, bool interstitial) {
  if (resultShown(playManager.engine())) return;
  openOverlay(playManager, templatePath, pos);
  auto status = cleared ? services::ProgressionStatus::Complete : services::ProgressionStatus::Fail;
  services::AnalyticsManager::Instance->ProgressionEvent(status, stageName);
  if (interstitial) services::AdManager::Instance->ShowInterstitial();
}

}  // namespace game
