// Runs frames for a play script: headless it only steps the engine; in a window it also draws.
#pragma once

#include "engine/engine.h"

namespace app {

class FrameDriver {
 public:
  virtual ~FrameDriver() = default;
  // Runs one frame of the fixed step.
  virtual void frame() = 0;
  // False once the window was closed (the script stops).
  virtual bool open() const { return true; }
};

class HeadlessDriver : public FrameDriver {
 public:
  explicit HeadlessDriver(engine::Engine& engine) : engine_(engine) {}
  void frame() override { engine_.step(); }

 private:
  engine::Engine& engine_;
};

}  // namespace app
