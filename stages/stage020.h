// Stage 20: a school library at night. The statue of the reading boy holds a library book that was
// never returned; putting it back in the bookcase wakes the boy's ghost and scares the children off,
// leaving their pen and paper behind. The ghost's big shadow on the wall is the talisman's trap, and
// the chained black book on the lectern is the wrong tap.
#pragma once

#include "stages/stage_controller.h"

namespace stages {

class Stage020 : public StageController {
 public:
  Stage020();

  engine::GameObject* ITEMhon = nullptr;     // the statue's book
  engine::GameObject* nino = nullptr;        // the statue holding the book
  engine::GameObject* ONnino = nullptr;      // the statue with empty hands, until the book is back
  engine::GameObject* tanahuta = nullptr;    // the opened bookcase, shown by its tap
  engine::GameObject* kotanahuta = nullptr;  // the small cupboard's door, hidden by its tap
  engine::GameObject* pen = nullptr;         // dropped by the children when they run off
  engine::GameObject* kami = nullptr;
  engine::GameObject* taku = nullptr;  // resting layer
  engine::GameObject* hana = nullptr;
  engine::GameObject* natu = nullptr;
  engine::GameObject* anim1 = nullptr;  // resting animation
  engine::GameObject* anim2 = nullptr;  // the black book opens: game over
  engine::GameObject* anim3 = nullptr;  // the talisman on the shadow: game over
  engine::GameObject* anim4 = nullptr;  // the ghost's shadow on the wall, until an outcome
  engine::GameObject* anim5 = nullptr;  // the ghost wakes and stays reading by the bookcase
  engine::GameObject* anim6 = nullptr;  // the ghost is sealed: clear

  void Taphon();
  void penGET();
  void kamiGET();
  void Gameover2();
  void drophon();

  static void bind(engine::ClassBinder<Stage020>& b);
};

}  // namespace stages
