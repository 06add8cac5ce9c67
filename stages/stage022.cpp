/*
 * Decides what a thrown ball does from two flags, tubo1ON and tubo2ON, which record the pot on the
 * stool. Dropping a pot on the stool sets its flag and shows its standing copy; dropping the ball
 * then picks the matching breaking scene, or the losing one if neither flag is set. Each breaking
 * scene clears its flag, which frees the stool for the other pot.
 */
#include "stages/stage022.h"

namespace stages {

Stage022::Stage022() : StageController(22) {
  // The order of the ball rules matters: both pot checks stand before the unconditional "drop1"
  // rule, which is meant for an empty stool. With tubo2ON set, for example, the first check fails
  // and the second runs tubowari2.
  dropRules({
      {"ohuda", "drop1", always, placeTalisman([this] {
         startOutcome({taku, anim1}, anim6);
       }),
       true},
      {"ohuda", {}, always, {}, false},
      {"boal", "drop1", [this] { return tubo1ON; }, run(&Stage022::tubowari1), true},
      {"boal", "drop1", [this] { return tubo2ON; }, run(&Stage022::tubowari2), true},
      {"boal", "drop1", always, run(&Stage022::Gameover2), true},
      {"boal", {}, always, {}, false},
      {"tubo1", "point1", [this] { return !tubo2ON; },
       [this] {
         // The rule's condition has already made sure that pot 2 is not on the stool, so the two
         // flags are never set together by these drops.
         tubo1ON = true;
         OBJtubo1ON->setActive(true);
       },
       true},
      {"tubo2", "point1", [this] { return !tubo1ON; },
       [this] {
         tubo2ON = true;
         OBJtubo2ON->setActive(true);
       },
       true},
  });
}

void Stage022::TAPboal() {
  // The child is drawn as two objects, with and without the ball, so both are swapped by hand. The
  // pickup is therefore given no object to remove.
  natu2->setActive(true);
  setActive({natu, ITEMboal2}, false);
  pickup(nullptr, Removal::Keep, nullptr, "boal", Remember::Yes);
}

// Hides natu2 as well, because the ball can only be thrown after TAPboal has shown the
// empty-handed child.
void Stage022::Gameover2() { startOutcome({taku, natu2, anim1}, anim3); }

void Stage022::tubowari1() {
  // The flag goes down together with the standing pot; left set, it would keep pot 2 off the stool
  // and send the next ball here again.
  tubo1ON = false;
  startOutcome({OBJtubo1ON, taku, anim1}, anim4);
}

void Stage022::tubowari2() {
  tubo2ON = false;
  startOutcome({OBJtubo2ON, taku, anim1}, anim5);
}

void Stage022::bind(engine::ClassBinder<Stage022>& b) {
  using S = Stage022;
  b.fields("ITEMboal2", &S::ITEMboal2, "natu2", &S::natu2, "tubo1", &S::tubo1, "tubo2", &S::tubo2,
           "OBJtubo1ON", &S::OBJtubo1ON, "OBJtubo2ON", &S::OBJtubo2ON, "pen", &S::pen, "kami", &S::kami,
           "taku", &S::taku, "natu", &S::natu, "anim1", &S::anim1, "anim2", &S::anim2, "anim3", &S::anim3,
           "anim4", &S::anim4, "anim5", &S::anim5, "anim6", &S::anim6)
      .method("TAPboal", &S::TAPboal)
      .method("TAPtubo1", [](S& s) { s.pickup(s.tubo1, Removal::Destroy, nullptr, "tubo1", Remember::Yes); })
      .method("TAPtubo2", [](S& s) { s.pickup(s.tubo2, Removal::Destroy, nullptr, "tubo2", Remember::Yes); })
      .method("penGET", [](S& s) { s.pickup(s.pen, Removal::Deactivate, &s.penok, "pen", Remember::Yes); })
      .method("kamiGET",
              [](S& s) { s.pickup(s.kami, Removal::Deactivate, &s.kamiok, "kami", Remember::Yes); })
      .method("TAPGameover1", [](S& s) {
        s.startOutcome({s.taku, s.anim1}, s.anim2);
      });
}

}  // namespace stages
