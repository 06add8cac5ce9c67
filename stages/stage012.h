// Stage 12: a playroom. A shy ghost hides in the toy chest and comes out to play only on a slide
// built from the red, green and blue blocks; the player carries at most four things. The brush
// cup topples if it is grabbed twice, and the toy chest must be left alone.
#pragma once

#include "stages/stage_controller.h"

namespace engine {
class Animator;
}

namespace stages {

class Stage012 : public StageController {
 public:
  Stage012();

  engine::GameObject* redblock = nullptr;  // the three blocks to pick up
  engine::GameObject* greenblock = nullptr;
  engine::GameObject* blueblock = nullptr;
  engine::GameObject* OBJred = nullptr;  // the blocks as placed on the building mat
  engine::GameObject* OBJgreen = nullptr;
  engine::GameObject* OBJblue = nullptr;
  engine::GameObject* OBJgreen2 = nullptr;  // the ramp lying on the mat, placed before the red cube
  engine::GameObject* OBJjim = nullptr;     // the pennant on top, once the slide is complete
  engine::GameObject* TapPoint1 = nullptr;  // the toy chest's tap area, gone once the ghost is out
  engine::GameObject* tanahuta = nullptr;   // the toy shelf with its curtain open
  engine::Animator* tyuui = nullptr;        // the "hands full" sign
  engine::GameObject* taku = nullptr;       // resting layer
  engine::GameObject* hana = nullptr;       // the girl who wants a slide
  engine::GameObject* ritu = nullptr;       // the toy chest the ghost hides in
  engine::GameObject* anim1 = nullptr;      // resting: the ghost peeks out of the chest
  engine::GameObject* anim3 = nullptr;      // the ghost comes out to slide, then keeps playing
  engine::GameObject* anim2 = nullptr;      // the chest bursts open: game over
  engine::GameObject* anim4 = nullptr;      // the playing ghost is sealed: clear
  engine::GameObject* anim5 = nullptr;      // the brush cup topples: game over
  bool penget = false;                      // the pen was taken once; never cleared
  bool kamiget = false;                     // the paper was taken once; never cleared
  int nowitemNo = 0;                        // items held
  bool redblockon = false;
  bool greenblockon = false;
  bool blueblockon = false;
  bool greenblock2on = false;  // the ramp went down before the cube

  void Tappen();
  void Tapkami();
  void Tapred();
  void Tapgreen();
  void Tapblue();
  void suberidaiKANSEI();
  void TAPGameover1();
  void TAPGameover2();

  static void bind(engine::ClassBinder<Stage012>& b);

 private:
  bool handsFull() const { return nowitemNo > 3; }
  void caution();
  void takeBlock(engine::GameObject* block, const char* item);
  void completionTest();
};

}  // namespace stages
