/*
 * Registers one drop rule and the tap handlers of a stage. A loss opens its overlay at once, while
 * a win goes through startClearOutcome, which invokes Stageclrar by name with 1.8; that string has
 * to keep the spelling that bind() registers.
 */
#include "stages/stagememo.h"

#include "game/result_overlay.h"

namespace stages {

Stagememo::Stagememo() : StageController("") {
  dropRules({
      {"ohuda", "drop1", always, run(&Stagememo::ohudaPoint), true},
  });
}

void Stagememo::Tappen() { pickup(nullptr, Removal::Keep, &penok, "pen", Remember::Yes); }

void Stagememo::Tapkami() { pickup(nullptr, Removal::Keep, &kamiok, "kami"); }

// A tap that loses: straight to the game-over overlay.
void Stagememo::TapOver() { plainOverlay(game::kGameOverOverlay); }

void Stagememo::startClearOutcome() { invoke("Stageclrar", 1.8); }

void Stagememo::Stageclrar() { plainOverlay(game::kStageClearOverlay); }

void Stagememo::bind(engine::ClassBinder<Stagememo>& b) {
  b.method("Tappen", &Stagememo::Tappen)
      .method("Tapkami", &Stagememo::Tapkami)
      .method("TapOver", &Stagememo::TapOver)
      .method("Stageclrar", &Stagememo::Stageclrar);
}

}  // namespace stages
