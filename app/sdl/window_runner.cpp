#include "app/sdl/window_runner.h"

#include <cstdio>

namespace app {

int runWindowed(const Options&) {
  std::fprintf(stderr, "talisman: the window is being built; use --headless\n");
  return 1;
}

}  // namespace app
