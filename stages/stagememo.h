// The smallest stage controller: pen and paper picked up in place, combined into the talisman, the
// talisman placed on "drop1", the clear overlay 1.8 s later (stages/README.md says how to add a
// stage).
#pragma once

#include "stages/stage_controller.h"

namespace stages {

class Stagememo : public StageController {
 public:
  Stagememo();

  void Tappen();
  void Tapkami();
  void TapOver();
  void Stageclrar() override;

  static void bind(engine::ClassBinder<Stagememo>& b);

 protected:
  void startClearOutcome() override;
};

}  // namespace stages
