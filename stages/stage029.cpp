/*
 * Runs a stage with a dial safe, a light switch and a cord. Taps change denki, code and the dials,
 * and onFrame turns those values into the opened safe and the right resting picture, with seikai
 * and animON making each change happen once. Reaching for the pen, the paper or the safe while
 * kurai is active ends the game. The talisman made by the base's combination is accepted only
 * after TAPcode has set code.
 */
#include "stages/stage029.h"

#include "engine/engine.h"
#include "engine/sprite_display.h"
#include "sound/game_sounds.h"

namespace stages {

Stage029::Stage029() : StageController(29) {
  // Until code is set the condition fails, Swipe finds no other row and returns false, so the
  // talisman is not used up.
  dropRules({
      {"ohuda", "drop1", [this] { return code; }, run(&Stage029::ohudaPoint), true},
  });
}

bool Stage029::inTheDark() const { return kurai->activeSelf(); }

void Stage029::stumble() { startOutcome({taku, kabin}, anim5); }

void Stage029::penGET() {
  if (inTheDark()) return stumble();
  pickup(pen, Removal::Deactivate, &penok, "pen", Remember::Yes);
}

void Stage029::kamiGET() {
  if (inTheDark()) return stumble();
  pickup(kami, Removal::Deactivate, &kamiok, "kami", Remember::Yes);
}

void Stage029::TAPkinkoON() {
  if (inTheDark()) return stumble();
  if (seikai) return;
  lockControls();
  kinkogamen->setActive(true);
}

int* Stage029::dial(int number) {
  if (number == 1) return &No1;
  if (number == 2) return &No2;
  if (number == 3) return &No3;
  return nullptr;
}

// The dials wrap: up from 5 gives 1, down from 1 gives 5.
void Stage029::TAPUP(int botanNOup) {
  if (int* n = dial(botanNOup)) *n = *n % 5 + 1;
  NOsyori();
}

void Stage029::TAPdown(int botanNOdown) {
  // Adding 3 before the remainder steps back by one without reaching zero: 3 gives 6 % 5 + 1 = 2,
  // and 1 gives 4 % 5 + 1 = 5.
  if (int* n = dial(botanNOdown)) *n = (*n + 3) % 5 + 1;
  NOsyori();
}

void Stage029::NOsyori() {
  const engine::Sprite* digits[] = {SP1, SP2, SP3, SP4, SP5};
  std::pair<engine::SpriteDisplay*, int> dials[] = {{suuji1, No1}, {suuji2, No2}, {suuji3, No3}};
  // The range check keeps the index within the five sprites; any other value leaves the old digit
  // showing.
  for (auto [display, value] : dials)
    if (value >= 1 && value <= 5) display->setSprite(digits[value - 1]);
}

void Stage029::TAPdenkiON() {
  denki = !denki;
  kurai->setActive(denki);
}

void Stage029::TAPGameover() { startOutcome({taku, anim1}, inTheDark() ? anim3 : anim4); }

void Stage029::ohudaPoint() {
  if (denki) akari2->setActive(true);
  lockControls();
  recordClear();
  // Both resting pictures are hidden because either one may be showing, depending on denki.
  startOutcome({taku, hana, anim1, anim2}, anim6);
}

void Stage029::onFrame() {
  // The TV rests lit in the dark once it is plugged in, and dark again with the light.
  if (code && !denki && animON) {
    animON = false;
    anim1->setActive(true);
    anim2->setActive(false);
  }
  if (code && denki && !animON) {
    animON = true;
    anim1->setActive(false);
    anim2->setActive(true);
  }
  // From the starting 1, 1, 1, three ups on dial 1 and one on dial 3 reach 4, 1, 2. Setting seikai
  // then keeps the block from running again on later frames.
  if (No1 == 4 && No2 == 1 && No3 == 2 && !seikai) {
    kinkoON->setActive(true);
    audio().playEffect(sound::kRightEffect);
    unlockControls();
    seikai = true;
    kinkogamen->setActive(false);
  }
}

void Stage029::bind(engine::ClassBinder<Stage029>& b) {
  using S = Stage029;
  b.fields("pen", &S::pen, "kami", &S::kami, "kabin", &S::kabin, "kurai", &S::kurai, "kodo1", &S::kodo1,
           "kodo2", &S::kodo2, "akari2", &S::akari2, "kinkogamen", &S::kinkogamen, "kinkoON", &S::kinkoON)
      .fields("suuji1", &S::suuji1, "suuji2", &S::suuji2, "suuji3", &S::suuji3, "SP1", &S::SP1, "SP2",
              &S::SP2, "SP3", &S::SP3, "SP4", &S::SP4, "SP5", &S::SP5)
      .fields("taku", &S::taku, "hana", &S::hana, "anim1", &S::anim1, "anim2", &S::anim2, "anim3", &S::anim3,
              "anim4", &S::anim4, "anim5", &S::anim5, "anim6", &S::anim6, "anim7", &S::anim7)
      .method("penGET", &S::penGET)
      .method("kamiGET", &S::kamiGET)
      .method("TAPkinkoON", &S::TAPkinkoON)
      .method("TAPkinkoOFF",
              [](S& s) {
                s.unlockControls();
                s.kinkogamen->setActive(false);
              })
      .method("TAPUP", &S::TAPUP)
      .method("TAPdown", &S::TAPdown)
      .method("NOsyori", &S::NOsyori)
      .method("TAPdenkiON", &S::TAPdenkiON)
      .method("TAPcode",
              [](S& s) {
                s.code = true;
                s.kodo1->setActive(false);
                s.kodo2->setActive(true);
              })
      .method("TAPGameover", &S::TAPGameover)
      .method("TAPGameover2", [](S& s) {
        s.startOutcome({s.taku, s.anim2}, s.anim7);
      });
}

}  // namespace stages
