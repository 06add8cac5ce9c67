// Stage 27: a family's computer room. The computer is locked with a four-digit code; the stopped
// clock shows it (17:45) once it has the battery from the cardboard box. The cord is behind the
// cupboard door under the desk. Code accepted, the printer prints the talisman. The TV is the trap.
#pragma once

#include <array>

#include "stages/stage_controller.h"

namespace engine {
class SpriteDisplay;
struct Sprite;
}  // namespace engine

namespace stages {

class Stage027 : public StageController {
 public:
  Stage027();

  engine::SpriteDisplay* danboru = nullptr;  // the cardboard box
  const engine::Sprite* opendanboru = nullptr;
  engine::SpriteDisplay* SRtokei = nullptr;  // the clock
  const engine::Sprite* SPtokei = nullptr;   // the clock running, once it has the battery
  engine::GameObject* openkodana = nullptr;  // the cupboard door, hidden by its tap
  engine::GameObject* kodo1 = nullptr;       // the cord unplugged
  engine::GameObject* kodo2 = nullptr;       // the cord plugged in
  engine::GameObject* passgamen = nullptr;   // the computer's lock screen
  engine::GameObject* pass = nullptr;        // the code panel
  engine::SpriteDisplay* SRpasssuji1 = nullptr;  // the panel's four digit displays
  engine::SpriteDisplay* SRpasssuji2 = nullptr;
  engine::SpriteDisplay* SRpasssuji3 = nullptr;
  engine::SpriteDisplay* SRpasssuji4 = nullptr;
  const engine::Sprite* SPsuji1 = nullptr;  // the digits 1 to 9
  const engine::Sprite* SPsuji2 = nullptr;
  const engine::Sprite* SPsuji3 = nullptr;
  const engine::Sprite* SPsuji4 = nullptr;
  const engine::Sprite* SPsuji5 = nullptr;
  const engine::Sprite* SPsuji6 = nullptr;
  const engine::Sprite* SPsuji7 = nullptr;
  const engine::Sprite* SPsuji8 = nullptr;
  const engine::Sprite* SPsuji9 = nullptr;
  const engine::Sprite* SPtoumei = nullptr;  // an empty digit
  engine::GameObject* kami = nullptr;        // the talisman on the screen, shown by the accepted code
  engine::GameObject* ITEMohuda = nullptr;   // the printed talisman
  engine::GameObject* taku = nullptr;        // resting layer
  engine::GameObject* hana = nullptr;        // the girl at the desk
  engine::GameObject* natu = nullptr;        // the boy in front of the TV
  engine::GameObject* anim1 = nullptr;       // resting animation
  engine::GameObject* anim2 = nullptr;       // the TV lets the ghost out: game over
  engine::GameObject* anim3 = nullptr;       // a wrong code: game over
  engine::GameObject* anim4 = nullptr;       // the code is accepted
  engine::GameObject* anim5 = nullptr;       // the printer prints the talisman
  engine::GameObject* anim6 = nullptr;       // the ghost is sealed: clear

  bool denti = false;                  // the battery has been taken
  int ONbuttonNO = 0;                  // digits entered since the panel was last reset
  int sacsees = 0;                     // digits entered in their right place
  const engine::Sprite* onsprite = nullptr;  // the digit entered last
  bool ikkai = false;                  // the talisman on the screen has been tapped

  static constexpr std::array<int, 4> kCode = {1, 7, 4, 5};

  void dentiGET();
  void DROPdenti();
  void TAPkodo();
  void TAPpassscreen();
  void TAPsuuji(int buttonNO);
  void SETsuuji();
  void TAPpasstojiru();
  void passClear();
  void Gameover2();
  void TAPpasokonohuda();

  static void bind(engine::ClassBinder<Stage027>& b);

 protected:
  void onFrame() override;

 private:
  std::array<engine::SpriteDisplay*, 4> displays() const;
};

}  // namespace stages
