/*
 * Tracks which blocks lie on the mat and starts the slide scene once all three flags are set, in
 * whatever order they came. Taps take items while nowitemNo is below four; block drops on the mat
 * and the making of the talisman lower it again. Each of those block drops sets its flag and then
 * calls completionTest(), which hands over to suberidaiKANSEI().
 */
#include "stages/stage012.h"

#include "engine/animation.h"

namespace stages {

Stage012::Stage012() : StageController(12) {
  dropRules({
      {"ohuda", "drop1", always, placeTalisman([this] {
         startOutcome({taku, hana, anim3}, anim4);
       }),
       true},
      {"redblock", "drop2", always,
       [this] {
         --nowitemNo;
         redblockon = true;
         OBJred->setActive(true);
         // Green came first if this is set: OBJgreen2 is showing and gives way to OBJgreen now
         // that red is down. With red first the flag is still false here, and the green row shows
         // OBJgreen directly.
         if (greenblock2on) {
           OBJgreen2->setActive(false);
           OBJgreen->setActive(true);
         }
         completionTest();
       },
       true},
      {"greenblock", "drop2", always,
       [this] {
         --nowitemNo;
         greenblockon = true;
         if (redblockon) {
           OBJgreen->setActive(true);
         } else {
           greenblock2on = true;
           OBJgreen2->setActive(true);
         }
         completionTest();
       },
       true},
      {"blueblock", "drop2", always,
       [this] {
         --nowitemNo;
         OBJblue->setActive(true);
         blueblockon = true;
         // The flag has to be set by now, or a blue block placed last would not complete the
         // slide.
         completionTest();
       },
       true},
      // Anything of the four on the toy chest disturbs the ghost inside.
      {{"ohuda", "redblock", "greenblock", "blueblock"}, "drop3", always, run(&Stage012::TAPGameover1), true},
  });
  // Two items become one, so the count falls by one: with pen, paper and two blocks held, 4
  // becomes 3 and the last block can be picked up.
  combinations({{"pen", "kami", "ohuda", &penok, &kamiok, {}, [this] { --nowitemNo; }}});
}

void Stage012::caution() { tyuui->play("tyuuianimPlay"); }

// The cup keeps its brushes: a second grab, even after the talisman is made, knocks it over.
void Stage012::Tappen() {
  // The order of the tests matters. While penok is set, another tap loses even with full hands;
  // with penok false and penget set, full hands bring up the sign and the loss needs a free slot.
  if (penok) return TAPGameover2();
  if (handsFull()) return caution();
  if (penget) return TAPGameover2();
  ++nowitemNo;
  penget = true;
  pickup(nullptr, Removal::Keep, &penok, "pen", Remember::Yes);
}

// The paper stack stays too, but it gives only one sheet.
void Stage012::Tapkami() {
  // Tested before the limit, so later taps do nothing, not even show the sign. kamiget is set
  // after the limit has passed, so a refused tap leaves the sheet available.
  if (kamiget) return;
  if (handsFull()) return caution();
  ++nowitemNo;
  kamiget = true;
  pickup(nullptr, Removal::Keep, &kamiok, "kami");
}

void Stage012::takeBlock(engine::GameObject* block, const char* item) {
  if (handsFull()) return caution();
  ++nowitemNo;
  pickup(block, Removal::Destroy, nullptr, item, Remember::Yes);
}

void Stage012::Tapred() { takeBlock(redblock, "redblock"); }
void Stage012::Tapgreen() { takeBlock(greenblock, "greenblock"); }
void Stage012::Tapblue() { takeBlock(blueblock, "blueblock"); }

void Stage012::completionTest() {
  if (redblockon && greenblockon && blueblockon) suberidaiKANSEI();
}

void Stage012::suberidaiKANSEI() {
  lockControls();
  TapPoint1->setActive(false);
  OBJjim->setActive(true);
  setActive({taku, anim1}, false);
  anim3->setActive(true);
}

void Stage012::TAPGameover1() { startOutcome({taku, ritu}, anim2); }

void Stage012::TAPGameover2() { startOutcome({taku}, anim5); }

void Stage012::bind(engine::ClassBinder<Stage012>& b) {
  using S = Stage012;
  b.fields("redblock", &S::redblock, "greenblock", &S::greenblock, "blueblock", &S::blueblock, "OBJred",
           &S::OBJred, "OBJgreen", &S::OBJgreen, "OBJblue", &S::OBJblue, "OBJgreen2", &S::OBJgreen2, "OBJjim",
           &S::OBJjim, "TapPoint1", &S::TapPoint1, "tanahuta", &S::tanahuta, "tyuui", &S::tyuui, "taku",
           &S::taku, "hana", &S::hana, "ritu", &S::ritu, "anim1", &S::anim1, "anim3", &S::anim3, "anim2",
           &S::anim2, "anim4", &S::anim4, "anim5", &S::anim5)
      .method("Tappen", &S::Tappen)
      .method("Tapkami", &S::Tapkami)
      .method("Tapred", &S::Tapred)
      .method("Tapgreen", &S::Tapgreen)
      .method("Tapblue", &S::Tapblue)
      .method("Taptanahuta", [](S& s) { s.tanahuta->setActive(true); })
      .method("takuOn", [](S& s) { s.restore(s.taku); })
      .method("TAPGameover1", &S::TAPGameover1);
}

}  // namespace stages
