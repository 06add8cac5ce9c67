#include "game/keyboard_shortcuts.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/engine.h"
#include "engine/ui.h"

namespace game {

namespace {

// The handlers of the panels' close buttons: the menus, the privacy and character panels, the hint
// panel and the tutorial's two close-ups.
constexpr std::array<std::string_view, 7> kCloseHandlers = {
    "MenuPanelOFF", "StageMenuPanelOFF", "PrivacyMenuPanelOFF", "caraPanelOFF",
    "HintPanelOFFcall", "closeKAMI", "closeHON"};
constexpr std::string_view kStartHandler = "StartScreenDEL";

// A button whose one call is to a handler in HANDLERS (a retry button that also closes its menu is
// not a close button).
template <class Handlers>
bool onlyCalls(const engine::Button& button, const Handlers& handlers) {
  return button.onClick.size() == 1 &&
         std::find(handlers.begin(), handlers.end(), button.onClick.front().method) != handlers.end();
}

// The last-drawn button that a tap would reach and that only calls one of HANDLERS, or null.
template <class Handlers>
engine::Button* topmostReachable(engine::Engine& engine, const Handlers& handlers) {
  engine::Button* found = nullptr;
  engine.forEachObject([&](engine::GameObject& o) {
    if (auto* b = o.get<engine::Button>(); b && onlyCalls(*b, handlers) && engine.input().reachable(*b)) found = b;
    return true;
  });
  return found;
}

}  // namespace

void handleKey(engine::Engine& engine, engine::Key key) {
  engine::Button* button = nullptr;
  switch (key) {
    case engine::Key::Back:
      button = topmostReachable(engine, kCloseHandlers);
      break;
    case engine::Key::Confirm:
      button = topmostReachable(engine, std::array{kStartHandler});
      break;
  }
  if (button) engine.input().tap(*button);
}

}  // namespace game
