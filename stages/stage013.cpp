/*
 * Chains two tools into the route to the paper: gabyotori dropped on drop1 activates baru, and
 * baru dropped on drop2 activates kami. Both steps lock the controls and hide taku for their
 * scene; takuOn, bound by name, passes taku to restore(). The hammer shares drop2 with the
 * crowbar, so the item alone decides between progress and a lost game.
 */
#include "stages/stage013.h"


namespace stages {

Stage013::Stage013() : StageController(13) {
  dropRules({
      {"ohuda", "drop3", always, placeTalisman([this] {
         startOutcome({taku, ritu, anim1}, anim6);
       }),
       true},
      {"gabyotori", "drop1", always, run(&Stage013::drop1harigami), true},
      {"hanma", "drop2", always, run(&Stage013::Gameover2), true},
      {"baru", "drop2", always, run(&Stage013::Dropbaru), true},
  });
}

// The pen stand keeps its brush in view; it hands one over, once.
void Stage013::Tappen() {
  // The stand is kept after a pick-up, so without this flag each further tap would hand out
  // another pen.
  if (penget) return;
  penget = true;
  pickup(nullptr, Removal::Keep, &penok, "pen", Remember::Yes);
}

void Stage013::drop1harigami() {
  lockControls();
  setActive({harigami, taku}, false);
  // Activating baru along with the scene is what makes the crowbar available to Tapbaru for the
  // next step.
  setActive({anim3, baru}, true);
}

void Stage013::Dropbaru() {
  lockControls();
  setActive({hibiyuka, taku}, false);
  setActive({anim4, kami}, true);
}

void Stage013::Gameover2() { startOutcome({hibiyuka, taku, ritu}, anim2); }

void Stage013::bind(engine::ClassBinder<Stage013>& b) {
  using S = Stage013;
  b.fields("kami", &S::kami, "hanma", &S::hanma, "baru", &S::baru, "gabyotori", &S::gabyotori, "harigami",
           &S::harigami, "hibiyuka", &S::hibiyuka, "taku", &S::taku, "ritu", &S::ritu, "anim1", &S::anim1,
           "anim3", &S::anim3, "anim4", &S::anim4, "anim2", &S::anim2, "anim5", &S::anim5, "anim6", &S::anim6)
      .method("Tappen", &S::Tappen)
      .method("Tapkami", [](S& s) { s.pickup(s.kami, Removal::Destroy, &s.kamiok, "kami", Remember::Yes); })
      .method("Taphanma", [](S& s) { s.pickup(s.hanma, Removal::Destroy, nullptr, "hanma", Remember::Yes); })
      .method("Tapbaru", [](S& s) { s.pickup(s.baru, Removal::Destroy, nullptr, "baru", Remember::Yes); })
      .method("Tapgabyotori",
              [](S& s) { s.pickup(s.gabyotori, Removal::Destroy, nullptr, "gabyotori", Remember::Yes); })
      .method("takuOn", [](S& s) { s.restore(s.taku); })
      .method("TAPGameover1", [](S& s) {
        s.startOutcome({s.taku, s.ritu, s.anim1}, s.anim5);
      });
}

}  // namespace stages
