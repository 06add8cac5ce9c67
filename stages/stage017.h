// Stage 17: a painter's room with a mixing bowl and a colour chart. Blue and yellow poured in make
// green, and the bowl grows the bamboo pen; only then do red and white make pink, whose petals press
// into the paper. A colour poured in the wrong round spoils the bowl; the pot of black ink is the trap.
#pragma once

#include "engine/sprite_display.h"
#include "stages/stage_controller.h"

namespace stages {

class Stage017 : public StageController {
 public:
  Stage017();

  engine::GameObject* bikaAKA = nullptr;
  engine::GameObject* bikaAO = nullptr;
  engine::GameObject* bikaKIIRO = nullptr;
  engine::GameObject* bikaSIRO = nullptr;
  engine::GameObject* Bika = nullptr;     // the bowl the colours are poured into
  engine::SpriteDisplay* bika = nullptr;  // its picture
  const engine::Sprite* SPaka = nullptr;  // the bowl holding one colour
  const engine::Sprite* SPao = nullptr;
  const engine::Sprite* SPkiiro = nullptr;
  const engine::Sprite* SPsiro = nullptr;
  const engine::Sprite* SPkara = nullptr;  // the empty bowl
  engine::GameObject* taku = nullptr;      // resting layer
  engine::GameObject* anim1 = nullptr;     // resting animation, first round
  engine::GameObject* anim2 = nullptr;     // resting animation, second round
  engine::GameObject* anim3 = nullptr;     // green: the pen grows
  engine::GameObject* anim4 = nullptr;     // pink: the paper; stays until the clear
  engine::GameObject* anim5 = nullptr;     // a colour in the wrong round: game over
  engine::GameObject* anim6 = nullptr;     // the black ink: game over
  engine::GameObject* anim7 = nullptr;     // the ghost is sealed: clear
  bool wave = false;                       // the first mixing has happened
  bool ao = false;                         // each colour has been poured in
  bool kiiro = false;
  bool aka = false;
  bool siro = false;

  void Dropbika1();
  void Dropbika2();
  void DropGAMEOVER();
  // Animation events at the end of the two mixings (through Stage017Relay).
  void pen();
  void kami();

  static void bind(engine::ClassBinder<Stage017>& b);

 private:
  // Sets the flag of the colour being dropped.
  void pour();
};

}  // namespace stages
