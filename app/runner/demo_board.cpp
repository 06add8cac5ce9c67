/*
 * Writes each handler's call to the trace and switches the sparkle object on; bind() ties the
 * field and both handlers to the names they are reached by.
 */
#include "app/runner/demo_board.h"

#include <string>

#include "engine/engine.h"

namespace app {

void DemoBoard::Ring() {
  engine().trace().write("demo ring");
  // The field may be unset: the ring is still traced.
  if (sparkle) sparkle->setActive(true);
}

void DemoBoard::Sparkled(int level) { engine().trace().write("demo sparkled " + std::to_string(level)); }

void DemoBoard::bind(engine::ClassBinder<DemoBoard>& b) {
  b.field("sparkle", &DemoBoard::sparkle)
      .method("Ring", &DemoBoard::Ring)
      .method("Sparkled", &DemoBoard::Sparkled);
}

void registerDemoClasses(engine::Registry& r) { r.add<DemoBoard>("DemoBoard"); }

}  // namespace app
