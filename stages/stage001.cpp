/*
 * Sets up the stage's single drop rule, its clear sequence and its two pickups. The rule's
 * callback reads anim when the talisman is placed, not in the constructor, where the pointer is
 * still null.
 */
#include "stages/stage001.h"

#include "engine/animation.h"

namespace stages {

Stage001::Stage001() : StageController(1) {
  dropRules({
      {"ohuda", "drop1", always, placeTalisman([this] { anim->play("01anim2"); }), true},
  });
}

// The only stage that hands the controls back before its overlay.
void Stage001::Stageclrar() {
  hideStageControls();
  unlockControls();
  stageClearOverlay();
}

void Stage001::bind(engine::ClassBinder<Stage001>& b) {
  using S = Stage001;
  b.fields("pen", &S::pen, "kami", &S::kami, "anim", &S::anim)
      .method("Tappen", [](S& s) { s.pickup(s.pen, Removal::Destroy, &s.penok, "pen", Remember::Yes); })
      .method("Tapkami", [](S& s) { s.pickup(s.kami, Removal::Destroy, &s.kamiok, "kami"); });
}

}  // namespace stages
