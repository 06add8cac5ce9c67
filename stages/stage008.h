// Stage 8: a music room. The pen is locked in a safe whose keypad takes a tune of four notes; the
// score on the piano gives the tune (Do, Mi, Re, Fa). The gramophone is the trap, and a wrong tune
// sets the safe's ghost loose.
#pragma once

#include "stages/stage_controller.h"

namespace stages {

class Stage008 : public StageController {
 public:
  Stage008();

  engine::GameObject* pen = nullptr;  // inside the safe, under its closed door
  engine::GameObject* kami = nullptr;
  engine::GameObject* kinko = nullptr;         // the closed safe
  engine::GameObject* kinkoNocheck = nullptr;  // the safe's note keypad
  engine::GameObject* mark1 = nullptr;         // entry lamps, one per note entered
  engine::GameObject* mark2 = nullptr;
  engine::GameObject* mark3 = nullptr;
  engine::GameObject* mark4 = nullptr;
  engine::GameObject* taku = nullptr;   // resting layer
  engine::GameObject* anim1 = nullptr;  // resting animation: the ghost over the piano
  engine::GameObject* anim2 = nullptr;  // the gramophone's tune calls the ghost: game over
  engine::GameObject* anim3 = nullptr;  // the ghost is sealed: clear
  engine::GameObject* anim4 = nullptr;  // a wrong tune sets the safe's ghost loose: game over
  engine::GameObject* anim5 = nullptr;  // the safe opens; stays as the open safe
  int kinkoNo = 0;                      // notes entered since the keypad was last reset
  bool Doset = false;                   // that note was entered at its place in the tune
  bool Reset = false;
  bool Miset = false;
  bool Faset = false;

  static constexpr double kSafeOpenSeconds = 2.3;

  void Tapkinko();
  void TapkinkoOff();
  void kinkoReset();
  void DobuttonTap();
  void MibuttonTap();
  void RebuttonTap();
  void FabuttonTap();
  void markOn();
  void takuon();

  static void bind(engine::ClassBinder<Stage008>& b);

 private:
  // One key press: counts the note and sets *FLAG when it is the tune's note number PLACE (from 0).
  void notePressed(bool* flag, int place);
};

}  // namespace stages
