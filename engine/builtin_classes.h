// The engine's own component classes, registered by the names assets use.
#pragma once

namespace engine {

class Registry;

// Registers the UI controls, sprite displays, audio sources, animation and triggers.
void registerBuiltinComponents(Registry& registry);

}  // namespace engine
