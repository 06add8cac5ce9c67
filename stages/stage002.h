// Stage 2: pen and paper again, plus a trap box that ends the game when tapped. The pen waits in a
// cupboard that opens on a tap; the paper is a stack that stays in the room and gives one sheet.
#pragma once

#include "stages/stage_controller.h"

namespace stages {

class Stage002 : public StageController {
 public:
  Stage002();

  engine::GameObject* item002 = nullptr;  // the pen
  engine::GameObject* tap1 = nullptr;     // the opened cupboard, shown by tap1event
  engine::GameObject* taku01 = nullptr;   // resting layer
  engine::GameObject* anim1 = nullptr;    // resting animation
  engine::GameObject* anim2 = nullptr;    // the trap springs: game over
  engine::GameObject* anim3 = nullptr;    // the ghost is sealed: clear
  bool kamiget = false;                   // the paper was taken once; never cleared

  void Tapkami();

  static void bind(engine::ClassBinder<Stage002>& b);
};

}  // namespace stages
