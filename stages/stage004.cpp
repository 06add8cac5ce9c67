/*
 * Connects the taps and drops of stage 4 to the shared controller. Taps open furniture or take
 * items; taking the pen, paper or toy brush raises a flag for the combinations, and the talisman
 * that results decides the ending when it is dropped on drop1. The trap reaches its ending by a
 * tap alone.
 */
#include "stages/stage004.h"

namespace stages {

Stage004::Stage004() : StageController(4) {
  dropRules({
      {"ohuda", "drop1", always, placeTalisman([this] {
         startOutcome({taku01, anim1}, anim4);
       }),
       true},
      {"niseohuda", "drop1", always,
       [this] {
         // The same objects go as for the real talisman; showing anim3 in place of anim4 makes
         // this the losing end.
         startOutcome({taku01, anim1}, anim3);
       },
       true},
  });
  combinations(talismanOrFake(&nisepenok, &itemok));
}

void Stage004::bind(engine::ClassBinder<Stage004>& b) {
  using S = Stage004;
  // Only the scene objects are bound as fields; the progress flags start false with each new stage
  // object.
  b.fields("pen", &S::pen, "kami", &S::kami, "nisepen", &S::nisepen, "gomihuta", &S::gomihuta,
           "soujilokkahuta", &S::soujilokkahuta, "kodanahuta", &S::kodanahuta, "taku01", &S::taku01, "anim1",
           &S::anim1, "anim2", &S::anim2, "anim3", &S::anim3, "anim4", &S::anim4)
      .method("Tappen", [](S& s) { s.pickup(s.pen, Removal::Destroy, &s.penok, "pen", Remember::Yes); })
      .method("Tapkami", [](S& s) { s.pickup(s.kami, Removal::Destroy, &s.kamiok, "kami"); })
      .method("Tapnisepen",
              [](S& s) { s.pickup(s.nisepen, Removal::Destroy, &s.nisepenok, "nisepen", Remember::Yes); })
      // The closed can and locker stay under their opened pictures, so later taps land here again.
      .method("Tapgomihuta", [](S& s) { showOnce(s.gomihutaON, s.gomihuta); })
      .method("Tapsoujilokkahuta", [](S& s) { showOnce(s.soujilokkahutaON, s.soujilokkahuta); })
      .method("Tapkodanahuta", [](S& s) { s.kodanahuta->setActive(false); })
      .method("TAPGameover1", [](S& s) {
        s.startOutcome({s.taku01, s.anim1}, s.anim2);
      });
}

}  // namespace stages
