// PlayManager's side of the hint panel: opening and closing it, choosing what it shows from the
// stored unlocks, storing an unlock, and erasing everything that was stored.
#include <string>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "game/play_manager.h"
#include "hints/hint_manager.h"
#include "stages/stage_table.h"

namespace game {

namespace {

std::string hintKey(int stage) { return "hinton" + std::to_string(stage); }
std::string answerKey(int stage) { return "answeron" + std::to_string(stage); }

}  // namespace

void PlayManager::HintPanelON() {
  playTap();
  hint = &instantiate(stages::stageInfo(stageno).hintPath, pos);
  // Under the stage UI, at pos as its local position (not where it was created).
  hint->setParent(StageUISet);
  hint->setLocalPosition(pos);
  // Also keeps a second panel from being opened: the hint button no longer reacts.
  buttonOff();
  HintAddCheck();
}

void PlayManager::HintPanelOFF() {
  destroy(*hint);
  hint = nullptr;
  Hintmane = nullptr;
  buttonOn();
}

void PlayManager::HintAddCheck() {
  Hintmane = find("HintManager").get<hints::HintManager>();
  int h = prefs().getInt(hintKey(stageno));
  int a = prefs().getInt(answerKey(stageno));
  // Anything but exactly 0 or 1 in a key falls through to "both hidden".
  if (h == 1 && a == 1)
    Hintmane->AddPatrnA();
  else if (h == 0 && a == 1)
    Hintmane->AddPatrnB();
  else if (h == 1 && a == 0)
    Hintmane->AddPatrnC();
  else
    Hintmane->AddPatrnD();
}

void PlayManager::SAVEHint() { prefs().setInt(hintKey(stageno), 1); }

void PlayManager::SAVEAnswer() { prefs().setInt(answerKey(stageno), 1); }

// Nothing on screen is refreshed; what was erased shows from the next start on.
void PlayManager::severeset() {
  prefs().deleteAll();
  engine().recorder().end();
}

}  // namespace game
