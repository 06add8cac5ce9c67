// Filled shapes on an SDL renderer: rectangles and rounded panels, rotated about their centre.
#pragma once

#include <SDL.h>

namespace app {

// A rectangle on the screen: centre and size in pixels, turned ANGLE degrees clockwise.
struct ScreenBox {
  float cx = 0, cy = 0, w = 0, h = 0;
  float angle = 0;
};

// Fills BOX with COLOR, blending by its alpha.
void fillBox(SDL_Renderer* renderer, const ScreenBox& box, SDL_Color color);
// Fills BOX with COLOR as a panel with corners rounded to RADIUS pixels.
void fillRoundedBox(SDL_Renderer* renderer, const ScreenBox& box, float radius, SDL_Color color);

}  // namespace app
