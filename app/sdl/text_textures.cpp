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

TextTextures::~TextTextures() { closeFonts(); }

void TextTextures::closeFonts() {
  for (auto& [key, label] : labels_) SDL_DestroyTexture(label.view.texture);
  labels_.clear();
  for (auto& [bold, open] : fonts_)
    if (open) TTF_CloseFont(open);
  fonts_.clear();
}

void TextTextures::setFonts(LabelFonts fonts) {
  closeFonts();
  files_ = std::move(fonts);
}

TTF_Font* TextTextures::font(bool bold, int pixelSize) {
  auto [it, added] = fonts_.try_emplace(bold, nullptr);
  if (added) {
    const std::string& file = bold ? files_.bold : files_.regular;
    it->second = TTF_OpenFont(file.c_str(), pixelSize);
    if (!it->second && !fontMissingLogged_) {
      fontMissingLogged_ = true;
      if (log_) log_("cannot open the font " + file + ": " + TTF_GetError());
    }
    if (!it->second) it->second = TTF_OpenFont(bold ? kSystemBoldFont : kSystemRegularFont, pixelSize);
  }
  return it->second;
}

TextureView TextTextures::get(const std::string& text, const TextStyle& style) {
  if (text.empty() || style.pixelSize <= 0) return {};
  Key key{text, style.key()};
  if (auto it = labels_.find(key); it != labels_.end()) {
    it->second.lastUsed = frame_;
    return it->second.view;
  }
  int size = std::min(style.pixelSize, 1024);
  TTF_Font* f = font(style.bold, size);
  if (!f) return {};
  ++renders_;
  FittedText layout = fitText(f, text, size, std::max(0, style.wrapWidth), std::max(0, style.boxHeight));
  // RGBA32, the sprites' pixel format: one texture format means one drawing pipeline for a software GL.
  SDL_Surface* surface = renderFitted(f, layout, style.align);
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
