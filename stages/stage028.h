// Stage 28: a shy ghost that only a camera sees, homesick for the mountains outside the window. Take
// the camera, photograph the ghost, then the view; the photo of home, given to the ghost once it has
// been photographed, sends it home. No pen, paper or talisman. The crystal ball is the wrong tap.
#pragma once

#include "stages/stage_controller.h"

namespace stages {

class Stage028 : public StageController {
 public:
  Stage028();

  engine::GameObject* ITEMkamera = nullptr;
  engine::GameObject* taku = nullptr;  // resting layer
  engine::GameObject* hana = nullptr;  // the children
  engine::GameObject* natu = nullptr;
  engine::GameObject* anim1 = nullptr;  // the third photo scene (the tulip)
  engine::GameObject* anim2 = nullptr;  // the first photo scene (the view)
  engine::GameObject* anim3 = nullptr;  // the second photo scene (the ghost)
  engine::GameObject* anim4 = nullptr;  // the crystal ball: game over
  engine::GameObject* anim5 = nullptr;  // the ghost goes home: clear
  bool syasin1get = false;              // photo 1, 2, 3 has been taken
  bool syasin2get = false;
  bool syasin3get = false;
  bool S1OK = false;  // photo 1, 2, 3 has been handed over
  bool S2OK = false;
  bool S3OK = false;

  // The end of photo scene ANIM_NO (1-3): the room back, and the photo counts as taken.
  void tojiruanim(int animNO);

  static void bind(engine::ClassBinder<Stage028>& b);

 protected:
  void onFrame() override;

 private:
  // The camera's drop on a target: its photo scene plays; the camera stays in the bar.
  void photograph(engine::GameObject* scene, std::initializer_list<engine::GameObject*> hide);
};

}  // namespace stages
