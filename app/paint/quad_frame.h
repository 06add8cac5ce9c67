// A frame as the screen receives it: textured triangles with a colour at each corner, clipped to the
// view over a black output. A backend only has to put such a frame on its screen; everything about
// what to draw, and whether a frame differs from the last one, is worked out before it.
#pragma once

#include <vector>

#include "app/paint/screen_box.h"
#include "app/paint/texture_view.h"
#include "engine/types.h"

namespace app {

// One corner of a triangle: where it is on the screen, its colour (multiplied with the texture's,
// alpha blended) and where it samples the texture (0..1 across each side).
struct PaintVertex {
  float x = 0, y = 0;
  engine::Color color;
  float u = 0, v = 0;
};

struct QuadFrame {
  // A run of triangles with one texture (null: plain colour, a white texture), its indices counted
  // from its own first vertex.
  struct Call {
    TextureHandle texture;
    int firstVertex, vertexCount, firstIndex, indexCount;
    friend bool operator==(const Call&, const Call&) = default;
  };
  ClipRect clip;
  std::vector<PaintVertex> vertices;
  std::vector<int> indices;
  std::vector<Call> calls;
};

// What puts frames on a screen.
class QuadBackend {
 public:
  virtual ~QuadBackend() = default;
  // Clears the whole output to black, then draws FRAME's calls in order inside its clip.
  virtual void paint(const QuadFrame& frame) = 0;
};

}  // namespace app
