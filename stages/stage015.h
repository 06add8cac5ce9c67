// Stage 15: a gym whose old equipment chest holds a ghost; the brush pen is pushed through the
// chest's hasp as its only bolt. Two dumbbells and the mop's handle make a barbell heavy enough to
// hold the lid down, and only then may the pen be pulled out. The locker-room mirror is the trap.
#pragma once

#include "stages/stage_controller.h"

namespace stages {

class Stage015 : public StageController {
 public:
  Stage015();

  engine::GameObject* pen = nullptr;  // the pen bolting the chest's hasp
  engine::GameObject* kami = nullptr;
  engine::GameObject* Moppu = nullptr;
  engine::GameObject* Danberu1 = nullptr;
  engine::GameObject* Danberu2 = nullptr;
  engine::GameObject* lokkaopen = nullptr;   // the open locker, shown by its tap
  engine::GameObject* kodanaopen = nullptr;  // the storage cupboard's doors, hidden by their tap
  engine::GameObject* taku = nullptr;        // resting layer
  engine::GameObject* anim1 = nullptr;       // resting: the chest's lid rattles
  engine::GameObject* anim4 = nullptr;  // the barbell slams the lid shut, then stays as the resting scene
  engine::GameObject* anim2 = nullptr;  // the pen pulled too early: game over
  engine::GameObject* anim3 = nullptr;  // the mirror: game over
  engine::GameObject* anim5 = nullptr;  // the ghost is sealed: clear
  bool danberu1 = false;                // the first dumbbell is in the bar and not yet combined
  bool danberu2 = false;                // the second dumbbell (the same item) likewise
  bool moppu = false;                   // the mop is in the bar and not yet combined
  bool danberuSET = false;              // the barbell holds the lid down

  void Tappen();
  void Dropdanberu();

  static void bind(engine::ClassBinder<Stage015>& b);
};

}  // namespace stages
