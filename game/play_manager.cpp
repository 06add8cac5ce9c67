#include "game/play_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui.h"
#include "game/language_script.h"
#include "game/stage_catalogue.h"
#include "items/ui_manager.h"
#include "services/analytics_manager.h"
#include "sound/game_sounds.h"

namespace game {

PlayManager::PlayManager() : sheetno(game::lastStage() + 1, 0) {}

void PlayManager::start() {
  lineIconButton->setActive(pictureLanguageFor(device().language()) == PictureLanguage::Japanese);
  engine().input().setMultiTouch(false);
  audio().playMusic(sound::kMainMusic, 1, 0, 1, true, false);
  selectset();
  uIManager = find("UIManager").get<items::UIManager>();
  StageSelect[0]->setActive(false);
  showPage(pageFor(prefs().getInt("clear")));
  for (const game::StageInfo& row : game::allStages()) sheetno[row.number] = row.sheets;
  if (prefs().getInt("OPON") == 0) {
    services::AnalyticsManager::Instance->DesignEvent("CommonEvent:FirstOpen");
    opening->setActive(true);
  }
}

// The page of the stage after V, the one progress V opens; the last stage's page once all are open.
int PlayManager::pageFor(int v) {
  if (v < 0 || v > game::lastStage()) return 0;
  return game::stageInfo(std::min(v + 1, game::lastStage())).page;
}

void PlayManager::playTap() { audio().playEffect(sound::kTapEffect); }

// Forgets the instance at once: when the next template is missing, nothing may point at the old one.
void PlayManager::destroyStage() {
  if (nowstage) destroy(*nowstage);
  nowstage = nullptr;
  // A pickup dialog or an in-stage menu still open (a trap sprung under it) goes with the stage: the
  // dialog's OK would put the item into a bar that is no longer there, the menu's retry would start
  // the stage again behind the stage select.
  if (uIManager->dialogPanel) uIManager->dialogPanel->setActive(false);
  if (uIManager->blockpanel) uIManager->blockpanel->setActive(false);
  for (engine::GameObject* menu : {stagemenupanel, tutomanupanel})
    if (menu) menu->setActive(false);
}

// --- stage flow -------------------------------------------------------------------------------------

void PlayManager::stageON() {
  playTap();
  stageselectscleen->setActive(false);
  services::AnalyticsManager::Instance->ProgressionEvent(services::ProgressionStatus::Start,
                                                         game::stageInfo(stageno).progressionName);
  ONSET();
}

void PlayManager::ONSET() {
  StageUIButtonON();
  nowstage = &instantiate(game::stageInfo(stageno).templatePath, pos);
  SheetNo = 1;
  Buttomswitch();
  if (Sheetnum == 2 || Sheetnum == 3)
    RightButton->setActive(true);
  else if (Sheetnum != 1)
    Sheetnum = 1;
}

void PlayManager::RightButtonON() {
  Stage = &find("StageMove");
  engine::Vec3 p = Stage->localPosition();
  Stage->setLocalPosition({p.x - 10, p.y, p.z});
  ++SheetNo;
  Buttomswitch();
}

void PlayManager::LeftButtonON() {
  // No search: the left arrow only shows after a RightButtonON on this stage instance.
  engine::Vec3 p = Stage->localPosition();
  Stage->setLocalPosition({p.x + 10, p.y, p.z});
  --SheetNo;
  Buttomswitch();
}

void PlayManager::Buttomswitch() {
  auto arrows = [this](bool right, bool left) {
    RightButton->setActive(right);
    LeftButton->setActive(left);
  };
  if (Sheetnum == 1) {
    arrows(false, false);
  } else if (Sheetnum == 2) {
    if (SheetNo == 1)
      arrows(true, false);
    else if (SheetNo == 2)
      arrows(false, true);
  } else if (Sheetnum == 3) {
    if (SheetNo == 1)
      arrows(true, false);
    else if (SheetNo == 3)
      arrows(false, true);
    else
      arrows(true, true);
  }
}

void PlayManager::buttonOff() {
  for (engine::Button* b : {hintbutton, menubutton, leftbutton, rightbutton}) b->interactable = false;
  itemlistblock->setActive(true);
}

void PlayManager::buttonOn() {
  for (engine::Button* b : {hintbutton, menubutton, leftbutton, rightbutton}) b->interactable = true;
  itemlistblock->setActive(false);
}

void PlayManager::StageUIButtonON() {
  StageUISet->setActive(true);
  Hintbutton->setActive(true);
  Menubutton->setActive(true);
}

void PlayManager::StageUIButtonOFF() { StageUISet->setActive(false); }

void PlayManager::retrystage() {
  playTap();
  destroyStage();
  ONSET();
  uIManager->ResetItemList();
  buttonOn();
}

void PlayManager::nextstage() {
  playTap();
  game::stageInfo(stageno + 1);  // after the last stage: an error, and the stage stays as it is
  ++stageno;
  Sheetnum = sheetno[stageno];
  destroyStage();
  ONSET();
  uIManager->ResetItemList();
  buttonOn();
}

void PlayManager::stageselect() {
  playTap();
  uIManager->ResetItemList();
  selectset();
  StageUIButtonOFF();
  destroyStage();
  buttonOn();
  stageselectscleen->setActive(true);
  StageSelect[0]->setActive(false);
  showPage(pageFor(stageno));
}

void PlayManager::ClearEvent() {
  ClearMarks[stageno]->setActive(true);
  if (prefs().getInt("clear") <= stageno) prefs().setInt("clear", stageno);
  if (stageno < game::lastStage()) StageLock[stageno + 1]->setActive(false);
}

// --- stage select -----------------------------------------------------------------------------------

void PlayManager::selectset() {
  const int last = game::lastStage();
  for (int k = 1; k < last; ++k) {
    if (prefs().getInt("clear") >= k) {
      ClearMarks[k]->setActive(true);
      StageLock[k + 1]->setActive(false);
    }
  }
  if (prefs().getInt("clear") >= last) ClearMarks[last]->setActive(true);
}

void PlayManager::showPage(int page) {
  for (int p = 0; p < static_cast<int>(StageSelect.size()); ++p) StageSelect[p]->setActive(p == page);
}

void PlayManager::stageido0() { showPage(0); }
void PlayManager::stageido1() { showPage(1); }
void PlayManager::stageido2() { showPage(2); }
void PlayManager::stageido3() { showPage(3); }
void PlayManager::stageido4() { showPage(4); }

void PlayManager::stagefullopen() {
  prefs().setInt("clear", game::lastStage());
  selectset();
}

void PlayManager::startStage(int k) {
  stageno = k;
  Sheetnum = sheetno[k];
  stageON();
}

void PlayManager::bind(engine::ClassBinder<PlayManager>& b) {
  b.field("lineIconButton", &PlayManager::lineIconButton)
      .field("StageUISet", &PlayManager::StageUISet)
      .field("stageselectscleen", &PlayManager::stageselectscleen)
      .field("LeftButton", &PlayManager::LeftButton)
      .field("RightButton", &PlayManager::RightButton)
      .field("hintbutton", &PlayManager::hintbutton)
      .field("menubutton", &PlayManager::menubutton)
      .field("leftbutton", &PlayManager::leftbutton)
      .field("rightbutton", &PlayManager::rightbutton)
      .field("Hintbutton", &PlayManager::Hintbutton)
      .field("Menubutton", &PlayManager::Menubutton)
      .field("itemlistblock", &PlayManager::itemlistblock)
      .field("CaractarPanel", &PlayManager::CaractarPanel)
      .field("menupanel", &PlayManager::menupanel)
      .field("stagemenupanel", &PlayManager::stagemenupanel)
      .field("privacyPANEL", &PlayManager::privacyPANEL)
      .field("tutomanupanel", &PlayManager::tutomanupanel)
      .field("pos", &PlayManager::pos)
      .field("ClearMarks", &PlayManager::ClearMarks)
      .field("StageLock", &PlayManager::StageLock)
      .field("StageSelect", &PlayManager::StageSelect)
      .field("StartscreenOBJ", &PlayManager::StartscreenOBJ)
      .field("opening", &PlayManager::opening)
      .field("stageno", &PlayManager::stageno)
      .method("stageON", &PlayManager::stageON)
      .method("ONSET", &PlayManager::ONSET)
      .method("RightButtonON", &PlayManager::RightButtonON)
      .method("LeftButtonON", &PlayManager::LeftButtonON)
      .method("Buttomswitch", &PlayManager::Buttomswitch)
      .method("buttonOff", &PlayManager::buttonOff)
      .method("buttonOn", &PlayManager::buttonOn)
      .method("StageUIButtonON", &PlayManager::StageUIButtonON)
      .method("StageUIButtonOFF", &PlayManager::StageUIButtonOFF)
      .method("retrystage", &PlayManager::retrystage)
      .method("nextstage", &PlayManager::nextstage)
      .method("stageselect", &PlayManager::stageselect)
      .method("ClearEvent", &PlayManager::ClearEvent)
      .method("selectset", &PlayManager::selectset)
      .method("stageido0", &PlayManager::stageido0)
      .method("stageido1", &PlayManager::stageido1)
      .method("stageido2", &PlayManager::stageido2)
      .method("stageido3", &PlayManager::stageido3)
      .method("stageido4", &PlayManager::stageido4)
      .method("stagefullopen", &PlayManager::stagefullopen)
      // hint panel
      .method("HintPanelON", &PlayManager::HintPanelON)
      .method("HintPanelOFF", &PlayManager::HintPanelOFF)
      .method("HintAddCheck", &PlayManager::HintAddCheck)
      .method("SAVEHint", &PlayManager::SAVEHint)
      .method("SAVEAnswer", &PlayManager::SAVEAnswer)
      .method("severeset", &PlayManager::severeset);
  for (const game::StageInfo& row : game::allStages())
    b.method(row.selectHandler, [n = row.number](PlayManager& pm) { pm.startStage(n); });
  bindFrontEnd(b);
}

}  // namespace game
