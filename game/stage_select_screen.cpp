/*
 * Turns the stored progress number "clear" into marks, locks and pages. selectset applies the
 * whole number, while recordClear updates one stage's mark and the next stage's lock as it raises
 * the number. Both only show marks and remove locks; neither puts a lock back.
 */
#include "game/stage_select_screen.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/preferences.h"
#include "game/stage_catalogue.h"

namespace game {

void StageSelectScreen::selectset() {
  const int last = game::lastStage();
  // The last stage is left out because it has no next lock. Progress 7 shows marks 1 to 7 and
  // removes locks 2 to 8.
  for (int k = 1; k < last; ++k) {
    if (prefs().getInt("clear") >= k) {
      ClearMarks[k]->setActive(true);
      StageLock[k + 1]->setActive(false);
    }
  }
  if (prefs().getInt("clear") >= last) ClearMarks[last]->setActive(true);
}

void StageSelectScreen::recordClear(int stage) {
  ClearMarks[stage]->setActive(true);
  // Clearing stage 3 again with progress 7 leaves 7 stored.
  if (prefs().getInt("clear") <= stage) prefs().setInt("clear", stage);
  if (stage < game::lastStage()) StageLock[stage + 1]->setActive(false);
}

// The page of the stage after V, the one progress V opens; the last stage's page once all are open.
int StageSelectScreen::pageFor(int v) {
  // Progress 0 gives stage 1's page. The range check also keeps stageInfo from throwing on a
  // number without a row.
  if (v < 0 || v > game::lastStage()) return 0;
  return game::stageInfo(std::min(v + 1, game::lastStage())).page;
}

void StageSelectScreen::showPageFor(int v) {
  StageSelect[0]->setActive(false);
  showPage(pageFor(v));
}

void StageSelectScreen::showPage(int page) {
  // Each page is set on or off, so at most one stays shown whatever was shown before.
  for (int p = 0; p < static_cast<int>(StageSelect.size()); ++p) StageSelect[p]->setActive(p == page);
}

void StageSelectScreen::stageido0() { showPage(0); }
void StageSelectScreen::stageido1() { showPage(1); }
void StageSelectScreen::stageido2() { showPage(2); }
void StageSelectScreen::stageido3() { showPage(3); }
void StageSelectScreen::stageido4() { showPage(4); }

void StageSelectScreen::stagefullopen() {
  prefs().setInt("clear", game::lastStage());
  selectset();
}

void StageSelectScreen::bind(engine::ClassBinder<StageSelectScreen>& b) {
  using S = StageSelectScreen;
  b.fields("ClearMarks", &S::ClearMarks, "StageLock", &S::StageLock, "StageSelect", &S::StageSelect)
      .method("selectset", &S::selectset)
      .method("stageido0", &S::stageido0)
      .method("stageido1", &S::stageido1)
      .method("stageido2", &S::stageido2)
      .method("stageido3", &S::stageido3)
      .method("stageido4", &S::stageido4)
      .method("stagefullopen", &S::stagefullopen);
}

}  // namespace game
