#include "stages/stage002.h"

namespace stages {

Stage002::Stage002() : StageController("Stage2") {
  dropRules({
      {"ohuda", "drop1", always, run(&Stage002::ohudaPoint), true},
  });
}

void Stage002::tap1event() { tap1->setActive(true); }

void Stage002::Tappen() { pickup(item002, Removal::Destroy, &penok, "pen", Remember::Yes); }

// The stack stays in the room, so only the flag keeps a second sheet from being taken.
void Stage002::Tapkami() {
  if (kamiok || kamiget) return;
  kamiget = true;
  pickup(nullptr, Removal::Keep, &kamiok, "kami");
}

void Stage002::GAMEOVERanimon() { startOutcome({taku01, anim1}, anim2); }

void Stage002::startClearOutcome() { startOutcome({taku01, anim1}, anim3); }

void Stage002::bind(engine::ClassBinder<Stage002>& b) {
  bindCommon(b);
  b.field("item002", &Stage002::item002)
      .field("tap1", &Stage002::tap1)
      .field("taku01", &Stage002::taku01)
      .field("anim1", &Stage002::anim1)
      .field("anim2", &Stage002::anim2)
      .field("anim3", &Stage002::anim3)
      .method("tap1event", &Stage002::tap1event)
      .method("Tappen", &Stage002::Tappen)
      .method("Tapkami", &Stage002::Tapkami)
      .method("GAMEOVERanimon", &Stage002::GAMEOVERanimon)
      .method("GAMEOver", &Stage002::GAMEOVER)
      .method("Stageclrar", &Stage002::Stageclrar);
}

}  // namespace stages
