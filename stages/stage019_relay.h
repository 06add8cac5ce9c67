// A relay on stage 19's animation object: the yarn scenes' last events hand the ball over to the stage.
#pragma once

#include "engine/class_registry.h"
#include "engine/component.h"

namespace stages {

class Stage019;

class Stage019Relay : public engine::Component {
 public:
  Stage019* stage19script = nullptr;

  void start() override;
  void chengeanim1();
  void chengeanim2();
  void chengeanim3();

  static void bind(engine::ClassBinder<Stage019Relay>& b);

 private:
  // Events can fire before start() (a clip's first frame): look the controller up on demand.
  Stage019& stage();
};

}  // namespace stages
