/*
 * Runs a stage built around a camera: a drop of kamera starts a photo scene, the end of the scene
 * calls tojiruanim with its number, and the next onFrame opens the dialog for that photo. The
 * taken flags carry the state between these steps, and syasin2get also unlocks the winning drop of
 * syasin1 on point2.
 */
#include "stages/stage028.h"

#include "items/ui_manager.h"

namespace stages {

Stage028::Stage028() : StageController(28) {
  combinations({});  // nothing combines here
  // Order matters for syasin1: on point2 after photo 2 the first row clears the stage, while its
  // other drops reach the second row and return false.
  dropRules({
      {"syasin1", "point2", [this] { return syasin2get; }, placeTalisman([this] {
         startOutcome({taku, hana, natu}, anim5);
       }),
       true},
      {"syasin1", {}, always, {}, false},
      {"kamera", "point1", always, [this] { photograph(anim2, {taku}); }, false},
      {"kamera", "point2", always, [this] { photograph(anim3, {taku}); }, false},
      {"kamera", "point3", always,
       [this] {
         photograph(anim1, {taku, hana, natu});
       },
       false},
  });
}

void Stage028::photograph(engine::GameObject* scene, std::initializer_list<engine::GameObject*> hide) {
  lockControls();
  scene->setActive(true);
  setActive(hide, false);
}

void Stage028::tojiruanim(int animNO) {
  if (animNO < 1 || animNO > 3) return;
  unlockControls();
  taku->setActive(true);
  // The scene numbers differ from the object names: 1 closes anim2, 2 closes anim3 and 3 closes
  // anim1.
  if (animNO == 1) {
    anim2->setActive(false);
    syasin1get = true;
  } else if (animNO == 2) {
    anim3->setActive(false);
    syasin2get = true;
  } else {
    // Only the third scene hid hana and natu, so only this branch shows them again.
    setActive({hana, natu}, true);
    anim1->setActive(false);
    syasin3get = true;
  }
}

// Each photo is handed over once, at the first check after its scene has ended.
void Stage028::onFrame() {
  const std::pair<bool*, bool*> photos[] = {{&syasin1get, &S1OK}, {&syasin2get, &S2OK}, {&syasin3get, &S3OK}};
  for (int i = 0; i < 3; ++i) {
    auto [taken, handed] = photos[i];
    if (!*taken || *handed) continue;
    *handed = true;
    uiManager->OpenDialog("syasin" + std::to_string(i + 1));
  }
}

void Stage028::bind(engine::ClassBinder<Stage028>& b) {
  using S = Stage028;
  b.fields("ITEMkamera", &S::ITEMkamera, "taku", &S::taku, "hana", &S::hana, "natu", &S::natu, "anim1",
           &S::anim1, "anim2", &S::anim2, "anim3", &S::anim3, "anim4", &S::anim4, "anim5", &S::anim5)
      .method("kameraGET", [](S& s) { s.pickup(s.ITEMkamera, Removal::Deactivate, nullptr, "kamera"); })
      .method("tojiruanim", &S::tojiruanim)
      .method("TAPGameover1", [](S& s) {
        s.startOutcome({s.taku, s.hana, s.natu}, s.anim4);
      });
}

}  // namespace stages
