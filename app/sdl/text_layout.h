// Labels laid out (app/paint/text_layout.h) and rendered with SDL2_ttf.
#pragma once

#include <string>
#include <string_view>

#include "app/paint/text_layout.h"
#include "app/paint/text_style.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace app {

// Measures text in an SDL2_ttf font.
class TtfMeasure : public TextMeasure {
 public:
  explicit TtfMeasure(TTF_Font* font) : font_(font) {}
  void setPixelSize(int pixelSize) override;
  int width(std::string_view run) override;
  int lineSkip() override;

 private:
  TTF_Font* font_;
};

// Lays TEXT out in a BOX_W x BOX_H box with FONT (see app::fitText); FONT's size is changed.
FittedText fitText(TTF_Font* font, const std::string& text, int pixelSize, int boxW, int boxH);

// Renders the lines of LAYOUT white on a transparent RGBA32 surface with FONT (set to the layout's
// size), each placed by ALIGN; null when nothing could be rendered.
SDL_Surface* renderFitted(TTF_Font* font, const FittedText& layout, TextAlign align);

}  // namespace app
