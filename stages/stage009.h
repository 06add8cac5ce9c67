// Stage 9: a drum-loving ghost sits in a festival storeroom. Given a stick it jumps, and the thump
// brings the beater off the wardrobe and a small drum off the shelf; the ghost drums the small one
// until the pen pops out. The beater may boom on the big drum; in the ghost's hands it ends the game,
// as does a tap on the festival mask.
#pragma once

#include "stages/stage_controller.h"

namespace stages {

class Stage009 : public StageController {
 public:
  Stage009();

  engine::GameObject* pen = nullptr;  // revealed by the small drum's scene
  engine::GameObject* kami = nullptr;
  engine::GameObject* taiko = nullptr;     // the small drum, down once the stick's scene is over
  engine::GameObject* tataki = nullptr;    // the beater, knocked down by the stick's scene
  engine::GameObject* bou = nullptr;       // the stick
  engine::GameObject* objtaiko = nullptr;  // the big drum standing in the room
  engine::GameObject* tanahuta = nullptr;  // the opened cupboard, shown by its tap
  engine::GameObject* taku = nullptr;      // resting layer
  engine::GameObject* anim1 = nullptr;     // resting animation at start: the ghost waiting
  engine::GameObject* anim4 = nullptr;     // resting animation after the stick: the ghost with it
  engine::GameObject* anim3 = nullptr;     // the ghost knocks the beater down with the stick
  engine::GameObject* anim5 = nullptr;     // the ghost drums the small drum until the pen pops out
  engine::GameObject* anim7 = nullptr;     // a bare-hand tap on the big drum
  engine::GameObject* anim8 = nullptr;     // the beater on the big drum; stays as the drum at rest
  engine::GameObject* anim6 = nullptr;     // the ghost is sealed: clear
  engine::GameObject* anim2 = nullptr;     // the mask wakes the ghost, stick in hand: game over
  engine::GameObject* anim10 = nullptr;    // the mask wakes the ghost, empty-handed: game over
  engine::GameObject* anim9 = nullptr;     // the ghost gets the beater: game over
  bool tatakion = false;                   // the stick was given or the beater picked up

  static constexpr double kBigDrumTapSeconds = 1.7;
  static constexpr double kBeaterOnBigDrumSeconds = 1.8;
  static constexpr double kStickSeconds = 3.0;
  static constexpr double kSmallDrumSeconds = 3.2;

  void Taptataki();
  void TapOBJtaiko();
  void TapOBJtaikoEND();
  void dropbou();
  void dropbouEnd();
  void droptaiko();
  void droptaikoEnd();
  void droptatakiOBJtaiko();
  void droptatakiOBJtaikoEnd();
  void dropGameover2();
  void TAPGameover1();

  static void bind(engine::ClassBinder<Stage009>& b);
};

}  // namespace stages
