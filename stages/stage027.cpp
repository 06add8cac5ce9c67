/*
 * Runs a four-digit code panel and the items and taps around it. TAPsuuji counts entries in
 * ONbuttonNO and correct places in sacsees, and onFrame judges the code once four are in. An
 * accepted code leads through passClear, and a tap handled by TAPpasokonohuda starts the printing;
 * the talisman is then picked up whole and dropped on the ghost.
 */
#include "stages/stage027.h"

#include "engine/sprite_display.h"

namespace stages {

Stage027::Stage027() : StageController(27) {
  combinations({});  // the talisman is printed whole
  dropRules({
      {"ohuda", "drop1", always, placeTalisman([this] { startOutcome({taku, natu, anim1}, anim6); }), true},
      {"denti", "drop2", always, run(&Stage027::DROPdenti), true},
  });
}

std::array<engine::SpriteDisplay*, 4> Stage027::displays() const {
  return {SRpasssuji1, SRpasssuji2, SRpasssuji3, SRpasssuji4};
}

// The box stays where it is, open.
void Stage027::dentiGET() {
  // The box stays in the room after the first tap, so this flag keeps another tap from giving a
  // second battery.
  if (denti) return;
  denti = true;
  danboru->setSprite(opendanboru);
  // No object is passed because the box must stay; the pickup only adds the battery to the bar.
  pickup(nullptr, Removal::Keep, nullptr, "denti", Remember::Yes);
}

void Stage027::DROPdenti() { SRtokei->setSprite(SPtokei); }

void Stage027::TAPkodo() {
  kodo1->setActive(false);
  setActive({kodo2, passgamen}, true);
}

// The panel lies over the desk and blocks the room; its keys answer while the controls are locked.
void Stage027::TAPpassscreen() {
  lockControls();
  pass->setActive(true);
}

void Stage027::TAPsuuji(int buttonNO) {
  // The place is read before the increment because kCode counts from 0 and SETsuuji from 1: the
  // first key is compared with kCode[0] and drawn on display 1.
  int place = ONbuttonNO;
  ++ONbuttonNO;
  if (buttonNO < 1 || buttonNO > 9) return;
  // Only a digit in its own place counts: 1, 7, 5, 4 leaves sacsees at 2, since the last two are
  // swapped. The size check keeps the index inside kCode.
  if (place < static_cast<int>(kCode.size()) && kCode[place] == buttonNO) ++sacsees;
  const engine::Sprite* digits[] = {SPsuji1, SPsuji2, SPsuji3, SPsuji4, SPsuji5,
                                    SPsuji6, SPsuji7, SPsuji8, SPsuji9};
  onsprite = digits[buttonNO - 1];
  SETsuuji();
}

void Stage027::SETsuuji() {
  if (ONbuttonNO < 1 || ONbuttonNO > 4) return;
  displays()[ONbuttonNO - 1]->setSprite(onsprite);
}

void Stage027::TAPpasstojiru() {
  // Releases the lock taken by TAPpassscreen. Both counters then return to 0, so a half-entered
  // code does not carry over to the next opening.
  unlockControls();
  sacsees = 0;
  ONbuttonNO = 0;
  for (engine::SpriteDisplay* d : displays()) d->setSprite(SPtoumei);
  pass->setActive(false);
}

void Stage027::passClear() { startOutcome({taku}, anim4); }

void Stage027::Gameover2() { startOutcome({taku, hana}, anim3); }

void Stage027::TAPpasokonohuda() {
  if (ikkai) return;
  ikkai = true;
  startOutcome({kami, taku}, anim5);
}

// The code is judged as soon as its fourth digit is in. Only closing the panel resets sacsees.
void Stage027::onFrame() {
  if (ONbuttonNO != 4) return;
  pass->setActive(false);
  if (sacsees == 4) {
    passClear();
  } else {
    Gameover2();
  }
  // Without this the same four entries would be judged again on the next frame and the outcome
  // started twice.
  ONbuttonNO = 0;
}

void Stage027::bind(engine::ClassBinder<Stage027>& b) {
  using S = Stage027;
  // TAPsuuji is registered with its int parameter, so one method serves the digit keys and the
  // caller supplies the number.
  b.fields("danboru", &S::danboru, "opendanboru", &S::opendanboru, "SRtokei", &S::SRtokei, "SPtokei",
           &S::SPtokei, "openkodana", &S::openkodana, "kodo1", &S::kodo1, "kodo2", &S::kodo2, "passgamen",
           &S::passgamen, "pass", &S::pass)
      .fields("SRpasssuji1", &S::SRpasssuji1, "SRpasssuji2", &S::SRpasssuji2, "SRpasssuji3", &S::SRpasssuji3,
              "SRpasssuji4", &S::SRpasssuji4)
      .fields("SPsuji1", &S::SPsuji1, "SPsuji2", &S::SPsuji2, "SPsuji3", &S::SPsuji3, "SPsuji4", &S::SPsuji4,
              "SPsuji5", &S::SPsuji5, "SPsuji6", &S::SPsuji6, "SPsuji7", &S::SPsuji7, "SPsuji8", &S::SPsuji8,
              "SPsuji9", &S::SPsuji9, "SPtoumei", &S::SPtoumei)
      .fields("kami", &S::kami, "ITEMohuda", &S::ITEMohuda, "taku", &S::taku, "hana", &S::hana, "natu",
              &S::natu)
      .fields("anim1", &S::anim1, "anim2", &S::anim2, "anim3", &S::anim3, "anim4", &S::anim4, "anim5",
              &S::anim5, "anim6", &S::anim6)
      .method("dentiGET", &S::dentiGET)
      .method("DROPdenti", &S::DROPdenti)
      .method("TAPkodana", [](S& s) { s.openkodana->setActive(false); })
      .method("TAPkodo", &S::TAPkodo)
      .method("TAPpassscreen", &S::TAPpassscreen)
      .method("TAPsuuji", &S::TAPsuuji)
      .method("SETsuuji", &S::SETsuuji)
      .method("TAPpasstojiru", &S::TAPpasstojiru)
      .method("passClear", &S::passClear)
      .method("Gameover2", &S::Gameover2)
      .method("TAPpasokonohuda", &S::TAPpasokonohuda)
      .method("ohudaGET",
              [](S& s) { s.pickup(s.ITEMohuda, Removal::Deactivate, nullptr, "ohuda", Remember::Yes); })
      .method("TAPGameover1", [](S& s) { s.startOutcome({s.taku, s.natu, s.anim1}, s.anim2); });
}

}  // namespace stages
