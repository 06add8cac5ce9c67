/*
 * Records a frame's shapes as triangles and hands the finished frame to the backend. beginFrame()
 * empties the recording, and each shape that is drawn ends in record(), which appends to it.
 * sameAsSubmitted() then compares it with the last painted frame, and submit() paints it and makes
 * it the new one to compare with.
 */
#include "app/paint/quad_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>
#include <vector>

namespace app {

namespace {

// A corner of a filled shape: it samples the middle of the white texture.
PaintVertex solid(ScreenPoint p, engine::Color color) { return {p.x, p.y, color, 0.5f, 0.5f}; }

PaintVertex corner(ScreenPoint p, engine::Color color, float u, float v) { return {p.x, p.y, color, u, v}; }

// Two triangles sharing the diagonal from corner 0 to corner 2, in the corner order recordQuad()
// builds.
const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// Bit for bit: the same calls with the same numbers give the same pixels.
bool sameFrame(const QuadFrame& a, const QuadFrame& b) {
  static_assert(sizeof(PaintVertex) == 5 * 4, "no padding inside a vertex, so that memcmp compares values");
  // The sizes must match before memcmp reads both arrays, and empty vectors skip it because their
  // data() may be null.
  return a.clip == b.clip && a.calls == b.calls && a.indices == b.indices &&
         a.vertices.size() == b.vertices.size() &&
         (a.vertices.empty() ||
          std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(PaintVertex)) == 0);
}

}  // namespace

void QuadPainter::drawTexture(TextureHandle texture, const ScreenBox& box, engine::Color color, bool flipX,
                              bool flipY) {
  // To recordQuad() a null texture means plain colour, so without this test a picture that has no
  // texture would show as a filled box.
  if (!texture) return;
  // With flipX, u runs from 1 at the left edge to 0 at the right; flipY does the same to v.
  float u0 = flipX ? 1.f : 0.f, v0 = flipY ? 1.f : 0.f;
  recordQuad(texture, box, color, u0, v0, 1.f - u0, 1.f - v0);
}

void QuadPainter::fillBox(const ScreenBox& box, engine::Color color) {
  recordQuad(nullptr, box, color, 0.5f, 0.5f, 0.5f, 0.5f);
}

void QuadPainter::recordQuad(TextureHandle texture, const ScreenBox& box, engine::Color color, float u0,
                             float v0, float u1, float v1) {
  if (color.a == 0 || box.w <= 0 || box.h <= 0) return;
  float hw = box.w / 2, hh = box.h / 2;
  PaintVertex v[4] = {
      corner(pointIn(box, -hw, -hh), color, u0, v0), corner(pointIn(box, hw, -hh), color, u1, v0),
      corner(pointIn(box, hw, hh), color, u1, v1), corner(pointIn(box, -hw, hh), color, u0, v1)};
  record(texture, v, 4, kQuadIndices, 6);
}

void QuadPainter::fillRoundedBox(const ScreenBox& box, float radius, engine::Color color) {
  if (color.a == 0 || box.w <= 0 || box.h <= 0) return;
  float hw = box.w / 2, hh = box.h / 2;
  // A radius above half the shorter side would make the arcs cross: a 100 x 40 box asked for 30
  // gets 20.
  radius = std::clamp(radius, 0.f, std::min(hw, hh));
  constexpr int kSteps = 10;  // per corner; smooth at button sizes
  // A fan around the centre through the four corner arcs, clockwise on the screen from the top right.
  std::vector<PaintVertex> v;
  v.reserve(1 + 4 * (kSteps + 1));
  v.push_back(solid(pointIn(box, 0, 0), color));
  const float corners[4][2] = {{hw - radius, -hh + radius},
                               {hw - radius, hh - radius},
                               {-hw + radius, hh - radius},
                               {-hw + radius, -hh + radius}};
  for (int k = 0; k < 4; ++k) {
    // The arcs start at -90, 0, 90 and 180 degrees, so each ends at the angle where the next
    // begins.
    float start = -90.f + 90.f * k;
    for (int i = 0; i <= kSteps; ++i) {
      float a = (start + 90.f * i / kSteps) * std::numbers::pi_v<float> / 180.f;
      v.push_back(solid(
          pointIn(box, corners[k][0] + radius * std::cos(a), corners[k][1] + radius * std::sin(a)), color));
    }
  }
  std::vector<int> indices;
  int ring = static_cast<int>(v.size()) - 1;
  indices.reserve(3 * ring);
  for (int i = 0; i < ring; ++i) {
    indices.push_back(0);
    indices.push_back(1 + i);
    // The modulo closes the fan: with 44 rim points, i = 43 joins the last point to vertex 1.
    indices.push_back(1 + (i + 1) % ring);
  }
  record(nullptr, v.data(), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()));
}

void QuadPainter::record(TextureHandle texture, const PaintVertex* v, int vertexCount, const int* indices,
                         int indexCount) {
  QuadFrame& f = recording_;
  // Pushed before the inserts below, since the sizes at this moment are where the call's vertices
  // and indices begin.
  f.calls.push_back({texture, static_cast<int>(f.vertices.size()), vertexCount,
                     static_cast<int>(f.indices.size()), indexCount});
  f.vertices.insert(f.vertices.end(), v, v + vertexCount);
  f.indices.insert(f.indices.end(), indices, indices + indexCount);
}

void QuadPainter::beginFrame(const ClipRect& clip) {
  recording_.clip = clip;
  recording_.vertices.clear();
  recording_.indices.clear();
  recording_.calls.clear();
  recordingValid_ = true;
}

bool QuadPainter::sameAsSubmitted() const {
  return recordingValid_ && submittedValid_ && sameFrame(recording_, submitted_);
}

void QuadPainter::submit() {
  backend_.paint(recording_);
  // After the swap recording_ holds an older frame, so beginFrame() has to clear it before
  // anything new is drawn.
  std::swap(recording_, submitted_);
  std::swap(recordingValid_, submittedValid_);
}

}  // namespace app
