// Stage 16: a room with a shut window and a mouse hole. The paper floats on a lily pad in the pond
// outside, the pen lies in the mouse's nest: open the window and send the frog out, send the mouse
// home. The frog sent into the mouse hole, and the drawer that stands ajar, are the traps.
#pragma once

#include "stages/stage_controller.h"

namespace stages {

class Stage016 : public StageController {
 public:
  Stage016();

  engine::GameObject* kaeru = nullptr;
  engine::GameObject* nezumi = nullptr;
  engine::GameObject* openmado = nullptr;   // the window, open
  engine::GameObject* closemado = nullptr;  // the window, shut (shown at the start)
  engine::GameObject* taku = nullptr;       // resting layer
  engine::GameObject* anim1 = nullptr;      // resting animation
  engine::GameObject* anim2 = nullptr;      // the frog in the mouse hole, window shut: game over
  engine::GameObject* anim3 = nullptr;      // the drawer: game over
  engine::GameObject* anim4 = nullptr;      // the frog in the mouse hole, window open: game over
  engine::GameObject* anim5 = nullptr;      // the frog fetches the paper from the pond
  engine::GameObject* anim6 = nullptr;      // the pond seen through the open window, paper afloat
  engine::GameObject* anim7 = nullptr;      // the mouse fetches the pen from its nest
  engine::GameObject* anim8 = nullptr;      // the ghost is sealed: clear
  bool mado = false;                        // the window has been opened

  void Tapmado();
  void Gameover2();
  void Dropkaeru();
  void Dropnezumi();
  // Animation events at the end of the mouse's and the frog's errands (through Stage016Relay).
  void penGET();
  void kamiGET();

  static void bind(engine::ClassBinder<Stage016>& b);
};

}  // namespace stages
