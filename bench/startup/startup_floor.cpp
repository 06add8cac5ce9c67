// The floor of the start-up benchmark: the least an SDL2 program does to show the game's window —
// open the same 720x1280 resizable high-DPI window with a vsync renderer, present one frame, quit.
// With --fill it also fills one rectangle before presenting: the price of drawing anything at all
// (a software GL compiles its first drawing pipeline then).
#include <SDL.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  bool fill = argc > 1 && std::strcmp(argv[1], "--fill") == 0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "startup_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Talisman", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "startup_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_PumpEvents();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  if (fill) {
    SDL_Rect rect{100, 100, 520, 1080};
    SDL_SetRenderDrawColor(renderer, 0xF1, 0xE2, 0xC6, 255);
    SDL_RenderFillRect(renderer, &rect);
  }
  SDL_RenderPresent(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
