/*
 * Turns the rasteriser's pictures into SDL textures for the shared cache. make() takes a surface,
 * uploads it and frees it, so only the texture outlives the call, until release() destroys it.
 * prefetch() takes its size from firstSize(), because the rasteriser finds a prefetched picture
 * only under the exact same file, width and height.
 */
#include "app/sdl/sprite_textures.h"

#include <SDL.h>

#include <algorithm>

#include "app/sdl/sprite_rasteriser.h"
#include "engine/assets.h"

namespace app {

int SdlPictureMaker::maxTextureSize() const {
  SDL_RendererInfo info;
  // A limit of 0 is treated like a failed query. The smaller side counts: 16384 x 8192 gives 8192.
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
    return std::min(info.max_texture_width, info.max_texture_height);
  return 0;
}

PictureMaker::Made SdlPictureMaker::make(const std::string& file, int width, int height) {
  SpriteRasteriser::Picture picture = rasteriser_.rasterise(file, width, height);
  SDL_Surface* surface = picture.surface;
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  Made made;
  if (!texture) {
    made.error = surface ? SDL_GetError() : picture.error;
  } else {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    made.view = {texture, surface->w, surface->h, picture.opaque};
  }
  // Freed only now, because the view above takes its width and height from the surface.
  if (surface) SDL_FreeSurface(surface);
  return made;
}

void SdlPictureMaker::release(TextureHandle texture) {
  SDL_DestroyTexture(static_cast<SDL_Texture*>(texture));
}

void SpriteTextures::prefetch(SpriteRasteriser& rasteriser, const engine::Sprite& sprite, float width,
                              float height) {
  auto [w, h] = firstSize(sprite, width, height);
  rasteriser.prefetch(sprite.file, w, h);
}

}  // namespace app
