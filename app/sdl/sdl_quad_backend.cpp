/*
 * Replays a finished frame on the SDL renderer: it converts the vertices to SDL's layout, clears
 * to black, then issues the calls in order within the frame's clip. It does no comparing of
 * frames, so each paint() draws in full.
 */
#include "app/sdl/sdl_quad_backend.h"

namespace app {

SdlQuadBackend::SdlQuadBackend(SDL_Renderer* renderer) : renderer_(renderer) {
  // 3 x 3 rather than 1 x 1: a software GL builds one pipeline for power-of-two textures and another
  // for the rest, and sprites and labels are nearly all of the rest.
  white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 3, 3);
  // Without the texture white_ stays null, and SDL_RenderGeometry then uses the vertex colours
  // alone.
  if (white_) {
    const Uint32 pixels[9] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                              0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    SDL_UpdateTexture(white_, nullptr, pixels, 3 * 4);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
  }
}

SdlQuadBackend::~SdlQuadBackend() {
  if (white_) SDL_DestroyTexture(white_);
}

void SdlQuadBackend::paint(const QuadFrame& frame) {
  // Clearing keeps the capacity, so a frame no larger than earlier ones needs no allocation.
  vertices_.clear();
  vertices_.reserve(frame.vertices.size());
  for (const PaintVertex& v : frame.vertices)
    vertices_.push_back({{v.x, v.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}});
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect clip{frame.clip.x, frame.clip.y, frame.clip.w, frame.clip.h};
  SDL_RenderSetClipRect(renderer_, &clip);
  for (const QuadFrame::Call& c : frame.calls) {
    // A call with a null texture is a plain fill.
    SDL_Texture* texture = c.texture ? static_cast<SDL_Texture*>(c.texture) : white_;
    // Indices count from the call's first vertex, hence the shifted vertex pointer.
    SDL_RenderGeometry(renderer_, texture, vertices_.data() + c.firstVertex, c.vertexCount,
                       frame.indices.data() + c.firstIndex, c.indexCount);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace app
