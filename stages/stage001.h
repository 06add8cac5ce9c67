// Stage 1: only pen, paper and talisman. The clear animation is a state of the stage's animator.
#pragma once

#include "stages/stage_controller.h"

namespace engine {
class Animator;
}

namespace stages {

class Stage001 : public StageController {
 public:
  Stage001();

  engine::GameObject* pen = nullptr;
  engine::GameObject* kami = nullptr;
  engine::Animator* anim = nullptr;  // plays the clear state "01anim2"

  void Stageclrar() override;

  static void bind(engine::ClassBinder<Stage001>& b);
};

}  // namespace stages
