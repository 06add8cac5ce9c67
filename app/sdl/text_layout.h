// A label laid out in its box with SDL2_ttf: broken into lines at the box's width, and set smaller,
// step by step, when it is still too wide or too tall; never cut.
#pragma once

#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace app {

enum class TextAlign { Left, Center, Right };

// Text is set no smaller than this share of its asked-for size, in steps of this share of the size before.
inline constexpr float kSmallestTextScale = 0.5f;
inline constexpr float kTextShrinkStep = 0.92f;
// Text that fits on its own lines when set no smaller than this share is not broken further: a short
// title broken in two (CJK breaks between any characters) reads worse than a slightly smaller one.
inline constexpr float kUnbrokenTextScale = 0.8f;
// Lines are at most this many times the text size apart (a CJK face's own line gap is wide).
inline constexpr float kMaxLinePitch = 1.3f;

struct FittedText {
  int pixelSize = 0;
  std::vector<std::string> lines;
  int width = 0;   // the widest line
  int height = 0;  // from the first line's top to the last's bottom, at the text size
  int pitch = 0;   // from one line's top to the next one's
  bool fits = true;
};

// Lays TEXT out in a BOX_W x BOX_H box (0: no limit that way) with FONT, at PIXEL_SIZE or the largest
// smaller size that fits; FITS is false when even the smallest does not. FONT's size is changed.
FittedText fitText(TTF_Font* font, const std::string& text, int pixelSize, int boxW, int boxH);

// Renders the lines of LAYOUT white on a transparent RGBA32 surface with FONT (set to the layout's
// size), each placed by ALIGN; null when nothing could be rendered.
SDL_Surface* renderFitted(TTF_Font* font, const FittedText& layout, TextAlign align);

}  // namespace app
