// Every component class of the game, registered by the name assets use.
#include "app/runner/game_setup.h"
#include "game/play_manager.h"
#include "items/drag_script.h"

namespace app {

void registerGameClasses(engine::Registry& r) {
  r.add<game::PlayManager>("PlayManager");
  r.add<items::DragScript>("DragScript");
}

}  // namespace app
