/*
 * Chains timed scenes, each as a pair of methods: the first starts a scene and schedules the
 * second, which restores the room and reveals what the scene produced. The stick's scene leads to
 * anim4 and the beater, the small drum's scene to the pen. Drops that end the game use
 * startOutcome() with no scheduled follow-up. tatakion is remembered along the way and picks the
 * ghost that answers the mask.
 */
#include "stages/stage009.h"


namespace stages {

Stage009::Stage009() : StageController(9) {
  dropRules({
      {"ohuda", "drop1", always, placeTalisman([this] {
         // Both resting scenes are listed, so the clear does not depend on which one is showing.
         startOutcome({taku, anim1, anim4}, anim6);
       }),
       true},
      {"bou", "drop1", always, run(&Stage009::dropbou), true},
      {"taiko", "drop1", always, run(&Stage009::droptaiko), true},
      {"tataki", "drop1", always, run(&Stage009::dropGameover2), true},
      {"tataki", "drop2", always, run(&Stage009::droptatakiOBJtaiko), true},
  });
}

void Stage009::Taptataki() {
  tatakion = true;
  pickup(tataki, Removal::Destroy, nullptr, "tataki", Remember::Yes);
}

// Hides the layer and locks the controls directly; TapOBJtaikoEND() undoes this after 1.7 seconds,
// and the big drum itself is left as it is.
void Stage009::TapOBJtaiko() {
  taku->setActive(false);
  lockControls();
  anim7->setActive(true);
  invoke("TapOBJtaikoEND", kBigDrumTapSeconds);
}

void Stage009::TapOBJtaikoEND() { restore(taku, anim7); }

// tatakion is set as the scene starts, 3 seconds before dropbouEnd() shows the beater.
void Stage009::dropbou() {
  startOutcome({taku, anim1}, anim3);
  tatakion = true;
  invoke("dropbouEnd", kStickSeconds);
}

// anim1 is not brought back: anim4 takes over as the resting scene.
void Stage009::dropbouEnd() {
  restore(taku, anim3);
  setActive({anim4, tataki}, true);
}

void Stage009::droptaiko() {
  startOutcome({taku, anim4}, anim5);
  invoke("droptaikoEnd", kSmallDrumSeconds);
}

// anim4 returns because droptaiko() handed it over for the scene; the pen can be picked up from
// here on.
void Stage009::droptaikoEnd() {
  restore(taku, anim5);
  setActive({anim4, pen}, true);
}

void Stage009::droptatakiOBJtaiko() {
  startOutcome({objtaiko, taku}, anim8);
  invoke("droptatakiOBJtaikoEnd", kBeaterOnBigDrumSeconds);
}

// Unlike the other endings, names no scene to put away: anim8 stays on in place of objtaiko, which
// is not shown again.
void Stage009::droptatakiOBJtaikoEnd() { restore(taku); }

void Stage009::dropGameover2() { startOutcome({taku, anim4}, anim9); }

// Which ghost answers the mask depends on whether the stick or the beater has come into play.
void Stage009::TAPGameover1() { startOutcome({taku, anim1, anim4}, tatakion ? anim2 : anim10); }

void Stage009::bind(engine::ClassBinder<Stage009>& b) {
  using S = Stage009;
  // The names given to invoke(), such as "dropbouEnd", are bound below; rename both together.
  b.fields("pen", &S::pen, "kami", &S::kami, "taiko", &S::taiko, "tataki", &S::tataki, "bou", &S::bou,
           "objtaiko", &S::objtaiko, "tanahuta", &S::tanahuta, "taku", &S::taku, "anim1", &S::anim1, "anim4",
           &S::anim4, "anim3", &S::anim3, "anim5", &S::anim5, "anim7", &S::anim7, "anim8", &S::anim8, "anim6",
           &S::anim6, "anim2", &S::anim2, "anim10", &S::anim10, "anim9", &S::anim9)
      .method("Tappen", [](S& s) { s.pickup(s.pen, Removal::Destroy, &s.penok, "pen", Remember::Yes); })
      .method("Tapkami", [](S& s) { s.pickup(s.kami, Removal::Destroy, &s.kamiok, "kami"); })
      .method("Taptaiko", [](S& s) { s.pickup(s.taiko, Removal::Destroy, nullptr, "taiko", Remember::Yes); })
      .method("Tapbou", [](S& s) { s.pickup(s.bou, Removal::Destroy, nullptr, "bou", Remember::Yes); })
      .method("Taptataki", &S::Taptataki)
      .method("Taptana", [](S& s) { s.tanahuta->setActive(true); })
      .method("TapOBJtaiko", &S::TapOBJtaiko)
      .method("TapOBJtaikoEND", &S::TapOBJtaikoEND)
      .method("dropbou", &S::dropbou)
      .method("dropbouEnd", &S::dropbouEnd)
      .method("droptaiko", &S::droptaiko)
      .method("droptaikoEnd", &S::droptaikoEnd)
      .method("droptatakiOBJtaiko", &S::droptatakiOBJtaiko)
      .method("droptatakiOBJtaikoEnd", &S::droptatakiOBJtaikoEnd)
      .method("dropGameover2", &S::dropGameover2)
      .method("TAPGameover1", &S::TAPGameover1);
}

}  // namespace stages
