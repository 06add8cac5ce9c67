/*
 * Mixes two pairs of colours in one bowl in a fixed order: ao with kiiro, then aka with siro. wave
 * tells which pair is due, pour() records the dropped colour, and Dropbika1() or Dropbika2() reads
 * those flags to tint the bowl or start a scene. pen() and kami(), bound by name, unlock the
 * controls and hand over the items.
 */
#include "stages/stage017.h"


namespace stages {

Stage017::Stage017() : StageController(17) {
  dropRules({
      {"ohuda", "drop2", always, placeTalisman([this] {
         startOutcome({taku, anim4}, anim7);
       }),
       true},
      {"ohuda", {}, always, {}, false},
      {{"aka", "siro"},
       "drop1",
       [this] { return wave; },
       [this] {
         // Has to run first: Dropbika2() looks only at the flags, so the colour just dropped would
         // otherwise count as missing.
         pour();
         Dropbika2();
       },
       true},
      {{"aka", "siro"}, "drop1", always, run(&Stage017::DropGAMEOVER), true},
      {{"ao", "kiiro"},
       "drop1",
       [this] { return !wave; },
       [this] {
         pour();
         Dropbika1();
       },
       true},
      {{"ao", "kiiro"}, "drop1", always, run(&Stage017::DropGAMEOVER), true},
  });
}

void Stage017::pour() {
  const std::string& colour = droppedItem();
  if (colour == "aka") aka = true;
  if (colour == "siro") siro = true;
  if (colour == "ao") ao = true;
  if (colour == "kiiro") kiiro = true;
}

// The first colour of a pair only tints the bowl; the second starts the mixing.
void Stage017::Dropbika1() {
  if (ao && !kiiro) {
    bika->setSprite(SPao);
  } else if (kiiro && !ao) {
    bika->setSprite(SPkiiro);
  } else if (ao && kiiro) {
    lockControls();
    setActive({taku, Bika}, false);
    // Opens the second round: aka and siro now pass their guard, where before this the same drop
    // ended in DropGAMEOVER().
    wave = true;
    anim1->setActive(false);
    anim3->setActive(true);
  }
}

void Stage017::Dropbika2() {
  if (aka && !siro) {
    bika->setSprite(SPaka);
  } else if (siro && !aka) {
    bika->setSprite(SPsiro);
  } else if (aka && siro) {
    startOutcome({taku, Bika, anim2}, anim4);
  }
}

// The room stays behind the spoiled bowl.
void Stage017::DropGAMEOVER() { startOutcome({anim1, anim2}, anim5); }

void Stage017::pen() {
  Bika->setActive(true);
  anim3->setActive(false);
  anim2->setActive(true);
  taku->setActive(true);
  // The bowl still has the tint of the first colour, SPao or SPkiiro, which must not carry over
  // into the second pair.
  bika->setSprite(SPkara);
  unlockControls();
  pickup(nullptr, Removal::Keep, &penok, "pen", Remember::Yes);
}

void Stage017::kami() {
  unlockControls();
  // Unlike pen(), this leaves the bowl off, as no pair is left to mix. anim4 is not touched: the
  // talisman rule still passes it to startOutcome().
  Bika->setActive(false);
  taku->setActive(true);
  pickup(nullptr, Removal::Keep, &kamiok, "kami", Remember::Yes);
}

void Stage017::bind(engine::ClassBinder<Stage017>& b) {
  using S = Stage017;
  // Bika is switched on and off, while bika is the display whose sprite changes. The two names
  // differ only in case, in the strings as well as the members.
  b.fields("bikaAKA", &S::bikaAKA, "bikaAO", &S::bikaAO, "bikaKIIRO", &S::bikaKIIRO, "bikaSIRO", &S::bikaSIRO,
           "Bika", &S::Bika, "bika", &S::bika, "SPaka", &S::SPaka, "SPao", &S::SPao, "SPkiiro", &S::SPkiiro,
           "SPsiro", &S::SPsiro, "SPkara", &S::SPkara, "taku", &S::taku, "anim1", &S::anim1, "anim2",
           &S::anim2, "anim3", &S::anim3, "anim4", &S::anim4, "anim5", &S::anim5, "anim6", &S::anim6, "anim7",
           &S::anim7)
      .method("TapAKA", [](S& s) { s.pickup(s.bikaAKA, Removal::Destroy, nullptr, "aka", Remember::Yes); })
      .method("TapAO", [](S& s) { s.pickup(s.bikaAO, Removal::Destroy, nullptr, "ao", Remember::Yes); })
      .method("TapKIIRO",
              [](S& s) { s.pickup(s.bikaKIIRO, Removal::Destroy, nullptr, "kiiro", Remember::Yes); })
      .method("TapSIRO", [](S& s) { s.pickup(s.bikaSIRO, Removal::Destroy, nullptr, "siro", Remember::Yes); })
      .method("TAPGameover1",
              [](S& s) {
                s.startOutcome({s.taku, s.anim1}, s.anim6);
              })
      .method("pen", &S::pen)
      .method("kami", &S::kami);
}

}  // namespace stages
