/*
 * Sets up stage 3 mostly as rules: the constructor registers what each talisman does on drop1 and
 * how items combine, and bind() exposes the taps that open lids and take items. Pickups raise
 * flags such as nisepenok, which the combinations are given by address. The three endings call
 * startOutcome with the same resting objects and a different animation each.
 */
#include "stages/stage003.h"

namespace stages {

Stage003::Stage003() : StageController(3) {
  dropRules({
      {"ohuda", "drop1", always, placeTalisman([this] {
         startOutcome({taku01, anim1, hana}, anim4);
       }),
       true},
      {"niseohuda", "drop1", always,
       [this] {
         startOutcome({hana, taku01, anim1}, anim3);
       },
       true},
  });
  // Passing addresses lets the combinations see flags that change after the constructor has run.
  combinations(talismanOrFake(&nisepenok, &itemok));
}

// The paper stack stays in its box; the flag keeps a second sheet from being taken.
void Stage003::Tapkami() {
  if (kamiget) return;
  kamiget = true;
  pickup(nullptr, Removal::Keep, &kamiok, "kami");
}

void Stage003::bind(engine::ClassBinder<Stage003>& b) {
  using S = Stage003;
  b.fields("item002", &S::item002, "item004", &S::item004, "huta1", &S::huta1, "huta2", &S::huta2, "huta3",
           &S::huta3, "taku01", &S::taku01, "anim1", &S::anim1, "hana", &S::hana, "anim2", &S::anim2, "anim3",
           &S::anim3, "anim4", &S::anim4)
      .method("Tappen", [](S& s) { s.pickup(s.item002, Removal::Destroy, &s.penok, "pen", Remember::Yes); })
      .method("Tapnisepen",
              [](S& s) { s.pickup(s.item004, Removal::Destroy, &s.nisepenok, "nisepen", Remember::Yes); })
      .method("Tapkami", &S::Tapkami)
      .method("Taphuta1", [](S& s) { s.huta1->setActive(false); })
      .method("Taphuta2", [](S& s) { s.huta2->setActive(false); })
      .method("Taphuta3", [](S& s) { s.huta3->setActive(false); })
      .method("TAPGameover1", [](S& s) {
        s.startOutcome({s.taku01, s.anim1, s.hana}, s.anim2);
      });
}

}  // namespace stages
