// Stage 18: a calligraphy room with a symbol board of three slots. The pieces lie about the room and
// in two cupboards; only four can be carried at a time. Two strokes and a star in the first slots, one
// stroke in the last and the loose stroke over the top solve the board: the hatch under it slides up
// and shows the paper. A wrong piece in a full board, or the lacquered box, loses.
#pragma once

#include "stages/stage_controller.h"

namespace engine {
class Animator;
class SpriteDisplay;
struct Sprite;
}  // namespace engine

namespace stages {

class Stage018 : public StageController {
 public:
  Stage018();

  engine::GameObject* ITEMiti = nullptr;
  engine::GameObject* ITEMni = nullptr;
  engine::GameObject* ITEMsen = nullptr;
  engine::GameObject* ITEMhos = nullptr;
  engine::GameObject* pen = nullptr;
  engine::GameObject* kami = nullptr;       // behind the hatch: shown when the hatch is nearly up
  engine::GameObject* mojisen = nullptr;    // the loose stroke, shown on the board once placed
  engine::GameObject* OPENtana1 = nullptr;  // the opened cupboards
  engine::GameObject* OPENtana2 = nullptr;
  engine::GameObject* ita2 = nullptr;  // the hatch under the board
  const engine::Sprite* SPiti = nullptr;
  const engine::Sprite* SPni = nullptr;
  const engine::Sprite* SPhos = nullptr;
  engine::Animator* tyuui = nullptr;  // the "hands full" warning
  engine::GameObject* taku = nullptr;
  engine::GameObject* hana = nullptr;
  engine::GameObject* natu = nullptr;
  engine::GameObject* anim1 = nullptr;  // resting animation
  engine::GameObject* anim2 = nullptr;  // the lacquered box's ghost: game over
  engine::GameObject* anim3 = nullptr;  // the board rejects a wrong piece: game over
  engine::GameObject* anim4 = nullptr;  // the ghost is sealed: clear
  engine::GameObject* anim5 = nullptr;  // the board is solved; plays while the hatch slides

  // The board's slot displays, found by name ("POINT1"...) rather than set by the template.
  engine::SpriteDisplay* POINT1 = nullptr;
  engine::SpriteDisplay* POINT2 = nullptr;
  engine::SpriteDisplay* POINT3 = nullptr;

  int itemget = 0;  // counted items in hand: the pen and the pieces, not the paper
  int seikai = 0;   // right placements, the loose stroke included
  int hazure = 0;   // wrong placements
  bool point1ok = false;
  bool point2ok = false;
  bool point3ok = false;
  bool timer = false;  // the hatch is sliding
  float timerB = 0;    // frames of the slide so far
  bool ok = false;     // the paper has been shown

  bool Swipe(const std::string& dragObj, const std::string& dropObj) override;

  // A piece or the pen: refused with the warning while four counted items are in hand.
  void takeCounted(engine::GameObject* obj, const char* item, bool* flag);
  void TAPkami();
  void TAPGameover1();
  void DropsuujiGOOD();
  void GAMEOVER2();
  void takuOn();

  static void bind(engine::ClassBinder<Stage018>& b);

 protected:
  void onStageStart() override;
  void onFrame() override;
  void startClearOutcome() override;

 private:
  struct Slot {
    bool* filled;
    engine::SpriteDisplay** display;
  };
  Slot slot(const std::string& tag);
  bool droppedOnEmptySlot();
  // A rule's action: fill the slot the item was dropped on with SPRITE and count it into COUNTER.
  Action fill(const engine::Sprite* Stage018::*sprite, int Stage018::*counter);
  void lookUpSlots();
};

}  // namespace stages
