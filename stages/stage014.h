// Stage 14: a hungry ghost hides in the family altar. Apple, pear and bananas offered on the altar's
// tray lure it out, and the talisman seals it. The covered fruit basket in the kitchen bites whatever
// comes near it, and the ghost grabs whoever touches it while it eats.
#pragma once

#include "stages/stage_controller.h"

namespace engine {
class SpriteDisplay;
struct Sprite;
}  // namespace engine

namespace stages {

class Stage014 : public StageController {
 public:
  Stage014();

  engine::GameObject* ITEMpen = nullptr;
  engine::GameObject* ITEMkami = nullptr;
  engine::GameObject* ITEMringo = nullptr;
  engine::GameObject* ITEMnasi = nullptr;  // the pear in Hana's hands
  engine::GameObject* ringo = nullptr;     // the fruits as offered on the tray
  engine::GameObject* nasi = nullptr;
  engine::GameObject* banana = nullptr;
  engine::SpriteDisplay* hana1 = nullptr;  // Hana holding the pear
  engine::SpriteDisplay* natu1 = nullptr;  // Natsu holding the bananas
  const engine::Sprite* hana2 = nullptr;   // Hana with empty hands, pointing at the altar
  const engine::Sprite* natu2 = nullptr;   // Natsu without the bananas
  engine::GameObject* opentana = nullptr;  // the open kitchen shelf
  engine::GameObject* taku = nullptr;      // resting layer
  engine::GameObject* hana = nullptr;      // Hana by the altar
  engine::GameObject* anim1 = nullptr;     // resting: the ghost's faint shape inside the altar
  engine::GameObject* anim4 = nullptr;     // the ghost comes out to eat, then stays as the resting scene
  engine::GameObject* anim2 = nullptr;     // the basket bites: game over
  engine::GameObject* anim3 = nullptr;     // the ghost takes Hana: game over
  engine::GameObject* anim5 = nullptr;     // the ghost is sealed: clear
  bool banaON = false;                     // Natsu has given her bananas
  int hurutuSET = 0;                       // fruits on the tray; 4 once the ghost has come out

  void TAPnasi();
  void TAPbanana();
  void TAPGameover1();
  void TAPGameover2();

  static void bind(engine::ClassBinder<Stage014>& b);

 protected:
  void onFrame() override;

 private:
  void offer(const std::string& fruit);
};

}  // namespace stages
