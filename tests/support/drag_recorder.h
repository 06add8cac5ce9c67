// A component that receives drags anywhere on its object and records where they went, in whole
// pixels ("begin 220,440"), for tests of the backends' pointer input.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace testsupport {

class DragRecorder : public engine::Component {
 public:
  std::vector<std::string> events;
  bool receivesDrag() const override { return true; }
  void onBeginDrag(engine::Vec2 p) override { record("begin", p); }
  void onDrag(engine::Vec2 p) override { record("drag", p); }
  void onEndDrag(engine::Vec2 p) override { record("end", p); }
  static void bind(engine::ClassBinder<DragRecorder>&) {}

  // Registers the class with ENGINE and puts a recorder on a new object covering the whole view.
  static DragRecorder& coverView(engine::Engine& engine) {
    engine.registry().add<DragRecorder>("DragRecorder");
    engine::GameObject& area = engine.createObject("area");
    area.setSize({engine::Camera::kWorldWidth, engine::Camera::kWorldHeight});
    return engine.addComponent<DragRecorder>(area);
  }

 private:
  void record(const char* what, engine::Vec2 p) {
    events.push_back(std::string(what) + " " + std::to_string(static_cast<int>(p.x)) + "," +
                     std::to_string(static_cast<int>(p.y)));
  }
};

}  // namespace testsupport
