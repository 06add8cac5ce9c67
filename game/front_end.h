// The front end's part of the "PlayManager" object: the start screen, the first-run opening and the
// way into the tutorial, the menu panels, the character and privacy panels, web links and the ads
// debug switch. Its handlers are bound by their own names, beside the play flow's, on the same object.
#pragma once

#include <string>

#include "engine/class_registry.h"
#include "engine/component.h"

namespace game {

class PlayManager;

class FrontEnd : public engine::Component {
 public:
  // Fields, in declared order; all come from the main scene.
  engine::GameObject* lineIconButton = nullptr;  // shown only when the device language is Japanese
  engine::GameObject* CaractarPanel = nullptr;
  engine::GameObject* menupanel = nullptr;
  engine::GameObject* stagemenupanel = nullptr;
  engine::GameObject* privacyPANEL = nullptr;
  engine::GameObject* tutomanupanel = nullptr;
  engine::GameObject* StartscreenOBJ = nullptr;
  engine::GameObject* opening = nullptr;

  // Start-up's parts: the line icon for the language; the opening until the start screen was left.
  void showLineIcon();
  void openingOnFirstRun();
  // Closes the in-stage menus (the stage they belong to is going).
  void closeStageMenus();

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

  static void bind(engine::ClassBinder<FrontEnd>& b);

 private:
  PlayManager& flow();
  void playTap();
};

}  // namespace game
