// The floor of the screen benchmark: what a game that redraws every frame costs at the least — the
// game's 720x1280 window with a vsync renderer, and every frame a full-view picture and 60 sprites
// drawn as textured triangles with linear filtering (as the game's are), then presented. Runs for
// --seconds wall seconds (default 10).
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 720, kHeight = 1280, kSprites = 60, kSpriteSize = 128;

// Makes a W x H texture from PIXEL(x, y) (RGBA32), blended.
template <class Pixel>
SDL_Texture* makeTexture(SDL_Renderer* renderer, int w, int h, Pixel pixel) {
  // One 32-bit word per pixel, row after row without padding, hence the pitch of w * 4 bytes
  // below.
  std::vector<Uint32> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(y) * w + x] = pixel(x, y);
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

// Red goes in the lowest byte, which on a little-endian machine is the R, G, B, A byte order of
// RGBA32: rgba(0xE0, 0x52, 0x4A, 255) is 0xFF4A52E0.
Uint32 rgba(int r, int g, int b, int a) {
  return static_cast<Uint32>(r) | static_cast<Uint32>(g) << 8 | static_cast<Uint32>(b) << 16 |
         static_cast<Uint32>(a) << 24;
}

void drawQuad(SDL_Renderer* renderer, SDL_Texture* texture, float x, float y, float w, float h) {
  // Two triangles sharing the diagonal from the top left corner to the bottom right.
  static const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_Color white{255, 255, 255, 255};
  SDL_Vertex v[4] = {{{x, y}, white, {0, 0}},
                     {{x + w, y}, white, {1, 0}},
                     {{x + w, y + h}, white, {1, 1}},
                     {{x, y + h}, white, {0, 1}}};
  SDL_RenderGeometry(renderer, texture, v, 4, indices, 6);
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 10;
  // Stops one short of the end so that a value always follows the option; the last one given wins.
  // Text that is not a number reads as 0, which ends the run before its first frame.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
  // Set before the textures are made, because SDL takes a texture's filtering from this hint when
  // it creates it.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "screen_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Talisman", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                        kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // A failed window leaves the renderer null as well, so the one check below covers both.
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "screen_floor: %s\n", SDL_GetError());
    return 1;
  }
  // The gradient stays within a byte: at the far corner red is 241 - 79 = 162 and green 226 - 44 =
  // 182.
  SDL_Texture* backdrop = makeTexture(
      renderer, kWidth, kHeight, [](int x, int y) { return rgba(0xF1 - y / 16, 0xE2 - x / 16, 0xC6, 255); });
  SDL_Texture* sprite = makeTexture(renderer, kSpriteSize, kSpriteSize, [](int x, int y) {
    int dx = x - kSpriteSize / 2, dy = y - kSpriteSize / 2;
    // A disc of radius 64, since 128 * 128 / 4 = 4096 = 64 * 64; the pixels outside it are fully
    // transparent but still blended.
    bool inside = dx * dx + dy * dy < kSpriteSize * kSpriteSize / 4;
    return rgba(0xE0, 0x52 + x / 4, 0x4A, inside ? 255 : 0);
  });
  const Uint64 freq = SDL_GetPerformanceFrequency(), start = SDL_GetPerformanceCounter();
  long frames = 0;
  for (bool open = true; open;) {
    for (SDL_Event e; SDL_PollEvent(&e);)
      if (e.type == SDL_QUIT) open = false;
    double t = static_cast<double>(SDL_GetPerformanceCounter() - start) / freq;
    // Checked before drawing, so that only presented frames are counted.
    if (t >= seconds) break;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    drawQuad(renderer, backdrop, 0, 0, kWidth, kHeight);
    for (int i = 0; i < kSprites; ++i) {
      // Sprites swing between x = 20 and 580, one radian apart, and stay within the 720 width (580
      // + 128 = 708). Their rows are 20 apart and so overlap; the last starts at 1200 and runs
      // past the bottom edge.
      float x = 300 + 280 * static_cast<float>(std::sin(t + i)), y = 20.f + i * 20.f;
      drawQuad(renderer, sprite, x, y, kSpriteSize, kSpriteSize);
    }
    SDL_RenderPresent(renderer);
    ++frames;
  }
  std::printf("frames %ld\n", frames);
  // Destroying the renderer also frees the textures made with it.
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
