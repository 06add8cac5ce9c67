#include "hints/hint_manager.h"

#include <string>

#include "engine/device.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "game/play_manager.h"
#include "services/ad_manager.h"
#include "services/analytics_manager.h"

namespace hints {

void HintManager::start() {
  playManager = find("PlayManager").get<game::PlayManager>();
  playManager->HintAddCheck();
}

void HintManager::HintPanelOFFcall() { playManager->HintPanelOFF(); }

void HintManager::HintAddOn() {
  services::AdManager::Instance->ShowReward([this] { hintRewardStep(); });
}

void HintManager::AnswerAddOn() {
  services::AdManager::Instance->ShowReward([this] { answerRewardStep(); });
}

void HintManager::severesetcall() {
  prefs().deleteAll();
  engine().recorder().end();  // the room goes on, but is not kept any more
}

// No check for an earlier unlock: watching again sends the event and stores 1 again.
void HintManager::hintRewardStep() {
  services::AnalyticsManager::Instance->DesignEvent("ViewHint:" + std::to_string(playManager->stageno));
  playManager->SAVEHint();
  device().log("広告表示");
  hinton->setActive(true);
}

void HintManager::answerRewardStep() {
  services::AnalyticsManager::Instance->DesignEvent("ViewAnswer:" + std::to_string(playManager->stageno));
  playManager->SAVEAnswer();
  device().log("広告表示");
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
      .method("AddPatrnA", &HintManager::AddPatrnA)
      .method("AddPatrnB", &HintManager::AddPatrnB)
      .method("AddPatrnC", &HintManager::AddPatrnC)
      .method("AddPatrnD", &HintManager::AddPatrnD);
}

}  // namespace hints
