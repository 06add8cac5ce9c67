/*
 * Counts held items in nowitemNo, which the three pick-up handlers raise and a returned brick
 * lowers. Drops on drop1 are sorted by item: talisman, pen and brick each start a scene of their
 * own. The opening and the brick scene are temporary, so each schedules a follow-up by the name
 * registered in bind(), which gives back the controls and the resting layer.
 */
#include "stages/stage010.h"

#include "engine/animation.h"
#include "items/ui_manager.h"

namespace stages {

Stage010::Stage010() : StageController(10) {
  auto dropGameover2 = [this] { startOutcome({taku, anim2}, anim6); };
  dropRules({
      {"ohuda", "drop1", always, placeTalisman([this] {
         startOutcome({taku, anim2}, anim5);
       }),
       true},
      {"datu", "drop1", always, run(&Stage010::dropdatu), true},
      {"pen", "drop1", always, dropGameover2, true},
  });
}

// The room opens with the ghost's entrance; the player waits for it.
void Stage010::onStageStart() {
  lockControls();
  invoke("anim1kara2", kOpeningSeconds);
}

void Stage010::anim1kara2() {
  unlockControls();
  setActive({anim2, taku}, true);
  anim1->setActive(false);
}

// Asked before the count goes up, so 3 held still allows a fourth. With three bricks and the pen
// the count is 4, and the paper is refused.
bool Stage010::handFree() {
  if (nowitemNo <= 3) return true;
  tyuui->play("tyuuianimPlay");
  return false;
}

void Stage010::Tappen() {
  if (!handFree()) return;
  ++nowitemNo;
  pickup(pen, Removal::Destroy, &penok, "pen", Remember::Yes);
}

void Stage010::Tapkami() {
  if (!handFree()) return;
  ++nowitemNo;
  pickup(kami, Removal::Destroy, &kamiok, "kami");
}

// The bricks skip the limit: the pen and the paper never lie in the bar together (they combine at
// once), so the three bricks cannot overfill it.
void Stage010::Tapdatu() {
  ++nowitemNo;
  engine::GameObject* pile[] = {datu1, datu2, datu3};
  // itemdatuNo is the index of the next brick, read before it is raised: the first tap destroys
  // pile[0], datu1. The test keeps the index inside the array.
  if (itemdatuNo < 3) destroy(*pile[itemdatuNo]);
  ++itemdatuNo;
  uiManager->OpenDialog("datu");
  rememberDialogPanel();
}

void Stage010::dropdatu() {
  // Frees a slot at once: 4 held becomes 3, and handFree() passes again.
  --nowitemNo;
  startOutcome({taku, anim2}, anim3);
  engine::GameObject* placed[] = {OBJdatu1, OBJdatu2, OBJdatu3};
  if (datudropNo < 3) placed[datudropNo]->setActive(true);
  ++datudropNo;
  invoke("anim3kara2", kBrickSeconds);
}

void Stage010::anim3kara2() {
  // Reverses the scene change made by dropdatu(), so that the next brick can be dropped.
  unlockControls();
  setActive({anim2, taku}, true);
  anim3->setActive(false);
}

void Stage010::bind(engine::ClassBinder<Stage010>& b) {
  using S = Stage010;
  b.fields("pen", &S::pen, "kami", &S::kami, "datu1", &S::datu1, "datu2", &S::datu2, "datu3", &S::datu3,
           "OBJdatu1", &S::OBJdatu1, "OBJdatu2", &S::OBJdatu2, "OBJdatu3", &S::OBJdatu3, "tyuui", &S::tyuui,
           "tanahuta", &S::tanahuta, "taku", &S::taku, "anim1", &S::anim1, "anim2", &S::anim2, "anim3",
           &S::anim3, "anim4", &S::anim4, "anim5", &S::anim5, "anim6", &S::anim6)
      .method("anim1kara2", &S::anim1kara2)
      .method("Tappen", &S::Tappen)
      .method("Tapkami", &S::Tapkami)
      .method("Tapdatu", &S::Tapdatu)
      .method("Taptanahuta", [](S& s) { s.tanahuta->setActive(true); })
      .method("anim3kara2", &S::anim3kara2)
      .method("TAPGameover1", [](S& s) {
        s.startOutcome({s.taku, s.anim2}, s.anim4);
      });
}

}  // namespace stages
