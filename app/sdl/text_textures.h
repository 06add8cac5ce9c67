// Text labels rendered with SDL2_ttf into white textures (tinted when drawn), cached per string,
// size, box, alignment and weight. A label is laid out in its box (text_layout.h) in the fonts of the
// language in use.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "app/sdl/label_fonts.h"
#include "app/sdl/sprite_textures.h"
#include "app/sdl/text_layout.h"

typedef struct _TTF_Font TTF_Font;

namespace app {

// Reads a Text component's "left" / "center" / "right" (anything else is centred).
TextAlign textAlignFrom(const std::string& align);

struct TextStyle {
  int pixelSize = 30;
  int wrapWidth = 0;  // the box's width in pixels; 0 wraps at line breaks only
  int boxHeight = 0;  // 0: as tall as the lines make it
  TextAlign align = TextAlign::Center;
  bool bold = true;
  auto key() const { return std::tuple(pixelSize, wrapWidth, boxHeight, align, bold); }
};

class TextTextures {
 public:
  using Log = std::function<void(const std::string&)>;
  static constexpr long kKeepFrames = 600;

  // Renders for RENDERER in the system's DejaVu Sans until setFonts() names others.
  TextTextures(SDL_Renderer* renderer, Log log);
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  // Sets the labels from now on in FONTS (a file that cannot be opened falls back to the system's
  // DejaVu Sans, logged once); the labels made so far are dropped.
  void setFonts(LabelFonts fonts);
  // Returns the white texture of TEXT in STYLE; empty for empty text or when no font can be opened
  // (logged once).
  TextureView get(const std::string& text, const TextStyle& style);
  // Ends a frame: frees the labels that were not drawn during the last kKeepFrames frames.
  void endFrame();
  size_t cachedTextures() const { return labels_.size(); }
  // Returns how many labels were rendered so far.
  int renders() const { return renders_; }

 private:
  // Returns the font of that weight (one open font per weight, resized as labels need), or null.
  TTF_Font* font(bool bold, int pixelSize);
  struct Label {
    TextureView view;
    long lastUsed = 0;
  };
  using Key = std::pair<std::string, std::tuple<int, int, int, TextAlign, bool>>;
  void closeFonts();

  SDL_Renderer* renderer_;
  Log log_;
  long frame_ = 0;
  LabelFonts files_{kSystemRegularFont, kSystemBoldFont};
  std::map<bool, TTF_Font*> fonts_;  // by weight (bold)
  bool fontMissingLogged_ = false;
  int renders_ = 0;
  std::map<Key, Label> labels_;
};

}  // namespace app
