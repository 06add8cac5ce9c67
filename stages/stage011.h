// Stage 11: a music room. The girl conducts with the pen until she is given the real baton; a ghost
// hides in the locker and gets the player who opens it, unless a banana peel lies in front of it, when
// it slips and lies dazed for the talisman. The piano plays by itself and is the second trap. The stage
// has no overlay handlers: its scenes carry the shared relay.
#pragma once

#include "stages/stage_controller.h"

namespace engine {
class BoxTrigger;
}

namespace stages {

class Stage011 : public StageController {
 public:
  Stage011();

  engine::GameObject* pen = nullptr;  // on the floor once the girl has the baton
  engine::GameObject* kami = nullptr;
  engine::GameObject* sikibou = nullptr;   // the baton, in the music cabinet
  engine::GameObject* gomibako = nullptr;  // the opened trash box, shown by its first tap
  engine::GameObject* banana = nullptr;    // the peel as it lies in front of the locker
  engine::GameObject* tanahuta = nullptr;  // the opened music cabinet, shown by its tap
  engine::BoxTrigger* rokka = nullptr;     // the locker's drop area, switched off once the ghost is out
  engine::GameObject* point1 = nullptr;    // where the girl takes the baton
  engine::GameObject* point2 = nullptr;    // the locker's tap area
  engine::GameObject* OBJpen = nullptr;    // the pen in the girl's hand
  engine::GameObject* taku = nullptr;      // resting layer
  engine::GameObject* hana = nullptr;      // the girl
  engine::GameObject* ritu = nullptr;      // the closed locker door
  engine::GameObject* anim1 = nullptr;     // the ghost jumps out of the locker: game over
  engine::GameObject* anim2 = nullptr;     // the ghost slips on the peel and lies dazed
  engine::GameObject* anim3 = nullptr;     // the dazed ghost is sealed: clear
  engine::GameObject* anim5 = nullptr;     // the girl conducts with the baton and drops the pen
  engine::GameObject* anim6 = nullptr;     // the piano plays by itself: game over
  bool bananaget = false;                  // the peel was taken from the trash box
  bool bananaok = false;                   // the peel lies in front of the locker

  void Tapgomi();
  void TAPGameover1();

  static void bind(engine::ClassBinder<Stage011>& b);
};

}  // namespace stages
