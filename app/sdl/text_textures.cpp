/*
 * Makes a label by getting the open font of its weight, laying the text out in it, rendering the
 * lines to a surface and uploading that as a texture. Fonts are opened on first use and stay open
 * until the font files change or the maker is destroyed.
 */
#include "app/sdl/text_textures.h"

#include <SDL.h>

#include "app/sdl/text_layout.h"
#include "app/sdl/ttf_library.h"

namespace app {

SdlLabelMaker::~SdlLabelMaker() { closeFonts(); }

void SdlLabelMaker::closeFonts() {
  // A failed opening leaves a null entry, which is skipped: loadedTtfLibrary() may be called only
  // once the library has loaded.
  for (auto& [bold, open] : fonts_)
    if (open) loadedTtfLibrary().CloseFont(open);
  fonts_.clear();
}

void SdlLabelMaker::setFontFiles(LabelFonts fonts) {
  // Without this, font() would go on returning the fonts opened from the old files.
  closeFonts();
  files_ = std::move(fonts);
}

TTF_Font* SdlLabelMaker::font(bool bold, int pixelSize) {
  // The entry is added before the opening is tried, so a failure stays as null and is not retried
  // for every label until setFontFiles() clears the map.
  auto [it, added] = fonts_.try_emplace(bold, nullptr);
  if (!added) return it->second;
  std::string error;
  const TtfLibrary* ttf = ttfLibrary(error);
  if (!ttf) {
    logOnce("labels cannot be set: " + error);
    return nullptr;
  }
  const std::string& file = bold ? files_.bold : files_.regular;
  it->second = ttf->OpenFont(file.c_str(), pixelSize);
  if (!it->second) {
    logOnce("cannot open the font " + file + ": " + SDL_GetError());
    // The fallback keeps the weight asked for; if it fails too, the null is kept.
    it->second = ttf->OpenFont(bold ? kSystemBoldFont : kSystemRegularFont, pixelSize);
  }
  return it->second;
}

void SdlLabelMaker::logOnce(const std::string& problem) {
  if (fontProblemLogged_) return;
  fontProblemLogged_ = true;
  if (log_) log_(problem);
}

LabelMaker::Made SdlLabelMaker::make(const std::string& text, const TextStyle& style) {
  TTF_Font* f = font(style.bold, style.pixelSize);
  if (!f) return {};
  TtfMeasure measure(f);
  FittedText layout = fitLabel(measure, text, style);
  // RGBA32, the sprites' pixel format: one texture format means one drawing pipeline for a software GL.
  SDL_Surface* surface = renderFitted(f, layout, style.align);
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
