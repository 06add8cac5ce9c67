// The play flow, the main part of the "PlayManager" object: start-up, loading and paging the current
// stage, locking the in-stage controls, restarting, advancing, returning to the stage select, and the
// hint panel. Its siblings on the same object are the stage-select screen (StageSelectScreen) and the
// front end (FrontEnd), each with its own fields and handlers.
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

class FrontEnd;
class StageSelectScreen;

class PlayManager : public engine::Component, public items::ControlLock {
 public:
  PlayManager();

  // Fields, in declared order; "scene" ones come from the main scene.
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
  int Sheetnum = 0;
  int SheetNo = 0;
  engine::GameObject* hint = nullptr;
  hints::HintManager* Hintmane = nullptr;
  std::vector<int> sheetno;             // sheet count by stage number (0: the tutorial, unused)
  engine::Vec3 pos{};                   // where stage and hint instances are created: the origin
  engine::GameObject* Stage = nullptr;  // the current stage's "StageMove"
  engine::GameObject* nowstage = nullptr;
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

  // Starts stage K from its stage-select button (the stage table names each button's handler).
  void startStage(int k);
  // Starts the tutorial stage (stage 0, one sheet, no hint button): FrontEnd's tutoON.
  void startTutorial();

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

  static void bind(engine::ClassBinder<PlayManager>& b);

 private:
  StageSelectScreen& select();
  FrontEnd& front();
  void playTap();
  void destroyStage();
};

}  // namespace game
