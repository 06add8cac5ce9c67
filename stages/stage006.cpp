/*
 * Runs the barrel puzzle around one flag, isiset. Dropping the stone sets it and plays a timed
 * scene, after which isi2() hands the room back with anim6 in place of anim1. The flag then turns
 * off both the lid tap and the paper's drop rule, and nothing here clears it again.
 */
#include "stages/stage006.h"


namespace stages {

Stage006::Stage006() : StageController(6) {
  dropRules({
      {"ohuda", "drop1", always, placeTalisman([this] {
         startOutcome({taku, anim6}, anim4);
       }),
       true},
      {"isi", "drop1", always, run(&Stage006::dropisi), true},
      // Once the stone holds the lid, the paper finds no rule and goes back to the bar.
      {"kami", "drop1", [this] { return !isiset; }, run(&Stage006::dropGameover2), true},
  });
}

void Stage006::TAPGameover1() {
  if (isiset) return;  // the stone is too heavy: the lid does not move
  startOutcome({taku, anim1}, anim2);
  anim6->setActive(false);
}

void Stage006::dropisi() {
  lockControls();
  isiset = true;
  setActive({taku, anim1}, false);
  anim5->setActive(true);
  invoke("isi2", kStoneSeconds);
}

// Second half of dropisi(). anim1 stays hidden: anim6 is the resting scene from here on.
void Stage006::isi2() {
  unlockControls();
  setActive({anim6, taku}, true);
  anim5->setActive(false);
}

// Makes no check of isiset itself; the drop rule's condition does that before calling it.
void Stage006::dropGameover2() {
  startOutcome({taku, anim1}, anim3);
  anim6->setActive(false);
}

void Stage006::bind(engine::ClassBinder<Stage006>& b) {
  using S = Stage006;
  b.fields("pen", &S::pen, "kami", &S::kami, "isi", &S::isi, "lokka", &S::lokka, "gomibako", &S::gomibako,
           "taku", &S::taku, "anim1", &S::anim1, "anim6", &S::anim6, "anim2", &S::anim2, "anim3", &S::anim3,
           "anim4", &S::anim4, "anim5", &S::anim5)
      .method("Tappen", [](S& s) { s.pickup(s.pen, Removal::Destroy, &s.penok, "pen", Remember::Yes); })
      .method("Tapkami", [](S& s) { s.pickup(s.kami, Removal::Destroy, &s.kamiok, "kami"); })
      .method("Tapisi", [](S& s) { s.pickup(s.isi, Removal::Destroy, nullptr, "isi", Remember::Yes); })
      .method("Taplokka", [](S& s) { s.lokka->setActive(true); })
      .method("Tapgomi", [](S& s) { s.gomibako->setActive(true); })
      .method("TAPGameover1", &S::TAPGameover1)
      .method("dropisi", &S::dropisi)
      .method("isi2", &S::isi2)
      .method("dropGameover2", &S::dropGameover2);
}

}  // namespace stages
