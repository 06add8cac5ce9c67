/*
 * Rebases each call's indices onto the shared vertex buffer and joins neighbouring calls of one
 * texture.
 */
#include "app/paint/draw_runs.h"

namespace app {

void mergeDrawRuns(const QuadFrame& frame, std::vector<uint32_t>& indices, std::vector<DrawRun>& runs) {
  indices.clear();
  runs.clear();
  for (const QuadFrame::Call& c : frame.calls) {
    int first = static_cast<int>(indices.size());
    // For a call whose first vertex is 4, indices 0, 1, 2 become 4, 5, 6.
    for (int i = 0; i < c.indexCount; ++i)
      indices.push_back(static_cast<uint32_t>(c.firstVertex + frame.indices[c.firstIndex + i]));
    if (!runs.empty() && runs.back().texture == c.texture)
      runs.back().indexCount += c.indexCount;
    else
      runs.push_back({c.texture, first, c.indexCount});
  }
}

}  // namespace app
