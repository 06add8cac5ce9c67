/*
 * Runs the safe's keypad as a small state machine. Each key goes through notePressed(), which
 * checks the note against its place, counts it and calls markOn() to light a lamp. The fourth note
 * ends the entry: the right tune opens the safe and gives the room back after a delay, a wrong one
 * starts the game-over scene.
 */
#include "stages/stage008.h"


namespace stages {

Stage008::Stage008() : StageController(8) {
  dropRules({
      {"ohuda", "drop1", always, placeTalisman([this] {
         startOutcome({taku, anim1}, anim3);
       }),
       true},
  });
}

// The keypad lies over the safe's sheet and blocks the room; its keys answer while the controls
// are locked.
void Stage008::Tapkinko() {
  lockControls();
  kinkoNocheck->setActive(true);
}

// Closing also resets, so a half-entered tune is dropped. Tapkinko() does not reset, and relies on
// this for a fresh count.
void Stage008::TapkinkoOff() {
  unlockControls();
  kinkoNocheck->setActive(false);
  kinkoReset();
}

void Stage008::kinkoReset() {
  setActive({mark1, mark2, mark3, mark4}, false);
  kinkoNo = 0;
  Doset = Reset = Miset = Faset = false;
}

// The place is compared before the count goes up, so places start at 0. Four presses can set four
// flags only in the order Do, Mi, Re, Fa; with Do, Re, Mi, Fa, Re arrives at 1 instead of 2 and Mi
// at 2 instead of 1, and both flags stay false.
void Stage008::notePressed(bool* flag, int place) {
  if (kinkoNo == place) *flag = true;
  ++kinkoNo;
  markOn();
}

void Stage008::DobuttonTap() { notePressed(&Doset, 0); }
void Stage008::MibuttonTap() { notePressed(&Miset, 1); }
void Stage008::RebuttonTap() { notePressed(&Reset, 2); }
void Stage008::FabuttonTap() { notePressed(&Faset, 3); }

// Each note lights its lamp; the fourth also closes the keypad and decides at once.
void Stage008::markOn() {
  engine::GameObject* marks[] = {mark1, mark2, mark3, mark4};
  // Keeps the index within the four lamps: markOn() is also bound by name and could run at count
  // 0, and a fifth press would give 5.
  if (kinkoNo < 1 || kinkoNo > 4) return;
  marks[kinkoNo - 1]->setActive(true);
  if (kinkoNo < 4) return;
  bool right = Doset && Miset && Reset && Faset;
  kinkoNocheck->setActive(false);
  lockControls();
  setActive({kinko, taku}, false);
  if (right) {
    anim5->setActive(true);
    invoke("takuon", kSafeOpenSeconds);
  } else {
    anim4->setActive(true);
  }
}

// kinko stays hidden and anim5 stays on, standing in for the open safe.
void Stage008::takuon() {
  unlockControls();
  taku->setActive(true);
}

void Stage008::bind(engine::ClassBinder<Stage008>& b) {
  using S = Stage008;
  b.fields("pen", &S::pen, "kami", &S::kami, "kinko", &S::kinko, "kinkoNocheck", &S::kinkoNocheck, "mark1",
           &S::mark1, "mark2", &S::mark2, "mark3", &S::mark3, "mark4", &S::mark4, "taku", &S::taku, "anim1",
           &S::anim1, "anim2", &S::anim2, "anim3", &S::anim3, "anim4", &S::anim4, "anim5", &S::anim5)
      .method("Tappen", [](S& s) { s.pickup(s.pen, Removal::Destroy, &s.penok, "pen", Remember::Yes); })
      .method("Tapkami", [](S& s) { s.pickup(s.kami, Removal::Destroy, &s.kamiok, "kami"); })
      .method("Tapkinko", &S::Tapkinko)
      .method("TapkinkoOff", &S::TapkinkoOff)
      .method("kinkoReset", &S::kinkoReset)
      .method("DobuttonTap", &S::DobuttonTap)
      .method("MibuttonTap", &S::MibuttonTap)
      .method("RebuttonTap", &S::RebuttonTap)
      .method("FabuttonTap", &S::FabuttonTap)
      .method("markOn", &S::markOn)
      .method("takuon", &S::takuon)
      .method("TAPGameover1", [](S& s) {
        s.startOutcome({s.taku, s.anim1}, s.anim2);
      });
}

}  // namespace stages
