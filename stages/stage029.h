// Stage 29: an old TV that a ghost lives in. The pen is in the safe (its three dials read 4, 1, 2, as
// the child's drawing shows), the paper on the shelf; the talisman only counts once the TV's cord is
// plugged in. The light switch is a trap: in the dark, reaching for the pen, the paper or the safe
// ends the game, and with the TV on in the dark its glowing screen is one more wrong tap.
#pragma once

#include "stages/stage_controller.h"

namespace engine {
class SpriteDisplay;
struct Sprite;
}  // namespace engine

namespace stages {

class Stage029 : public StageController {
 public:
  Stage029();

  engine::GameObject* pen = nullptr;  // in the opened safe
  engine::GameObject* kami = nullptr;
  engine::GameObject* kabin = nullptr;  // the vase knocked over in the dark
  engine::GameObject* kurai = nullptr;  // the darkness
  engine::GameObject* kodo1 = nullptr;  // the cord unplugged / plugged in
  engine::GameObject* kodo2 = nullptr;
  engine::GameObject* akari2 = nullptr;      // the lamp that lights the clear in the dark
  engine::GameObject* kinkogamen = nullptr;  // the safe's dial screen
  engine::GameObject* kinkoON = nullptr;     // the opened safe
  engine::SpriteDisplay* suuji1 = nullptr;   // the three dials' digits
  engine::SpriteDisplay* suuji2 = nullptr;
  engine::SpriteDisplay* suuji3 = nullptr;
  const engine::Sprite* SP1 = nullptr;  // the digits 1-5
  const engine::Sprite* SP2 = nullptr;
  const engine::Sprite* SP3 = nullptr;
  const engine::Sprite* SP4 = nullptr;
  const engine::Sprite* SP5 = nullptr;
  engine::GameObject* taku = nullptr;  // resting layer
  engine::GameObject* hana = nullptr;
  engine::GameObject* anim1 = nullptr;  // resting
  engine::GameObject* anim2 = nullptr;  // resting while the TV is on in the dark
  engine::GameObject* anim3 = nullptr;  // the wrong tap in the dark: game over
  engine::GameObject* anim4 = nullptr;  // the wrong tap in the light: game over
  engine::GameObject* anim5 = nullptr;  // reaching for something in the dark: game over
  engine::GameObject* anim6 = nullptr;  // the ghost is sealed in its TV: clear
  engine::GameObject* anim7 = nullptr;  // the glowing screen: game over

  int No1 = 1;  // the dials, 1-5
  int No2 = 1;
  int No3 = 1;
  bool seikai = false;  // the safe is open
  bool denki = false;   // the light switch is flipped: the room is dark
  bool code = false;    // the cord is plugged in
  bool animON = false;  // anim2 rests in place of anim1

  void penGET();
  void kamiGET();
  void TAPkinkoON();
  void TAPUP(int botanNOup);
  void TAPdown(int botanNOdown);
  void NOsyori();
  void TAPdenkiON();
  void TAPGameover();

  static void bind(engine::ClassBinder<Stage029>& b);

 protected:
  void onFrame() override;
  // The lamp lights the clear when the room is dark.
  void ohudaPoint() override;

 private:
  bool inTheDark() const;
  // A reach in the dark: the vase goes over.
  void stumble();
  int* dial(int number);
};

}  // namespace stages
