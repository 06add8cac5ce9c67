// Stage 26: a snowed-in cabin. The stove melts the snowman, which was hiding the remote control; the
// remote starts the heater, whose warm air frees the pen frozen in a block of ice. The ladle and the
// frying pan make a noisy pair that only distracts the ghost, or wakes the snowman. The fan is the trap.
#pragma once

#include "stages/stage_controller.h"

namespace engine {
class SpriteDisplay;
struct Sprite;
}  // namespace engine

namespace stages {

class Stage026 : public StageController {
 public:
  Stage026();

  engine::GameObject* ITEMotama = nullptr;     // the ladle, in the locker
  engine::GameObject* ITEMhuraipan = nullptr;  // the frying pan, on its hook
  engine::GameObject* ITEMrimokon = nullptr;   // shown by the stove: it was inside the snowman
  engine::GameObject* ITEMpen = nullptr;       // shown by the remote: the ice around it melts
  engine::GameObject* ITEMkami = nullptr;
  engine::GameObject* openrolla = nullptr;  // the opened locker
  engine::GameObject* opengomi = nullptr;   // the opened bin
  engine::SpriteDisplay* ond = nullptr;     // the thermometer: cold, mild, warm
  const engine::Sprite* ond1 = nullptr;
  const engine::Sprite* ond2 = nullptr;
  const engine::Sprite* ond3 = nullptr;
  engine::SpriteDisplay* yukidaruma2 = nullptr;  // the snowman
  const engine::Sprite* yukidarumatokerumae = nullptr;
  const engine::Sprite* yukidarumatokeru = nullptr;
  engine::GameObject* taku = nullptr;   // resting layer
  engine::GameObject* anim1 = nullptr;  // resting animation at the start: the cold room
  engine::GameObject* anim2 = nullptr;  // the fan blows a blizzard: game over
  engine::GameObject* anim3 = nullptr;  // the snowman takes up ladle and pan: game over
  engine::GameObject* anim4 = nullptr;  // the heater runs; the resting animation from then on
  engine::GameObject* anim5 = nullptr;  // the stove is lit and the snowman melts
  engine::GameObject* anim6 = nullptr;  // the ghost is sealed: clear
  engine::GameObject* anim7 = nullptr;  // the ghost plays the pan like a gong

  bool otamaok = false;     // the ladle is in the bar and not yet combined
  bool huraipanok = false;  // the frying pan is in the bar and not yet combined
  bool stobu = false;       // the stove has been lit (it stays lit)

  void TAPstobu();
  void Droprimokon();
  void DropGameover2();

  static void bind(engine::ClassBinder<Stage026>& b);

 protected:
  void onStageStart() override;
};

}  // namespace stages
