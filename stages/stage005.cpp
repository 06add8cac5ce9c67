#include "stages/stage005.h"

namespace stages {

Stage005::Stage005() : StageController("Stage5") {
  dropRules({
      {"ohudahat", "drop1", always, run(&Stage005::ohudaPoint), true},
      {"ohudahat", "drop2", always, run(&Stage005::dropGameover2), true},
      {"hat", "drop2", always, run(&Stage005::dropGameover2), true},
      {"ohuda", "drop1", always, run(&Stage005::TAPGameover1), true},
  });
  // The talisman is an ingredient of the second row; that row waits for the talisman's dialog to
  // close, so a hat picked up early joins the talisman as soon as the player takes it.
  combinations({
      {"pen", "kami", "ohuda", &penok, &kamiok, {}, [this] { ohudaok = true; }},
      {"ohuda", "hat", "ohudahat", &ohudaok, &hatok, {}, {}},
  });
}

void Stage005::Tappen() { pickup(pen, Removal::Destroy, &penok, "pen", Remember::Yes); }

void Stage005::Tapkami() { pickup(kami, Removal::Destroy, &kamiok, "kami"); }

void Stage005::Tapnhat() { pickup(hat, Removal::Destroy, &hatok, "hat", Remember::Yes); }

void Stage005::Taptanahuta() { tanahuta->setActive(true); }

void Stage005::TAPGameover1() { startOutcome({taku, anim1}, anim2); }

void Stage005::dropGameover2() { startOutcome({taku, hana, anim1}, anim3); }

void Stage005::startClearOutcome() { startOutcome({taku, anim1}, anim4); }

void Stage005::bind(engine::ClassBinder<Stage005>& b) {
  bindCommon(b);
  b.field("pen", &Stage005::pen)
      .field("kami", &Stage005::kami)
      .field("hat", &Stage005::hat)
      .field("tanahuta", &Stage005::tanahuta)
      .field("taku", &Stage005::taku)
      .field("anim1", &Stage005::anim1)
      .field("hana", &Stage005::hana)
      .field("anim2", &Stage005::anim2)
      .field("anim3", &Stage005::anim3)
      .field("anim4", &Stage005::anim4)
      .method("Tappen", &Stage005::Tappen)
      .method("Tapkami", &Stage005::Tapkami)
      .method("Tapnhat", &Stage005::Tapnhat)
      .method("Taptanahuta", &Stage005::Taptanahuta)
      .method("TAPGameover1", &Stage005::TAPGameover1)
      .method("GAMEOVER", &Stage005::GAMEOVER)
      .method("Stageclrar", &Stage005::Stageclrar);
}

}  // namespace stages
