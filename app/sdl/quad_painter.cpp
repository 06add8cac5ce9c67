/*
 * Builds a frame as one list of vertices, indices and calls, then plays it to the SDL renderer.
 * The drawing methods turn each shape into triangles and pass them to record(), which touches no
 * renderer state. A frame runs from beginFrame() through the drawing calls to an optional
 * sameAsSubmitted() and then submit(), which swaps the recorded frame with the one kept for
 * comparison.
 */
#include "app/sdl/quad_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace app {

namespace {

// A corner of a filled shape: it samples the middle of the white texture.
SDL_Vertex solid(SDL_FPoint p, SDL_Color color) { return {p, color, {0.5f, 0.5f}}; }

// Two triangles sharing the diagonal from corner 0 to corner 2, for corners listed in order around
// the box.
const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

SDL_FPoint pointIn(const ScreenBox& box, float x, float y) {
  // With y pointing down this turns clockwise: at 90 degrees the offset (10, 0) lands at (cx, cy +
  // 10), so the right side ends up at the bottom.
  float rad = box.angle * std::numbers::pi_v<float> / 180.f;
  float c = std::cos(rad), s = std::sin(rad);
  return {box.cx + x * c - y * s, box.cy + x * s + y * c};
}

QuadPainter::QuadPainter(SDL_Renderer* renderer) : renderer_(renderer) {
  // 3 x 3 rather than 1 x 1: a software GL builds one pipeline for power-of-two textures and another
  // for the rest, and sprites and labels are nearly all of the rest.
  white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 3, 3);
  // If creation fails, white_ stays null and SDL_RenderGeometry fills with the vertex colours
  // alone.
  if (white_) {
    const Uint32 pixels[9] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                              0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    SDL_UpdateTexture(white_, nullptr, pixels, 3 * 4);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
  }
}

QuadPainter::~QuadPainter() {
  if (white_) SDL_DestroyTexture(white_);
}

void QuadPainter::drawTexture(SDL_Texture* texture, const ScreenBox& box, SDL_Color color, bool flipX, bool flipY) {
  if (!texture || color.a == 0 || box.w <= 0 || box.h <= 0) return;
  float hw = box.w / 2, hh = box.h / 2;
  // Mirroring swaps the texture coordinates and leaves the corners alone, so it works the same at
  // any angle.
  float u0 = flipX ? 1.f : 0.f, u1 = 1.f - u0, v0 = flipY ? 1.f : 0.f, v1 = 1.f - v0;
  SDL_Vertex v[4] = {{pointIn(box, -hw, -hh), color, {u0, v0}},
                     {pointIn(box, hw, -hh), color, {u1, v0}},
                     {pointIn(box, hw, hh), color, {u1, v1}},
                     {pointIn(box, -hw, hh), color, {u0, v1}}};
  record(texture, v, 4, kQuadIndices, 6);
}

void QuadPainter::fillBox(const ScreenBox& box, SDL_Color color) {
  if (color.a == 0 || box.w <= 0 || box.h <= 0) return;
  float hw = box.w / 2, hh = box.h / 2;
  SDL_Vertex v[4] = {solid(pointIn(box, -hw, -hh), color), solid(pointIn(box, hw, -hh), color),
                     solid(pointIn(box, hw, hh), color), solid(pointIn(box, -hw, hh), color)};
  record(white_, v, 4, kQuadIndices, 6);
}

void QuadPainter::fillRoundedBox(const ScreenBox& box, float radius, SDL_Color color) {
  if (color.a == 0 || box.w <= 0 || box.h <= 0) return;
  float hw = box.w / 2, hh = box.h / 2;
  // A radius above half the shorter side would make the arcs overlap: a 100 x 40 box asked for 30
  // gets 20.
  radius = std::clamp(radius, 0.f, std::min(hw, hh));
  constexpr int kSteps = 10;  // per corner; smooth at button sizes
  // A fan around the centre through the four corner arcs, clockwise on the screen from the top right.
  std::vector<SDL_Vertex> v;
  v.reserve(1 + 4 * (kSteps + 1));
  v.push_back(solid(pointIn(box, 0, 0), color));
  // The centres of the corner arcs, in the order the fan visits them: top right, bottom right,
  // bottom left, top left.
  const float corners[4][2] = {{hw - radius, -hh + radius}, {hw - radius, hh - radius},
                               {-hw + radius, hh - radius}, {-hw + radius, -hh + radius}};
  for (int k = 0; k < 4; ++k) {
    // Corner 0 sweeps from -90 degrees (straight up) to 0 (right), and each next corner starts
    // where the last one ended.
    float start = -90.f + 90.f * k;
    for (int i = 0; i <= kSteps; ++i) {
      float a = (start + 90.f * i / kSteps) * std::numbers::pi_v<float> / 180.f;
      v.push_back(solid(pointIn(box, corners[k][0] + radius * std::cos(a), corners[k][1] + radius * std::sin(a)), color));
    }
  }
  std::vector<int> indices;
  // Every vertex but the centre: 4 corners of 11 points make 44.
  int ring = static_cast<int>(v.size()) - 1;
  indices.reserve(3 * ring);
  for (int i = 0; i < ring; ++i) {
    indices.push_back(0);
    indices.push_back(1 + i);
    // The modulo closes the fan: with 44 points the last triangle is 0, 44, 1.
    indices.push_back(1 + (i + 1) % ring);
  }
  record(white_, v.data(), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()));
}

void QuadPainter::record(SDL_Texture* texture, const SDL_Vertex* v, int vertexCount, const int* indices,
                         int indexCount) {
  Frame& f = recording_;
  // The offsets must be taken before the vertices and indices are appended. The indices themselves
  // stay relative to the call's first vertex, so shapes can share constant index tables.
  f.calls.push_back({texture, static_cast<int>(f.vertices.size()), vertexCount,
                     static_cast<int>(f.indices.size()), indexCount});
  f.vertices.insert(f.vertices.end(), v, v + vertexCount);
  f.indices.insert(f.indices.end(), indices, indices + indexCount);
}

void QuadPainter::beginFrame(const SDL_Rect& clip) {
  recording_.clip = clip;
  recording_.vertices.clear();
  recording_.indices.clear();
  recording_.calls.clear();
  recording_.valid = true;
}

bool QuadPainter::same(const Frame& a, const Frame& b) {
  // Bit for bit: the same calls with the same numbers give the same pixels.
  auto sameVertex = [](const SDL_Vertex& x, const SDL_Vertex& y) {
    return std::memcmp(&x, &y, sizeof(SDL_Vertex)) == 0;
  };
  // Textures are compared by pointer, not by content, so after changing a texture's pixels in
  // place a caller needs forgetSubmitted() to get the frame drawn.
  return a.valid && b.valid && SDL_RectEquals(&a.clip, &b.clip) && a.calls == b.calls &&
         a.indices == b.indices &&
         std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(), b.vertices.end(), sameVertex);
}

// Meaningful only before submit(), which swaps the two frames. It is false until a first frame has
// been submitted.
bool QuadPainter::sameAsSubmitted() const { return same(recording_, submitted_); }

void QuadPainter::submit() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // Whatever lies outside the clip keeps the black of the clear.
  SDL_RenderSetClipRect(renderer_, &recording_.clip);
  const Frame& f = recording_;
  for (const Call& c : f.calls)
    SDL_RenderGeometry(renderer_, c.texture, f.vertices.data() + c.firstVertex, c.vertexCount,
                       f.indices.data() + c.firstIndex, c.indexCount);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Swapping copies nothing and lets the older frame's buffers be reused. recording_ then holds
  // that older frame, so beginFrame() must come before any further drawing.
  std::swap(recording_, submitted_);
}

}  // namespace app
