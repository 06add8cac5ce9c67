#include "app/web/web_textures.h"

#include <cstdint>

#include "app/web/web_paint_calls.h"
#include "app/web/webgl_quad_backend.h"

namespace app {

PictureMaker::Made WebPictureMaker::make(const std::string& file, int width, int height) {
  int32_t out[4] = {};
  char error[256] = {};
  Made made;
  switch (talisman_picture_make(file.c_str(), width, height, out, error, sizeof error)) {
    case 0:
      made.view = {webTexture(out[0]), out[1], out[2], out[3] != 0};
      break;
    case 1:
      made.pending = true;
      break;
    default:
      made.error = error;
      break;
  }
  return made;
}

void WebPictureMaker::release(TextureHandle texture) { talisman_paint_release(webTextureNumber(texture)); }

void WebPictureMaker::preload(const std::string& file) { talisman_picture_preload(file.c_str()); }

LabelMaker::Made WebLabelMaker::make(const std::string& text, const TextStyle& style) {
  int32_t out[3] = {};
  int align = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Right ? 2 : 1;
  Made made;
  if (talisman_label_make(text.c_str(), style.pixelSize, style.wrapWidth, align, style.bold, out) == 1) {
    made.pending = true;
  } else if (out[0] != 0) {
    made.view = {webTexture(out[0]), out[1], out[2]};
  }
  return made;
}

void WebLabelMaker::release(TextureHandle texture) { talisman_paint_release(webTextureNumber(texture)); }

}  // namespace app
