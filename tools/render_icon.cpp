// Renders the game's SVG icon as a square PNG of a given size, for the desktop's icon theme:
//   render_icon ICON.svg SIZE OUT.png
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/sdl/sprite_rasteriser.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: render_icon ICON.svg SIZE OUT.png\n");
    return 2;
  }
  int size = std::atoi(argv[2]);
  if (size <= 0) {
    std::fprintf(stderr, "render_icon: bad size '%s'\n", argv[2]);
    return 2;
  }
  app::SpriteRasteriser rasteriser;
  app::SpriteRasteriser::Picture picture = rasteriser.rasterise(argv[1], size, size);
  if (!picture.surface) {
    std::fprintf(stderr, "render_icon: cannot read %s: %s\n", argv[1], picture.error.c_str());
    return 1;
  }
  // The icon theme looks icons up by their folder's size: a picture of another size is a fault here.
  bool square = picture.surface->w == size && picture.surface->h == size;
  int status = 0;
  if (!square) {
    std::fprintf(stderr, "render_icon: %s is %dx%d, not %dx%d\n", argv[1], picture.surface->w, picture.surface->h,
                 size, size);
    status = 1;
  } else if (IMG_SavePNG(picture.surface, argv[3]) != 0) {
    std::fprintf(stderr, "render_icon: cannot write %s: %s\n", argv[3], IMG_GetError());
    status = 1;
  }
  SDL_FreeSurface(picture.surface);
  return status;
}
