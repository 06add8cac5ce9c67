/*
 * Makes picture and label textures through calls to the browser's side and passes them on as
 * texture handles with their sizes. A make() that finds the browser still busy answers pending, so
 * the caller has to ask again; release() turns the handle back into the browser's number. For a
 * label the browser measures runs of text while fitLabel() chooses size and line breaks, and the
 * fitted lines are then rendered in one call.
 */
#include "app/web/web_textures.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/paint/opaque_pixels.h"
#include "app/paint/text_layout.h"
#include "app/web/web_paint_calls.h"
#include "app/web/webgl_quad_backend.h"

namespace app {

namespace {

// A canvas's pixels are R, G, B, A bytes: alpha is a little-endian word's top byte.
constexpr uint32_t kCanvasAlpha = 0xff000000u;

}  // namespace

int WebPictureMaker::maxTextureSize() const { return talisman_paint_max_texture_size(); }

PictureMaker::Made WebPictureMaker::make(const std::string& file, int width, int height) {
  int32_t out[4] = {};
  char error[256] = {};
  Made made;
  switch (talisman_picture_make(file.c_str(), width, height, out, error, sizeof error)) {
    case 0: {
      // The browser's side returns the pixel buffer as an address in out[3], or 0 for none. The
      // buffer belongs to this function, which frees it once the opacity check has read it.
      auto* pixels = reinterpret_cast<unsigned char*>(static_cast<uint32_t>(out[3]));
      // Without its pixels a picture is taken as see-through: what lies under it is drawn.
      bool opaque = pixels && isOpaquePicture(pixels, out[1], out[2], 4 * out[1], kCanvasAlpha);
      std::free(pixels);
      made.view = {webTexture(out[0]), out[1], out[2], opaque};
      break;
    }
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

namespace {

// Measures text with the browser's canvas, in the labels' faces.
class CanvasMeasure : public TextMeasure {
 public:
  explicit CanvasMeasure(bool bold) : bold_(bold) {}
  void setPixelSize(int pixelSize) override { talisman_text_font(pixelSize, bold_); }
  int width(std::string_view run) override { return talisman_text_width(std::string(run).c_str()); }
  int lineSkip() override { return talisman_text_line_skip(); }

 private:
  bool bold_;
};

}  // namespace

LabelMaker::Made WebLabelMaker::make(const std::string& text, const TextStyle& style) {
  Made made;
  // Comes before any measuring: widths taken while the fonts are still loading would fit the label
  // to another face.
  if (talisman_fonts_pending()) {
    made.pending = true;
    return made;
  }
  char error[256] = {};
  if (talisman_fonts_error(error, sizeof error) && log_)
    log_(std::string(error) + "; its labels use the browser's font");
  CanvasMeasure measure(style.bold);
  FittedText layout = fitLabel(measure, text, style);
  // A label with no width gets no texture, and is not marked pending.
  if (layout.width <= 0) return made;
  std::string lines;
  // Newlines go between lines only: "a" and "b" become "a\nb".
  for (size_t i = 0; i < layout.lines.size(); ++i) lines += (i ? "\n" : "") + layout.lines[i];
  int align = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Right ? 2 : 1;
  int32_t out[3] = {};
  talisman_label_render(lines.c_str(), layout.pixelSize, style.bold, layout.width, layout.pitch, align, out);
  // Number 0 means no texture was made, so the view stays as it was constructed.
  if (out[0] != 0) made.view = {webTexture(out[0]), out[1], out[2]};
  return made;
}

void WebLabelMaker::useFonts(const LabelFonts& fonts) {
  talisman_fonts_use(fonts.regular.c_str(), fonts.bold.c_str());
}

void WebLabelMaker::release(TextureHandle texture) { talisman_paint_release(webTextureNumber(texture)); }

}  // namespace app
