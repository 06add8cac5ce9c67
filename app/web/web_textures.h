// Picture and label textures in the browser: pictures decoded by the browser from their files and
// rasterised at the size asked for, labels laid out as on the desktop and set with canvas text in
// the same fonts. Both answer
// "not ready yet" while the browser is still decoding or loading the fonts.
#pragma once

#include <functional>
#include <string>

#include "app/paint/label_fonts.h"
#include "app/paint/label_textures.h"
#include "app/paint/picture_textures.h"

namespace app {

class WebPictureMaker : public PictureMaker {
 public:
  int maxTextureSize() const override;
  Made make(const std::string& file, int width, int height) override;
  void release(TextureHandle texture) override;
  // Starts decoding FILE, so that it is ready by the time a frame asks for it.
  static void preload(const std::string& file);
};

class WebLabelMaker : public LabelMaker {
 public:
  using Log = std::function<void(const std::string&)>;
  // LOG hears why a font could not be had.
  explicit WebLabelMaker(Log log) : log_(std::move(log)) {}
  Made make(const std::string& text, const TextStyle& style) override;
  void release(TextureHandle texture) override;
  // Sets the labels from now on in FONTS, once the browser has loaded them.
  static void useFonts(const LabelFonts& fonts);

 private:
  Log log_;
};

}  // namespace app
