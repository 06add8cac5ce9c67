// The desktop keyboard: Esc closes the topmost open panel with that panel's own close button (the
// pickup dialog has none: it waits for its OK), Enter on the title screen starts as a tap does.
// Both go through the pointer's path, so the handler, its sound and any lock on the controls are
// exactly those of a tap on the button.
#pragma once

#include "engine/input.h"

namespace engine {
class Engine;
}

namespace game {

// Handles KEY in ENGINE; a key with nothing to do on the current screen does nothing.
void handleKey(engine::Engine& engine, engine::Key key);

}  // namespace game
