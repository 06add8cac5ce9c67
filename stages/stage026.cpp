/*
 * Takes a cabin room from cold to mild to warm: TAPstobu makes the first step and Droprimokon the
 * second. Each step changes the thermometer, reveals the next item and swaps the room's animation,
 * from anim1 to anim5 to anim4. Two combinations build the talisman and the ladle and pan pair,
 * and the pair's effect depends on where it is dropped.
 */
#include "stages/stage026.h"

#include "engine/sprite_display.h"

namespace stages {

Stage026::Stage026() : StageController(26) {
  // The talisman is made first; the ladle and pan wait until its dialog has been closed.
  combinations({
      {"pen", "kami", "ohuda", &penok, &kamiok, {}, {}},
      {"otama", "huraipan", "otahura", &otamaok, &huraipanok, {}, {}},
  });
  // The talisman needs the pen, which Droprimokon reveals, so anim4 is the room's animation by the
  // time the talisman can be dropped.
  dropRules({
      {"ohuda", "drop1", always, placeTalisman([this] { startOutcome({taku, anim4}, anim6); }), true},
      {"ohuda", {}, always, {}, false},
      {"otahura", "drop2", always, run(&Stage026::DropGameover2), true},
      // The ghost's game with the pan does not lock the controls.
      {"otahura", "drop1", always,
       [this] {
         setActive({taku, anim4}, false);
         anim7->setActive(true);
       },
       true},
      {"otahura", {}, always, {}, false},
      {"rimokon", "drop3", always, run(&Stage026::Droprimokon), true},
  });
}

void Stage026::onStageStart() {
  // Both displays get their starting sprites here; TAPstobu later replaces the two of them,
  // Droprimokon the thermometer alone.
  ond->setSprite(ond1);
  yukidaruma2->setSprite(yukidarumatokerumae);
}

void Stage026::TAPstobu() {
  // stobu is not reset in this class, so lighting the stove happens once. Without the check, a tap
  // after the heater has started would set the thermometer back to ond2 and show anim5 again.
  if (stobu) return;
  stobu = true;
  ond->setSprite(ond2);
  yukidaruma2->setSprite(yukidarumatokeru);
  lockControls();
  ITEMrimokon->setActive(true);
  setActive({taku, anim1}, false);
  anim5->setActive(true);
}

void Stage026::Droprimokon() {
  ond->setSprite(ond3);
  lockControls();
  ITEMpen->setActive(true);
  // Only anim5 needs hiding, because TAPstobu has already switched anim1 off.
  setActive({taku, anim5}, false);
  anim4->setActive(true);
}

void Stage026::DropGameover2() { startOutcome({taku, anim1, anim5}, anim3); }

void Stage026::bind(engine::ClassBinder<Stage026>& b) {
  using S = Stage026;
  // The ladle, pan, pen and paper each give pickup the flag that their combination names; the
  // remote is part of no combination and passes null.
  b.fields("ITEMotama", &S::ITEMotama, "ITEMhuraipan", &S::ITEMhuraipan, "ITEMrimokon", &S::ITEMrimokon,
           "ITEMpen", &S::ITEMpen, "ITEMkami", &S::ITEMkami, "openrolla", &S::openrolla, "opengomi",
           &S::opengomi, "ond", &S::ond, "ond1", &S::ond1, "ond2", &S::ond2, "ond3", &S::ond3)
      .fields("yukidaruma2", &S::yukidaruma2, "yukidarumatokerumae", &S::yukidarumatokerumae,
              "yukidarumatokeru", &S::yukidarumatokeru, "taku", &S::taku)
      .fields("anim1", &S::anim1, "anim2", &S::anim2, "anim3", &S::anim3, "anim4", &S::anim4, "anim5",
              &S::anim5, "anim6", &S::anim6, "anim7", &S::anim7)
      .method("otamaGET",
              [](S& s) { s.pickup(s.ITEMotama, Removal::Deactivate, &s.otamaok, "otama", Remember::Yes); })
      .method("huraipanGET",
              [](S& s) {
                s.pickup(s.ITEMhuraipan, Removal::Deactivate, &s.huraipanok, "huraipan", Remember::Yes);
              })
      .method("rimokonGET",
              [](S& s) { s.pickup(s.ITEMrimokon, Removal::Deactivate, nullptr, "rimokon", Remember::Yes); })
      .method("penGET", [](S& s) { s.pickup(s.ITEMpen, Removal::Deactivate, &s.penok, "pen", Remember::Yes); })
      .method("kamiGET",
              [](S& s) { s.pickup(s.ITEMkami, Removal::Deactivate, &s.kamiok, "kami", Remember::Yes); })
      .method("TAProkka", [](S& s) { s.openrolla->setActive(true); })
      .method("TAPgomi", [](S& s) { s.opengomi->setActive(true); })
      .method("TAPstobu", &S::TAPstobu)
      .method("Droprimokon", &S::Droprimokon)
      .method("DropGameover2", &S::DropGameover2)
      .method("TAPGameover1", [](S& s) { s.startOutcome({s.taku, s.anim4}, s.anim2); });
}

}  // namespace stages
