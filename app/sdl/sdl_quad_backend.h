// Puts painted frames on an SDL renderer: one SDL_RenderGeometry call per run of triangles.
#pragma once

#include <SDL.h>

#include <vector>

#include "app/paint/quad_frame.h"

namespace app {

class SdlQuadBackend : public QuadBackend {
 public:
  explicit SdlQuadBackend(SDL_Renderer* renderer);
  ~SdlQuadBackend() override;
  SdlQuadBackend(const SdlQuadBackend&) = delete;
  SdlQuadBackend& operator=(const SdlQuadBackend&) = delete;

  void paint(const QuadFrame& frame) override;

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* white_ = nullptr;      // what plain colours are drawn with
  std::vector<SDL_Vertex> vertices_;  // the frame's, in SDL's form
};

}  // namespace app
