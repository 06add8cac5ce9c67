/*
 * Wires the balloon puzzle. The balloon and the cookie tin combine into an item whose drop swaps
 * anim1 for anim3 and arms the chest's lid; one tap on the lid then shows the opened chest with
 * the pen. The pen and the paper make the talisman that clears the stage.
 */
#include "stages/stage007.h"

#include "items/ui_manager.h"

namespace stages {

Stage007::Stage007() : StageController(7) {
  dropRules({
      {"ohuda", "drop1", always, placeTalisman([this] {
         // anim3 is the scene to replace, not anim1: the pen lies in the chest, which opens only
         // after drophusenkuki() has made that swap.
         startOutcome({taku, anim3}, anim4);
       }),
       true},
      {"husenkukiire", "drop2", always, run(&Stage007::drophusenkuki), true},
  });
  // The talisman's row first: while its dialog is open the balloon's row waits for the next frame.
  combinations({
      {"pen", "kami", "ohuda", &penok, &kamiok, {}, {}},
      {"husen", "kukiire", "husenkukiire", &husenok, &kukiireok, {}, {}},
  });
}

// Does the pickup by hand because the tap must also show the opened present. Setting husenok
// offers the balloon to the second combination row, which still needs kukiireok.
void Stage007::Tapprezent1() {
  destroy(*prezent1);
  husenok = true;
  prezent1open->setActive(true);
  uiManager->OpenDialog("husen");
  rememberDialogPanel();
}

// Sets no timer to end the scene; the bound handler "buttonon" restores taku. anim3 is left
// showing.
void Stage007::drophusenkuki() {
  lockControls();
  tap1on = true;
  setActive({taku, anim1}, false);
  setActive({anim3, tappoint1}, true);
}

// One-shot: a tap before the drop does nothing, and the first one after it disarms the lid.
void Stage007::Tap1tap() {
  if (!tap1on) return;
  tap1on = false;
  tap1->setActive(true);
  tappoint1->setActive(false);
}

// The room's controls stay as they are: only the present and the resting layer go.
void Stage007::Tapprezent2GameOver() {
  setActive({prezent2, taku}, false);
  anim5->setActive(true);
}

void Stage007::bind(engine::ClassBinder<Stage007>& b) {
  using S = Stage007;
  b.fields("pen", &S::pen, "kami", &S::kami, "kukiire", &S::kukiire, "prezent1", &S::prezent1, "prezent1open",
           &S::prezent1open, "prezent2", &S::prezent2, "tappoint1", &S::tappoint1, "tap1", &S::tap1, "taku",
           &S::taku, "anim1", &S::anim1, "anim2", &S::anim2, "anim3", &S::anim3, "anim4", &S::anim4, "anim5",
           &S::anim5)
      .method("Tappen", [](S& s) { s.pickup(s.pen, Removal::Destroy, &s.penok, "pen", Remember::Yes); })
      .method("Tapkami", [](S& s) { s.pickup(s.kami, Removal::Destroy, &s.kamiok, "kami"); })
      .method("Tapkukiire",
              [](S& s) { s.pickup(s.kukiire, Removal::Destroy, &s.kukiireok, "kukiire", Remember::Yes); })
      .method("Tapprezent1", &S::Tapprezent1)
      .method("drophusenkuki", &S::drophusenkuki)
      .method("buttonon", [](S& s) { s.restore(s.taku); })
      .method("Tap1tap", &S::Tap1tap)
      .method("TAPGameover1",
              [](S& s) {
                s.startOutcome({s.taku, s.anim1}, s.anim2);
              })
      .method("Tapprezent2GameOver", &S::Tapprezent2GameOver);
}

}  // namespace stages
