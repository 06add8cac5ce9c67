// Stage 4: a cleaning room. The trash can hides the toy brush, the cleaning locker the pen and the
// small cupboard the paper. The toy brush makes a fake talisman that loses on the jar; the portrait
// whose eyes follow the player is the trap.
#pragma once

#include "stages/stage_controller.h"

namespace stages {

class Stage004 : public StageController {
 public:
  Stage004();

  engine::GameObject* pen = nullptr;
  engine::GameObject* kami = nullptr;
  engine::GameObject* nisepen = nullptr;         // the toy brush
  engine::GameObject* gomihuta = nullptr;        // the opened trash can, shown by the first tap
  engine::GameObject* soujilokkahuta = nullptr;  // the opened cleaning locker, shown by the first tap
  engine::GameObject* kodanahuta = nullptr;      // the small cupboard's doors, hidden by their tap
  engine::GameObject* taku01 = nullptr;          // resting layer
  engine::GameObject* anim1 = nullptr;           // resting animation
  engine::GameObject* anim2 = nullptr;           // the portrait's ghost: game over
  engine::GameObject* anim3 = nullptr;           // the fake talisman: game over
  engine::GameObject* anim4 = nullptr;           // the ghost is sealed: clear
  bool nisepenok = false;                        // the toy brush is in the bar and not yet combined
  bool itemok = false;                           // a talisman, real or fake, was made: no more combining
  bool gomihutaON = false;                       // the trash can was opened once
  bool soujilokkahutaON = false;                 // the locker was opened once

  static void bind(engine::ClassBinder<Stage004>& b);
};

}  // namespace stages
