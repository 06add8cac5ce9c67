// Every stage of the game, one row each: where its template and hint panel are, the controller class
// its "StageManager" carries, its analytics name, its sheets, its stage-select page and button. The
// play flow, the overlays and the stage-select screen read it here; the rows themselves are the
// stages' (stages/stage_table.cpp), so that nothing in game/ names a stage's class. The last stage
// is its last row. Row 0 is the tutorial, which has no hint panel and sends no events.
#pragma once

#include <span>

#include "engine/class_registry.h"

namespace game {

// Own: the stage's controller answers the overlay events Stageclrar and GAMEOVER itself. None: it does
// not (its outcome animations carry the shared relay GameEndScript, or, the tutorial, it has none).
enum class Overlays { Own, None };

struct StageInfo {
  int number;
  const char* templatePath;     // "Prefabs/0Stage/stage7"
  const char* controller;       // the class on "StageManager": "Stage007"
  const char* progressionName;  // analytics: "Stage7"
  const char* hintPath;         // "Prefabs/HINT/Hint7"; "" for the tutorial
  int sheets;                   // 1, 2 or 3 (the tutorial sets its own)
  int page;                     // the stage-select page (0-4) that holds its button
  const char* selectHandler;    // the stage-select button's handler: "stage7ON"
  Overlays overlays;
  // How the controller class registered under `controller` is made (null: the stage is not built yet).
  const engine::ClassMaker* controllerClass;
};

// The tutorial's row.
const StageInfo& tutorial();
// Stages 1 to lastStage(), in order.
std::span<const StageInfo> allStages();
// The number of the last stage.
int lastStage();
// Row N: the tutorial for 0, a stage for 1 to lastStage(); null for any other number.
const StageInfo* findStage(int n);
// Row N; any number without a row is an EngineError that names it.
const StageInfo& stageInfo(int n);

}  // namespace game
