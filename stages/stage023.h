// Stage 23: an old house where the ghost peeps out of a hole in the wall. The pond on the other side
// gives up, cast by cast, the brush, the paper and a crowbar; the crowbar prises two boards loose (and
// stays in hand), and the boards close the hole so that the ghost cannot slip away from the talisman.
// Disturbing the ghost while the hole is still open loses.
#pragma once

#include "stages/stage_controller.h"

namespace stages {

class Stage023 : public StageController {
 public:
  Stage023();

  engine::GameObject* pen = nullptr;  // hooked by the fishing scenes
  engine::GameObject* kami = nullptr;
  engine::GameObject* baru = nullptr;          // the crowbar
  engine::GameObject* ITEMwareita1 = nullptr;  // the loose boards, prised off with the crowbar
  engine::GameObject* ITEMwareita2 = nullptr;
  engine::GameObject* OBJwareita1ON = nullptr;  // the first and second board over the hole
  engine::GameObject* OBJwareita2ON = nullptr;
  engine::GameObject* taku = nullptr;   // resting layer
  engine::GameObject* anim1 = nullptr;  // resting animation
  engine::GameObject* anim2 = nullptr;  // the ghost, hole open: game over
  engine::GameObject* anim3 = nullptr;  // the ghost breaks the single board: game over
  engine::GameObject* anim4 = nullptr;  // third cast: the crowbar
  engine::GameObject* anim5 = nullptr;  // first cast: the pen
  engine::GameObject* anim6 = nullptr;  // second cast: the paper
  engine::GameObject* anim7 = nullptr;  // the ghost is sealed: clear
  engine::GameObject* anim8 = nullptr;  // the crowbar on the window board
  engine::GameObject* anim9 = nullptr;  // the crowbar on the crate board

  int turi = 0;     // fishing scenes played
  int dropita = 0;  // boards over the hole

  void TAPturi();
  void penGET();
  void kamiGET();
  void baruGET();
  void wareita1();
  void wareita2();
  void TAPyurei();
  void Dropita();

  static void bind(engine::ClassBinder<Stage023>& b);
};

}  // namespace stages
