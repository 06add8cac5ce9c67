// Stage 3: three lidded boxes hide the pen, a toy brush and the paper. The toy brush makes a fake
// talisman that loses on the jar; whichever talisman is made first, no second one is.
#pragma once

#include "stages/stage_controller.h"

namespace stages {

class Stage003 : public StageController {
 public:
  Stage003();

  engine::GameObject* item002 = nullptr;  // the pen
  engine::GameObject* item004 = nullptr;  // the toy brush (fake pen)
  engine::GameObject* huta1 = nullptr;    // the three lids
  engine::GameObject* huta2 = nullptr;
  engine::GameObject* huta3 = nullptr;
  engine::GameObject* taku01 = nullptr;  // resting layer
  engine::GameObject* anim1 = nullptr;   // resting animation
  engine::GameObject* hana = nullptr;    // the girl in the room
  engine::GameObject* anim2 = nullptr;   // the cursed doll: game over
  engine::GameObject* anim3 = nullptr;   // the fake talisman: game over
  engine::GameObject* anim4 = nullptr;   // the ghost is sealed: clear
  bool nisepenok = false;                // the toy brush is in the bar and not yet combined
  bool kamiget = false;                  // the paper was taken once; never cleared
  bool itemok = false;                   // a talisman, real or fake, was made: no more combining

  void Tapkami();

  static void bind(engine::ClassBinder<Stage003>& b);
};

}  // namespace stages
