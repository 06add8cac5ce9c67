// What the pickup dialog asks of the play flow: lock the in-stage controls while it is open. The play
// controller on "PlayManager" implements it.
#pragma once

namespace items {

class ControlLock {
 public:
  virtual ~ControlLock() = default;
  // Makes the hint, menu and arrow buttons non-interactable and blocks the item bar.
  virtual void lockControls() = 0;
  // Undoes lockControls(); the two are not counted: the last call wins.
  virtual void unlockControls() = 0;
};

}  // namespace items
