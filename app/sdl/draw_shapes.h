// Filled shapes on an SDL renderer: rectangles and rounded panels, turned about their centre. They
// are drawn with a one-pixel white texture, so that shapes, sprites and text all go through the
// same textured pipeline (a software GL compiles each pipeline it meets, which costs start-up time).
#pragma once

#include <SDL.h>

namespace app {

// A rectangle on the screen: centre and size in pixels, turned ANGLE degrees clockwise.
struct ScreenBox {
  float cx = 0, cy = 0, w = 0, h = 0;
  float angle = 0;
};

class ShapePainter {
 public:
  explicit ShapePainter(SDL_Renderer* renderer);
  ~ShapePainter();
  ShapePainter(const ShapePainter&) = delete;
  ShapePainter& operator=(const ShapePainter&) = delete;

  // Fills BOX with COLOR, blending by its alpha.
  void fillBox(const ScreenBox& box, SDL_Color color);
  // Fills BOX with COLOR as a panel with corners rounded to RADIUS pixels.
  void fillRoundedBox(const ScreenBox& box, float radius, SDL_Color color);

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* white_ = nullptr;
};

}  // namespace app
