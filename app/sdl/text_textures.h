// Text labels rendered with SDL2_ttf into white textures (tinted when drawn), cached per string,
// size, wrap width, alignment and weight.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "app/sdl/sprite_textures.h"

typedef struct _TTF_Font TTF_Font;

namespace app {

enum class TextAlign { Left, Center, Right };

// Reads a Text component's "left" / "center" / "right" (anything else is centred).
TextAlign textAlignFrom(const std::string& align);

struct TextStyle {
  int pixelSize = 30;
  int wrapWidth = 0;  // pixels; 0 wraps at line breaks only
  TextAlign align = TextAlign::Center;
  bool bold = true;
  auto key() const { return std::tuple(pixelSize, wrapWidth, align, bold); }
};

class TextTextures {
 public:
  using Log = std::function<void(const std::string&)>;
  static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr long kKeepFrames = 600;

  TextTextures(SDL_Renderer* renderer, Log log);
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  // Returns the white texture of TEXT in STYLE; empty for empty text or when no font can be opened
  // (logged once).
  TextureView get(const std::string& text, const TextStyle& style);
  // Ends a frame: frees the labels that were not drawn during the last kKeepFrames frames.
  void endFrame();
  size_t cachedTextures() const { return labels_.size(); }
  // Returns how many labels were rendered so far.
  int renders() const { return renders_; }

 private:
  // Returns the font of that weight set to PIXEL_SIZE (one open font per weight, resized as needed).
  TTF_Font* font(bool bold, int pixelSize);
  struct Label {
    TextureView view;
    long lastUsed = 0;
  };
  using Key = std::pair<std::string, std::tuple<int, int, TextAlign, bool>>;

  SDL_Renderer* renderer_;
  Log log_;
  long frame_ = 0;
  struct OpenFont {
    TTF_Font* font = nullptr;
    int size = 0;
  };
  std::map<bool, OpenFont> fonts_;  // by weight (bold)
  bool fontMissingLogged_ = false;
  int renders_ = 0;
  std::map<Key, Label> labels_;
};

}  // namespace app
