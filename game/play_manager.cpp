#include "game/play_manager.h"

#include "engine/engine.h"
#include "engine/ui.h"
#include "game/language_script.h"
#include "items/ui_manager.h"
#include "services/analytics_manager.h"

namespace game {

const std::array<int, 31> PlayManager::kSheetCounts = {0, 2, 2, 1, 2, 2, 3, 2, 2, 2, 2,  //  0-10
                                                       2, 3, 2, 2, 3, 2, 2, 3, 2, 2,     // 11-20
                                                       2, 2, 2, 2, 2, 3, 3, 2, 2, 2};    // 21-30

namespace {

std::string stageName(int n) { return "Stage" + std::to_string(n); }

}  // namespace

PlayManager::PlayManager() : sheetno(31, 0) {}

void PlayManager::start() {
  lineIconButton->setActive(pictureLanguageFor(device().language()) == PictureLanguage::Japanese);
  engine().input().setMultiTouch(false);
  audio().playMusic("BGM/bgm1", 1, 0, 1, true, false);
  selectset();
  uIManager = find("UIManager").get<items::UIManager>();
  StageSelect[0]->setActive(false);
  showPage(pageFor(prefs().getInt("clear")));
  for (int k = 1; k <= 30; ++k) sheetno[k] = kSheetCounts[k];
  if (prefs().getInt("OPON") == 0) {
    services::AnalyticsManager::Instance->DesignEvent("CommonEvent:FirstOpen");
    opening->setActive(true);
  }
}

int PlayManager::pageFor(int v) {
  if (v >= 6 && v <= 11) return 1;
  if (v >= 12 && v <= 17) return 2;
  if (v >= 18 && v <= 23) return 3;
  if (v >= 24 && v <= 30) return 4;
  return 0;
}

void PlayManager::playTap() { audio().playEffect("SE/tap"); }

// Forgets the instance at once: when the next template is missing, nothing may point at the old one.
void PlayManager::destroyStage() {
  if (nowstage) destroy(*nowstage);
  nowstage = nullptr;
}

// --- stage flow -------------------------------------------------------------------------------------

void PlayManager::stageON() {
  playTap();
  stageselectscleen->setActive(false);
  services::AnalyticsManager::Instance->ProgressionEvent(services::ProgressionStatus::Start,
                                                         stageName(stageno));
  ONSET();
}

void PlayManager::ONSET() {
  StageUIButtonON();
  nowstage = &instantiate("Prefabs/0Stage/stage" + std::to_string(stageno), pos);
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
  if (stageno <= 29) StageLock[stageno + 1]->setActive(false);
}

// --- stage select -----------------------------------------------------------------------------------

void PlayManager::selectset() {
  for (int k = 1; k <= 29; ++k) {
    if (prefs().getInt("clear") >= k) {
      ClearMarks[k]->setActive(true);
      StageLock[k + 1]->setActive(false);
    }
  }
  if (prefs().getInt("clear") >= 30) ClearMarks[30]->setActive(true);
}

void PlayManager::showPage(int page) {
  for (int p = 0; p < 5; ++p) StageSelect[p]->setActive(p == page);
}

void PlayManager::stageido0() { showPage(0); }
void PlayManager::stageido1() { showPage(1); }
void PlayManager::stageido2() { showPage(2); }
void PlayManager::stageido3() { showPage(3); }
void PlayManager::stageido4() { showPage(4); }

void PlayManager::stagefullopen() {
  prefs().setInt("clear", 30);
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
      .method("severeset", &PlayManager::severeset)
      .method("stage1ON", &PlayManager::startStageButton<1>)
      .method("stage2ON", &PlayManager::startStageButton<2>)
      .method("stage3ON", &PlayManager::startStageButton<3>)
      .method("stage4ON", &PlayManager::startStageButton<4>)
      .method("stage5ON", &PlayManager::startStageButton<5>)
      .method("stage6ON", &PlayManager::startStageButton<6>)
      .method("stage7ON", &PlayManager::startStageButton<7>)
      .method("stage8ON", &PlayManager::startStageButton<8>)
      .method("stage9ON", &PlayManager::startStageButton<9>)
      .method("stage10ON", &PlayManager::startStageButton<10>)
      .method("stage110N", &PlayManager::startStageButton<11>)
      .method("stage12ON", &PlayManager::startStageButton<12>)
      .method("stage13ON", &PlayManager::startStageButton<13>)
      .method("stage14ON", &PlayManager::startStageButton<14>)
      .method("stage15ON", &PlayManager::startStageButton<15>)
      .method("stage16ON", &PlayManager::startStageButton<16>)
      .method("stage17ON", &PlayManager::startStageButton<17>)
      .method("stage18ON", &PlayManager::startStageButton<18>)
      .method("stage19ON", &PlayManager::startStageButton<19>)
      .method("stage20ON", &PlayManager::startStageButton<20>)
      .method("stage210N", &PlayManager::startStageButton<21>)
      .method("stage22ON", &PlayManager::startStageButton<22>)
      .method("stage23ON", &PlayManager::startStageButton<23>)
      .method("stage24ON", &PlayManager::startStageButton<24>)
      .method("stage25ON", &PlayManager::startStageButton<25>)
      .method("stage26ON", &PlayManager::startStageButton<26>)
      .method("stage27ON", &PlayManager::startStageButton<27>)
      .method("stage28ON", &PlayManager::startStageButton<28>)
      .method("stage29ON", &PlayManager::startStageButton<29>)
      .method("stage30ON", &PlayManager::startStageButton<30>);
  bindFrontEnd(b);
}

}  // namespace game
