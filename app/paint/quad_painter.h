// Everything on the screen is drawn as textured triangles with a colour at each corner: sprites,
// text and filled shapes (a white texture, tinted). One way of drawing means one drawing pipeline,
// and a software GL compiles each pipeline it meets on first use, which costs start-up.
#pragma once

#include "app/paint/quad_frame.h"
#include "app/paint/screen_box.h"
#include "app/paint/texture_view.h"
#include "engine/types.h"

namespace app {

// Records a frame's triangles and hands them to a backend in one go, so that a frame identical to
// the one presented last can be left out entirely.
class QuadPainter {
 public:
  // Paints through BACKEND, which must outlive the painter.
  explicit QuadPainter(QuadBackend& backend) : backend_(backend) {}

  // Starts recording a frame that clears to black and draws inside CLIP.
  void beginFrame(const ClipRect& clip);
  // Draws TEXTURE stretched over BOX, tinted by COLOR (its alpha is the opacity), mirrored as asked.
  void drawTexture(TextureHandle texture, const ScreenBox& box, engine::Color color, bool flipX = false,
                   bool flipY = false);
  // Fills BOX with COLOR, blending by its alpha.
  void fillBox(const ScreenBox& box, engine::Color color);
  // Fills BOX with COLOR as a panel with corners rounded to RADIUS pixels.
  void fillRoundedBox(const ScreenBox& box, float radius, engine::Color color);

  // True when the frame recorded since beginFrame() is the one submitted last, call for call.
  bool sameAsSubmitted() const;
  // Hands the recorded frame to the backend and keeps it as the one submitted last.
  void submit();
  // Forgets the frame submitted last, so that the next one is never taken for it.
  void forgetSubmitted() { submittedValid_ = false; }
  // Returns the frame recorded since beginFrame().
  const QuadFrame& recording() const { return recording_; }

 private:
  // Records BOX as two triangles, its corners sampling TEXTURE from (U0, V0) at the top left to
  // (U1, V1) at the bottom right; nothing for an empty box or a see-through colour.
  void recordQuad(TextureHandle texture, const ScreenBox& box, engine::Color color, float u0, float v0,
                  float u1, float v1);
  void record(TextureHandle texture, const PaintVertex* v, int vertexCount, const int* indices,
              int indexCount);

  QuadBackend& backend_;
  QuadFrame recording_, submitted_;
  bool recordingValid_ = false, submittedValid_ = false;
};

}  // namespace app
