/*
 * Runs two exchanges through drop rules: a ball of yarn becomes a book, and a book fills a shelf
 * slot. A yarn scene starts in TAPkeitoON and ends in GETkedama, which the relay calls with the
 * scene's number. Shelved books set the slot flags and seikai, and onFrame judges the shelf when
 * the three flags are set. The displays are looked up at stage start and again before a drop is
 * handled.
 */
#include "stages/stage019.h"

#include <string>

#include "engine/animation.h"
#include "engine/sprite_display.h"
#include "items/ui_manager.h"

namespace stages {

namespace {
const char* const kYarnFlags[] = {"keito1", "keito2", "keito3"};
}  // namespace

Stage019::Stage019() : StageController(19) {
  const Names shelf{"point1", "point2", "point3"};
  const auto emptySlot = [this] { return !*slot(droppedTag()).filled; };
  // The numbers chain through the stage: kedama2 changes SRhana's picture and opens hon2, which
  // counts as right on point2. A book may go into any empty slot, right or wrong.
  dropRules({
      {"kedama1", "drop1", always, trade(&Stage019::SRnatu, &Stage019::SPnatu, "hon1"), true},
      {"kedama2", "drop1", always, trade(&Stage019::SRhana, &Stage019::SPhana, "hon2"), true},
      {"kedama3", "drop1", always, trade(&Stage019::SRhamu, &Stage019::SPhamu, "hon3"), true},
      {"hon1", shelf, emptySlot, shelve(&Stage019::SPhon1, "point1"), true},
      {"hon2", shelf, emptySlot, shelve(&Stage019::SPhon2, "point2"), true},
      {"hon3", shelf, emptySlot, shelve(&Stage019::SPhon3, "point3"), true},
      {"ohuda", "drop2", always, run(&Stage019::ohudaPoint), true},
  });
}

Stage019::Slot Stage019::slot(const std::string& tag) {
  if (tag == "point1") return {&point1ok, &POINT1};
  if (tag == "point2") return {&point2ok, &POINT2};
  return {&point3ok, &POINT3};
}

// The picture is named by member pointer and read at the drop, because its field is still null
// when the constructor makes the rule.
StageController::Action Stage019::trade(engine::SpriteDisplay* Stage019::*friendDisplay,
                                        const engine::Sprite* Stage019::*sprite, const char* book) {
  return [this, friendDisplay, sprite, book] {
    (this->*friendDisplay)->setSprite(this->*sprite);
    uiManager->OpenDialog(book);
    rememberDialogPanel();
  };
}

StageController::Action Stage019::shelve(const engine::Sprite* Stage019::*sprite, const char* ownTag) {
  return [this, sprite, ownTag] {
    Slot s = slot(droppedTag());
    *s.filled = true;
    (*s.display)->setSprite(this->*sprite);
    // A misplaced book still fills its slot but adds nothing: hon1 on point1 with hon2 and hon3
    // swapped leaves seikai at 1, and the full shelf loses.
    if (droppedTag() == ownTag) seikai += 1;
  };
}

void Stage019::lookUpShelfAndFriends() {
  lookUpDisplays({{&POINT1, "POINT1"},
                  {&POINT2, "POINT2"},
                  {&POINT3, "POINT3"},
                  {&SRhana, "HANA"},
                  {&SRnatu, "NATU"},
                  {&SRhamu, "HAMU"}});
}

void Stage019::onStageStart() { lookUpShelfAndFriends(); }

bool Stage019::Swipe(const std::string& dragObj, const std::string& dropObj) {
  lookUpShelfAndFriends();
  return StageController::Swipe(dragObj, dropObj);
}

// The shelf is judged once: clearing the first slot's flag keeps the full shelf from being judged again.
void Stage019::onFrame() {
  if (!(point1ok && point2ok && point3ok)) return;
  if (seikai == 3)
    DropGOOD();
  else
    GAMEOVER2();
  point1ok = false;
}

// n must be 1 to 3, since n - 1 indexes the flag array: 2 gives keito2.
void Stage019::TAPkeitoON(int n) {
  taku->setActive(false);
  anim1Anim->setBool(kYarnFlags[n - 1], true);
}

// Undoes TAPkeitoON before the pickup: the resting layer returns and the scene's flag is cleared.
// For 2 the item is named kedama2, the name its drop rule expects.
void Stage019::GETkedama(int n) {
  engine::GameObject* balls[] = {ITEMkedama1, ITEMkedama2, ITEMkedama3};
  taku->setActive(true);
  anim1Anim->setBool(kYarnFlags[n - 1], false);
  pickup(balls[n - 1], Removal::Destroy, nullptr, "kedama" + std::to_string(n), Remember::Yes);
}

void Stage019::TAPGameover1() { startOutcome({taku, anim1}, anim4); }

// Leaves the controls free, unlike GAMEOVER2, because the pen and paper still have to be taken.
void Stage019::DropGOOD() { anim2Anim->setBool("seikou", true); }

void Stage019::GAMEOVER2() {
  anim2Anim->setBool("sippai", true);
  lockControls();
}

void Stage019::startClearOutcome() {
  setActive({taku, anim1}, false);
  anim5->setActive(true);
}

void Stage019::takuOn() { restore(taku); }

void Stage019::bind(engine::ClassBinder<Stage019>& b) {
  using S = Stage019;
  // The numbered methods bound below take no argument, so a lambda supplies n and keeps it within
  // 1 to 3.
  b.fields("ITEMkedama1", &S::ITEMkedama1, "ITEMkedama2", &S::ITEMkedama2, "ITEMkedama3", &S::ITEMkedama3,
           "pen", &S::pen, "kami", &S::kami, "taku", &S::taku, "SPhon1", &S::SPhon1, "SPhon2", &S::SPhon2,
           "SPhon3", &S::SPhon3, "SPnatu", &S::SPnatu, "SPhana", &S::SPhana, "SPhamu", &S::SPhamu, "anim1",
           &S::anim1, "anim1Anim", &S::anim1Anim, "anim2Anim", &S::anim2Anim, "anim4", &S::anim4, "anim5",
           &S::anim5)
      .method("TAPkeitoON1", [](S& s) { s.TAPkeitoON(1); })
      .method("TAPkeitoON2", [](S& s) { s.TAPkeitoON(2); })
      .method("TAPkeitoON3", [](S& s) { s.TAPkeitoON(3); })
      .method("GETkedama1", [](S& s) { s.GETkedama(1); })
      .method("GETkedama2", [](S& s) { s.GETkedama(2); })
      .method("GETkedama3", [](S& s) { s.GETkedama(3); })
      .method("TAPpen", [](S& s) { s.pickup(s.pen, Removal::Destroy, &s.penok, "pen", Remember::Yes); })
      .method("TAPkami", [](S& s) { s.pickup(s.kami, Removal::Destroy, &s.kamiok, "kami", Remember::Yes); })
      .method("TAPGameover1", &S::TAPGameover1)
      .method("DropGOOD", &S::DropGOOD)
      .method("GAMEOVER2", &S::GAMEOVER2)
      .method("takuOn", &S::takuOn);
}

}  // namespace stages
