// Everything on the screen is drawn as textured triangles with a colour at each corner: sprites,
// text and filled shapes (a small white texture, tinted). One way of drawing means one drawing
// pipeline, and a software GL compiles each pipeline it meets on first use, which costs start-up.
#pragma once

#include <SDL.h>

namespace app {

// A rectangle on the screen: centre and size in pixels, turned ANGLE degrees clockwise.
struct ScreenBox {
  float cx = 0, cy = 0, w = 0, h = 0;
  float angle = 0;
};

// Returns the screen point at offset (X, Y) from BOX's centre, turned with it.
SDL_FPoint pointIn(const ScreenBox& box, float x, float y);

class QuadPainter {
 public:
  explicit QuadPainter(SDL_Renderer* renderer);
  ~QuadPainter();
  QuadPainter(const QuadPainter&) = delete;
  QuadPainter& operator=(const QuadPainter&) = delete;

  // Draws TEXTURE stretched over BOX, tinted by COLOR (its alpha is the opacity), mirrored as asked.
  void drawTexture(SDL_Texture* texture, const ScreenBox& box, SDL_Color color, bool flipX = false,
                   bool flipY = false);
  // Fills BOX with COLOR, blending by its alpha.
  void fillBox(const ScreenBox& box, SDL_Color color);
  // Fills BOX with COLOR as a panel with corners rounded to RADIUS pixels.
  void fillRoundedBox(const ScreenBox& box, float radius, SDL_Color color);

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* white_ = nullptr;
};

}  // namespace app
