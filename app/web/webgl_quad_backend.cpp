#include "app/web/webgl_quad_backend.h"

#include "app/web/web_paint_calls.h"

namespace app {

void WebGlQuadBackend::paint(const QuadFrame& frame) {
  indices_.clear();
  runs_.clear();
  for (const QuadFrame::Call& c : frame.calls) {
    int first = static_cast<int>(indices_.size());
    for (int i = 0; i < c.indexCount; ++i)
      indices_.push_back(static_cast<uint32_t>(c.firstVertex + frame.indices[c.firstIndex + i]));
    // Calls in a row with the same texture are one draw call: the order of triangles is kept.
    int number = webTextureNumber(c.texture);
    if (!runs_.empty() && runs_[runs_.size() - 3] == number) {
      runs_.back() += c.indexCount;
    } else {
      runs_.insert(runs_.end(), {number, first, c.indexCount});
    }
  }
  talisman_paint_frame(frame.vertices.data(), static_cast<int>(frame.vertices.size()), indices_.data(),
                       static_cast<int>(indices_.size()), runs_.data(), static_cast<int>(runs_.size() / 3),
                       frame.clip.x, frame.clip.y, frame.clip.w, frame.clip.h);
}

}  // namespace app
