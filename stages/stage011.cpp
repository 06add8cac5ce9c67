/*
 * Decides how the locker encounter ends from one flag, bananaok. Tapgomi hands out the peel, its
 * drop on drop3 sets the flag, and TAPGameover1 reads it when the locker is opened. Only the
 * branch with the peel starts anim2, the scene that the talisman later replaces with anim3. The
 * baton and the piano start scenes of their own and do not touch the flag.
 */
#include "stages/stage011.h"

#include "engine/trigger.h"
#include "items/ui_manager.h"

namespace stages {

Stage011::Stage011() : StageController(11) {
  auto dropsikibou = [this] { startOutcome({point1, taku, OBJpen, hana}, anim5); };
  dropRules({
      {"ohuda", "drop1", always, placeTalisman([this] {
         startOutcome({taku, ritu, anim2}, anim3);
       }),
       true},
      {"sikibou", "drop2", always, dropsikibou, true},
      {"banana", "drop3", always,
       [this] {
         // Showing the peel and setting the flag belong together: TAPGameover1 goes by the flag,
         // not by whether the object is visible.
         banana->setActive(true);
         bananaok = true;
       },
       true},
  });
}

// The box itself stays, so bananaget is what limits it to one peel; later taps do nothing.
void Stage011::Tapgomi() {
  if (bananaget) return;
  bananaget = true;
  gomibako->setActive(true);
  uiManager->OpenDialog("banana");
  rememberDialogPanel();
}

// With the peel in front of the locker the ghost slips instead of catching the player.
void Stage011::TAPGameover1() {
  // Despite its name, this method does not lose the game here. Hiding point2 matters because
  // bananaok stays true, and another tap on the locker would start the slipping scene again.
  if (bananaok) {
    rokka->setEnabled(false);
    startOutcome({banana, point2, taku, ritu}, anim2);
  } else {
    startOutcome({taku, ritu}, anim1);
  }
}

void Stage011::bind(engine::ClassBinder<Stage011>& b) {
  using S = Stage011;
  b.fields("pen", &S::pen, "kami", &S::kami, "sikibou", &S::sikibou, "gomibako", &S::gomibako, "banana",
           &S::banana, "tanahuta", &S::tanahuta, "rokka", &S::rokka, "point1", &S::point1, "point2",
           &S::point2, "OBJpen", &S::OBJpen, "taku", &S::taku, "hana", &S::hana, "ritu", &S::ritu, "anim1",
           &S::anim1, "anim2", &S::anim2, "anim3", &S::anim3, "anim5", &S::anim5, "anim6", &S::anim6)
      .method("Tappen", [](S& s) { s.pickup(s.pen, Removal::Destroy, &s.penok, "pen", Remember::Yes); })
      .method("Tapkami", [](S& s) { s.pickup(s.kami, Removal::Destroy, &s.kamiok, "kami"); })
      .method("Tapsikibou",
              [](S& s) { s.pickup(s.sikibou, Removal::Destroy, nullptr, "sikibou", Remember::Yes); })
      .method("Tapgomi", &S::Tapgomi)
      .method("Taptanahuta", [](S& s) { s.tanahuta->setActive(true); })
      .method("TAPGameover1", &S::TAPGameover1)
      .method("TAPGameover2", [](S& s) {
        s.startOutcome({s.taku, s.hana}, s.anim6);
      });
}

}  // namespace stages
