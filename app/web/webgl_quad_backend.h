// Puts painted frames on the WebGL2 canvas: the frame's triangles in one vertex and one index buffer,
// one draw call per run of triangles with the same texture.
#pragma once

#include <cstdint>
#include <vector>

#include "app/paint/draw_runs.h"
#include "app/paint/quad_frame.h"

namespace app {

// A texture handle for the browser's texture NUMBER, and back.
inline TextureHandle webTexture(int number) {
  return reinterpret_cast<TextureHandle>(static_cast<intptr_t>(number));
}
inline int webTextureNumber(TextureHandle texture) {
  return static_cast<int>(reinterpret_cast<intptr_t>(texture));
}

class WebGlQuadBackend : public QuadBackend {
 public:
  void paint(const QuadFrame& frame) override;

 private:
  std::vector<uint32_t> indices_;  // the frame's, counted from its first vertex
  std::vector<DrawRun> runs_;
  std::vector<int32_t> calls_;  // texture number, first index, index count
};

}  // namespace app
