// Stage 30: the last room. The king of the ghosts waits in the shrine; the paper is on the altar and
// the pen on the writing desk next door. Its talisman ends the game: the ending plays and the
// game-clear overlay follows. There is no way to lose here.
#pragma once

#include "stages/stage_controller.h"

namespace stages {

class Stage030 : public StageController {
 public:
  Stage030();

  engine::GameObject* pen = nullptr;
  engine::GameObject* kami = nullptr;
  engine::GameObject* anim1 = nullptr;  // the ending, which ends the game through the shared relay
  engine::GameObject* taku = nullptr;   // resting layer
  engine::GameObject* hana = nullptr;

  // The bare form: the stage-clear overlay only, no event and no interstitial.
  void Stageclrar() override;

  static void bind(engine::ClassBinder<Stage030>& b);

 protected:
  // The ending starts before the controls lock; the banner goes with the clear.
  void ohudaPoint() override;
};

}  // namespace stages
