/*
 * Drives the puzzle from two counters: turi picks the next fishing scene and dropita counts the
 * boards over the hole. Taps arrive through the methods in bind, drops through the rule table; a
 * tap on the ghost and a dropped talisman both depend on dropita. Fishing scenes hide the resting
 * layer, and the pickup methods show it again.
 */
#include "stages/stage023.h"


namespace stages {

Stage023::Stage023() : StageController(23) {
  dropRules({
      {"ohuda", "drop1", [this] { return dropita == 2; }, placeTalisman([this] {
         startOutcome({taku, anim1}, anim7);
       }),
       true},
      {"ohuda", "drop1", always,
       [this] {
         // With dropita at 0 or 1 the talisman loses as a tap on the ghost does: anim2 plays for
         // no board, anim3 for one.
         TAPyurei();
         OBJwareita1ON->setActive(false);
       },
       true},
      {"ohuda", {}, always, {}, false},
      {"wareita", "point1", always, run(&Stage023::Dropita), true},
      {"wareita", {}, always, {}, false},
      // The crowbar is a tool: it prises a board loose and goes back to the bar.
      {"baru", "drop2", always,
       [this] {
         setActive({taku, ITEMwareita1}, false);
         anim8->setActive(true);
       },
       false},
      {"baru", "drop3", always,
       [this] {
         setActive({ITEMwareita2, taku}, false);
         anim9->setActive(true);
       },
       false},
  });
}

void Stage023::TAPturi() {
  // turi also indexes casts, which has three entries, so this check keeps it within 0 to 2 and a
  // fourth tap does nothing.
  if (turi > 2) return;
  lockControls();
  setActive({anim1, taku}, false);
  // The array holds the order of play, not of the field numbers: turi 0 gives anim5, 1 gives
  // anim6, 2 gives anim4.
  engine::GameObject* const casts[] = {anim5, anim6, anim4};
  casts[turi]->setActive(true);
  turi += 1;
}

void Stage023::penGET() {
  taku->setActive(true);
  pickup(pen, Removal::Deactivate, &penok, "pen", Remember::Yes);
}

void Stage023::kamiGET() {
  taku->setActive(true);
  pickup(kami, Removal::Deactivate, &kamiok, "kami", Remember::Yes);
}

void Stage023::baruGET() {
  taku->setActive(true);
  pickup(baru, Removal::Deactivate, nullptr, "baru", Remember::Yes);
}

// Both boards enter the bar under the same name, so either can go up first; dropita decides which
// object appears over the hole.
void Stage023::wareita1() { pickup(ITEMwareita1, Removal::Deactivate, nullptr, "wareita", Remember::Yes); }

void Stage023::wareita2() { pickup(ITEMwareita2, Removal::Deactivate, nullptr, "wareita", Remember::Yes); }

void Stage023::TAPyurei() {
  if (dropita == 2) return;
  lockControls();
  engine::GameObject* scene = anim2;
  if (dropita == 1) {
    OBJwareita1ON->setActive(false);
    scene = anim3;
  }
  setActive({taku, anim1}, false);
  scene->setActive(true);
}

// One board per drop; a third board is used up without effect.
void Stage023::Dropita() {
  if (dropita == 0) {
    OBJwareita1ON->setActive(true);
    dropita = 1;
  } else if (dropita == 1) {
    OBJwareita2ON->setActive(true);
    dropita = 2;
  }
}

void Stage023::bind(engine::ClassBinder<Stage023>& b) {
  using S = Stage023;
  b.fields("pen", &S::pen, "kami", &S::kami, "baru", &S::baru, "ITEMwareita1", &S::ITEMwareita1,
           "ITEMwareita2", &S::ITEMwareita2, "OBJwareita1ON", &S::OBJwareita1ON, "OBJwareita2ON",
           &S::OBJwareita2ON, "taku", &S::taku, "anim1", &S::anim1, "anim2", &S::anim2, "anim3", &S::anim3,
           "anim4", &S::anim4, "anim5", &S::anim5, "anim6", &S::anim6, "anim7", &S::anim7, "anim8", &S::anim8,
           "anim9", &S::anim9)
      .method("TAPturi", &S::TAPturi)
      .method("penGET", &S::penGET)
      .method("kamiGET", &S::kamiGET)
      .method("baruGET", &S::baruGET)
      .method("wareita1", &S::wareita1)
      .method("wareita2", &S::wareita2)
      .method("TAPyurei", &S::TAPyurei);
}

}  // namespace stages
