/*
 * Sends the mouse and the frog on errands that bring back the pen and the paper. Tapmado() sets
 * mado, which turns the frog's drop on drop1 from a refusal into Dropkaeru() and picks the ending
 * in Gameover2(). An errand starts its scene through startOutcome(); the scene's last event then
 * calls penGET() or kamiGET(), which restores the resting layer and takes the item.
 */
#include "stages/stage016.h"

namespace stages {

Stage016::Stage016() : StageController(16) {
  dropRules({
      {"ohuda", "drop3", always, placeTalisman([this] {
         startOutcome({taku, anim1}, anim8);
       }),
       true},
      {"ohuda", {}, always, {}, false},
      // The frog waits in the bar until the window is open.
      {"kaeru", "drop1", [this] { return mado; }, run(&Stage016::Dropkaeru), true},
      {"kaeru", "drop1", always, {}, false},
      {"kaeru", "drop2", always, run(&Stage016::Gameover2), true},
      {"nezumi", "drop2", always, run(&Stage016::Dropnezumi), true},
  });
}

void Stage016::Tapmado() {
  anim6->setActive(true);
  // Nothing here sets mado back, so the frog's errand stays open once the window has been tapped.
  mado = true;
  openmado->setActive(true);
  closemado->setActive(false);
}

// The frog panics in the hole and leaps for the window: through the glass while it is shut, out of
// the open one otherwise.
void Stage016::Gameover2() {
  if (!mado) {
    startOutcome({closemado, taku}, anim2);
  } else {
    startOutcome({taku}, anim4);
  }
}

void Stage016::Dropkaeru() {
  startOutcome({taku}, anim5);
  // The pond view still has the paper afloat, so it goes off while the frog fetches it, and
  // kamiGET() leaves it off.
  anim6->setActive(false);
}

void Stage016::Dropnezumi() { startOutcome({taku}, anim7); }

void Stage016::penGET() {
  restore(taku);
  // No separate scene object stands for the pen, hence nullptr and Keep.
  pickup(nullptr, Removal::Keep, &penok, "pen", Remember::Yes);
  anim7->setActive(false);
}

void Stage016::kamiGET() {
  restore(taku);
  pickup(nullptr, Removal::Keep, &kamiok, "kami", Remember::Yes);
  anim5->setActive(false);
}

void Stage016::bind(engine::ClassBinder<Stage016>& b) {
  using S = Stage016;
  b.fields("kaeru", &S::kaeru, "nezumi", &S::nezumi, "openmado", &S::openmado, "closemado", &S::closemado,
           "taku", &S::taku, "anim1", &S::anim1, "anim2", &S::anim2, "anim3", &S::anim3, "anim4", &S::anim4,
           "anim5", &S::anim5, "anim6", &S::anim6, "anim7", &S::anim7, "anim8", &S::anim8)
      .method("Taphkaeru", [](S& s) { s.pickup(s.kaeru, Removal::Destroy, nullptr, "kaeru", Remember::Yes); })
      .method("Tapnezumi",
              [](S& s) { s.pickup(s.nezumi, Removal::Destroy, nullptr, "nezumi", Remember::Yes); })
      .method("Tapmado", &S::Tapmado)
      .method("TAPGameover1",
              [](S& s) {
                s.startOutcome({s.taku, s.anim1}, s.anim3);
              })
      .method("penGET", &S::penGET)
      .method("kamiGET", &S::kamiGET)
      .method("takuOn", [](S& s) { s.restore(s.taku); });
}

}  // namespace stages
