// The controller of one hint panel (the templates "Prefabs/HINT/Hint1" ... "Hint30", on their object
// "HintManager"). The panel holds a hint and the full answer for its stage; each is revealed by
// watching a rewarded ad, and stays revealed through the stored keys "hinton"+N / "answeron"+N.
// Whoever opens the panel tells it the stage and what closing it does (open()).
#pragma once

#include <functional>

#include "engine/class_registry.h"
#include "engine/component.h"

namespace hints {

class HintManager : public engine::Component {
 public:
  engine::GameObject* hinton = nullptr;    // template: the revealed hint; active = shown
  engine::GameObject* answeron = nullptr;  // template: the revealed answer; active = shown

  // The panel is for STAGE; its close button runs ON_CLOSE. Shows what the stored unlocks say.
  void open(int stage, std::function<void()> onClose);
  void start() override;

  // Buttons of the panel.
  void HintPanelOFFcall();
  void HintAddOn();
  void AnswerAddOn();
  void severesetcall();

  // Shows the hint and the answer as the stage's stored unlocks say.
  void HintAddCheck();
  // Remember that the stage's hint / answer was unlocked.
  void SAVEHint();
  void SAVEAnswer();

  // Visibility patterns, chosen by HintAddCheck from the stored unlocks.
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

  int stage_ = 0;
  std::function<void()> onClose_;
};

}  // namespace hints
