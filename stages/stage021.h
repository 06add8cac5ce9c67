// Stage 21: a children's room buried in rubbish. Only four things fit in the hands, so the pieces go
// into the bin as the room is tidied; once the fifth piece is taken the ghost that hid under the mess
// comes out. The pen has rolled under the sofa, out of reach: the broom from the locker sweeps it out.
// Hitting the ghost with the broom, or switching on the old vacuum cleaner, loses.
#pragma once

#include "stages/stage_controller.h"

namespace engine {
class Animator;
}

namespace stages {

class Stage021 : public StageController {
 public:
  Stage021();

  engine::GameObject* ITEMgomi1 = nullptr;  // the five pieces of rubbish
  engine::GameObject* ITEMgomi2 = nullptr;
  engine::GameObject* ITEMgomi3 = nullptr;
  engine::GameObject* ITEMgomi4 = nullptr;
  engine::GameObject* ITEMgomi5 = nullptr;
  engine::GameObject* ITEMhouki = nullptr;  // the broom in the locker
  engine::GameObject* kami = nullptr;
  engine::GameObject* pen = nullptr;        // under the sofa, out of reach: only hidden
  engine::GameObject* ITEMpen = nullptr;    // the same pen once the broom has swept it out
  engine::GameObject* openlokka = nullptr;  // the opened locker, shown by its tap
  engine::GameObject* openbako = nullptr;   // the bin with rubbish in it, shown by the first throw
  engine::Animator* tyuui = nullptr;        // "hands full" warning
  engine::GameObject* taku = nullptr;       // resting layer
  engine::GameObject* hana = nullptr;
  engine::GameObject* natu = nullptr;
  engine::GameObject* anim1 = nullptr;  // resting animation
  engine::GameObject* anim2 = nullptr;  // the vacuum cleaner blows the mess back: game over
  engine::GameObject* anim3 = nullptr;  // the broom on the ghost: game over
  engine::GameObject* anim4 = nullptr;  // the room is clean and the ghost is out, until an outcome
  engine::GameObject* anim5 = nullptr;  // the hand cannot reach the pen
  engine::GameObject* anim6 = nullptr;  // the broom sweeps the pen out
  engine::GameObject* anim7 = nullptr;  // the ghost is sealed: clear
  int ITEMMAX = 0;                      // things in hand that count against the limit of four
  int gomiget = 0;                      // pieces of rubbish picked up

  void Taphouki();
  void kamiGET();
  void penGET();
  void gomikirei();
  void Gameover2();
  void Drophouki();

  static void bind(engine::ClassBinder<Stage021>& b);

 protected:
  void onFrame() override;

 private:
  // The limit of four counted things, and a bar with no free slot: the broom and the pen are not
  // counted, yet they take a slot, and a fifth item would be lost.
  bool handsFull() const;
  void warnHandsFull();
  void pickUpRubbish(engine::GameObject* piece, const char* item);
};

}  // namespace stages
