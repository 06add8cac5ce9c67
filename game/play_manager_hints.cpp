// PlayManager's side of the hint panel: opening it for the current stage and closing it, and erasing
// everything that was stored. What the panel shows and stores is the panel's own (HintManager).
#include <string>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "game/play_manager.h"
#include "game/stage_catalogue.h"
#include "hints/hint_manager.h"

namespace game {

void PlayManager::HintPanelON() {
  playTap();
  hint = &instantiate(game::stageInfo(stageno).hintPath, pos);
  // Under the stage UI, at pos as its local position (not where it was created).
  hint->setParent(StageUISet);
  hint->setLocalPosition(pos);
  // Also keeps a second panel from being opened: the hint button no longer reacts.
  buttonOff();
  Hintmane = find("HintManager").get<hints::HintManager>();
  Hintmane->open(stageno, [this] { HintPanelOFF(); });
}

void PlayManager::HintPanelOFF() {
  destroy(*hint);
  hint = nullptr;
  Hintmane = nullptr;
  buttonOn();
}

void PlayManager::HintAddCheck() {
  if (Hintmane) Hintmane->HintAddCheck();
}

void PlayManager::SAVEHint() {
  if (Hintmane) Hintmane->SAVEHint();
}

void PlayManager::SAVEAnswer() {
  if (Hintmane) Hintmane->SAVEAnswer();
}

// Nothing on screen is refreshed; what was erased shows from the next start on.
void PlayManager::severeset() {
  prefs().deleteAll();
  engine().recorder().end();
}

}  // namespace game
