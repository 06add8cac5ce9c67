// The game's scene on a WebGL2 canvas, for the browser build. The same painter as the desktop's
// (app/paint/scene_painter.h: draw order, culling, the still-frame skip, texture caches) over a WebGL2
// backend, with pictures decoded by the browser and labels laid out as on the desktop and set with
// canvas text in the same font files (Fonts/fonts.json's, loaded as web fonts).
//
// Decoding is asynchronous, so a frame is drawn only once every picture and the font it needs are
// in: until then draw() leaves the canvas as it is (black before the first frame) and waiting() is
// true. Pictures and fonts are fetched from the served asset folder (assetUrl) when they lie in the
// program's asset folder (assetDir), so the page serves Sprites/ and Fonts/ as files. The frame loop
// should not step the game while waiting() holds, so that the first frame of the game and of each new
// stage is the one seen first; preload() right after start-up lets the first frame's pictures decode
// while the rest of the page loads. Something that does not come within 15 s is taken as missing.
//
//   std::string error;
//   auto painter = app::WebGlPainter::open({"#game", "/assets", "assets"}, log, error);
//   painter->preload(engine);                     // once the first frame's scene is set up
//   // each animation frame:
//   if (!painter->waiting()) engine.step();
//   painter->draw(engine);                        // sizes the camera to the canvas's drawing buffer
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/paint/label_fonts.h"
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
    std::string assetUrl;            // the same folder as served (empty: read from the program's files)
  };

  // Opens the painter on the canvas PLACES names; null with ERROR set when it has no WebGL2. LOG
  // receives each problem once (a picture that cannot be read).
  static std::unique_ptr<WebGlPainter> open(const Places& places, Log log, std::string& error);

  // Sets the labels from now on in FONTS (labelFontsFor()); the labels made so far are dropped. Unless
  // it was called before, the first preload() or draw() sets the fonts of ENGINE's language, as the
  // window does when it opens.
  void setFonts(const LabelFonts& fonts);
  // Starts decoding every picture the next frame of ENGINE shows (and its language's fonts).
  void preload(engine::Engine& engine);
  // Starts loading the fonts of ENGINE's language unless fonts were set: once the language is known,
  // so that they load while the scene is read.
  void useFontsOf(engine::Engine& engine);
  // Draws ENGINE's frame at the canvas's drawing-buffer size (fitting the camera to it); false when
  // nothing was drawn: the frame is the one shown already, or something it needs is not ready. After
  // the browser took the context away and gave it back, the textures are made again.
  bool draw(engine::Engine& engine);
  // True when the last draw() left its frame out for a picture or the font still loading.
  bool waiting() const { return scene_.waiting(); }
  // Makes the next draw() draw even an unchanged frame.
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
  Log log_;
  bool fontsSet_ = false;
};

}  // namespace app
