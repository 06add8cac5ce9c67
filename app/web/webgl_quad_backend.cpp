/*
 * Merges a frame's triangles into runs by texture and sends them to the browser in a single call,
 * reusing its vectors from frame to frame.
 */
#include "app/web/webgl_quad_backend.h"

#include "app/web/web_paint_calls.h"

namespace app {

void WebGlQuadBackend::paint(const QuadFrame& frame) {
  mergeDrawRuns(frame, indices_, runs_);
  // Three numbers per run: 2 runs give 6 entries, but the count passed is 2.
  calls_.clear();
  for (const DrawRun& run : runs_)
    calls_.insert(calls_.end(), {webTextureNumber(run.texture), run.firstIndex, run.indexCount});
  talisman_paint_frame(frame.vertices.data(), static_cast<int>(frame.vertices.size()), indices_.data(),
                       static_cast<int>(indices_.size()), calls_.data(), static_cast<int>(runs_.size()),
                       frame.clip.x, frame.clip.y, frame.clip.w, frame.clip.h);
}

}  // namespace app
