// Whether a picture hides what lies under it, read from its pixels: the desktop's surfaces and the
// browser's canvas pixels give the same answer.
#pragma once

#include <cstdint>

namespace app {

// True when every pixel of the WIDTH x HEIGHT picture is opaque; the outermost ring, where shapes'
// edges are smoothed, may be half transparent (alpha 128 or more). Rows start PITCH bytes apart, each
// pixel a 32-bit word whose alpha is ALPHA_MASK's bits (8 of them).
bool isOpaquePicture(const void* pixels, int width, int height, int pitch, uint32_t alphaMask);

}  // namespace app
