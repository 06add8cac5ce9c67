// Stage 10: a storeroom whose brick wall a ghost has just burst through. The three fallen bricks go
// back into the hole one at a time; the player carries four things at most, so with the bricks and
// the pen in hand the paper has to wait. The bare pen on the ghost, or the umbrella in its stand, loses.
#pragma once

#include "stages/stage_controller.h"

namespace engine {
class Animator;
}

namespace stages {

class Stage010 : public StageController {
 public:
  Stage010();

  engine::GameObject* pen = nullptr;
  engine::GameObject* kami = nullptr;
  engine::GameObject* datu1 = nullptr;  // the fallen bricks, taken top one first
  engine::GameObject* datu2 = nullptr;
  engine::GameObject* datu3 = nullptr;
  engine::GameObject* OBJdatu1 = nullptr;  // the bricks back in the hole, bottom row first
  engine::GameObject* OBJdatu2 = nullptr;
  engine::GameObject* OBJdatu3 = nullptr;
  engine::Animator* tyuui = nullptr;       // the caution sign: "your hands are full"
  engine::GameObject* tanahuta = nullptr;  // the opened cupboard, shown by its tap
  engine::GameObject* taku = nullptr;      // resting layer
  engine::GameObject* anim1 = nullptr;     // the ghost bursts through the wall: opening
  engine::GameObject* anim2 = nullptr;     // resting animation
  engine::GameObject* anim3 = nullptr;     // a brick goes back into the hole
  engine::GameObject* anim4 = nullptr;     // the umbrella: game over
  engine::GameObject* anim5 = nullptr;     // the ghost is sealed in: clear
  engine::GameObject* anim6 = nullptr;     // the ghost takes the bare pen: game over
  int nowitemNo = 0;   // items taken into the bar minus bricks put back (combining leaves it alone)
  int itemdatuNo = 0;  // bricks picked up so far
  int datudropNo = 0;  // bricks put back so far

  static constexpr double kOpeningSeconds = 2.3;
  static constexpr double kBrickSeconds = 2.5;

  void anim1kara2();
  void Tappen();
  void Tapkami();
  void Tapdatu();
  void dropdatu();
  void anim3kara2();

  static void bind(engine::ClassBinder<Stage010>& b);

 protected:
  void onStageStart() override;

 private:
  // False, with the caution sign shown, while four items are held; true otherwise.
  bool handFree();
};

}  // namespace stages
