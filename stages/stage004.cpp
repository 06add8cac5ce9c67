#include "stages/stage004.h"

namespace stages {

Stage004::Stage004() : StageController("Stage4") {
  dropRules({
      {"ohuda", "drop1", always, run(&Stage004::ohudaPoint), true},
      {"niseohuda", "drop1", always, run(&Stage004::dropGameover2), true},
  });
  combinations(talismanOrFake(&nisepenok, &itemok));
}

void Stage004::Tappen() { pickup(pen, Removal::Destroy, &penok, "pen", Remember::Yes); }

void Stage004::Tapkami() { pickup(kami, Removal::Destroy, &kamiok, "kami"); }

void Stage004::Tapnisepen() { pickup(nisepen, Removal::Destroy, &nisepenok, "nisepen", Remember::Yes); }

// The closed can and locker stay under their opened pictures, so later taps land here again.
void Stage004::Tapgomihuta() {
  if (gomihutaON) return;
  gomihutaON = true;
  gomihuta->setActive(true);
}

void Stage004::Tapsoujilokkahuta() {
  if (soujilokkahutaON) return;
  soujilokkahutaON = true;
  soujilokkahuta->setActive(true);
}

void Stage004::Tapkodanahuta() { kodanahuta->setActive(false); }

void Stage004::TAPGameover1() { startOutcome({taku01, anim1}, anim2); }

void Stage004::dropGameover2() { startOutcome({taku01, anim1}, anim3); }

void Stage004::startClearOutcome() { startOutcome({taku01, anim1}, anim4); }

void Stage004::bind(engine::ClassBinder<Stage004>& b) {
  bindCommon(b);
  b.field("pen", &Stage004::pen)
      .field("kami", &Stage004::kami)
      .field("nisepen", &Stage004::nisepen)
      .field("gomihuta", &Stage004::gomihuta)
      .field("soujilokkahuta", &Stage004::soujilokkahuta)
      .field("kodanahuta", &Stage004::kodanahuta)
      .field("taku01", &Stage004::taku01)
      .field("anim1", &Stage004::anim1)
      .field("anim2", &Stage004::anim2)
      .field("anim3", &Stage004::anim3)
      .field("anim4", &Stage004::anim4)
      .method("Tappen", &Stage004::Tappen)
      .method("Tapkami", &Stage004::Tapkami)
      .method("Tapnisepen", &Stage004::Tapnisepen)
      .method("Tapgomihuta", &Stage004::Tapgomihuta)
      .method("Tapsoujilokkahuta", &Stage004::Tapsoujilokkahuta)
      .method("Tapkodanahuta", &Stage004::Tapkodanahuta)
      .method("TAPGameover1", &Stage004::TAPGameover1)
      .method("GAMEOVER", &Stage004::GAMEOVER)
      .method("Stageclrar", &Stage004::Stageclrar);
}

}  // namespace stages
