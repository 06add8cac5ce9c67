// The stage-select screen's part of the "PlayManager" object: the five pages, the clear marks and
// lock covers, and recording a clear. The play flow (PlayManager) asks it; its handlers are bound by
// their own names, beside the flow's, on the same object.
#pragma once

#include <vector>

#include "engine/class_registry.h"
#include "engine/component.h"

namespace game {

class StageSelectScreen : public engine::Component {
 public:
  // Fields, in declared order; all come from the main scene.
  std::vector<engine::GameObject*> ClearMarks;   // index = stage number (0 unused)
  std::vector<engine::GameObject*> StageLock;    // index = stage number (0 and 1 unused)
  std::vector<engine::GameObject*> StageSelect;  // the five pages

  // Shows the clear marks and opens the locks that the progress "clear" earned.
  void selectset();
  void stageido0();
  void stageido1();
  void stageido2();
  void stageido3();
  void stageido4();
  // Opens every stage (the debug menu's button).
  void stagefullopen();

  // Records STAGE as cleared: its mark shown, progress raised (never lowered), the next stage's lock
  // opened.
  void recordClear(int stage);
  // Shows the page that holds the stage after progress (or a stage number) V, page 0 hidden first.
  void showPageFor(int v);
  // The stage-select page that holds the stage after progress (or a stage number) V.
  static int pageFor(int v);

  static void bind(engine::ClassBinder<StageSelectScreen>& b);

 private:
  void showPage(int page);
};

}  // namespace game
