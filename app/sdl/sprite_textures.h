// Sprite textures on an SDL renderer: the shared picture cache over SDL textures made from the
// rasteriser's surfaces.
#pragma once

#include <string>

#include "app/paint/picture_textures.h"

struct SDL_Renderer;

namespace engine {
struct Sprite;
}

namespace app {

class SpriteRasteriser;

// Makes SDL textures from RASTERISER's pictures.
class SdlPictureMaker : public PictureMaker {
 public:
  SdlPictureMaker(SDL_Renderer* renderer, SpriteRasteriser& rasteriser)
      : renderer_(renderer), rasteriser_(rasteriser) {}
  int maxTextureSize() const override;
  Made make(const std::string& file, int width, int height) override;
  void release(TextureHandle texture) override;

 private:
  SDL_Renderer* renderer_;
  SpriteRasteriser& rasteriser_;
};

// The maker comes first among the bases, so that it is made before the cache and outlives it.
class SpriteTextures : private SdlPictureMaker, public PictureTextures {
 public:
  // Makes textures for RENDERER from RASTERISER's pictures.
  SpriteTextures(SDL_Renderer* renderer, SpriteRasteriser& rasteriser, Log log)
      : SdlPictureMaker(renderer, rasteriser),
        PictureTextures(static_cast<SdlPictureMaker&>(*this), std::move(log)) {}

  // Starts making on RASTERISER, in the background, the picture that get() loads first for SPRITE
  // at this size when nothing of it is cached yet (before the renderer exists, too).
  static void prefetch(SpriteRasteriser& rasteriser, const engine::Sprite& sprite, float width, float height);
};

}  // namespace app
