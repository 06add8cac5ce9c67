// The hub of a running game: start-up, loading and paging the current stage, locking the in-stage
// controls, restarting, advancing, returning to the stage select, and recording progress. It also
// carries the stage-select operations (selectset, the pages, the thirty stage buttons).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/class_registry.h"
#include "engine/component.h"

namespace engine {
class Button;
}

namespace game {

class UIManager;
class HintManager;

class PlayManager : public engine::Component {
 public:
  PlayManager();

  // Fields, in declared order; "scene" ones come from the main scene.
  engine::GameObject* lineIconButton = nullptr;
  engine::GameObject* StageUISet = nullptr;
  UIManager* uIManager = nullptr;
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
  HintManager* Hintmane = nullptr;
  engine::GameObject* menupanel = nullptr;
  engine::GameObject* stagemenupanel = nullptr;
  engine::GameObject* privacyPANEL = nullptr;
  engine::GameObject* tutomanupanel = nullptr;
  std::vector<int> sheetno;  // sheet count per stage number; 31 entries
  engine::Vec3 pos{};        // where stage and hint instances are created: the origin
  engine::GameObject* Stage = nullptr;  // the current stage's "StageMove"
  engine::GameObject* nowstage = nullptr;
  std::vector<engine::GameObject*> ClearMarks;
  std::vector<engine::GameObject*> StageLock;
  std::vector<engine::GameObject*> StageSelect;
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
  // Starts stage K from its stage-select button (stage1ON ... stage30ON).
  void startStage(int k);

  // The stage-select page that shows after progress or a stage number V.
  static int pageFor(int v);
  static const std::array<int, 31> kSheetCounts;

  static void bind(engine::ClassBinder<PlayManager>& b);

 private:
  void showPage(int page);
};

}  // namespace game
