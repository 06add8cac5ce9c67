// Stage 24: a room with a potted palm. The slingshot from the locker must knock down the left coconut,
// which shakes the pen loose from the fronds; the right one hangs over the ghost and wakes it. The
// paper is behind the picture on the wall. The ghost's mirror is the wrong tap.
#pragma once

#include "stages/stage_controller.h"

namespace stages {

class Stage024 : public StageController {
 public:
  Stage024();

  engine::GameObject* ITEMpatinko = nullptr;  // the slingshot, in the locker
  engine::GameObject* openrolla = nullptr;    // the opened locker, shown by its tap
  engine::GameObject* yasinomiR = nullptr;    // the right coconut: the wrong target ("point1")
  engine::GameObject* yasinomiL = nullptr;    // the left coconut: the right target ("point2")
  engine::GameObject* e = nullptr;            // the picture on the wall, hidden by its tap
  engine::GameObject* pen = nullptr;          // shown by the slingshot scene
  engine::GameObject* kami = nullptr;         // shown by the picture scene
  engine::GameObject* taku = nullptr;         // resting layer
  engine::GameObject* anim1 = nullptr;        // resting animation
  engine::GameObject* anim2 = nullptr;        // the mirror: game over
  engine::GameObject* anim3 = nullptr;        // the right coconut falls on the ghost: game over
  engine::GameObject* anim4 = nullptr;        // the picture falls and shows the paper
  engine::GameObject* anim5 = nullptr;        // the left coconut falls and shakes the pen loose
  engine::GameObject* anim6 = nullptr;        // the ghost is sealed: clear

  static void bind(engine::ClassBinder<Stage024>& b);
};

}  // namespace stages
