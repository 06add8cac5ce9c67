// Stage 7: a birthday room that a greedy ghost has taken over; it sits on the toy chest that holds
// the pen. The balloon from the first present, tied to the cookie tin, floats up and the ghost
// follows the cookies to the ceiling, freeing the chest. The cake is the ghost's, and the second
// present hides a jack-in-the-box.
#pragma once

#include "stages/stage_controller.h"

namespace stages {

class Stage007 : public StageController {
 public:
  Stage007();

  engine::GameObject* pen = nullptr;
  engine::GameObject* kami = nullptr;
  engine::GameObject* kukiire = nullptr;       // the cookie tin
  engine::GameObject* prezent1 = nullptr;      // the present with the balloon
  engine::GameObject* prezent1open = nullptr;  // that present, opened
  engine::GameObject* prezent2 = nullptr;      // the jack-in-the-box present
  engine::GameObject* tappoint1 = nullptr;     // the chest's lid, tappable once the ghost has left it
  engine::GameObject* tap1 = nullptr;          // the opened chest with the pen
  engine::GameObject* taku = nullptr;          // resting layer
  engine::GameObject* anim1 = nullptr;         // resting animation: the ghost on the chest
  engine::GameObject* anim2 = nullptr;         // the ghost defends its cake: game over
  engine::GameObject* anim3 = nullptr;         // the balloon rises and the ghost follows; stays
  engine::GameObject* anim4 = nullptr;         // the ghost is sealed: clear
  engine::GameObject* anim5 = nullptr;         // the jack-in-the-box: game over
  bool husenok = false;                        // the balloon is in the bar and not yet combined
  bool kukiireok = false;                      // the cookie tin is in the bar and not yet combined
  bool tap1on = false;                         // the chest's lid is armed

  void Tapprezent1();
  void drophusenkuki();
  void Tap1tap();
  void Tapprezent2GameOver();

  static void bind(engine::ClassBinder<Stage007>& b);
};

}  // namespace stages
