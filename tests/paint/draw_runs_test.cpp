// Merging a frame's calls into draw runs: the triangles keep their order and their corners.
#include "app/paint/draw_runs.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "app/paint/quad_painter.h"

namespace app {
namespace {

TextureHandle texture(uintptr_t n) { return reinterpret_cast<TextureHandle>(n); }

class NoScreen : public QuadBackend {
 public:
  void paint(const QuadFrame&) override {}
};

TEST(DrawRuns, CallsInARowWithOneTextureAreOneRunAndOthersKeepTheirPlace) {
  struct Case {
    const char* name;
    std::vector<uintptr_t> textures;  // one quad each (0: a plain colour)
    std::vector<DrawRun> runs;
  };
  const Case cases[] = {
      {"one texture", {1, 1, 1}, {{texture(1), 0, 18}}},
      {"plain colours together", {0, 0, 2}, {{nullptr, 0, 12}, {texture(2), 12, 6}}},
      // The third quad lies over the second: drawing the first and third together would put it under.
      {"a texture again after another",
       {1, 2, 1},
       {{texture(1), 0, 6}, {texture(2), 6, 6}, {texture(1), 12, 6}}},
      {"nothing", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NoScreen backend;
    QuadPainter painter(backend);
    painter.beginFrame({0, 0, 100, 100});
    for (uintptr_t t : c.textures) {
      if (t)
        painter.drawTexture(texture(t), {50, 50, 10, 10}, {255, 255, 255, 255});
      else
        painter.fillBox({50, 50, 10, 10}, {255, 0, 0, 255});
    }
    std::vector<uint32_t> indices;
    std::vector<DrawRun> runs;
    mergeDrawRuns(painter.recording(), indices, runs);
    EXPECT_EQ(runs, c.runs);
    EXPECT_EQ(indices.size(), 6 * c.textures.size());
  }
}

TEST(DrawRuns, IndicesCountFromTheFramesFirstVertex) {
  NoScreen backend;
  QuadPainter painter(backend);
  painter.beginFrame({0, 0, 100, 100});
  painter.fillRoundedBox({50, 50, 40, 20}, 5, {0, 0, 255, 255});  // a fan of many corners
  painter.drawTexture(texture(7), {20, 20, 10, 10}, {255, 255, 255, 255}, true);
  const QuadFrame& frame = painter.recording();
  std::vector<uint32_t> indices;
  std::vector<DrawRun> runs;
  mergeDrawRuns(frame, indices, runs);
  ASSERT_EQ(runs.size(), 2u);
  ASSERT_EQ(frame.calls.size(), 2u);
  // Each index names the same corner as the call's own index did.
  for (const QuadFrame::Call& call : frame.calls)
    for (int i = 0; i < call.indexCount; ++i) {
      const PaintVertex& own = frame.vertices[call.firstVertex + frame.indices[call.firstIndex + i]];
      const PaintVertex& merged = frame.vertices[indices[call.firstIndex + i]];
      EXPECT_EQ(own.x, merged.x);
      EXPECT_EQ(own.y, merged.y);
      EXPECT_EQ(own.u, merged.u);
    }
  EXPECT_EQ(indices.back(), frame.vertices.size() - 1)
      << "the quad's last triangle ends at its fourth corner";
}

}  // namespace
}  // namespace app
