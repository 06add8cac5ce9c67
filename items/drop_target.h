// What a drop from the item bar asks of the current stage: the stage's controller on its
// "StageManager" object implements it.
#pragma once

#include <string>

namespace items {

class DropTarget {
 public:
  virtual ~DropTarget() = default;
  // Answers true when the stage used the item DRAG_OBJ dropped on the target tagged DROP_OBJ.
  virtual bool Swipe(const std::string& dragObj, const std::string& dropObj) = 0;
};

}  // namespace items
