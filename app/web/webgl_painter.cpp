/*
 * Each draw settles the label fonts, recovers from a lost context, then hands the canvas's current
 * size to the shared scene painter, whose answer it returns.
 */
#include "app/web/webgl_painter.h"

#include <cstdint>

#include "app/paint/frame_pictures.h"
#include "app/web/web_paint_calls.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/error.h"

namespace app {

// Members initialise in declaration order and log_ is declared last, so the others copy log before
// it is moved from.
WebGlPainter::WebGlPainter(Log log)
    : labelMaker_(log),
      sprites_(pictureMaker_, log),
      texts_(labelMaker_),
      scene_(backend_, sprites_, texts_),
      log_(std::move(log)) {}

std::unique_ptr<WebGlPainter> WebGlPainter::open(const Places& places, Log log, std::string& error) {
  if (!talisman_paint_open(places.canvas.c_str(), places.assetDir.c_str(), places.assetUrl.c_str())) {
    error = "no WebGL2 on the canvas " + places.canvas;
    return nullptr;
  }
  return std::unique_ptr<WebGlPainter>(new WebGlPainter(std::move(log)));
}

void WebGlPainter::setFonts(const LabelFonts& fonts) {
  texts_.clear();
  WebLabelMaker::useFonts(fonts);
  fontsSet_ = true;
}

void WebGlPainter::useFontsOf(engine::Engine& engine) {
  if (fontsSet_) return;
  try {
    setFonts(labelFontsFor(engine.assets(), engine.strings().language()));
  } catch (const engine::EngineError& e) {
    if (log_) log_(std::string(e.what()) + "; the labels use the browser's font");
    // Counts as set even after a failure, so later draws neither repeat the lookup nor log the
    // error every frame.
    fontsSet_ = true;
  }
}

void WebGlPainter::preload(engine::Engine& engine) {
  useFontsOf(engine);
  forEachPictureOfNextFrame(
      engine, [](const engine::Sprite& sprite, float, float) { WebPictureMaker::preload(sprite.file); });
}

bool WebGlPainter::draw(engine::Engine& engine) {
  useFontsOf(engine);
  if (talisman_paint_take_reset()) {
    // The reset is reported only once, so everything happens here: cached handles name lost
    // textures, and without redrawNext() an unchanged frame would be skipped.
    sprites_.clear();
    texts_.clear();
    scene_.redrawNext();
  }
  int32_t size[2] = {};
  talisman_paint_output_size(size);
  return scene_.draw(engine, size[0], size[1]);
}

}  // namespace app
