// Stage 19: a reading room. Three balls of yarn are out of reach; each short scene brings one down.
// The three friends on the rug trade a book for the yarn they like, and the books go back on the
// shelf by the dots on their spines. The shelf's judgement plays on its own animator; a right shelf
// opens its drawer (pen and paper), a wrong one loses. The tangle under the table is the trap.
#pragma once

#include "stages/stage_controller.h"

namespace engine {
class Animator;
class SpriteDisplay;
struct Sprite;
}  // namespace engine

namespace stages {

class Stage019 : public StageController {
 public:
  Stage019();

  engine::GameObject* ITEMkedama1 = nullptr;
  engine::GameObject* ITEMkedama2 = nullptr;
  engine::GameObject* ITEMkedama3 = nullptr;
  engine::GameObject* pen = nullptr;
  engine::GameObject* kami = nullptr;
  engine::GameObject* taku = nullptr;
  const engine::Sprite* SPhon1 = nullptr;  // a book standing in a shelf slot
  const engine::Sprite* SPhon2 = nullptr;
  const engine::Sprite* SPhon3 = nullptr;
  const engine::Sprite* SPnatu = nullptr;  // each friend with the yarn they were given
  const engine::Sprite* SPhana = nullptr;
  const engine::Sprite* SPhamu = nullptr;
  engine::GameObject* anim1 = nullptr;  // the room's animation: resting loop and the yarn scenes
  engine::Animator* anim1Anim = nullptr;
  engine::Animator* anim2Anim = nullptr;  // the shelf's judgement
  engine::GameObject* anim4 = nullptr;    // the tangle's ghost: game over
  engine::GameObject* anim5 = nullptr;    // the ghost is sealed: clear

  // Found by name rather than set by the template: the shelf slots and the three friends.
  engine::SpriteDisplay* POINT1 = nullptr;
  engine::SpriteDisplay* POINT2 = nullptr;
  engine::SpriteDisplay* POINT3 = nullptr;
  engine::SpriteDisplay* SRhana = nullptr;
  engine::SpriteDisplay* SRnatu = nullptr;
  engine::SpriteDisplay* SRhamu = nullptr;

  int seikai = 0;  // books on their own slot
  bool point1ok = false;
  bool point2ok = false;
  bool point3ok = false;

  bool Swipe(const std::string& dragObj, const std::string& dropObj) override;

  // Starts yarn scene N (1-3): the room's buttons go while it plays.
  void TAPkeitoON(int n);
  // Yarn scene N is over: the ball is taken.
  void GETkedama(int n);
  void TAPGameover1();
  void DropGOOD();
  void GAMEOVER2();
  void takuOn();

  static void bind(engine::ClassBinder<Stage019>& b);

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
  // A yarn on the rug: FRIEND shows SPRITE and hands over BOOK.
  Action trade(engine::SpriteDisplay* Stage019::*friendDisplay, const engine::Sprite* Stage019::*sprite,
               const char* book);
  // A book on an empty slot: the slot shows SPRITE; on OWN_TAG it counts as right.
  Action shelve(const engine::Sprite* Stage019::*sprite, const char* ownTag);
  void lookUpShelfAndFriends();
};

}  // namespace stages
