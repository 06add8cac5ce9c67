// How a label is set: size, its box, alignment and weight.
#pragma once

#include <string>
#include <tuple>

namespace app {

enum class TextAlign { Left, Center, Right };

// Reads a Text component's "left" / "center" / "right" (anything else is centred).
TextAlign textAlignFrom(const std::string& align);

struct TextStyle {
  int pixelSize = 30;
  int wrapWidth = 0;  // the box's width in pixels; 0 wraps at line breaks only
  int boxHeight = 0;  // 0: as tall as the lines make it
  TextAlign align = TextAlign::Center;
  bool bold = true;
  auto key() const { return std::tuple(pixelSize, wrapWidth, boxHeight, align, bold); }
};

}  // namespace app
