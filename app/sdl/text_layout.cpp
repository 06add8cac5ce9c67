#include "app/sdl/text_layout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "app/sdl/line_breaks.h"

namespace app {

namespace {

int widthOf(TTF_Font* font, std::string_view run) {
  if (run.empty()) return 0;
  std::string s(run);
  int w = 0, h = 0;
  return TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 ? w : 0;
}

FittedText layoutAt(TTF_Font* font, const std::string& text, int pixelSize, int boxW) {
  FittedText out;
  out.pixelSize = pixelSize;
  TTF_SetFontSize(font, pixelSize);
  out.lines = breakLines(text, boxW, [font](std::string_view run) { return widthOf(font, run); });
  for (const std::string& line : out.lines) out.width = std::max(out.width, widthOf(font, line));
  out.pitch = std::min(TTF_FontLineSkip(font), static_cast<int>(std::ceil(kMaxLinePitch * pixelSize)));
  out.height = static_cast<int>(out.lines.size() - 1) * out.pitch + pixelSize;
  return out;
}

bool fitsIn(const FittedText& layout, int boxW, int boxH) {
  return (boxW <= 0 || layout.width <= boxW) && (boxH <= 0 || layout.height <= boxH);
}

}  // namespace

FittedText fitText(TTF_Font* font, const std::string& text, int pixelSize, int boxW, int boxH) {
  if (boxW > 0) {
    FittedText unbroken = layoutAt(font, text, pixelSize, 0);
    // Width grows with the size about in proportion: start at the size that should just fit.
    int size = unbroken.width > boxW ? static_cast<int>(pixelSize * static_cast<float>(boxW) / unbroken.width)
                                     : pixelSize;
    for (int tries = 0; tries < 3 && size >= pixelSize * kUnbrokenTextScale; ++tries, --size) {
      if (size != unbroken.pixelSize) unbroken = layoutAt(font, text, size, 0);
      if (fitsIn(unbroken, boxW, boxH)) return unbroken;
    }
  }
  int smallest = std::max(1, static_cast<int>(std::lround(pixelSize * kSmallestTextScale)));
  for (int size = pixelSize;; size = std::max(smallest, static_cast<int>(size * kTextShrinkStep))) {
    FittedText layout = layoutAt(font, text, size, boxW);
    layout.fits = fitsIn(layout, boxW, boxH);
    if (layout.fits || size <= smallest) return layout;
  }
}

SDL_Surface* renderFitted(TTF_Font* font, const FittedText& layout, TextAlign align) {
  if (layout.width <= 0) return nullptr;
  TTF_SetFontSize(font, layout.pixelSize);
  int lineHeight = TTF_FontHeight(font);
  int h = static_cast<int>(layout.lines.size() - 1) * layout.pitch + lineHeight;
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, layout.width, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!canvas) return nullptr;
  // White and see-through: lines blended over it keep white edges where their pitch overlaps them.
  SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    if (layout.lines[i].empty()) continue;
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, layout.lines[i].c_str(), SDL_Color{255, 255, 255, 255});
    if (!line) continue;
    int x = align == TextAlign::Left ? 0 : align == TextAlign::Right ? layout.width - line->w : (layout.width - line->w) / 2;
    SDL_Rect at{x, static_cast<int>(i) * layout.pitch, line->w, line->h};
    SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(line, nullptr, canvas, &at);
    SDL_FreeSurface(line);
  }
  return canvas;
}

}  // namespace app
