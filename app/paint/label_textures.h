// Text labels as white textures (tinted when drawn), cached per string, size, box, alignment and
// weight, and freed when not drawn for a while. A backend sets the text.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "app/paint/text_style.h"
#include "app/paint/texture_keeping.h"
#include "app/paint/texture_view.h"

namespace app {

// Sets labels into textures for one backend.
class LabelMaker {
 public:
  struct Made {
    TextureView view;      // no texture: nothing to show (empty or unrenderable), or see pending
    bool pending = false;  // the font is not ready yet: ask again in a later frame
  };
  virtual ~LabelMaker() = default;
  // Sets TEXT in STYLE, white on transparent, laid out in STYLE's box (app/paint/text_layout.h).
  virtual Made make(const std::string& text, const TextStyle& style) = 0;
  // Frees a texture that make() returned.
  virtual void release(TextureHandle texture) = 0;
};

class LabelTextures {
 public:
  // The largest font size set; larger asks are set at this size.
  static constexpr int kMaxPixelSize = 1024;

  // Keeps textures that MAKER makes (it must outlive the cache).
  explicit LabelTextures(LabelMaker& maker) : maker_(maker) {}
  ~LabelTextures();
  LabelTextures(const LabelTextures&) = delete;
  LabelTextures& operator=(const LabelTextures&) = delete;

  // Returns the white texture of TEXT in STYLE; empty for empty text, when it cannot be set, or when
  // the font is not ready yet (see waiting()).
  TextureView get(const std::string& text, const TextStyle& style);
  // Ends a frame: frees the labels not drawn for a while (TextureKeeping).
  void endFrame();
  // Frees every label (they are set again as they are drawn: the fonts changed).
  void clear();
  size_t cachedTextures() const { return labels_.size(); }
  // Returns how many labels were rendered so far.
  int renders() const { return renders_; }
  // Returns how many labels get() found not ready since the last endFrame().
  int waiting() const { return waiting_; }

 private:
  struct Label {
    TextureView view;
    long lastUsed = 0;
  };
  using Key = std::pair<std::string, decltype(TextStyle().key())>;

  LabelMaker& maker_;
  TextureKeeping keeping_;
  int renders_ = 0;
  int waiting_ = 0;
  std::map<Key, Label> labels_;
};

}  // namespace app
