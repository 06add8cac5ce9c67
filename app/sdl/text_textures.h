// Text labels on an SDL renderer: the shared label cache over textures set with SDL2_ttf, each label
// laid out in its box (app/paint/text_layout.h) in the fonts of the language in use.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/paint/label_fonts.h"
#include "app/paint/label_textures.h"
#include "app/paint/text_style.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace app {

// Sets labels with SDL2_ttf, in the system's DejaVu Sans until setFonts() names others.
class SdlLabelMaker : public LabelMaker {
 public:
  using Log = std::function<void(const std::string&)>;

  // Makes textures for RENDERER; LOG hears once that a font (or SDL2_ttf) cannot be opened.
  SdlLabelMaker(SDL_Renderer* renderer, Log log) : renderer_(renderer), log_(std::move(log)) {}
  ~SdlLabelMaker() override;
  SdlLabelMaker(const SdlLabelMaker&) = delete;
  SdlLabelMaker& operator=(const SdlLabelMaker&) = delete;

  Made make(const std::string& text, const TextStyle& style) override;
  void release(TextureHandle texture) override;
  // Sets the labels from now on in FONTS (a file that cannot be opened falls back to the system's
  // DejaVu Sans, logged once).
  void setFontFiles(LabelFonts fonts);

 private:
  // Returns the font of that weight (one open font per weight, resized as labels need), or null.
  TTF_Font* font(bool bold, int pixelSize);
  void closeFonts();
  // Tells LOG of the first font problem only: every label would repeat it.
  void logOnce(const std::string& problem);

  SDL_Renderer* renderer_;
  Log log_;
  LabelFonts files_{kSystemRegularFont, kSystemBoldFont};
  std::map<bool, TTF_Font*> fonts_;  // by weight (bold)
  bool fontProblemLogged_ = false;
};

// The maker comes first among the bases, so that it is made before the cache and outlives it.
class TextTextures : private SdlLabelMaker, public LabelTextures {
 public:
  TextTextures(SDL_Renderer* renderer, Log log)
      : SdlLabelMaker(renderer, std::move(log)), LabelTextures(static_cast<SdlLabelMaker&>(*this)) {}

  // Sets the labels from now on in FONTS (see SdlLabelMaker::setFontFiles); the labels made so far are
  // dropped.
  void setFonts(LabelFonts fonts) {
    clear();
    setFontFiles(std::move(fonts));
  }
};

}  // namespace app
