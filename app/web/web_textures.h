// Picture and label textures in the browser: pictures decoded by the browser from their files and
// rasterised at the size asked for, labels set with canvas text in the desktop's font. Both answer
// "not ready yet" while the browser is still decoding or loading the fonts.
#pragma once

#include <string>

#include "app/paint/label_textures.h"
#include "app/paint/picture_textures.h"

namespace app {

class WebPictureMaker : public PictureMaker {
 public:
  int maxTextureSize() const override { return 4096; }
  Made make(const std::string& file, int width, int height) override;
  void release(TextureHandle texture) override;
  // Starts decoding FILE, so that it is ready by the time a frame asks for it.
  static void preload(const std::string& file);
};

class WebLabelMaker : public LabelMaker {
 public:
  Made make(const std::string& text, const TextStyle& style) override;
  void release(TextureHandle texture) override;
};

}  // namespace app
