// A picture is opaque when no pixel inside lets through what lies under it; its outermost ring, where
// shapes' edges are smoothed, may be half transparent. Read the same from the desktop's surfaces
// (alpha anywhere in the word, rows padded) and the browser's canvas pixels (RGBA bytes, packed).
#include "app/paint/opaque_pixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace app {
namespace {

// W x H opaque pixels with ALPHA_MASK's layout, starting OFFSET bytes into the buffer; rows are
// PADDING bytes more than their pixels apart, the padding see-through (it must not count).
struct Picture {
  int w, h, pitch, offset;
  uint32_t alphaMask;
  std::vector<unsigned char> bytes;

  Picture(int w_, int h_, uint32_t mask, int padding, int offset_)
      : w(w_), h(h_), pitch(4 * w_ + padding), offset(offset_), alphaMask(mask) {
    bytes.assign(static_cast<size_t>(pitch) * h + offset, 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) set(x, y, 255);
  }
  void set(int x, int y, uint32_t alpha) {
    int shift = 0;
    while (!((alphaMask >> shift) & 1)) ++shift;
    uint32_t word = (0x00a0b0c0u & ~alphaMask) | (alpha << shift);
    std::memcpy(&bytes[offset + static_cast<size_t>(y) * pitch + 4 * x], &word, 4);
  }
  const unsigned char* pixels() const { return bytes.data() + offset; }
};

TEST(OpaquePixels, OnlyTheOutermostRingMayBeHalfTransparent) {
  struct Case {
    const char* name;
    int w, h, x, y;
    uint32_t alpha;
    bool opaque;
  };
  const Case cases[] = {
      {"all opaque", 10, 8, 0, 0, 255, true},
      {"a soft edge on the left", 10, 8, 0, 4, 128, true},
      {"a soft corner", 10, 8, 9, 7, 200, true},
      {"a see-through edge on the right", 10, 8, 9, 4, 127, false},
      {"a see-through top row", 10, 8, 5, 0, 0, false},
      {"a see-through bottom row", 10, 8, 5, 7, 60, false},
      {"a hole just inside the ring", 10, 8, 1, 1, 254, false},
      {"a hole next to the right edge", 10, 8, 8, 6, 254, false},
      {"a hole in the middle", 10, 8, 5, 4, 0, false},
      {"one pixel, half transparent: all ring", 1, 1, 0, 0, 128, true},
      {"one column: all ring", 1, 6, 0, 3, 130, true},
      {"one column with a see-through pixel", 1, 6, 0, 3, 100, false},
      {"two rows: all ring", 7, 2, 3, 1, 140, true},
      {"three by three, the centre not full", 3, 3, 1, 1, 250, false},
  };
  struct Layout {
    const char* name;
    uint32_t alphaMask;
    int padding, offset;
  };
  // Canvas bytes (alpha the top byte), a surface with alpha in the low byte and padded rows, and one
  // whose rows do not start on a word.
  const Layout layouts[] = {{"RGBA bytes", 0xff000000u, 0, 0},
                            {"alpha low, padded rows", 0x000000ffu, 12, 0},
                            {"alpha in the middle, rows off a word", 0x0000ff00u, 3, 1}};
  for (const Layout& layout : layouts)
    for (const Case& c : cases) {
      Picture p(c.w, c.h, layout.alphaMask, layout.padding, layout.offset);
      p.set(c.x, c.y, c.alpha);
      EXPECT_EQ(isOpaquePicture(p.pixels(), p.w, p.h, p.pitch, p.alphaMask), c.opaque)
          << c.name << ", " << layout.name;
    }
}

}  // namespace
}  // namespace app
