// Finding what a player would touch: the button bound to a handler, the trigger area with a tag, and
// the arrow that pages the current stage toward an object. Play scripts and the browser's test probe
// look things up the same way.
#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/trigger.h"
#include "engine/ui.h"

namespace app {

// Returns the active button bound to HANDLER (with ARG, or any argument when ARG is empty): one that
// calls HANDLER alone if there is one (a menu's close button rather than its retry button that also
// closes the menu), else the first that calls it; null when none is active.
engine::Button* findButtonFor(const engine::Engine& engine, const std::string& handler, const engine::MethodArg& arg);
// Returns the first active, enabled, resting trigger area tagged TAG, or null.
engine::BoxTrigger* findTriggerTagged(const engine::Engine& engine, const std::string& tag);
// Returns the handler of the arrow that pages toward OBJ ("RightButtonON", "LeftButtonON"), or ""
// when OBJ is in view already (or lies on the canvas).
std::string pageToward(const engine::GameObject& obj);

}  // namespace app
