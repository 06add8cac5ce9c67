// The stage table's other half: the classes its rows name, registered, and the names stage code finds
// objects by. The rows themselves are read through game/stage_catalogue.h.
#pragma once

#include <span>

#include "engine/class_registry.h"
#include "game/stage_catalogue.h"

namespace stages {

// The names that stage code finds objects by, beyond the game's managers ("POINT1", ...); the asset
// check keeps each of them on one object of a template.
std::span<const char* const> stageLookedUpNames();

// Registers the tutorial, the template stage and every built stage's controller, and the relays that
// stage templates carry. The overlay events and `pos` are bound here for every stage controller, so
// a stage's own bind() lists only what is its own.
void registerStageClasses(engine::Registry& registry);

}  // namespace stages
