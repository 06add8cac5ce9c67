// A relay on stage 23's scripted scenes: the fishing casts end by handing the pen, the paper or the
// crowbar over and going back to the resting animation; the crowbar scenes end by handing a board over.
#pragma once

#include "engine/class_registry.h"
#include "engine/component.h"

namespace stages {

class Stage023;

class Stage023Relay : public engine::Component {
 public:
  Stage023* stage23script = nullptr;       // found on "StageManager" on the first frame
  engine::GameObject* taku = nullptr;      // the stage's resting layer
  engine::GameObject* anim = nullptr;      // the scene this relay sits on
  engine::GameObject* nextanim = nullptr;  // what plays after it

  void start() override;

  void penGetcall();
  void kamiGetcall();
  void baruGetcall();
  void wareitagetcall1();
  void wareitagetcall2();

  static void bind(engine::ClassBinder<Stage023Relay>& b);

 private:
  // Events can fire before start() (a clip's first frame): look the controller up on demand.
  Stage023& stage();
  void handOver();
};

}  // namespace stages
