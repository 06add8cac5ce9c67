// A label laid out in its box: broken into lines at the box's width, and set smaller, step by step,
// when it is still too wide or too tall; never cut. The widths come from the backend's text setter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/paint/text_style.h"

namespace app {

// Text is set no smaller than this share of its asked-for size, in steps of this share of the size before.
inline constexpr float kSmallestTextScale = 0.5f;
inline constexpr float kTextShrinkStep = 0.92f;
// Text that fits on its own lines when set no smaller than this share is not broken further: a short
// title broken in two (CJK breaks between any characters) reads worse than a slightly smaller one.
inline constexpr float kUnbrokenTextScale = 0.8f;
// Lines are at most this many times the text size apart (a CJK face's own line gap is wide).
inline constexpr float kMaxLinePitch = 1.3f;

// Measures text in one font, at a size set beforehand.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // Sets the size in pixels the next measures are at.
  virtual void setPixelSize(int pixelSize) = 0;
  // Returns the width in pixels of a run of text.
  virtual int width(std::string_view run) = 0;
  // Returns the font's own distance from one line to the next, in pixels.
  virtual int lineSkip() = 0;
};

struct FittedText {
  int pixelSize = 0;
  std::vector<std::string> lines;
  int width = 0;   // the widest line
  int height = 0;  // from the first line's top to the last's bottom, at the text size
  int pitch = 0;   // from one line's top to the next one's
  bool fits = true;
};

// Lays TEXT out in a BOX_W x BOX_H box (0: no limit that way) as MEASURE measures it, at PIXEL_SIZE or
// the largest smaller size that fits; FITS is false when even the smallest does not. MEASURE's size
// is changed.
FittedText fitText(TextMeasure& measure, const std::string& text, int pixelSize, int boxW, int boxH);

// Lays a label's TEXT out at STYLE's size in its box (a box side below 0 is no limit either).
FittedText fitLabel(TextMeasure& measure, const std::string& text, const TextStyle& style);

}  // namespace app
