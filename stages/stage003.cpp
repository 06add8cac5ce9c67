#include "stages/stage003.h"

namespace stages {

Stage003::Stage003() : StageController("Stage3") {
  dropRules({
      {"ohuda", "drop1", always, run(&Stage003::ohudaPoint), true},
      {"niseohuda", "drop1", always, run(&Stage003::dropGameover2), true},
  });
  combinations(talismanOrFake(&nisepenok, &itemok));
}

void Stage003::Tappen() { pickup(item002, Removal::Destroy, &penok, "pen", Remember::Yes); }

void Stage003::Tapnisepen() { pickup(item004, Removal::Destroy, &nisepenok, "nisepen", Remember::Yes); }

// The paper stack stays in its box; the flag keeps a second sheet from being taken.
void Stage003::Tapkami() {
  if (kamiget) return;
  kamiget = true;
  pickup(nullptr, Removal::Keep, &kamiok, "kami");
}

void Stage003::Taphuta1() { huta1->setActive(false); }
void Stage003::Taphuta2() { huta2->setActive(false); }
void Stage003::Taphuta3() { huta3->setActive(false); }

void Stage003::TAPGameover1() { startOutcome({taku01, anim1, hana}, anim2); }

void Stage003::dropGameover2() { startOutcome({hana, taku01, anim1}, anim3); }

void Stage003::startClearOutcome() { startOutcome({taku01, anim1, hana}, anim4); }

void Stage003::bind(engine::ClassBinder<Stage003>& b) {
  bindCommon(b);
  b.field("item002", &Stage003::item002)
      .field("item004", &Stage003::item004)
      .field("huta1", &Stage003::huta1)
      .field("huta2", &Stage003::huta2)
      .field("huta3", &Stage003::huta3)
      .field("taku01", &Stage003::taku01)
      .field("anim1", &Stage003::anim1)
      .field("hana", &Stage003::hana)
      .field("anim2", &Stage003::anim2)
      .field("anim3", &Stage003::anim3)
      .field("anim4", &Stage003::anim4)
      .method("Tappen", &Stage003::Tappen)
      .method("Tapnisepen", &Stage003::Tapnisepen)
      .method("Tapkami", &Stage003::Tapkami)
      .method("Taphuta1", &Stage003::Taphuta1)
      .method("Taphuta2", &Stage003::Taphuta2)
      .method("Taphuta3", &Stage003::Taphuta3)
      .method("TAPGameover1", &Stage003::TAPGameover1)
      .method("GAMEOVER", &Stage003::GAMEOVER)
      .method("Stageclrar", &Stage003::Stageclrar);
}

}  // namespace stages
