/*
 * Moves the stage on through a book: Taphon takes it from the statue and opens its dialog, and
 * dropping hon4 on point1 runs drophon, which brings in the ghost's scenes. penGET and kamiGET
 * collect the two items, and the talisman leads to the sealed outcome on drop1 or the lost one on
 * point2.
 */
#include "stages/stage020.h"

#include "items/ui_manager.h"

namespace stages {

Stage020::Stage020() : StageController(20) {
  dropRules({
      {"ohuda", "drop1", always, placeTalisman([this] {
         startOutcome({taku, anim5}, anim6);
       }),
       true},
      {"ohuda", "point2", always, run(&Stage020::Gameover2), true},
      {"ohuda", {}, always, {}, false},
      {"hon4", "point1", always, run(&Stage020::drophon), true},
  });
}

void Stage020::Taphon() {
  destroy(*ITEMhon);
  nino->setActive(false);
  ONnino->setActive(true);
  // hon4 is also the item name that the drop rule on point1 accepts.
  uiManager->OpenDialog("hon4");
  rememberDialogPanel();
}

// The children drop pen and paper while the ghost's scene still holds the controls: take them back.
void Stage020::penGET() {
  unlockControls();
  pickup(pen, Removal::Destroy, &penok, "pen", Remember::Yes);
}

// Unlocks for itself as well, so the pen and the paper can be taken in either order.
void Stage020::kamiGET() {
  unlockControls();
  pickup(kami, Removal::Destroy, &kamiok, "kami", Remember::Yes);
}

void Stage020::Gameover2() {
  startOutcome({taku}, anim3);
  anim4->setActive(false);
}

void Stage020::drophon() {
  startOutcome({ONnino, anim1}, anim4);
  // startOutcome takes a single scene, so anim5 is switched on separately to run beside anim4.
  anim5->setActive(true);
  setActive({natu, hana}, false);
}

void Stage020::bind(engine::ClassBinder<Stage020>& b) {
  using S = Stage020;
  b.fields("ITEMhon", &S::ITEMhon, "nino", &S::nino, "ONnino", &S::ONnino, "tanahuta", &S::tanahuta,
           "kotanahuta", &S::kotanahuta, "pen", &S::pen, "kami", &S::kami, "taku", &S::taku, "hana", &S::hana,
           "natu", &S::natu, "anim1", &S::anim1, "anim2", &S::anim2, "anim3", &S::anim3, "anim4", &S::anim4,
           "anim5", &S::anim5, "anim6", &S::anim6)
      .method("TAPtanahuta", [](S& s) { s.tanahuta->setActive(true); })
      .method("TAPhontanahuta", [](S& s) { s.kotanahuta->setActive(false); })
      .method("Taphon", &S::Taphon)
      .method("penGET", &S::penGET)
      .method("kamiGET", &S::kamiGET)
      .method("TAPGameover1",
              [](S& s) {
                s.startOutcome({s.taku, s.anim1}, s.anim2);
              })
      .method("Gameover2", &S::Gameover2)
      .method("drophon", &S::drophon)
      .method("takuOn", [](S& s) { s.restore(s.taku); });
}

}  // namespace stages
