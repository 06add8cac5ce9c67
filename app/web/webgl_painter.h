// The game's scene on a WebGL2 canvas, for the browser build. The same painter as the desktop's
// (app/paint/scene_painter.h: draw order, culling, the still-frame skip, texture caches) over a WebGL2
// backend, with pictures decoded by the browser and labels set in the desktop's font (DejaVu Sans,
// as web fonts).
//
// Decoding is asynchronous, so a frame is drawn only once every picture and the font it needs are
// in: until then draw() leaves the canvas as it is (black before the first frame) and waiting() is
// true. The frame loop should not step the game while waiting() holds, so that the first frame of the
// game and of each new stage is the one seen first; preload() right after start-up lets the first
// frame's pictures decode while the rest of the page loads.
//
//   std::string error;
//   auto painter = app::WebGlPainter::open({"#game", "/assets", "assets", "assets/Fonts"}, log, error);
//   painter->preload(engine);                     // once the first frame's scene is set up
//   // each animation frame:
//   if (!painter->waiting()) engine.step();
//   painter->draw(engine);                        // sizes the camera to the canvas's drawing buffer
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/paint/scene_painter.h"
#include "app/web/web_textures.h"
#include "app/web/webgl_quad_backend.h"

namespace engine {
class Engine;
}

namespace app {

class WebGlPainter {
 public:
  using Log = std::function<void(const std::string&)>;
  struct Places {
    std::string canvas = "#canvas";  // CSS selector of the canvas drawn on
    std::string assetDir;            // where the engine reads assets in the program's file system
    std::string assetUrl;            // the same folder as served (empty: pictures are read from the files)
    std::string fontUrl;             // the served folder of DejaVuSans.woff2 and DejaVuSans-Bold.woff2
  };

  // Opens the painter on the canvas PLACES names; null with ERROR set when it has no WebGL2. LOG
  // receives each problem once (a picture that cannot be read).
  static std::unique_ptr<WebGlPainter> open(const Places& places, Log log, std::string& error);

  // Starts decoding every picture the next frame of ENGINE shows.
  void preload(engine::Engine& engine);
  // Draws ENGINE's frame at the canvas's drawing-buffer size (fitting the camera to it); false when
  // nothing was drawn: the frame is the one shown already, or something it needs is not ready.
  bool draw(engine::Engine& engine);
  // True when the last draw() left its frame out for a picture or the font still loading.
  bool waiting() const { return scene_.waiting(); }
  // Makes the next draw() draw even an unchanged frame (after the context was lost and restored).
  void redrawNext() { scene_.redrawNext(); }

  const PictureTextures& sprites() const { return sprites_; }
  const LabelTextures& texts() const { return texts_; }

 private:
  explicit WebGlPainter(Log log);

  WebGlQuadBackend backend_;
  WebPictureMaker pictureMaker_;
  WebLabelMaker labelMaker_;
  PictureTextures sprites_;
  LabelTextures texts_;
  ScenePainter scene_;
};

}  // namespace app
