/*
 * Keeps two counts while the room is tidied: ITEMMAX, the counted things in hand, which falls when
 * rubbish is binned, and gomiget, the pieces picked up so far. onFrame watches gomiget and calls
 * gomikirei after the fifth piece, which brings out the ghost in anim4. On drop1 the item decides
 * the outcome: the talisman leads to anim7, the broom to anim3.
 */
#include "stages/stage021.h"

#include "engine/animation.h"
#include "items/item_bar.h"

namespace stages {

Stage021::Stage021() : StageController(21) {
  auto throwInTheBin = [this] {
    ITEMMAX -= 1;
    openbako->setActive(true);
  };
  dropRules({
      {"ohuda", "drop1", always, placeTalisman([this] {
         startOutcome({taku, anim4}, anim7);
       }),
       true},
      {"ohuda", {}, always, {}, false},
      {"houki", "drop1", always, run(&Stage021::Gameover2), true},
      {"houki", "point2", always, run(&Stage021::Drophouki), true},
      {"houki", {}, always, {}, false},
      {{"gomi1", "gomi2"}, "point1", always, throwInTheBin, true},
  });
}

// At ITEMMAX 3 a fourth thing is accepted; at 4 the next is refused. firstFree() gives 0 when the
// bar has no room, which covers the uncounted broom and pen.
bool Stage021::handsFull() const { return ITEMMAX > 3 || items::ItemBar(*itemList).firstFree() == 0; }

void Stage021::warnHandsFull() { tyuui->play("tyuuianimPlay"); }

void Stage021::pickUpRubbish(engine::GameObject* piece, const char* item) {
  if (handsFull()) {
    warnHandsFull();
    return;
  }
  // Binning lowers ITEMMAX but not gomiget, so with four pieces in hand one must be binned before
  // the fifth can be taken and complete the count.
  ITEMMAX += 1;
  gomiget += 1;
  pickup(piece, Removal::Destroy, nullptr, item, Remember::Yes);
}

// Refused at four counted things even with a slot free, yet adds nothing to ITEMMAX, so using the
// broom subtracts nothing.
void Stage021::Taphouki() {
  if (handsFull()) {
    warnHandsFull();
    return;
  }
  pickup(ITEMhouki, Removal::Destroy, nullptr, "houki", Remember::Yes);
}

void Stage021::kamiGET() {
  if (handsFull()) {
    warnHandsFull();
    return;
  }
  ITEMMAX += 1;
  pickup(kami, Removal::Destroy, &kamiok, "kami", Remember::Yes);
}

// The pen is not counted, but it still needs a free slot.
void Stage021::penGET() {
  if (items::ItemBar(*itemList).firstFree() == 0) {
    warnHandsFull();
    return;
  }
  pickup(ITEMpen, Removal::Destroy, &penok, "pen", Remember::Yes);
}

// The room-cleaned scene leaves the resting layer in place: the ghost comes out into the room.
void Stage021::gomikirei() {
  lockControls();
  setActive({natu, hana, anim1}, false);
  anim4->setActive(true);
}

void Stage021::Gameover2() { startOutcome({taku, anim4}, anim3); }

void Stage021::Drophouki() {
  startOutcome({taku}, anim6);
  pen->setActive(false);
}

void Stage021::onFrame() {
  // Waits for the dialog to close so the scene does not start behind it. Without the reset,
  // gomikirei would run again on later frames.
  if (gomiget == 5 && dialogClosed()) {
    gomikirei();
    gomiget = 0;
  }
}

void Stage021::bind(engine::ClassBinder<Stage021>& b) {
  using S = Stage021;
  // The five pieces share two item names, gomi1 and gomi2, so one bin rule covers them.
  b.fields("ITEMgomi1", &S::ITEMgomi1, "ITEMgomi2", &S::ITEMgomi2, "ITEMgomi3", &S::ITEMgomi3, "ITEMgomi4",
           &S::ITEMgomi4, "ITEMgomi5", &S::ITEMgomi5, "ITEMhouki", &S::ITEMhouki, "kami", &S::kami, "pen",
           &S::pen, "ITEMpen", &S::ITEMpen, "openlokka", &S::openlokka, "openbako", &S::openbako, "tyuui",
           &S::tyuui, "taku", &S::taku, "hana", &S::hana, "natu", &S::natu, "anim1", &S::anim1, "anim2",
           &S::anim2, "anim3", &S::anim3, "anim4", &S::anim4, "anim5", &S::anim5, "anim6", &S::anim6, "anim7",
           &S::anim7)
      .method("Tapgomi1", [](S& s) { s.pickUpRubbish(s.ITEMgomi1, "gomi1"); })
      .method("Tapgomi2", [](S& s) { s.pickUpRubbish(s.ITEMgomi2, "gomi2"); })
      .method("Tapgomi3", [](S& s) { s.pickUpRubbish(s.ITEMgomi3, "gomi2"); })
      .method("Tapgomi4", [](S& s) { s.pickUpRubbish(s.ITEMgomi4, "gomi1"); })
      .method("Tapgomi5", [](S& s) { s.pickUpRubbish(s.ITEMgomi5, "gomi1"); })
      .method("Taphouki", &S::Taphouki)
      .method("kamiGET", &S::kamiGET)
      .method("penGET", &S::penGET)
      .method("TAPlokka", [](S& s) { s.openlokka->setActive(true); })
      .method("pentorenai", [](S& s) { s.startOutcome({s.taku}, s.anim5); })
      .method("TAPGameover1",
              [](S& s) {
                s.startOutcome({s.taku, s.anim1}, s.anim2);
              })
      .method("gomikirei", &S::gomikirei)
      .method("Gameover2", &S::Gameover2)
      .method("Drophouki", &S::Drophouki)
      .method("takuOn", [](S& s) { s.restore(s.taku); });
}

}  // namespace stages
