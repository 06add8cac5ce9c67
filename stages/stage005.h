// Stage 5: the ghost shakes plain talismans off; it keeps still only under a hat with the talisman
// hanging from it. The talisman and the hat combine by themselves. The girl in the room runs off with
// any hat she is given, and the lantern with an eye is the trap.
#pragma once

#include "stages/stage_controller.h"

namespace stages {

class Stage005 : public StageController {
 public:
  Stage005();

  engine::GameObject* pen = nullptr;
  engine::GameObject* kami = nullptr;
  engine::GameObject* hat = nullptr;
  engine::GameObject* tanahuta = nullptr;  // the opened wardrobe, shown by its tap
  engine::GameObject* taku = nullptr;      // resting layer
  engine::GameObject* anim1 = nullptr;     // resting animation
  engine::GameObject* hana = nullptr;      // the girl; hidden only when she runs off with the hat
  engine::GameObject* anim2 = nullptr;     // the ghost attacks: game over
  engine::GameObject* anim3 = nullptr;     // the girl takes the hat: game over
  engine::GameObject* anim4 = nullptr;     // the ghost is sealed under the hat: clear
  bool hatok = false;                      // the hat is in the bar and not yet combined
  bool ohudaok = false;                    // the talisman was made and not yet hung on the hat

  void TAPGameover1();

  static void bind(engine::ClassBinder<Stage005>& b);
};

}  // namespace stages
