/*
 * Runs a stage from its choice to its exit. Starting one sets stageno and Sheetnum, creates the
 * template instance and shows sheet 1; paging then slides that instance while Buttomswitch() keeps
 * the arrows in step. Sheetnum is how many sheets the stage has, SheetNo the one showing, counted
 * from 1. Since nowstage holds a single instance, destroyStage() has to run before another stage
 * is created over it.
 */
#include "game/play_manager.h"

#include "engine/engine.h"
#include "engine/ui.h"
#include "game/front_end.h"
#include "game/stage_catalogue.h"
#include "game/stage_select_screen.h"
#include "items/ui_manager.h"
#include "services/analytics_manager.h"
#include "sound/game_sounds.h"

namespace game {

// Indexed directly by stage number, hence the extra slot: a last stage of 30 needs 31 entries, 0
// to 30.
PlayManager::PlayManager() : sheetno(game::lastStage() + 1, 0) {}

// The whole start-up in one place, in its order, for the three parts of the object.
void PlayManager::start() {
  front().showLineIcon();
  engine().input().setMultiTouch(false);
  audio().playMusic(sound::kMainMusic, 1, 0, 1, true, false);
  select().selectset();
  // destroyStage() and the restart handlers use this pointer unchecked, so it must be set before a
  // stage can be left.
  uIManager = find("UIManager").get<items::UIManager>();
  select().showPageFor(prefs().getInt("clear"));
  // The vector is not resized here, so row numbers must stay within 0 to lastStage().
  for (const game::StageInfo& row : game::allStages()) sheetno[row.number] = row.sheets;
  front().openingOnFirstRun();
}

StageSelectScreen& PlayManager::select() { return *object().get<StageSelectScreen>(); }

FrontEnd& PlayManager::front() { return *object().get<FrontEnd>(); }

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
  front().closeStageMenus();
}

// Reports the start of a stage picked on the stage select. retrystage() and nextstage() call
// ONSET() directly and so bypass this report.
void PlayManager::stageON() {
  playTap();
  stageselectscleen->setActive(false);
  services::AnalyticsManager::Instance->ProgressionEvent(services::ProgressionStatus::Start,
                                                         game::stageInfo(stageno).progressionName);
  ONSET();
}

// Expects stageno and Sheetnum to be set already and the previous instance to be gone.
void PlayManager::ONSET() {
  // Also brings back the hint button, which the tutorial hides.
  StageUIButtonON();
  nowstage = &instantiate(game::stageInfo(stageno).templatePath, pos);
  SheetNo = 1;
  Buttomswitch();
  if (Sheetnum == 2 || Sheetnum == 3)
    RightButton->setActive(true);
  else if (Sheetnum != 1)
    Sheetnum = 1;
  engine().recorder().begin(stageno);  // a retry or the next stage starts a new room
}

// One sheet is 10 units wide: from x 0, sheet 2 puts the stage at -10 and sheet 3 at -20. The
// search is repeated on each call because a restart replaces the instance. No limit is checked
// here; taps stop at the last sheet because its right arrow is hidden.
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

// The first sheet shows only the right arrow, the last only the left, and the middle one of three
// shows both. With two sheets, a SheetNo other than 1 or 2 leaves the arrows unchanged.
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

// Locks through the Button components, whereas Buttomswitch() shows and hides the arrow objects,
// so paging does not lift the lock. The lock is a plain flag, not a count: one buttonOn() ends any
// number of buttonOff() calls.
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

// stageno and Sheetnum still describe the same stage, so ONSET() can reuse them. The closing
// buttonOn() lifts a lock left by a clip that was destroyed before it could unlock.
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
  // Raised before the sheet count is read and the template chosen: leaving stage 4 takes
  // sheetno[5] and creates stage 5.
  ++stageno;
  Sheetnum = sheetno[stageno];
  destroyStage();
  ONSET();
  uIManager->ResetItemList();
  buttonOn();
}

// stageno keeps the stage just left, so the last call opens the select screen at that stage's
// page.
void PlayManager::stageselect() {
  engine().recorder().end();
  playTap();
  uIManager->ResetItemList();
  select().selectset();
  StageUIButtonOFF();
  destroyStage();
  buttonOn();
  stageselectscleen->setActive(true);
  select().showPageFor(stageno);
}

// Must run before nextstage() raises stageno, or the clear would count for the following stage.
void PlayManager::ClearEvent() { select().recordClear(stageno); }

void PlayManager::startStage(int k) {
  stageno = k;
  Sheetnum = sheetno[k];
  stageON();
}

// Does its own set-up instead of calling ONSET(), because template and sheet count come from
// tutorial().
void PlayManager::startTutorial() {
  stageno = 0;
  playTap();
  stageselectscleen->setActive(false);
  StageUIButtonON();
  nowstage = &instantiate(game::tutorial().templatePath, pos);
  // Has to follow StageUIButtonON(), which switches this button on.
  Hintbutton->setActive(false);
  Sheetnum = game::tutorial().sheets;
  SheetNo = 1;
  Buttomswitch();
  engine().recorder().begin(stageno);
}

void PlayManager::bind(engine::ClassBinder<PlayManager>& b) {
  b.field("StageUISet", &PlayManager::StageUISet)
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
      .field("pos", &PlayManager::pos)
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
      // hint panel
      .method("HintPanelON", &PlayManager::HintPanelON)
      .method("HintPanelOFF", &PlayManager::HintPanelOFF)
      .method("HintAddCheck", &PlayManager::HintAddCheck)
      .method("SAVEHint", &PlayManager::SAVEHint)
      .method("SAVEAnswer", &PlayManager::SAVEAnswer)
      .method("severeset", &PlayManager::severeset);
  // Gives each stage-select button its own handler. The number is copied into the lambda, so
  // nothing refers to the loop's row later.
  for (const game::StageInfo& row : game::allStages())
    b.method(row.selectHandler, [n = row.number](PlayManager& pm) { pm.startStage(n); });
}

}  // namespace game
