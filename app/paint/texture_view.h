// A texture as the drawing code sees it: a backend's handle and its size.
#pragma once

namespace app {

// A backend's texture (an SDL_Texture, a WebGL texture's number); null is none.
using TextureHandle = void*;

struct TextureView {
  TextureHandle texture = nullptr;
  int w = 0, h = 0;     // the texture's size in pixels
  bool opaque = false;  // no see-through pixel: whatever lies under it is hidden
};

}  // namespace app
