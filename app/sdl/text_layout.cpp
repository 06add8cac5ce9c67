/*
 * Measures and renders label lines through the SDL2_ttf functions loaded at run time. The pixel
 * size is state of the font itself, which measuring and rendering share, so a width holds only for
 * the size set last, and renderFitted() sets the layout's size again before it draws.
 */
#include "app/sdl/text_layout.h"

#include <SDL.h>

#include "app/sdl/ttf_library.h"

namespace app {

// Text is only laid out in an open font, so the library is loaded by then.
static const TtfLibrary& ttf() { return loadedTtfLibrary(); }

void TtfMeasure::setPixelSize(int pixelSize) { ttf().SetFontSize(font_, pixelSize); }

int TtfMeasure::width(std::string_view run) {
  if (run.empty()) return 0;
  // SizeUTF8 needs a terminating zero, which a string_view does not promise, hence the copy.
  std::string s(run);
  int w = 0, h = 0;
  return ttf().SizeUTF8(font_, s.c_str(), &w, &h) == 0 ? w : 0;
}

int TtfMeasure::lineSkip() { return ttf().FontLineSkip(font_); }

FittedText fitText(TTF_Font* font, const std::string& text, int pixelSize, int boxW, int boxH) {
  TtfMeasure measure(font);
  return fitText(measure, text, pixelSize, boxW, boxH);
}

SDL_Surface* renderFitted(TTF_Font* font, const FittedText& layout, TextAlign align) {
  if (layout.width <= 0) return nullptr;
  const TtfLibrary& f = ttf();
  f.SetFontSize(font, layout.pixelSize);
  int lineHeight = f.FontHeight(font);
  // Each line but the last adds one pitch, and the last its full height: 3 lines with a pitch of
  // 20 and a height of 24 give 2 * 20 + 24 = 64.
  int h = static_cast<int>(layout.lines.size() - 1) * layout.pitch + lineHeight;
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, layout.width, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!canvas) return nullptr;
  // White and see-through: lines blended over it keep white edges where their pitch overlaps them.
  SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    // An empty line draws nothing but keeps its row, since each line's y comes from its index.
    if (layout.lines[i].empty()) continue;
    SDL_Surface* line = f.RenderUTF8_Blended(font, layout.lines[i].c_str(), SDL_Color{255, 255, 255, 255});
    if (!line) continue;
    // In a layout 100 wide, a line of 60 starts at 0, 40 or 20 for left, right or centred.
    int x = align == TextAlign::Left    ? 0
            : align == TextAlign::Right ? layout.width - line->w
                                        : (layout.width - line->w) / 2;
    SDL_Rect at{x, static_cast<int>(i) * layout.pitch, line->w, line->h};
    SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(line, nullptr, canvas, &at);
    SDL_FreeSurface(line);
  }
  return canvas;
}

}  // namespace app
