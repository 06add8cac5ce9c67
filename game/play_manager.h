// The hub of a running game: start-up, loading and paging the current stage, locking the in-stage
// controls, restarting, advancing, returning to the stage select, and recording progress. It also
// carries the stage-select operations (selectset, the pages, the stage buttons), the start
// screen and the menu panels.
#pragma once

#include <string>
#include <vector>

#include "engine/class_registry.h"
#include "engine/component.h"
#include "items/control_lock.h"

namespace engine {
class Button;
}
namespace items {
class UIManager;
}
namespace hints {
class HintManager;
}

namespace game {

class PlayManager : public engine::Component, public items::ControlLock {
 public:
  PlayManager();

  // Fields, in declared order; "scene" ones come from the main scene.
  engine::GameObject* lineIconButton = nullptr;
  engine::GameObject* StageUISet = nullptr;
  items::UIManager* uIManager = nullptr;
  engine::GameObject* stageselectscleen = nullptr;
  engine::GameObject* LeftButton = nullptr;
  engine::GameObject* RightButton = nullptr;
  engine::Button* hintbutton = nullptr;
  engine::Button* menubutton = nullptr;
  engine::Button* leftbutton = nullptr;
  engine::Button* rightbutton = nullptr;
  engine::GameObject* Hintbutton = nullptr;
  engine::GameObject* Menubutton = nullptr;
  engine::GameObject* itemlistblock = nullptr;
  engine::GameObject* CaractarPanel = nullptr;
  int Sheetnum = 0;
  int SheetNo = 0;
  engine::GameObject* hint = nullptr;
  hints::HintManager* Hintmane = nullptr;
  engine::GameObject* menupanel = nullptr;
  engine::GameObject* stagemenupanel = nullptr;
  engine::GameObject* privacyPANEL = nullptr;
  engine::GameObject* tutomanupanel = nullptr;
  std::vector<int> sheetno;             // sheet count by stage number (0: the tutorial, unused)
  engine::Vec3 pos{};                   // where stage and hint instances are created: the origin
  engine::GameObject* Stage = nullptr;  // the current stage's "StageMove"
  engine::GameObject* nowstage = nullptr;
  std::vector<engine::GameObject*> ClearMarks;   // index = stage number (0 unused)
  std::vector<engine::GameObject*> StageLock;    // index = stage number (0 and 1 unused)
  std::vector<engine::GameObject*> StageSelect;  // the five pages
  engine::GameObject* StartscreenOBJ = nullptr;
  engine::GameObject* opening = nullptr;
  int stageno = 0;

  void start() override;

  // Stage flow.
  void stageON();
  void ONSET();
  void RightButtonON();
  void LeftButtonON();
  void Buttomswitch();
  void buttonOff();
  void buttonOn();
  void lockControls() override { buttonOff(); }
  void unlockControls() override { buttonOn(); }
  void StageUIButtonON();
  void StageUIButtonOFF();
  void retrystage();
  void nextstage();
  void stageselect();
  void ClearEvent();

  // Stage select.
  void selectset();
  void stageido0();
  void stageido1();
  void stageido2();
  void stageido3();
  void stageido4();
  void stagefullopen();
  // Starts stage K from its stage-select button (the stage table names each button's handler).
  void startStage(int k);

  // --- Front end: start screen, opening, menus, web links (definitions in play_manager_front.cpp) ---
  // The start screen's button: shows the banner and leaves the start screen; on the very first run
  // it goes straight into the tutorial and reports the opening as seen (once, "FirstOpen").
  void StartScreenDEL();
  void StartScreenON();
  // Replays the opening over whatever is shown (from the menu); the banner stays hidden meanwhile.
  void opstart();
  // The end of the opening (AnimationManager.openingend): banner back, opening hidden.
  void OpeningDEL();
  // Starts the tutorial stage (stage 0, one sheet, no hint button).
  void tutoON();
  void MenuPanelON();
  void MenuPanelOFF();
  // The in-stage menu; the tutorial (stage 0) has its own panel.
  void StageMenuPanelON();
  void StageMenuPanelOFF();
  // Shows the privacy panel, whose button opens the privacy policy (PrivacyMenuPanelON).
  void privacyPanelON();
  // Opens the privacy-policy address of Config/frontend in the browser.
  void PrivacyMenuPanelON();
  void PrivacyMenuPanelOFF();
  // Opens URL in the browser (bound to buttons with the address as the argument).
  void urlOPEN(const std::string& url);
  void caraPanelON();
  void caraPanelOFF();
  // Ads off for the rest of the run: the banner goes first, then the ad manager's debug mode.
  void Debug();
  // --- end of the front end ---

  // --- Hint panel (definitions in play_manager_hints.cpp) ---
  // Opens the current stage's hint panel under StageUISet and locks the stage controls.
  void HintPanelON();
  // Closes the open panel and unlocks the controls.
  void HintPanelOFF();
  // The open panel's own operations (HintManager), kept reachable here by name.
  void HintAddCheck();
  void SAVEHint();
  void SAVEAnswer();
  // Erases every stored key: progress, unlocks, first-run flags, mute.
  void severeset();
  // --- end of the hint panel ---

  // The stage-select page that holds the stage after progress (or a stage number) V.
  static int pageFor(int v);

  static void bind(engine::ClassBinder<PlayManager>& b);

 private:
  static void bindFrontEnd(engine::ClassBinder<PlayManager>& b);
  void showPage(int page);
  void playTap();
  void destroyStage();
};

}  // namespace game
