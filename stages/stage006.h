// Stage 6: a pantry. A ghost rattles the lid of the pickle barrel from inside; the pickling stone
// holds the lid down, and only then is the barrel safe to touch. Lifting the lid, or laying the plain
// paper on the barrel, while the lid is loose lets the ghost out.
#pragma once

#include "stages/stage_controller.h"

namespace stages {

class Stage006 : public StageController {
 public:
  Stage006();

  engine::GameObject* pen = nullptr;
  engine::GameObject* kami = nullptr;
  engine::GameObject* isi = nullptr;       // the pickling stone
  engine::GameObject* lokka = nullptr;     // the opened pantry locker, shown by its tap
  engine::GameObject* gomibako = nullptr;  // the opened bin, shown by its tap
  engine::GameObject* taku = nullptr;      // resting layer
  engine::GameObject* anim1 = nullptr;     // resting animation: the lid rattles
  engine::GameObject* anim6 = nullptr;     // resting animation once the stone holds the lid
  engine::GameObject* anim2 = nullptr;     // the lid is lifted and the ghost gets out: game over
  engine::GameObject* anim3 = nullptr;     // the paper on the loose lid is blown off: game over
  engine::GameObject* anim4 = nullptr;     // the barrel is sealed: clear
  engine::GameObject* anim5 = nullptr;     // the stone is set on the lid
  bool isiset = false;                     // the stone is on the lid: both traps are disarmed

  // Seconds the stone-setting scene plays before the room is handed back.
  static constexpr double kStoneSeconds = 2.5;

  void TAPGameover1();
  void dropisi();
  void isi2();
  void dropGameover2();

  static void bind(engine::ClassBinder<Stage006>& b);
};

}  // namespace stages
