/*
 * Collects three fruits and brings the ghost out once they are on the tray. The same three names
 * are listed for drop2, where offer() shows and counts them, and for drop3, where they lose the
 * game. onFrame() watches hurutuSET and swaps the resting scene from anim1 to anim4, which the
 * talisman rule and TAPGameover2() pass to startOutcome().
 */
#include "stages/stage014.h"

#include "engine/sprite_display.h"

namespace stages {

Stage014::Stage014() : StageController(14) {
  const Names fruits{"ringo", "nasi", "banana2"};
  dropRules({
      {"ohuda", "drop1", always, placeTalisman([this] {
         startOutcome({taku, anim4}, anim5);
       }),
       true},
      {fruits, "drop2", always, [this] { offer(droppedItem()); }, true},
      {fruits, "drop3", always, run(&Stage014::TAPGameover1), true},
  });
}

void Stage014::offer(const std::string& fruit) {
  // Any name other than ringo or nasi is taken as the bananas, which is enough because the drop2
  // rule lists just three names. The item banana2 thus shows the object banana.
  engine::GameObject* placed = fruit == "ringo" ? ringo : fruit == "nasi" ? nasi : banana;
  placed->setActive(true);
  // Counts offerings, not kinds, so it relies on each fruit being offered once.
  ++hurutuSET;
}

// The third fruit is noticed on the next frame; 4 keeps the ghost's entrance from running again.
void Stage014::onFrame() {
  if (hurutuSET != 3) return;
  hurutuSET = 4;
  lockControls();
  anim1->setActive(false);
  anim4->setActive(true);
}

void Stage014::TAPnasi() {
  pickup(ITEMnasi, Removal::Deactivate, nullptr, "nasi", Remember::Yes);
  // ITEMnasi and the picture are separate objects: without the new sprite Hana would still be seen
  // holding the pear.
  hana1->setSprite(hana2);
}

// Natsu herself is the button, so she stays tappable after giving the bananas away.
void Stage014::TAPbanana() {
  if (banaON) return;
  pickup(nullptr, Removal::Keep, nullptr, "banana2", Remember::Yes);
  natu1->setSprite(natu2);
  banaON = true;
}

void Stage014::TAPGameover1() { startOutcome({taku, anim1}, anim2); }

void Stage014::TAPGameover2() { startOutcome({taku, hana, anim4}, anim3); }

void Stage014::bind(engine::ClassBinder<Stage014>& b) {
  using S = Stage014;
  b.fields("ITEMpen", &S::ITEMpen, "ITEMkami", &S::ITEMkami, "ITEMringo", &S::ITEMringo, "ITEMnasi",
           &S::ITEMnasi, "ringo", &S::ringo, "nasi", &S::nasi, "banana", &S::banana, "hana1", &S::hana1,
           "natu1", &S::natu1, "hana2", &S::hana2, "natu2", &S::natu2, "opentana", &S::opentana, "taku",
           &S::taku, "hana", &S::hana, "anim1", &S::anim1, "anim4", &S::anim4, "anim2", &S::anim2, "anim3",
           &S::anim3, "anim5", &S::anim5)
      .method("penGET",
              [](S& s) { s.pickup(s.ITEMpen, Removal::Deactivate, &s.penok, "pen", Remember::Yes); })
      .method("kamiGET",
              [](S& s) { s.pickup(s.ITEMkami, Removal::Deactivate, &s.kamiok, "kami", Remember::Yes); })
      .method("TAPringo",
              [](S& s) { s.pickup(s.ITEMringo, Removal::Deactivate, nullptr, "ringo", Remember::Yes); })
      .method("TAPnasi", &S::TAPnasi)
      .method("TAPbanana", &S::TAPbanana)
      .method("TAPtana", [](S& s) { s.opentana->setActive(true); })
      .method("TAPGameover1", &S::TAPGameover1)
      .method("TAPGameover2", &S::TAPGameover2);
}

}  // namespace stages
