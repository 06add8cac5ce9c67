#include "app/sdl/text_textures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace app {

TextAlign textAlignFrom(const std::string& align) {
  if (align == "left") return TextAlign::Left;
  if (align == "right") return TextAlign::Right;
  return TextAlign::Center;
}

TextTextures::TextTextures(SDL_Renderer* renderer, Log log) : renderer_(renderer), log_(std::move(log)) {}

TextTextures::~TextTextures() {
  for (auto& [key, label] : labels_) SDL_DestroyTexture(label.view.texture);
  for (auto& [bold, open] : fonts_)
    if (open.font) TTF_CloseFont(open.font);
}

TTF_Font* TextTextures::font(bool bold, int pixelSize) {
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
  if (open.font && open.size != pixelSize && TTF_SetFontSize(open.font, pixelSize) == 0) open.size = pixelSize;
  return open.font;
}

TextureView TextTextures::get(const std::string& text, const TextStyle& style) {
  if (text.empty() || style.pixelSize <= 0) return {};
  Key key{text, style.key()};
  if (auto it = labels_.find(key); it != labels_.end()) {
    it->second.lastUsed = frame_;
    return it->second.view;
  }
  TTF_Font* f = font(style.bold, std::min(style.pixelSize, 1024));
  if (!f) return {};
  TTF_SetFontWrappedAlign(f, style.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                             : style.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                               : TTF_WRAPPED_ALIGN_CENTER);
  ++renders_;
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, std::max(0, style.wrapWidth));
  // The sprites' pixel format: one texture format means one drawing pipeline for a software GL.
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  TextureView view;
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    view = {texture, surface->w, surface->h};
  }
  if (surface) SDL_FreeSurface(surface);
  // A label that cannot be rendered is remembered as empty, so it is not retried every frame.
  labels_[key] = {view, frame_};
  return view;
}

void TextTextures::endFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  std::erase_if(labels_, [&](auto& entry) {
    if (frame_ - entry.second.lastUsed <= kKeepFrames) return false;
    SDL_DestroyTexture(entry.second.view.texture);
    return true;
  });
}

}  // namespace app
