// A frame's calls merged for a backend that draws from one vertex and one index buffer: calls in a row
// with the same texture become one run, and every index counts from the frame's first vertex.
#pragma once

#include <cstdint>
#include <vector>

#include "app/paint/quad_frame.h"

namespace app {

struct DrawRun {
  TextureHandle texture;
  int firstIndex, indexCount;  // in INDICES
  friend bool operator==(const DrawRun&, const DrawRun&) = default;
};

// Fills INDICES and RUNS with FRAME's calls in their order (the order triangles overlap in).
void mergeDrawRuns(const QuadFrame& frame, std::vector<uint32_t>& indices, std::vector<DrawRun>& runs);

}  // namespace app
