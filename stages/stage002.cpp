/*
 * Wires stage 2 to the base controller: pickups, one talisman rule and the trap. Clear and game
 * over both go through startOutcome with the same resting pair, taku01 and anim1, and differ in
 * the animation they show.
 */
#include "stages/stage002.h"

namespace stages {

Stage002::Stage002() : StageController(2) {
  dropRules({
      {"ohuda", "drop1", always, placeTalisman([this] {
         startOutcome({taku01, anim1}, anim3);
       }),
       true},
  });
}

// The stack stays in the room, so only the flag keeps a second sheet from being taken.
void Stage002::Tapkami() {
  if (kamiok || kamiget) return;
  // Set before the pickup and not reset in this class, so it blocks later taps whatever happens to
  // kamiok.
  kamiget = true;
  pickup(nullptr, Removal::Keep, &kamiok, "kami");
}

void Stage002::bind(engine::ClassBinder<Stage002>& b) {
  using S = Stage002;
  b.fields("item002", &S::item002, "tap1", &S::tap1, "taku01", &S::taku01, "anim1", &S::anim1, "anim2",
           &S::anim2, "anim3", &S::anim3)
      .method("tap1event", [](S& s) { s.tap1->setActive(true); })
      .method("Tappen", [](S& s) { s.pickup(s.item002, Removal::Destroy, &s.penok, "pen", Remember::Yes); })
      .method("Tapkami", &S::Tapkami)
      .method("GAMEOVERanimon",
              [](S& s) {
                s.startOutcome({s.taku01, s.anim1}, s.anim2);
              })
      .method("GAMEOver", &S::GAMEOVER);
}

}  // namespace stages
