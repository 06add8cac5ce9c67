/*
 * Wires a stage that keeps no state of its own: progress lies in which objects are active and
 * which items are in the bar. The drop rules send the talisman to the winning scene and the
 * slingshot to one of two coconut scenes, chosen by the target's tag. The taps are small enough to
 * be bound as lambdas.
 */
#include "stages/stage024.h"

namespace stages {

Stage024::Stage024() : StageController(24) {
  // The slingshot has one rule per coconut and both use it up, so there is a single shot. Only the
  // talisman has a rule for a drop elsewhere, which keeps it in the bar.
  dropRules({
      {"ohuda", "drop1", always, placeTalisman([this] {
         startOutcome({taku, anim1}, anim6);
       }),
       true},
      {"ohuda", {}, always, {}, false},
      {"patinko", "point1", always,
       [this] {
         startOutcome({taku, anim1}, anim3);
         // Both coconuts are taken out of the room for the losing scene, while the "point2" shot
         // below removes just the left one and leaves the right one hanging.
         setActive({yasinomiL, yasinomiR}, false);
       },
       true},
      {"patinko", "point2", always,
       [this] {
         startOutcome({taku, anim1}, anim5);
         yasinomiL->setActive(false);
       },
       true},
  });
}

void Stage024::bind(engine::ClassBinder<Stage024>& b) {
  using S = Stage024;
  b.fields("ITEMpatinko", &S::ITEMpatinko, "openrolla", &S::openrolla, "yasinomiR", &S::yasinomiR,
           "yasinomiL", &S::yasinomiL, "e", &S::e, "pen", &S::pen, "kami", &S::kami, "taku", &S::taku,
           "anim1", &S::anim1, "anim2", &S::anim2, "anim3", &S::anim3, "anim4", &S::anim4, "anim5", &S::anim5,
           "anim6", &S::anim6)
      .method("TAPpatinko",
              [](S& s) { s.pickup(s.ITEMpatinko, Removal::Deactivate, nullptr, "patinko", Remember::Yes); })
      .method("TAProkka", [](S& s) { s.openrolla->setActive(true); })
      // The picture falls while the room stays as it is.
      .method("TAPe", [](S& s) { s.startOutcome({s.e}, s.anim4); })
      .method("penGET", [](S& s) { s.pickup(s.pen, Removal::Deactivate, &s.penok, "pen", Remember::Yes); })
      .method("kamiGET",
              [](S& s) { s.pickup(s.kami, Removal::Deactivate, &s.kamiok, "kami", Remember::Yes); })
      .method("TAPGameover1", [](S& s) {
        // Hides the resting layer and its animation before the losing scene, unlike TAPe, which
        // hides only the picture.
        s.startOutcome({s.taku, s.anim1}, s.anim2);
      });
}

}  // namespace stages
