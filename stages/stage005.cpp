#include "stages/stage005.h"

namespace stages {

Stage005::Stage005() : StageController(5) {
  auto girlTakesTheHat = [this] { startOutcome({taku, hana, anim1}, anim3); };
  dropRules({
      {"ohudahat", "drop1", always, placeTalisman([this] {
         startOutcome({taku, anim1}, anim4);
       }),
       true},
      {"ohudahat", "drop2", always, girlTakesTheHat, true},
      {"hat", "drop2", always, girlTakesTheHat, true},
      {"ohuda", "drop1", always, run(&Stage005::TAPGameover1), true},
  });
  // The talisman is an ingredient of the second row; that row waits for the talisman's dialog to
  // close, so a hat picked up early joins the talisman as soon as the player takes it.
  combinations({
      {"pen", "kami", "ohuda", &penok, &kamiok, {}, [this] { ohudaok = true; }},
      {"ohuda", "hat", "ohudahat", &ohudaok, &hatok, {}, {}},
  });
}

// The lantern's eye, and the plain talisman on the ghost, which shakes it off.
void Stage005::TAPGameover1() { startOutcome({taku, anim1}, anim2); }

void Stage005::bind(engine::ClassBinder<Stage005>& b) {
  using S = Stage005;
  b.fields("pen", &S::pen, "kami", &S::kami, "hat", &S::hat, "tanahuta", &S::tanahuta, "taku", &S::taku,
           "anim1", &S::anim1, "hana", &S::hana, "anim2", &S::anim2, "anim3", &S::anim3, "anim4", &S::anim4)
      .method("Tappen", [](S& s) { s.pickup(s.pen, Removal::Destroy, &s.penok, "pen", Remember::Yes); })
      .method("Tapkami", [](S& s) { s.pickup(s.kami, Removal::Destroy, &s.kamiok, "kami"); })
      .method("Tapnhat", [](S& s) { s.pickup(s.hat, Removal::Destroy, &s.hatok, "hat", Remember::Yes); })
      .method("Taptanahuta", [](S& s) { s.tanahuta->setActive(true); })
      .method("TAPGameover1", &S::TAPGameover1);
}

}  // namespace stages
