// Opening a result overlay at the end of a stage: the one place that hides the in-stage controls,
// creates the overlay and reports the stage's end, for the stage controllers and the relay alike.
#pragma once

#include <array>
#include <string>

#include "engine/types.h"

namespace game {

class PlayManager;

// The result overlays' templates.
inline constexpr const char* kStageClearOverlay = "Prefabs/RESULT/StageClear";
inline constexpr const char* kGameOverOverlay = "Prefabs/RESULT/GameOver";
inline constexpr const char* kGameClearOverlay = "Prefabs/RESULT/GameClear";
inline constexpr std::array kResultOverlays = {kStageClearOverlay, kGameOverOverlay, kGameClearOverlay};

// Hides the in-stage controls and creates the overlay TEMPLATE_PATH at POS.
void openOverlay(PlayManager& playManager, const std::string& templatePath, engine::Vec3 pos);

// Unless a result overlay is already shown: openOverlay, then the progression event for STAGE_NAME (Complete when CLEARED, else Fail) and,
// with INTERSTITIAL, the request for an interstitial.
void openResultOverlay(PlayManager& playManager, const std::string& templatePath, engine::Vec3 pos,
                       const std::string& stageName, bool cleared, bool interstitial);

}  // namespace game
