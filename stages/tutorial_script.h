// The tutorial (stage 0): one sheet that teaches the two moves of every stage — tap to pick up, drag
// from the bar onto a target. The Animator on the same object shows what to do next; each move of the
// player starts the next guidance step once the pickup dialog is out of the way. No talisman, no
// overlays, no analytics: it ends by going on to stage 1 or back to the stage select.
#pragma once

#include "stages/stage_controller.h"

namespace engine {
class Animator;
}

namespace stages {

class TutorialScript : public StageController {
 public:
  TutorialScript();

  engine::Animator* tutoanim = nullptr;    // the guidance steps, taken from this object
  engine::GameObject* openkami = nullptr;  // close-up of the paper's message
  engine::GameObject* openhon = nullptr;   // close-up of the book's page
  engine::GameObject* ITEMkami = nullptr;  // the paper lying in the room

  // Guidance steps waiting for the pickup dialog to close.
  bool anim2ON = false;
  bool anim3ON = false;
  bool anim4ON = false;
  bool anim5ON = false;
  // The book cannot be taken: until the paper's message has been read, and again once it is taken.
  bool honget1 = true;

  void kamiGET();
  void honGET();
  // Every drop is logged before the rules answer it.
  bool Swipe(const std::string& dragObj, const std::string& dropObj) override;
  void openKAMI();
  void closeKAMI();
  void openHON();
  void closeHON();
  void NEXTstage();
  void HomeBack();

  static void bind(engine::ClassBinder<TutorialScript>& b);

 protected:
  void onStageStart() override;
  void onFrame() override;
};

}  // namespace stages
