#include "app/paint/opaque_pixels.h"

#include <bit>
#include <cstring>

namespace app {

namespace {

uint32_t pixelAt(const unsigned char* row, int x) {
  uint32_t word;
  std::memcpy(&word, row + 4 * x, 4);  // a row may start anywhere
  return word;
}

}  // namespace

bool isOpaquePicture(const void* pixels, int width, int height, int pitch, uint32_t alphaMask) {
  if (width <= 0 || height <= 0) return true;
  int shift = std::countr_zero(alphaMask);
  auto alpha = [&](uint32_t word) { return (word & alphaMask) >> shift; };
  const auto* bytes = static_cast<const unsigned char*>(pixels);
  for (int y = 0; y < height; ++y) {
    const unsigned char* row = bytes + static_cast<long>(y) * pitch;
    if (y == 0 || y == height - 1) {
      for (int x = 0; x < width; ++x)
        if (alpha(pixelAt(row, x)) < 128) return false;
      continue;
    }
    if (alpha(pixelAt(row, 0)) < 128 || alpha(pixelAt(row, width - 1)) < 128) return false;
    // Inside, every alpha is full: the row's words together keep all of the mask's bits. One test a
    // row instead of one a pixel (a backdrop is read whole).
    uint32_t all = alphaMask;
    for (int x = 1; x < width - 1; ++x) all &= pixelAt(row, x);
    if ((all & alphaMask) != alphaMask) return false;
  }
  return true;
}

}  // namespace app
