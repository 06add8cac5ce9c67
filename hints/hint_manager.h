// The controller of one hint panel (the templates "Prefabs/HINT/Hint1" ... "Hint30", on their object
// "HintManager"). The panel holds a hint and the full answer for its stage; each is revealed by
// watching a rewarded ad, and stays revealed through the stored keys "hinton"+N / "answeron"+N.
#pragma once

#include "engine/class_registry.h"
#include "engine/component.h"

namespace game {
class PlayManager;
}

namespace hints {

class HintManager : public engine::Component {
 public:
  // Fields, in declared order.
  game::PlayManager* playManager = nullptr;  // found on the first frame
  engine::GameObject* hinton = nullptr;      // template: the revealed hint; active = shown
  engine::GameObject* answeron = nullptr;    // template: the revealed answer; active = shown

  void start() override;

  // Buttons of the panel.
  void HintPanelOFFcall();
  void HintAddOn();
  void AnswerAddOn();
  void severesetcall();

  // Visibility patterns, chosen by PlayManager::HintAddCheck from the stored unlocks.
  void AddPatrnA();  // hint and answer shown
  void AddPatrnB();  // answer only
  void AddPatrnC();  // hint only
  void AddPatrnD();  // both hidden

  static void bind(engine::ClassBinder<HintManager>& b);

 private:
  void show(bool hint, bool answer);
  // What a watched ad earns; run by the ad manager when the reward is reported.
  void hintRewardStep();
  void answerRewardStep();
};

}  // namespace hints
