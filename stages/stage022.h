// Stage 22: a playroom where the ghost dozes on the top shelf. The brush and the paper are sealed in
// two clay pots; stand a pot on the stool under the shelf and throw the child's ball at the ghost so
// that the pot catches it and breaks. Thrown at an empty stool, the ball hits the ghost; the gong is
// the wrong tap.
#pragma once

#include "stages/stage_controller.h"

namespace stages {

class Stage022 : public StageController {
 public:
  Stage022();

  engine::GameObject* ITEMboal2 = nullptr;  // the ball in the child's hands
  engine::GameObject* natu2 = nullptr;      // the child with empty hands, shown once the ball is taken
  engine::GameObject* tubo1 = nullptr;      // the two pots, on the other side of the room
  engine::GameObject* tubo2 = nullptr;
  engine::GameObject* OBJtubo1ON = nullptr;  // pot 1 standing on the stool
  engine::GameObject* OBJtubo2ON = nullptr;  // pot 2 standing on the stool
  engine::GameObject* pen = nullptr;         // shown by a pot's breaking scene
  engine::GameObject* kami = nullptr;
  engine::GameObject* taku = nullptr;   // resting layer
  engine::GameObject* natu = nullptr;   // the child holding the ball
  engine::GameObject* anim1 = nullptr;  // resting animation
  engine::GameObject* anim2 = nullptr;  // the gong wakes the ghost: game over
  engine::GameObject* anim3 = nullptr;  // the ball hits the ghost: game over
  engine::GameObject* anim4 = nullptr;  // pot 1 breaks
  engine::GameObject* anim5 = nullptr;  // pot 2 breaks
  engine::GameObject* anim6 = nullptr;  // the ghost is sealed: clear

  bool tubo1ON = false;  // at most one pot stands on the stool
  bool tubo2ON = false;

  void TAPboal();
  void Gameover2();
  void tubowari1();
  void tubowari2();

  static void bind(engine::ClassBinder<Stage022>& b);
};

}  // namespace stages
