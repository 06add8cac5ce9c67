/*
 * Runs the front end's buttons and start-up steps, mostly by switching scene objects on and off.
 * Buttons reach the handlers by the names given in bind(). The preference "OPON" carries the
 * first-run state between launches: while it is 0 the opening is shown and leaving the start
 * screen leads to the tutorial; after that, it leads to the saved room. The in-stage menu depends
 * on the stage number held by the PlayManager on the same object.
 */
#include "game/front_end.h"

#include "engine/device.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "game/front_config.h"
#include "game/language_script.h"
#include "game/play_manager.h"
#include "game/room_resume.h"
#include "services/ad_manager.h"
#include "services/analytics_manager.h"
#include "sound/game_sounds.h"

namespace game {

// Dereferenced unchecked, so a PlayManager must sit on the same object.
PlayManager& FrontEnd::flow() { return *object().get<PlayManager>(); }

void FrontEnd::playTap() { audio().playEffect(sound::kTapEffect); }

void FrontEnd::showLineIcon() {
  lineIconButton->setActive(pictureLanguageFor(device().language()) == PictureLanguage::Japanese);
}

void FrontEnd::openingOnFirstRun() {
  // Only read here; StartScreenDEL sets it, so the opening returns at each launch until the start
  // screen has been left.
  if (prefs().getInt("OPON") != 0) return;
  services::AnalyticsManager::Instance->DesignEvent("CommonEvent:FirstOpen");
  opening->setActive(true);
}

void FrontEnd::closeStageMenus() {
  // Closes both panels without asking for the stage number, so it works whether or not that has
  // already changed. A panel the scene did not set is skipped.
  for (engine::GameObject* menu : {stagemenupanel, tutomanupanel})
    if (menu) menu->setActive(false);
}

void FrontEnd::StartScreenDEL() {
  services::AdManager::Instance->ShowBanner();
  playTap();
  StartscreenOBJ->setActive(false);
  if (prefs().getInt("OPON") == 0) {
    tutoON();
    // Kept apart from "OPON" so that the event is not sent again if the tutorial branch is taken
    // twice.
    if (prefs().getInt("FirstOpen") == 0) {
      services::AnalyticsManager::Instance->DesignEvent("CommonEvent:OpeningViewFinish");
      prefs().setInt("FirstOpen", 1);
    }
  } else {
    resumeSavedRoom(flow());  // straight back into a room the last run left in the middle
  }
  // Written last: a run that ends before this tap plays the opening again next time.
  prefs().setInt("OPON", 1);
}

void FrontEnd::StartScreenON() { StartscreenOBJ->setActive(true); }

// The banner hidden here comes back through OpeningDEL, so a replay has to end there.
void FrontEnd::opstart() {
  services::AdManager::Instance->HideBanner();
  opening->setActive(true);
}

void FrontEnd::OpeningDEL() {
  services::AdManager::Instance->ShowBanner();
  opening->setActive(false);
}

void FrontEnd::tutoON() { flow().startTutorial(); }

void FrontEnd::MenuPanelON() {
  playTap();
  menupanel->setActive(true);
}

void FrontEnd::MenuPanelOFF() { menupanel->setActive(false); }

void FrontEnd::StageMenuPanelON() {
  playTap();
  (flow().stageno == 0 ? tutomanupanel : stagemenupanel)->setActive(true);
}

// Picks the panel from the current stage number, not from what is open, so it must run before the
// stage changes; closeStageMenus covers the other case.
void FrontEnd::StageMenuPanelOFF() { (flow().stageno == 0 ? tutomanupanel : stagemenupanel)->setActive(false); }

void FrontEnd::privacyPanelON() {
  playTap();
  privacyPANEL->setActive(true);
}

// The device refuses anything but an http or https address, so a bad setting opens nothing.
void FrontEnd::PrivacyMenuPanelON() { device().openUrl(readFrontConfig(engine().assets()).privacyPolicyUrl); }

// The counterpart of privacyPanelON, despite the names: PrivacyMenuPanelON opens the web address
// and leaves the panel as it is.
void FrontEnd::PrivacyMenuPanelOFF() { privacyPANEL->setActive(false); }

void FrontEnd::urlOPEN(const std::string& url) { device().openUrl(url); }

void FrontEnd::caraPanelON() { CaractarPanel->setActive(true); }

void FrontEnd::caraPanelOFF() { CaractarPanel->setActive(false); }

void FrontEnd::Debug() {
  // In this order: once debug mode is on, the ad manager ignores banner calls.
  services::AdManager::Instance->HideBanner();
  services::AdManager::Instance->DebugEnable();
}

void FrontEnd::bind(engine::ClassBinder<FrontEnd>& b) {
  using F = FrontEnd;
  // Each string is paired with the member after it. Scene data and button calls use these strings,
  // so changing one here means changing it there too.
  b.fields("lineIconButton", &F::lineIconButton, "CaractarPanel", &F::CaractarPanel, "menupanel", &F::menupanel,
           "stagemenupanel", &F::stagemenupanel, "privacyPANEL", &F::privacyPANEL, "tutomanupanel",
           &F::tutomanupanel, "StartscreenOBJ", &F::StartscreenOBJ, "opening", &F::opening)
      .method("StartScreenDEL", &F::StartScreenDEL)
      .method("StartScreenON", &F::StartScreenON)
      .method("opstart", &F::opstart)
      .method("OpeningDEL", &F::OpeningDEL)
      .method("tutoON", &F::tutoON)
      .method("MenuPanelON", &F::MenuPanelON)
      .method("MenuPanelOFF", &F::MenuPanelOFF)
      .method("StageMenuPanelON", &F::StageMenuPanelON)
      .method("StageMenuPanelOFF", &F::StageMenuPanelOFF)
      .method("privacyPanelON", &F::privacyPanelON)
      .method("PrivacyMenuPanelON", &F::PrivacyMenuPanelON)
      .method("PrivacyMenuPanelOFF", &F::PrivacyMenuPanelOFF)
      .method("urlOPEN", &F::urlOPEN)
      .method("caraPanelON", &F::caraPanelON)
      .method("caraPanelOFF", &F::caraPanelOFF)
      .method("Debug", &F::Debug);
}

}  // namespace game
