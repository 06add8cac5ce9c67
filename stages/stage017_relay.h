// A relay on stage 17's animation objects: the mixing clips end with its events, which hand the pen
// or the paper over through the stage's controller; a scene that leads into another hands over
// with animchange.
#pragma once

#include "engine/class_registry.h"
#include "engine/component.h"

namespace stages {

class Stage017;

class Stage017Relay : public engine::Component {
 public:
  Stage017* stage17script = nullptr;         // found on "StageManager" on the first frame
  engine::GameObject* anim = nullptr;        // the animation object this relay sits on
  engine::GameObject* nextanim = nullptr;    // the one that follows it

  void start() override;

  void penGetcall();
  void kamiGetcall();
  // Gives the controls back and passes from this scene to the next.
  void animchange();

  static void bind(engine::ClassBinder<Stage017Relay>& b);

 private:
  // Events can fire before start() (a clip's first frame): look the controller up on demand.
  Stage017& stage();
};

}  // namespace stages
