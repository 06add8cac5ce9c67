#include "stages/stage001.h"

#include "engine/animation.h"
#include "game/play_manager.h"

namespace stages {

Stage001::Stage001() : StageController("Stage1") {
  dropRules({
      {"ohuda", "drop1", always, run(&Stage001::ohudaPoint), true},
  });
}

void Stage001::Tappen() { pickup(pen, Removal::Destroy, &penok, "pen", Remember::Yes); }

void Stage001::Tapkami() { pickup(kami, Removal::Destroy, &kamiok, "kami"); }

void Stage001::startClearOutcome() { anim->play("01anim2"); }

// The only stage that hands the controls back before its overlay.
void Stage001::Stageclrar() {
  playManager->StageUIButtonOFF();
  playManager->buttonOn();
  stageClearOverlay();
}

void Stage001::bind(engine::ClassBinder<Stage001>& b) {
  bindCommon(b);
  b.field("pen", &Stage001::pen)
      .field("kami", &Stage001::kami)
      .field("anim", &Stage001::anim)
      .method("Tappen", &Stage001::Tappen)
      .method("Tapkami", &Stage001::Tapkami)
      .method("Stageclrar", &Stage001::Stageclrar);
}

}  // namespace stages
