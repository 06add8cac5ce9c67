// PlayManager's front end: the start screen, the first-run opening and the way into the tutorial,
// the menu panels, the character and privacy panels, web links and the ads debug switch.
#include <string>

#include "engine/device.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "game/front_config.h"
#include "game/play_manager.h"
#include "game/stage_catalogue.h"
#include "services/ad_manager.h"
#include "services/analytics_manager.h"

namespace game {

void PlayManager::StartScreenDEL() {
  services::AdManager::Instance->ShowBanner();
  playTap();
  StartscreenOBJ->setActive(false);
  if (prefs().getInt("OPON") == 0) {
    tutoON();
    if (prefs().getInt("FirstOpen") == 0) {
      services::AnalyticsManager::Instance->DesignEvent("CommonEvent:OpeningViewFinish");
      prefs().setInt("FirstOpen", 1);
    }
  }
  // Written last: a run that ends before this tap plays the opening again next time.
  prefs().setInt("OPON", 1);
}

void PlayManager::StartScreenON() { StartscreenOBJ->setActive(true); }

void PlayManager::opstart() {
  services::AdManager::Instance->HideBanner();
  opening->setActive(true);
}

void PlayManager::OpeningDEL() {
  services::AdManager::Instance->ShowBanner();
  opening->setActive(false);
}

void PlayManager::tutoON() {
  stageno = 0;
  playTap();
  stageselectscleen->setActive(false);
  StageUIButtonON();
  nowstage = &instantiate(game::tutorial().templatePath, pos);
  Hintbutton->setActive(false);
  Sheetnum = game::tutorial().sheets;
  SheetNo = 1;
  Buttomswitch();
}

void PlayManager::MenuPanelON() {
  playTap();
  menupanel->setActive(true);
}

void PlayManager::MenuPanelOFF() { menupanel->setActive(false); }

void PlayManager::StageMenuPanelON() {
  playTap();
  (stageno == 0 ? tutomanupanel : stagemenupanel)->setActive(true);
}

void PlayManager::StageMenuPanelOFF() { (stageno == 0 ? tutomanupanel : stagemenupanel)->setActive(false); }

void PlayManager::privacyPanelON() {
  playTap();
  privacyPANEL->setActive(true);
}

// The device refuses anything but an http or https address, so a bad setting opens nothing.
void PlayManager::PrivacyMenuPanelON() { device().openUrl(readFrontConfig(engine().assets()).privacyPolicyUrl); }

void PlayManager::PrivacyMenuPanelOFF() { privacyPANEL->setActive(false); }

void PlayManager::urlOPEN(const std::string& url) { device().openUrl(url); }

void PlayManager::caraPanelON() { CaractarPanel->setActive(true); }

void PlayManager::caraPanelOFF() { CaractarPanel->setActive(false); }

void PlayManager::Debug() {
  // In this order: once debug mode is on, the ad manager ignores banner calls.
  services::AdManager::Instance->HideBanner();
  services::AdManager::Instance->DebugEnable();
}

void PlayManager::bindFrontEnd(engine::ClassBinder<PlayManager>& b) {
  b.method("StartScreenDEL", &PlayManager::StartScreenDEL)
      .method("StartScreenON", &PlayManager::StartScreenON)
      .method("opstart", &PlayManager::opstart)
      .method("OpeningDEL", &PlayManager::OpeningDEL)
      .method("tutoON", &PlayManager::tutoON)
      .method("MenuPanelON", &PlayManager::MenuPanelON)
      .method("MenuPanelOFF", &PlayManager::MenuPanelOFF)
      .method("StageMenuPanelON", &PlayManager::StageMenuPanelON)
      .method("StageMenuPanelOFF", &PlayManager::StageMenuPanelOFF)
      .method("privacyPanelON", &PlayManager::privacyPanelON)
      .method("PrivacyMenuPanelON", &PlayManager::PrivacyMenuPanelON)
      .method("PrivacyMenuPanelOFF", &PlayManager::PrivacyMenuPanelOFF)
      .method("urlOPEN", &PlayManager::urlOPEN)
      .method("caraPanelON", &PlayManager::caraPanelON)
      .method("caraPanelOFF", &PlayManager::caraPanelOFF)
      .method("Debug", &PlayManager::Debug);
}

}  // namespace game
