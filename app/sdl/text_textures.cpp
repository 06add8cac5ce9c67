#include "app/sdl/text_textures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace app {

SdlLabelMaker::~SdlLabelMaker() {
  for (auto& [bold, open] : fonts_)
    if (open.font) TTF_CloseFont(open.font);
}

TTF_Font* SdlLabelMaker::font(bool bold, int pixelSize) {
  auto [it, added] = fonts_.try_emplace(bold);
  OpenFont& open = it->second;
  if (added) {
    open.font = TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixelSize);
    if (!open.font && !bold) open.font = TTF_OpenFont(kBoldFont, pixelSize);
    open.size = pixelSize;
    if (!open.font && !fontMissingLogged_) {
      fontMissingLogged_ = true;
      if (log_) log_(std::string("cannot open the font ") + kBoldFont + ": " + TTF_GetError());
    }
  }
  if (open.font && open.size != pixelSize && TTF_SetFontSize(open.font, pixelSize) == 0)
    open.size = pixelSize;
  return open.font;
}

LabelMaker::Made SdlLabelMaker::make(const std::string& text, const TextStyle& style) {
  TTF_Font* f = font(style.bold, style.pixelSize);
  if (!f) return {};
  TTF_SetFontWrappedAlign(f, style.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                             : style.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                               : TTF_WRAPPED_ALIGN_CENTER);
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        std::max(0, style.wrapWidth));
  // The sprites' pixel format: one texture format means one drawing pipeline for a software GL.
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  Made made;
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    made.view = {texture, surface->w, surface->h};
  }
  if (surface) SDL_FreeSurface(surface);
  return made;
}

void SdlLabelMaker::release(TextureHandle texture) { SDL_DestroyTexture(static_cast<SDL_Texture*>(texture)); }

}  // namespace app
