// What a drop from the item bar asks of the current stage.
#pragma once

#include <string>

namespace stages {

class SwipeTarget {
 public:
  virtual ~SwipeTarget() = default;
  // Answers true when the stage used the item DRAG_OBJ dropped on the target tagged DROP_OBJ.
  virtual bool Swipe(const std::string& dragObj, const std::string& dropObj) = 0;
};

}  // namespace stages
