/*
 * Shows or hides a stage's hint and answer from two stored keys, and sets those keys when a
 * rewarded ad has been watched. open fixes the stage whose keys are used, and HintAddCheck turns
 * their values into one of four patterns. A reward step takes a shorter path: it stores its own
 * key and shows its own object without reading the keys again.
 */
#include "hints/hint_manager.h"

#include <string>

#include "engine/device.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "services/ad_manager.h"
#include "services/analytics_manager.h"

namespace hints {

namespace {

// Stage 7 uses "hinton7" and "answeron7". These names are the saved format: changing them would
// lose the unlocks players already have.
std::string hintKey(int stage) { return "hinton" + std::to_string(stage); }
std::string answerKey(int stage) { return "answeron" + std::to_string(stage); }

}  // namespace

// Has to run before the panel's first frame, since start() checks the keys of stage_, which is 0
// until then.
void HintManager::open(int stage, std::function<void()> onClose) {
  stage_ = stage;
  onClose_ = std::move(onClose);
  HintAddCheck();
}

// Checked again on the panel's first frame, as its opener did right after creating it.
void HintManager::start() { HintAddCheck(); }

void HintManager::HintPanelOFFcall() {
  // Without a callback the close button does nothing; the panel does not close itself.
  if (onClose_) onClose_();
}

void HintManager::HintAddCheck() {
  int h = prefs().getInt(hintKey(stage_));
  // Stored values 1 for the hint and 0 for the answer choose AddPatrnC, the hint alone.
  int a = prefs().getInt(answerKey(stage_));
  // Anything but exactly 0 or 1 in a key falls through to "both hidden".
  if (h == 1 && a == 1)
    AddPatrnA();
  else if (h == 0 && a == 1)
    AddPatrnB();
  else if (h == 1 && a == 0)
    AddPatrnC();
  else
    AddPatrnD();
}

// Only stores the unlock; the screen follows at the next HintAddCheck or in the reward step.
void HintManager::SAVEHint() { prefs().setInt(hintKey(stage_), 1); }

void HintManager::SAVEAnswer() { prefs().setInt(answerKey(stage_), 1); }

void HintManager::HintAddOn() {
  // The callback captures this panel, so the panel must still exist when the reward is reported.
  services::AdManager::Instance->ShowReward([this] { hintRewardStep(); });
}

void HintManager::AnswerAddOn() {
  services::AdManager::Instance->ShowReward([this] { answerRewardStep(); });
}

void HintManager::severesetcall() {
  // Clears every preference, not just the unlocks: stage progress "clear" and the collection marks
  // go too.
  prefs().deleteAll();
  engine().recorder().end();  // the room goes on, but is not kept any more
}

// No check for an earlier unlock: watching again sends the event and stores 1 again.
void HintManager::hintRewardStep() {
  services::AnalyticsManager::Instance->DesignEvent("ViewHint:" + std::to_string(stage_));
  SAVEHint();
  device().log("広告表示");
  hinton->setActive(true);
}

void HintManager::answerRewardStep() {
  services::AnalyticsManager::Instance->DesignEvent("ViewAnswer:" + std::to_string(stage_));
  SAVEAnswer();
  device().log("広告表示");
  // The hint is left as it is, so the two unlocks can come in either order.
  answeron->setActive(true);
}

void HintManager::show(bool hint, bool answer) {
  hinton->setActive(hint);
  answeron->setActive(answer);
}

void HintManager::AddPatrnA() { show(true, true); }
void HintManager::AddPatrnB() { show(false, true); }
void HintManager::AddPatrnC() { show(true, false); }
void HintManager::AddPatrnD() { show(false, false); }

void HintManager::bind(engine::ClassBinder<HintManager>& b) {
  b.field("hinton", &HintManager::hinton)
      .field("answeron", &HintManager::answeron)
      .method("HintPanelOFFcall", &HintManager::HintPanelOFFcall)
      .method("HintAddOn", &HintManager::HintAddOn)
      .method("AnswerAddOn", &HintManager::AnswerAddOn)
      .method("severesetcall", &HintManager::severesetcall)
      .method("HintAddCheck", &HintManager::HintAddCheck)
      .method("SAVEHint", &HintManager::SAVEHint)
      .method("SAVEAnswer", &HintManager::SAVEAnswer)
      .method("AddPatrnA", &HintManager::AddPatrnA)
      .method("AddPatrnB", &HintManager::AddPatrnB)
      .method("AddPatrnC", &HintManager::AddPatrnC)
      .method("AddPatrnD", &HintManager::AddPatrnD);
}

}  // namespace hints
