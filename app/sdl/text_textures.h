// Text labels on an SDL renderer: the shared label cache over textures set with SDL2_ttf.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/paint/label_textures.h"
#include "app/paint/text_style.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace app {

// Sets labels with SDL2_ttf in DejaVu Sans.
class SdlLabelMaker : public LabelMaker {
 public:
  using Log = std::function<void(const std::string&)>;
  static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // Makes textures for RENDERER; LOG hears once that no font can be opened.
  SdlLabelMaker(SDL_Renderer* renderer, Log log) : renderer_(renderer), log_(std::move(log)) {}
  ~SdlLabelMaker() override;
  SdlLabelMaker(const SdlLabelMaker&) = delete;
  SdlLabelMaker& operator=(const SdlLabelMaker&) = delete;

  Made make(const std::string& text, const TextStyle& style) override;
  void release(TextureHandle texture) override;

 private:
  // Returns the font of that weight set to PIXEL_SIZE (one open font per weight, resized as needed).
  TTF_Font* font(bool bold, int pixelSize);
  struct OpenFont {
    TTF_Font* font = nullptr;
    int size = 0;
  };

  SDL_Renderer* renderer_;
  Log log_;
  std::map<bool, OpenFont> fonts_;  // by weight (bold)
  bool fontMissingLogged_ = false;
};

// The maker comes first among the bases, so that it is made before the cache and outlives it.
class TextTextures : private SdlLabelMaker, public LabelTextures {
 public:
  TextTextures(SDL_Renderer* renderer, Log log)
      : SdlLabelMaker(renderer, std::move(log)), LabelTextures(static_cast<SdlLabelMaker&>(*this)) {}
};

}  // namespace app
