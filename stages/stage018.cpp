/*
 * Turns drops on a three-slot board into two counters, seikai for right placements and hazure for
 * wrong ones, which onFrame reads to start the hatch or the lost outcome. Taps on counted items go
 * through takeCounted, and itemget limits what is carried until a placement gives room back. The
 * slot displays are looked up at stage start and again before a drop is handled.
 */
#include "stages/stage018.h"

#include "engine/animation.h"
#include "engine/sprite_display.h"

namespace stages {

namespace {
// The hatch rises a fixed step per frame, so the slide takes 21 frames whatever the frame rate.
constexpr float kSlideStep = 0.04f;
// timerB steps from 0 through 20 inclusive, so the hatch moves 21 times by 0.04, about 0.84 in
// all.
constexpr float kSlideFrames = 20;
// Compared with >, so a fourth item is accepted at itemget 3 and a fifth is refused at 4.
constexpr int kHandLimit = 3;
}  // namespace

Stage018::Stage018() : StageController(18) {
  const Names sides{"point1", "point2"};
  const auto empty = [this] { return droppedOnEmptySlot(); };
  dropRules({
      {"ohuda", "drop2", always, run(&Stage018::ohudaPoint), true},
      {"ohuda", {}, always, {}, false},
      {"iti", sides, empty, fill(&Stage018::SPiti, &Stage018::hazure), true},
      {"iti", "point3", empty, fill(&Stage018::SPiti, &Stage018::seikai), true},
      {"ni", sides, empty, fill(&Stage018::SPni, &Stage018::seikai), true},
      {"ni", "point3", empty, fill(&Stage018::SPni, &Stage018::hazure), true},
      {"hos", sides, empty, fill(&Stage018::SPhos, &Stage018::seikai), true},
      {"hos", "point3", empty, fill(&Stage018::SPhos, &Stage018::hazure), true},
      // The stroke goes over the top of the board: it neither needs nor takes a slot.
      {"sen", sides, always,
       [this] {
         mojisen->setActive(true);
         seikai += 1;
         itemget -= 1;
       },
       true},
      {"sen", "point3", always, {}, false},
      {{"iti", "ni", "hos"}, {}, always, {}, false},
  });
}

// Returns addresses of the stage's own members, so writes reach the board. Tags other than point1
// and point2 give the third slot.
Stage018::Slot Stage018::slot(const std::string& tag) {
  if (tag == "point1") return {&point1ok, &POINT1};
  if (tag == "point2") return {&point2ok, &POINT2};
  return {&point3ok, &POINT3};
}

bool Stage018::droppedOnEmptySlot() { return !*slot(droppedTag()).filled; }

// Takes member pointers because the sprite fields are still null while the constructor builds the
// rules; the sprite is read at the drop.
StageController::Action Stage018::fill(const engine::Sprite* Stage018::*sprite, int Stage018::*counter) {
  return [this, sprite, counter] {
    Slot s = slot(droppedTag());
    *s.filled = true;
    (*s.display)->setSprite(this->*sprite);
    this->*counter += 1;
    itemget -= 1;
  };
}

void Stage018::lookUpSlots() { lookUpDisplays({{&POINT1, "POINT1"}, {&POINT2, "POINT2"}, {&POINT3, "POINT3"}}); }

void Stage018::onStageStart() { lookUpSlots(); }

bool Stage018::Swipe(const std::string& dragObj, const std::string& dropObj) {
  lookUpSlots();
  return StageController::Swipe(dragObj, dropObj);
}

void Stage018::onFrame() {
  if (timer && timerB <= kSlideFrames) {
    timerB += 1;
    engine::Vec3 p = ita2->localPosition();
    ita2->setLocalPosition({p.x, p.y + kSlideStep, p.z});
  }
  // Follows the step above, so the paper appears in the same call that brings timerB to 20, one
  // step before the hatch stops.
  if (timerB >= kSlideFrames && !ok) {
    ok = true;
    kami->setActive(true);
    unlockControls();
  }
  // Four means iti on point3, ni and hos on the other two slots, and sen. Left at 4, seikai would
  // lock the controls again right after the unlock at timerB 20.
  if (seikai >= 4 && timerB <= kSlideFrames) {
    DropsuujiGOOD();
    seikai = 0;
  }
  // A wrong piece loses nothing until the three slots are filled; the loose stroke plays no part
  // in this test.
  if (hazure >= 1 && point1ok && point2ok && point3ok) {
    hazure = 0;
    GAMEOVER2();
  }
}

void Stage018::takeCounted(engine::GameObject* obj, const char* item, bool* flag) {
  if (itemget > kHandLimit) {
    tyuui->play("tyuuianimPlay");
    return;
  }
  itemget += 1;
  pickup(obj, Removal::Destroy, flag, item, Remember::Yes);
}

void Stage018::TAPkami() { pickup(kami, Removal::Destroy, &kamiok, "kami", Remember::Yes); }

void Stage018::TAPGameover1() { startOutcome({taku, anim1}, anim2); }

// The matching unlock is in onFrame. timer stays set afterwards, and the limit on timerB is what
// ends the slide.
void Stage018::DropsuujiGOOD() {
  anim5->setActive(true);
  setActive({natu, hana}, false);
  lockControls();
  timer = true;
}

void Stage018::GAMEOVER2() { startOutcome({taku, hana, natu, anim1}, anim3); }

void Stage018::startClearOutcome() {
  setActive({taku, anim1}, false);
  anim4->setActive(true);
}

void Stage018::takuOn() { restore(taku); }

void Stage018::bind(engine::ClassBinder<Stage018>& b) {
  using S = Stage018;
  b.fields("ITEMiti", &S::ITEMiti, "ITEMni", &S::ITEMni, "ITEMsen", &S::ITEMsen, "ITEMhos", &S::ITEMhos,
           "pen", &S::pen, "kami", &S::kami, "mojisen", &S::mojisen, "OPENtana1", &S::OPENtana1, "OPENtana2",
           &S::OPENtana2, "ita2", &S::ita2, "SPiti", &S::SPiti, "SPni", &S::SPni, "SPhos", &S::SPhos, "tyuui",
           &S::tyuui, "taku", &S::taku, "hana", &S::hana, "natu", &S::natu, "anim1", &S::anim1, "anim2",
           &S::anim2, "anim3", &S::anim3, "anim4", &S::anim4, "anim5", &S::anim5)
      .method("Tapiti", [](S& s) { s.takeCounted(s.ITEMiti, "iti", nullptr); })
      .method("Tapni", [](S& s) { s.takeCounted(s.ITEMni, "ni", nullptr); })
      .method("Tapsen", [](S& s) { s.takeCounted(s.ITEMsen, "sen", nullptr); })
      .method("Taphos", [](S& s) { s.takeCounted(s.ITEMhos, "hos", nullptr); })
      .method("TAPpen", [](S& s) { s.takeCounted(s.pen, "pen", &s.penok); })
      .method("TAPkami", &S::TAPkami)
      .method("Tapopentana1", [](S& s) { s.OPENtana1->setActive(true); })
      .method("Tapopentana2", [](S& s) { s.OPENtana2->setActive(true); })
      .method("TAPGameover1", &S::TAPGameover1)
      .method("DropsuujiGOOD", &S::DropsuujiGOOD)
      .method("GAMEOVER2", &S::GAMEOVER2)
      .method("takuOn", &S::takuOn);
}

}  // namespace stages
