// Picture textures. A sprite is rasterised when it is first drawn, at the pixel size it is drawn
// (rounded up to a size bucket, so a growing or shrinking animation rasterises a few times, not
// every frame), and kept until it has not been drawn for a while. A backend makes the textures.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/paint/texture_keeping.h"
#include "app/paint/texture_view.h"

namespace engine {
struct Sprite;
}

namespace app {

// How a sprite fills its rectangle: stretched to it, or fitted inside it keeping its shape.
enum class SpriteFit { Stretch, Contain };

// True when FILE names an SVG picture (by its extension, in any case).
bool isSvgFile(const std::string& file);

// Makes textures of picture files for one backend.
class PictureMaker {
 public:
  struct Made {
    TextureView view;      // no texture: see pending and error
    bool pending = false;  // not ready yet (still decoding): ask again in a later frame
    std::string error;     // why there is no texture
  };
  virtual ~PictureMaker() = default;
  // Returns the largest texture side the backend can make (0: no limit of its own).
  virtual int maxTextureSize() const = 0;
  // Makes FILE's texture: an SVG fitted inside WIDTH x HEIGHT keeping its shape (0 for a side: from
  // the other one), a bitmap at its own size.
  virtual Made make(const std::string& file, int width, int height) = 0;
  // Frees a texture that make() returned.
  virtual void release(TextureHandle texture) = 0;
};

class PictureTextures {
 public:
  using Log = std::function<void(const std::string&)>;
  // The largest texture side made (smaller when the backend allows less).
  static constexpr int kMaxSize = 4096;

  // Keeps textures that MAKER makes (it must outlive the cache); LOG hears of unreadable pictures.
  PictureTextures(PictureMaker& maker, Log log);
  ~PictureTextures();
  PictureTextures(const PictureTextures&) = delete;
  PictureTextures& operator=(const PictureTextures&) = delete;

  // Returns a texture of SPRITE that is sharp when drawn at WIDTH x HEIGHT pixels with FIT; an empty
  // view when the picture cannot be read (logged once per sprite) or is not ready yet (see waiting()).
  TextureView get(const engine::Sprite& sprite, float width, float height, SpriteFit fit);
  // Returns the size get() asks the maker for first for SPRITE drawn at WIDTH x HEIGHT when nothing
  // of it is cached yet: what to make ahead of time.
  static std::pair<int, int> firstSize(const engine::Sprite& sprite, float width, float height);
  // Ends a frame: frees the textures not drawn for a while (TextureKeeping).
  void endFrame();
  // Frees every texture (they are made again as they are drawn: the backend lost them).
  void clear();
  // Returns how many times a picture was rasterised or decoded so far.
  int loads() const { return loads_; }
  // Returns how many pictures get() found not ready since the last endFrame().
  int waiting() const { return waiting_; }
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

  PictureMaker& maker_;
  Log log_;
  int maxSize_ = kMaxSize;
  TextureKeeping keeping_;
  int loads_ = 0;
  int waiting_ = 0;
  std::unordered_map<std::string, Picture> pictures_;  // by file
};

}  // namespace app
