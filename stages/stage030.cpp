/*
 * Handles a stage with one drop rule: both pickups feed the base's default combination, and
 * dropping the resulting ohuda on drop1 runs ohudaPoint, which swaps in the ending, records the
 * clear and hides the banner.
 */
#include "stages/stage030.h"

#include "game/result_overlay.h"
#include "services/ad_manager.h"

namespace stages {

Stage030::Stage030() : StageController(30) {
  dropRules({
      {"ohuda", "drop1", always, run(&Stage030::ohudaPoint), true},
  });
}

void Stage030::ohudaPoint() {
  anim1->setActive(true);
  setActive({taku, hana}, false);
  lockControls();
  recordClear();
  services::AdManager::Instance->HideBanner();
}

void Stage030::Stageclrar() { plainOverlay(game::kStageClearOverlay); }

// Both pickups pass Remember::Yes: without it dialogPanel would stay null and the pen and paper
// would not combine.
void Stage030::bind(engine::ClassBinder<Stage030>& b) {
  using S = Stage030;
  b.fields("pen", &S::pen, "kami", &S::kami, "anim1", &S::anim1, "taku", &S::taku, "hana", &S::hana)
      .method("penGET", [](S& s) { s.pickup(s.pen, Removal::Deactivate, &s.penok, "pen", Remember::Yes); })
      .method("kamiGET",
              [](S& s) { s.pickup(s.kami, Removal::Deactivate, &s.kamiok, "kami", Remember::Yes); })
      .method("Stageclrar", &S::Stageclrar);
}

}  // namespace stages
