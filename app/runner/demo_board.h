// The controller of the demo playground (assets/Demo/Playground.json), which shows the engine's
// pieces working together without the game: its button shows the sparkle, whose clip calls back
// when it lights up. Writes "demo ring" and "demo sparkled N" to the trace.
#pragma once

#include "engine/class_registry.h"
#include "engine/component.h"

namespace app {

class DemoBoard : public engine::Component {
 public:
  engine::GameObject* sparkle = nullptr;

  // The button's handler: shows the sparkle, which starts its clip.
  void Ring();
  // The sparkle clip's event.
  void Sparkled(int level);
  static void bind(engine::ClassBinder<DemoBoard>& b);
};

// Registers the demo's component classes.
void registerDemoClasses(engine::Registry& registry);

}  // namespace app
