// A relay on stage 16's errand animations: the frog's and the mouse's clips end with its events,
// which hand the paper or the pen over through the stage's controller.
#pragma once

#include "engine/class_registry.h"
#include "engine/component.h"

namespace stages {

class Stage016;

class Stage016Relay : public engine::Component {
 public:
  Stage016* stage16script = nullptr;  // found on "StageManager" on the first frame

  void start() override;

  void penGetcall();
  void kamiGetcall();

  static void bind(engine::ClassBinder<Stage016Relay>& b);

 private:
  // Events can fire before start() (a clip's first frame): look the controller up on demand.
  Stage016& stage();
};

}  // namespace stages
