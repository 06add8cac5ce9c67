// Sprite textures. A sprite is rasterised when it is first drawn, at the pixel size it is drawn
// (rounded up to a size bucket, so a growing or shrinking animation rasterises a few times, not
// every frame), and kept until it has not been drawn for a while.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
struct Sprite;
}

namespace app {

class SpriteRasteriser;

struct TextureView {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;     // the texture's size in pixels
  bool opaque = false;  // no see-through pixel: whatever lies under it is hidden
};

// How a sprite fills its rectangle: stretched to it, or fitted inside it keeping its shape.
enum class SpriteFit { Stretch, Contain };

class SpriteTextures {
 public:
  using Log = std::function<void(const std::string&)>;
  // Frames a texture stays cached after it was last drawn.
  static constexpr long kKeepFrames = 600;
  // The largest texture side made (smaller when the renderer allows less).
  static constexpr int kMaxSize = 4096;

  // Makes textures for RENDERER from RASTERISER's pictures.
  SpriteTextures(SDL_Renderer* renderer, SpriteRasteriser& rasteriser, Log log);
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // Returns a texture of SPRITE that is sharp when drawn at WIDTH x HEIGHT pixels with FIT; an empty
  // view when the picture cannot be read (logged once per sprite).
  TextureView get(const engine::Sprite& sprite, float width, float height, SpriteFit fit);
  // Starts making on RASTERISER, in the background, the picture that get() loads first for SPRITE
  // at this size when nothing of it is cached yet (before the renderer exists, too).
  static void prefetch(SpriteRasteriser& rasteriser, const engine::Sprite& sprite, float width, float height);
  // Ends a frame: frees the textures that were not drawn during the last kKeepFrames frames.
  void endFrame();
  // Returns how many times a picture was rasterised or decoded so far.
  int loads() const { return loads_; }
  // Returns how many textures are cached now.
  size_t cachedTextures() const;

  // Rounds a size in pixels up to its bucket: at least 16, in steps of 8 or of 1/64 of the next
  // power of two (a bucket is at most about 3% larger than what is drawn).
  static int bucket(float pixels);

 private:
  struct Entry {
    TextureView view;
    long lastUsed = 0;
  };
  struct Picture {
    std::vector<Entry> sizes;
    float aspect = 0;  // width / height, known after the first load
    bool broken = false;
  };
  TextureView load(const engine::Sprite& sprite, Picture& picture, int width, int height);

  SDL_Renderer* renderer_;
  SpriteRasteriser& rasteriser_;
  Log log_;
  int maxSize_ = kMaxSize;
  long frame_ = 0;
  int loads_ = 0;
  std::unordered_map<std::string, Picture> pictures_;  // by file
};

}  // namespace app
