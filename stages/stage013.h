// Stage 13: an old classroom after hours, with a ghost asleep above the teacher's desk. Quiet tools
// get the paper: the pushpin remover takes the poster down and shows a crowbar, the crowbar pries
// up the cracked floorboards. The hammer on the floor, or the fire bell, wakes the ghost.
#pragma once

#include "stages/stage_controller.h"

namespace stages {

class Stage013 : public StageController {
 public:
  Stage013();

  engine::GameObject* kami = nullptr;  // under the floorboards: shown by the crowbar scene
  engine::GameObject* hanma = nullptr;
  engine::GameObject* baru = nullptr;       // the crowbar behind the poster: shown by its removal
  engine::GameObject* gabyotori = nullptr;  // the pushpin remover
  engine::GameObject* harigami = nullptr;   // the poster pinned over the hole in the wall
  engine::GameObject* hibiyuka = nullptr;   // the cracked floorboards
  engine::GameObject* taku = nullptr;       // resting layer
  engine::GameObject* ritu = nullptr;       // the boy hiding under the pupils' desk
  engine::GameObject* anim1 = nullptr;      // resting: the ghost dozes
  engine::GameObject* anim3 = nullptr;      // the poster comes down
  engine::GameObject* anim4 = nullptr;      // the crowbar lifts the boards
  engine::GameObject* anim2 = nullptr;      // the hammer wakes the ghost: game over
  engine::GameObject* anim5 = nullptr;      // the fire bell wakes the ghost: game over
  engine::GameObject* anim6 = nullptr;      // the sleeping ghost is sealed: clear
  bool penget = false;                      // the pen was taken once; never cleared

  void Tappen();
  void drop1harigami();
  void Dropbaru();
  void Gameover2();

  static void bind(engine::ClassBinder<Stage013>& b);
};

}  // namespace stages
