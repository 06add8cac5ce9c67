#include "stages/tutorial_script.h"

#include "engine/animation.h"
#include "engine/engine.h"

namespace stages {

// No progression name: the tutorial sends no analytics event.
TutorialScript::TutorialScript() : StageController("") {
  combinations({});  // nothing combines here
  dropRules({
      {"kami", "drop1", always, run(&TutorialScript::openKAMI), true},
      {"hon2", "drop1", always, run(&TutorialScript::openHON), true},
  });
}

void TutorialScript::onStageStart() {
  tutoanim = object().get<engine::Animator>();
  tutoanim->play("TutorialAnim1");
}

// A step set by a pickup starts on the frame after the player closes the dialog; the ones set by
// closing a close-up find the dialog already closed.
void TutorialScript::onFrame() {
  struct Pending {
    bool* flag;
    const char* state;
  };
  for (Pending p : {Pending{&anim2ON, "TutorialAnim2"}, Pending{&anim3ON, "TutorialAnim3"},
                    Pending{&anim4ON, "TutorialAnim4"}, Pending{&anim5ON, "TutorialAnim5"}}) {
    if (*p.flag && dialogClosed()) {
      *p.flag = false;
      tutoanim->play(p.state);
    }
  }
}

void TutorialScript::kamiGET() { pickup(ITEMkami, Removal::Deactivate, &anim2ON, "kami", Remember::Yes); }

// The book stays in the room; only honget1 keeps it from being taken early or twice.
void TutorialScript::honGET() {
  if (honget1) return;
  honget1 = true;
  pickup(nullptr, Removal::Keep, &anim5ON, "hon2", Remember::Yes);
}

bool TutorialScript::Swipe(const std::string& dragObj, const std::string& dropObj) {
  device().log("ok");
  return StageController::Swipe(dragObj, dropObj);
}

void TutorialScript::openKAMI() {
  lockControls();
  openkami->setActive(true);
}

void TutorialScript::closeKAMI() {
  unlockControls();
  openkami->setActive(false);
  honget1 = false;
  anim3ON = true;
}

void TutorialScript::openHON() {
  lockControls();
  openhon->setActive(true);
}

// The controls stay locked: the last step only leaves through NEXTstage or HomeBack.
void TutorialScript::closeHON() {
  openhon->setActive(false);
  anim4ON = true;
}

void TutorialScript::NEXTstage() {
  goToNextStage();
  destroy(object());
}

void TutorialScript::HomeBack() {
  goToStageSelect();
  destroy(object());
}

void TutorialScript::bind(engine::ClassBinder<TutorialScript>& b) {
  b.field("openkami", &TutorialScript::openkami)
      .field("openhon", &TutorialScript::openhon)
      .field("ITEMkami", &TutorialScript::ITEMkami)
      .method("kamiGET", &TutorialScript::kamiGET)
      .method("honGET", &TutorialScript::honGET)
      .method("openKAMI", &TutorialScript::openKAMI)
      .method("closeKAMI", &TutorialScript::closeKAMI)
      .method("openHON", &TutorialScript::openHON)
      .method("closeHON", &TutorialScript::closeHON)
      .method("NEXTstage", &TutorialScript::NEXTstage)
      .method("HomeBack", &TutorialScript::HomeBack);
}

}  // namespace stages
