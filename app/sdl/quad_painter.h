// Everything on the screen is drawn as textured triangles with a colour at each corner: sprites,
// text and filled shapes (a small white texture, tinted). One way of drawing means one drawing
// pipeline, and a software GL compiles each pipeline it meets on first use, which costs start-up.
#pragma once

#include <SDL.h>

#include <vector>

namespace app {

// A rectangle on the screen: centre and size in pixels, turned ANGLE degrees clockwise.
struct ScreenBox {
  float cx = 0, cy = 0, w = 0, h = 0;
  float angle = 0;
};

// Returns the screen point at offset (X, Y) from BOX's centre, turned with it.
SDL_FPoint pointIn(const ScreenBox& box, float x, float y);

// Records a frame's triangles and hands them to the renderer in one go, so that a frame identical to
// the one presented last can be left out entirely.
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

  // Starts recording a frame that clears to black and draws inside CLIP.
  void beginFrame(const SDL_Rect& clip);
  // True when the frame recorded since beginFrame() is the one submitted last, call for call.
  bool sameAsSubmitted() const;
  // Clears, draws the recorded frame through the renderer and keeps it as the one submitted last.
  void submit();
  // Forgets the frame submitted last, so that the next one is never taken for it.
  void forgetSubmitted() { submitted_.valid = false; }

 private:
  // One SDL_RenderGeometry call: a texture and a range of the frame's vertices and indices.
  struct Call {
    SDL_Texture* texture;
    int firstVertex, vertexCount, firstIndex, indexCount;
    bool operator==(const Call&) const = default;
  };
  struct Frame {
    SDL_Rect clip{};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<Call> calls;
    bool valid = false;
  };
  void record(SDL_Texture* texture, const SDL_Vertex* v, int vertexCount, const int* indices, int indexCount);
  static bool same(const Frame& a, const Frame& b);

  SDL_Renderer* renderer_;
  SDL_Texture* white_ = nullptr;
  Frame recording_, submitted_;
};

}  // namespace app
